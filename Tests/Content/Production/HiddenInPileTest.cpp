#include <cstdlib>
#include <string>

#include "../PhotoShoot.h"
#include "Content/Parts/Shapes.h"
#include "Content/Production/HiddenInPile.h"
#include "Content/Production/MachineAssembly.h"
#include "Content/Production/Machines.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Machines;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class HiddenInPileTest : public EngineTest {
protected:
    HiddenInPileTest() {
        content::RegisterTemplates();
        content::MachineAssembly::AssembleTemplates();
        ABTestManager::Instance = NewObject("AB")->Add<ABTestManager>();
        A::LS()->machineManager = NewObject("Pads")->Add<MachineManager>();
    }
    ~HiddenInPileTest() override { ABTestManager::Instance = nullptr; }

    /// Two frames drawn, so that the shadows catch up with the last change, and the second read back. No time passes
    /// in them, so that nothing but the pile's drawing can change between two pictures.
    host::Capture Picture() {
        const float elapsed = host.input.elapsed;
        host.input.elapsed = 0;
        for (int frame = 0; frame < 2; ++frame) {
            host.Step();
            DrawList picture;
            host.Draw(picture);
            renderer_.Draw(picture, {0, 0, kWidth, kHeight});
        }
        host.input.elapsed = elapsed;
        return renderer_.Read({0, 0, kWidth, kHeight});
    }

    host::GlContext context_{kWidth, kHeight};
    host::Renderer renderer_;
};

// A brick machine's grid, seven layers full and the eighth two thirds laid, with one piece deep inside still on its way
// in, seen as in play from either side of the grid: the covered pieces are not drawn, the flying one is until it
// lands, and the picture is the same, pixel for pixel, as with every piece drawn.
TEST_F(HiddenInPileTest, CoveredPiecesAreNotDrawnAndThePictureStaysTheSame) {
    PhotoShoot photo(host, {kWidth, kHeight});
    A::SDM()->GetMachineData(MachineType::Brick)->workers = 0;
    const Ref<Object> machine = Copy(Templates::Load(Machines::PathOf(MachineType::Brick)), Vector3{}, {});
    const Ref<Object> group = machine->ChildAt(Machines::kGroup);
    const Ref<Object> grid = group->ChildAt(Machines::kOutputGrid);
    const Ref<BrickLocationData> cells = grid->Get<BrickLocationData>();
    const Ref<Machine> maker = machine->GetInChildren<Machine>();
    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {}, {60, 1, 60});
    host.Step();

    constexpr int kLayer = Machines::kGridColumns * Machines::kGridRows;
    int laid = 0;
    Ref<Object> flying;
    for (int cell = 0; cell < kLayer * 8; ++cell) {
        if (cell >= kLayer * 7 && cell % 3 == 0) continue;
        const Vector3 at = grid->ChildAt(cell)->Position();
        const Ref<Object> piece = Machine::MakePiece(maker->spawnablePf, group->ChildAt(Machines::kPieces), at, grid);
        const Ref<BrickMovement> mover = piece->Get<BrickMovement>();
        mover->Move = false;
        mover->mypos = cell;
        // One piece, deep in the pile, is still flying in.
        mover->isInZone = cell != kLayer * 2 + 3;
        if (!mover->isInZone) flying = piece;
        cells->BrickData.at(static_cast<std::size_t>(cell)) = true;
        ++laid;
    }

    const Ref<content::HiddenInPile> culling = grid->Get<content::HiddenInPile>();
    const Vector3 pile = grid->Position();
    for (const float side : {-1.0f, 1.0f}) {
        const Ref<Camera> camera = photo.Camera(pile + Vector3{side * 6, 13, -11}, {48, -side * 25, 0});
        culling->SetEnabled(true);
        const host::Capture culled = Picture();
        const int hidden = culling->HiddenCount();
        culling->SetEnabled(false);
        const host::Capture whole = Picture();
        EXPECT_GT(hidden, laid / 5) << side;
        EXPECT_LT(hidden, laid) << side;
        for (const Ref<Renderer>& part : flying->GetAllInChildren<Renderer>()) EXPECT_FALSE(part->shadowOnly) << side;
        // Once it has landed, the pieces that it covers hide, and from the side where its column is the far one, so
        // does the piece itself.
        flying->Get<BrickMovement>()->isInZone = true;
        culling->SetEnabled(true);
        Picture();
        EXPECT_GT(culling->HiddenCount(), hidden) << side;
        if (side < 0) {
            for (const Ref<Renderer>& part : flying->GetAllInChildren<Renderer>()) EXPECT_TRUE(part->shadowOnly);
        }
        flying->Get<BrickMovement>()->isInZone = false;
        int differ = 0;
        for (std::size_t i = 0; i < whole.rgba.size(); ++i) differ += whole.rgba[i] != culled.rgba[i];
        EXPECT_EQ(differ, 0) << "from the side " << side << ", " << hidden << " of " << laid << " pieces hidden";
        if (differ != 0 || std::getenv("PILE_PNG")) {
            culled.WritePng(testing::TempDir() + "brickstead-pile-culled.png");
            whole.WritePng(testing::TempDir() + "brickstead-pile-whole.png");
        }
        Destroy(camera->Owner());
    }
}

}  // namespace
}  // namespace tests
