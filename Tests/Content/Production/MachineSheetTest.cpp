/*
 * Renders one still picture of all the machines, pieces and badges, for a person to look over. The
 * templates and the two services that placed machines look up are set up first, then the scene is
 * laid out in rows, and four seconds are stepped so that the machines are caught at work. Only
 * then is the picture taken. The test body itself holds no expectations.
 */
#include <string>

#include "../PhotoShoot.h"
#include "Content/Parts/Shapes.h"
#include "Content/Production/MachineAssembly.h"
#include "Content/Production/Machines.h"
#include "Content/Production/Pieces.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Machines;
using content::Pieces;

class MachineSheetTest : public EngineTest {};

/// Every machine at work, and the modular machine with three lanes and its brick input, in rows seen from the
/// aisle's side; under them every piece and its badge.
TEST_F(MachineSheetTest, PictureOfEveryMachine) {
    constexpr int width = 1800, height = 1900;
    PhotoShoot photo(host, {width, height});
    content::RegisterTemplates();
    content::MachineAssembly::AssembleTemplates();
    ABTestManager::Instance = NewObject("AB")->Add<ABTestManager>();
    A::LS()->machineManager = NewObject("Pads")->Add<MachineManager>();

    const Ref<Camera> view = photo.Camera({16, 38.6f, -73}, {40, 0, 0});
    // Without perspective the machines in the far rows come out as large as those in the near
    // ones, so they can be compared.
    view->orthographic = true;
    view->orthographicSize = 24;
    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {16, 0, -30},
                         {120, 1, 120});

    constexpr int kColumns = 3;
    // Rows of three, 14 apart along x and 9 apart towards negative z: index 4 is column 1 of row
    // 1, at {14, 0, -9}.
    const auto place = [](int i) {
        return Vector3{14.0f * static_cast<float>(i % kColumns), 0, -9.0f * static_cast<float>(i / kColumns)};
    };
    int i = 0;
    for (const MachineType type : kMembers<MachineType>) {
        // The record is written before the copy is placed, so the machine has these numbers from
        // its first step.
        A::SDM()->GetMachineData(type)->capacity = 12;
        A::SDM()->GetMachineData(type)->workers = 4;
        Copy(Templates::Load(Machines::PathOf(type)), place(i++), {});
    }
    // After the loop i is one past the last type, so the modular machine takes the next free place
    // in the same rows.
    const Ref<Object> modular = Copy(Templates::Load(Machines::kModularPath), place(i), {});
    const Ref<Object> group = modular->ChildAt(Machines::kGroup);
    group->ChildAt(Machines::kMachine)->ChildAt(2)->SetActive(true);
    Child(group, Machine::kBrickInputSign)->SetActive(true);
    for (int n = 0; n < 12; ++n) {
        const Ref<Object> piece = Copy(Templates::Load(Pieces::kBrickPath), group->ChildAt(Machines::kInputContainer));
        // Five pieces to a column: n = 7 gives x = -1 + 0.8 * 1 = -0.2 and z = 0.4 * 2 = 0.8. The
        // third column holds only two.
        piece->SetLocalPosition({-1.0f + 0.8f * static_cast<float>(n / 5), 0.5f, 0.4f * static_cast<float>(n % 5)});
    }
    for (int kind = 0; kind < Pieces::kKinds; ++kind) {
        // Nine kinds to a row: kind 10 would be column 1 of row 1, at {0, 0, -56.5}. The badge
        // sits at that point and the piece 1.6 further along z.
        const Vector3 at{-4.0f + 4.0f * static_cast<float>(kind % 9), 0, -52.0f - 4.5f * static_cast<float>(kind / 9)};
        Copy(Templates::Load(Pieces::PathOf(Pieces::Kind{kind})), at + Vector3{0, 0.2f, 1.6f}, {});
        Pieces::Icon(NewObject("Badge"), Pieces::Kind{kind}, at, 1.6f);
    }
    host.StepSeconds(4);

    photo.Take("brickstead-machines.png");
    // The instance is static and would otherwise outlast this test's scene.
    ABTestManager::Instance = nullptr;
}

}  // namespace
}  // namespace tests
