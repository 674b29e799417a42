/*
 * Implements the members of `A` that reach into haptics, textures, components and sprite meta
 * files, along with its text helpers. `Format` and `TimeStr` work on their arguments alone, while
 * the other functions hand theirs on to the engine or to `IO`. `Names` is constant and no function
 * here keeps state, so calls need no order.
 */
#include "Other/Tools/A.h"

#include <cmath>

#include "Engine/Audio/Haptics.h"
#include "Engine/Core/Strings.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Component.h"
#include "Other/Tools/IO.h"

using namespace engine;

// clang-format off
const std::vector<std::string> A::Names = {
    "Anna", "Miller", "Oliver", "Berg", "Maya", "Novak", "Lucas", "Larsen", "Emma", "Fischer", "Noah", "Moreau",
    "Clara", "Rossi", "Felix", "Kowalski", "Ida", "Jansen", "Hugo", "Weber", "Nora", "Costa", "Leon", "Nilsson",
    "Ella", "Horvath", "Arthur", "Dubois", "Ruby", "Schmidt", "Theo", "Keller", "Lena", "Vogel", "Oscar",
    "Lindqvist", "Mila", "Marino", "Jonas", "Bauer", "Alma", "Petrov", "Elias", "Ferreira", "Stella", "Hansen",
    "Henry", "Wagner", "Iris", "Lambert", "Milo", "Bianchi", "Vera", "Svoboda", "Jasper", "Eriksen", "Freya",
    "Hoffmann", "Max", "Laurent", "Lotte", "Silva", "Finn", "Kaiser", "Greta", "Olsen", "Otto", "Richter", "Hanna",
    "Ricci", "Anton", "Nowak", "Sofia", "Peeters", "Emil", "Brandt", "Julia", "Garcia", "Paul", "Holm", "Lea",
    "Koch", "Viktor", "Martin", "Rosa", "Vidal", "Samuel", "Lehmann", "Ines", "Conti", "Adam", "Jovanovic", "Luisa",
    "Andersen", "Tobias", "Wolf", "Nina", "Blanc", "Jakob", "Santos", "Eva", "Schulz", "Simon", "Romano", "Carla",
    "Kovac", "Daniel", "Meyer", "Helena", "Fontaine", "Ben", "Hughes", "Marta", "Walsh", "Frank", "Murphy", "Olga",
    "Kelly", "Peter", "Brennan", "Agnes", "Foster", "Mats", "Carter", "Lara", "Baker", "Tom", "Turner", "Irene",
    "Parker", "David", "Collins", "Alice", "Stewart", "Kurt", "Morris", "Wanda", "Cooper", "Bruno", "Reed", "Edith",
    "Bailey", "Carl", "Bell", "Dora", "Ward", "Ralf", "Brooks", "Elsa", "Gray", "Igor", "Hayes", "Fiona", "Price",
    "Gustav", "Bennett", "Hilda", "Wood", "Ivan", "Barnes", "Jana", "Ross", "Karl", "Henderson", "Linda", "Coleman",
    "Moritz", "Jenkins", "Nadia", "Perry", "Owen", "Powell", "Paula", "Long", "Quentin", "Patterson", "Rita",
    "Fisher", "Sven", "Graham", "Tessa", "Sullivan", "Ulrich", "Wallace", "Vanessa", "West", "Walter", "Cole",
    "Yara", "Hart", "Zeno", "Ellis", "Beth", "Stone", "Colin", "Hunt", "Anna", "Fox", "Dirk", "Miller",
};
// clang-format on

void A::Vibrate(std::int64_t milliseconds) { Haptics::Vibrate(milliseconds); }

std::string A::Format(std::string_view format, std::span<const std::string_view> keyDatas) {
    const auto replaceAll = [](std::string& text, std::string_view key, std::string_view value) {
        // An empty key is found at every position, so without this return the loop below would
        // never end.
        if (key.empty()) return;
        // The search resumes behind the inserted value, so a value that contains its own key is
        // not expanded again: "a" to "aa" turns "aba" into "aabaa".
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    };
    std::string text(format);
    if (keyDatas.size() == 2) {
        // An empty key counts as found here, so the text comes back without the value appended.
        if (text.find(keyDatas[0]) == std::string::npos) return text.append(keyDatas[1]);
        replaceAll(text, keyDatas[0], keyDatas[1]);
        return text;
    }
    // Each pair works on the text left by the earlier ones: "a" to "b", then "b" to "c", turns "a
    // b" into "c c".
    for (std::size_t i = 0; i + 1 < keyDatas.size() && keyDatas.size() > 2; i += 2) {
        replaceAll(text, keyDatas[i], keyDatas[i + 1]);
    }
    return text;
}

std::string A::TimeStr(float time) {
    const auto seconds = static_cast<long long>(std::floor(time));
    // The remainder of a negative time is negative, so it is lifted back into 0..3599: -0.5 s
    // floors to -1, becomes 3599 and reads 59:59.
    const int inHour = static_cast<int>((seconds % 3600 + 3600) % 3600);
    // Right for 0..99 only; both calls below stay within 0..59.
    const auto twoDigits = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return twoDigits(inHour / 60) + ':' + twoDigits(inHour % 60);
}

const engine::Field* A::Field(const Component& a, std::string_view name) { return a.FindField(name); }

std::shared_ptr<Texture> A::SprTex(const Sprite& spr) { return spr.texture; }

Sprite A::TexSpr(std::shared_ptr<Texture> tex) { return Sprite::Whole(std::move(tex)); }

// The letters follow the order of the vector, not that of `SprBorder`'s parameters: `SprBorder(1,
// 2, 3, 4)` is written as x 1, y 4, z 2, w 3.
void A::SetSprBorder(std::string_view path, engine::Vector4 border) {
    IO::SetMetaLine(path, "spriteBorder",
                    engine::Concat("spriteBorder: {x: ", engine::ToText(border.x), ", y: ", engine::ToText(border.y),
                                   ", z: ", engine::ToText(border.z), ", w: ", engine::ToText(border.w), "}"));
}
