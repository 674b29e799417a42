/*
 * Lands two bricks of one group in the same frame and checks that they raise a single puff of
 * dust. The house gets a handmade group instead of a real model, and the dust system is handed to
 * the level spawner, where the landing code finds it. Building is started by the house's own
 * routine, and the host is then stepped until the first dust shows.
 */
#include "../../Main/houses/HouseFixture.h"

#include "Content/Effects/Effects.h"
#include "Content/Theme/Materials.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

namespace tests {
namespace {

using namespace engine;

class LandingDustTest : public HouseTest {
protected:
    LandingDustTest() { Set(Data::Level, 2); }
    ~LandingDustTest() override {
        Set(Data::Level, 1);
        // Lets go of the dust system, which belongs to this test's scene.
        A::LS()->landingDust = nullptr;
    }
};

TEST_F(LandingDustTest, PiecesLandingTogetherPuffOnceAtTheFirstSlotInItsTint) {
    const Ref<House> house = MakeHouse();
    house->housemodel = Child(house->go(), 0);
    SetProgress(MachineType::Brick, {0, 0});
    // Two slots a storey apart, each piece red: one carried brick builds both at this level.
    const Ref<Object> bricks = AddGroup(house->housemodel, "Brick", {0, 3});
    for (const Ref<Object>& slot : Childs(bricks))
        slot->Add<MeshRenderer>(nullptr, content::Materials::Of(Color{0.9f, 0.1f, 0.1f, 1}));
    const Ref<MaterialStatus> group = Gc<MaterialStatus>(bricks);
    // Init is not called on this house, so the test starts the group itself, once its slots are in
    // place.
    group->onstart(house->idx);
    const Ref<ParticleSystem> dust = content::Effects::LandingDust(NewObject("Dust"), {});
    A::LS()->landingDust = dust;

    const Ref<Inventory> stack = NewObject("Stack")->Add<Inventory>();
    // The tag marks the piece as brick; it starts in front of the house and has to fly to its
    // slot.
    stack->Owner()->AddChild("Brick carried", {0, 1, -3})->tag = "Brick";
    house->StartRoutine(house->Build(stack));
    // The group counts both slots as soon as the routine starts, before the pieces have landed.
    ASSERT_EQ(group->size, 2);
    ASSERT_TRUE(host.StepUntil([&] { return dust->ParticleCount() > 0; }, 120));

    // Two puffs would give twice this number.
    EXPECT_EQ(dust->ParticleCount(), MaterialStatus::kDustPuff) << "one puff for both";
    EXPECT_TRUE(Child(bricks, 1)->IsActive()) << "both landed in that frame";
    const Vector3 slot = Tp(Child(bricks, 0));
    for (const ParticleSystem::Particle& p : dust->Particles()) {
        // The second slot is 3 higher, so a particle from there would fall well outside this
        // radius.
        EXPECT_LT(Distance(p.position, slot), 0.5f);
        // Grey dust would have red equal to green; the margin of 0.2 asks for a visible tint.
        EXPECT_GT(p.color.r, p.color.g + 0.2f) << "a paler shade of the piece's red";
    }
    EXPECT_EQ(bricks->ChildCount(), 2) << "the dust is no slot of the group";
    EXPECT_FALSE(dust->Owner()->IsWithin(house->go()));

    host.StepSeconds(2);
    EXPECT_EQ(dust->ParticleCount(), 0) << "short";
}

}  // namespace
}  // namespace tests
