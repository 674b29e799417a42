/*
 * Places the houses of one plot by copying a template onto computed slots. `Initialize` chooses
 * how many houses to make; `CrtWithSlots` empties the shared `predefinedSlots`, has
 * `CreateHalfCircle` fill it again and copies the template once per slot. The slots are counted
 * from the level spawner's current level data and not from the argument, so that data must hold at
 * least as many houses as are asked for; otherwise `at` throws.
 */
#include "Main/game/HouseManager.h"

#include "Main/game/House.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

/// A slot at height 0.4, turned `angle` degrees about the vertical.
HouseSlot MakeSlot(float x, float z, float angle) { return {{x, 0.4f, z}, Quaternion::Euler({0, angle, 0})}; }

}  // namespace

std::vector<Ref<House>> HouseManager::Initialize(const Level& levelData, bool isBonusLevel) {
    return CrtWithSlots(isBonusLevel ? 1 : static_cast<int>(levelData.houseDatas.size()));
}

std::vector<Ref<House>> HouseManager::CrtWithSlots(int order) {
    predefinedSlots.clear();
    CreateHalfCircle();
    std::vector<Ref<House>> houses;
    for (int i = 0; i < order; ++i) {
        const HouseSlot& slot = predefinedSlots.at(i);
        const Ref<engine::Object> copy = engine::Copy(housePf, Owner());
        Tlp(copy, slot.pos);
        const Ref<House> house = Gc<House>(copy);
        // The turn is stored on the house, not applied to the copy here.
        house->rotationAfterInit = slot.rot;
        house->idx = i;
        houses.push_back(house);
    }
    return houses;
}

void HouseManager::CreateHalfCircle() {
    const int count = static_cast<int>(A::LS()->GetLevelData().houseDatas.size());
    if (count == 5) {
        predefinedSlots = {MakeSlot(-12, -14, -90), MakeSlot(-8.5f, -4.5f, -50), MakeSlot(0, 0, 0),
                           MakeSlot(8.5f, -4.5f, 50), MakeSlot(12, -14, 90)};
    } else if (count == 6) {
        predefinedSlots = {MakeSlot(-12, -14, -90), MakeSlot(-11.7f, -5.5f, -50), MakeSlot(-6.5f, 0, 0),
                           MakeSlot(6.5f, 0, 0),    MakeSlot(11.7f, -5.5f, 50),   MakeSlot(12, -14, 90)};
    } else {
        predefinedSlots = CrtCenteredRow(count, 0, 0.4f);
    }
}

std::vector<HouseSlot> HouseManager::CrtCenteredRow(int count, float startZ, float y) {
    const Level level = A::LS()->GetLevelData();
    std::vector<HouseSlot> slots;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        // x is the centre of house i: half of the previous house, a gap of 1 and half of this one.
        // Wood followed by Block gives 3.5 + 1 + 4.5 = 9.
        if (i > 0)
            x +=
                GetHalfsizeByType(level.houseDatas.at(i - 1).type) + 1 + GetHalfsizeByType(level.houseDatas.at(i).type);
        slots.push_back({{x, y, startZ}, Quaternion()});
    }
    // x now holds the last centre, so taking off half of it centres the row on 0: centres 0 and 9
    // become -4.5 and 4.5.
    for (HouseSlot& slot : slots) slot.pos.x -= x / 2;
    return slots;
}

int HouseManager::GetRowCount(int count) {
    // Odd counts give 4 whatever their size, 1 included; 2 and 4 give 2, 6 gives 3 and 8 gives 4.
    if (count % 2 == 1) return 4;
    if (count < 5) return 2;
    return count % 3 == 0 ? 3 : 4;
}

float HouseManager::GetHalfsizeByType(HouseType type) {
    switch (type) {
        case HouseType::Wood:
        case HouseType::Glass:
        case HouseType::Brick: return 3.5f;
        case HouseType::Block:
        case HouseType::Wood2x: return 4.5f;
        case HouseType::Brick2x:
        case HouseType::Glass2x: return 5.25f;
        case HouseType::Block2x:
        case HouseType::BrickGlass: return 5.5f;
        case HouseType::EuropeanHouse: return 5.75f;
        default: return 5;
    }
}
