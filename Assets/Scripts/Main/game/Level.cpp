/*
 * Turns JSON text into a checked list of levels, or throws with the place and the reason. `Load`
 * reads the file and passes its text to `FromJson`, which walks the levels with `ReadLevel`, and
 * that in turn the houses with `ReadHouse`. All of them share one reader that works as a cursor:
 * what is entered must be left before the next sibling is read. `BuiltIn` makes its list in code
 * and goes through none of these checks.
 */
#include "Main/game/Level.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Storage/JsonReader.h"
#include "Other/Tools/Enums.h"

namespace {

using engine::JsonReader;

[[noreturn]] void Refuse(const std::string& where, const std::string& reason) {
    throw std::runtime_error("the level list is refused: " + where + (where.empty() ? "" : ": ") + reason);
}

/// A member that is absent (or null) answers no question of any kind.
bool IsPresent(const JsonReader& in) { return in.IsObject() || in.IsArray() || in.Bool() || in.Number() || in.Text(); }

/// False when the member is absent.
bool ReadFlag(JsonReader& in, const char* key, const std::string& where) {
    in.EnterMember(key);
    const std::optional<bool> flag = in.Bool();
    // Presence is asked before leaving the member, while the reader still stands on it. It
    // separates an absent or null flag, which counts as false, from one of the wrong kind, such as
    // the text "yes", which is refused.
    const bool present = IsPresent(in);
    in.Leave();
    if (present && !flag) Refuse(where, std::string(key) + " is not true or false");
    return flag.value_or(false);
}

HouseData ReadHouse(JsonReader& in, const std::string& where) {
    if (!in.IsObject()) Refuse(where, "a house is not an object");
    HouseData house;

    in.EnterMember("type");
    const std::optional<std::string> type = in.Text();
    in.Leave();
    if (!type) Refuse(where, "the type is missing or not a name");
    bool known = false;
    for (HouseType member : kMembers<HouseType>) {
        // Names after `Eiffel` are not compared and so end up refused as unknown, although the
        // enum has them. Stopping at the first such member relies on `kMembers` running in enum
        // order.
        if (member > HouseType::Eiffel) break;
        if (NameOf(member) == *type) {
            house.type = member;
            known = true;
        }
    }
    if (!known) Refuse(where, "\"" + *type + "\" is not a plot's house type");

    in.EnterMember("floors");
    const std::optional<std::int64_t> floors = in.Int();
    in.Leave();
    // The range is checked on the 64-bit value, so the narrowing to int below cannot lose
    // anything.
    if (!floors || *floors < 1 || *floors > LevelDataScriptableObject::kMostFloors)
        Refuse(where,
               "floors must be a whole number from 1 to " + std::to_string(LevelDataScriptableObject::kMostFloors));
    house.floors = static_cast<int>(*floors);
    // The search above ends at `Eiffel`, so a type from `BigBen` on is a landmark here.
    if (house.type >= HouseType::BigBen && house.floors != 1)
        Refuse(where, "the " + *type + " landmark has no storeys, so floors must be 1");
    house.paintable = ReadFlag(in, "paintable", where);
    return house;
}

Level ReadLevel(JsonReader& in, const std::string& where) {
    if (!in.IsObject()) Refuse(where, "a level is not an object");
    Level level;
    level.isDemolish = ReadFlag(in, "isDemolish", where);
    in.EnterMember("houseDatas");
    const std::size_t count = in.ArraySize();
    if (!in.IsArray() || count == 0 || count > LevelDataScriptableObject::kMostHouses) {
        in.Leave();
        Refuse(where,
               "houseDatas must list 1 to " + std::to_string(LevelDataScriptableObject::kMostHouses) + " houses");
    }
    for (std::size_t i = 0; i < count; ++i) {
        in.EnterElement(i);
        // Places are numbered from 1 in messages, so element 0 of the second level is reported as
        // "level 2, house 1".
        level.houseDatas.push_back(ReadHouse(in, where + ", house " + std::to_string(i + 1)));
        in.Leave();
    }
    in.Leave();
    return level;
}

}  // namespace

LevelDataScriptableObject LevelDataScriptableObject::FromJson(std::string_view text) {
    std::optional<JsonReader> in = JsonReader::Parse(text);
    if (!in) Refuse("", "it is not JSON");
    if (!in->IsObject()) Refuse("", "it is not an object");
    in->EnterMember("data");
    // `data` is not left again: the reader is local and nothing else is read from it.
    if (!in->IsArray()) Refuse("", "data is not a list of levels");
    LevelDataScriptableObject list;
    for (std::size_t i = 0; i < in->ArraySize(); ++i) {
        in->EnterElement(i);
        list.data.push_back(ReadLevel(*in, "level " + std::to_string(i + 1)));
        in->Leave();
    }
    if (list.data.size() < kFewestLevels)
        Refuse("",
               "it holds " + std::to_string(list.data.size()) + " levels, fewer than " + std::to_string(kFewestLevels));
    return list;
}

LevelDataScriptableObject LevelDataScriptableObject::BuiltIn() {
    const HouseData wood(HouseType::Wood, 1, false);
    const HouseData brick(HouseType::Brick, 2, false);
    const HouseData both[] = {HouseData(HouseType::Wood, 2, false), brick};
    LevelDataScriptableObject list;
    // Three levels, just enough to meet `kFewestLevels`. The last one pairs a two-storey wood
    // house with the two-storey brick house.
    list.data = {Level(false, std::span(&wood, 1)), Level(false, std::span(&brick, 1)), Level(false, both)};
    return list;
}

LevelDataScriptableObject LevelDataScriptableObject::Load(std::string_view name) {
    const std::string path = engine::Application::ResourcePath(name);
    std::ifstream file(path, std::ios::binary);
    // This refusal lies outside the `try` below and names the file itself, so the name is not put
    // in front twice.
    if (!file) Refuse(std::string(name), "it cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return FromJson(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(name) + ": " + error.what());
    }
}
