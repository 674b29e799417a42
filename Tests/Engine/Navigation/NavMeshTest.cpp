/*
 * Checks how baked data is placed in the world, counted, limited and taken away again. Add returns
 * an instance that stands for one hold on a piece; the piece stays until its last hold is removed.
 * The tests probe the result with SamplePosition at points chosen to lie near the ends of a long,
 * narrow strip, so a wrong turn or shift shows at once. The last test goes through the component,
 * which takes and releases such a hold with its own life.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavMeshPiece.h"
#include "Engine/Scene/Scene.h"
#include "Ground.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class NavMeshTest : public EngineTest {
protected:
    static bool WalkableAt(Vector3 position) { return NavMesh::SamplePosition(position, 0.3f).has_value(); }

    // Long along z in its own space.
    const NavMeshDataPtr strip = Bake({Floor(2, 20)});
};

TEST_F(NavMeshTest, DataIsPlacedTurnedThenMoved) {
    const Vector3 plot{49000, 3, -12};
    // The turn of 90 degrees lays the long side along x. The strip is expected to be level despite
    // the 10 degrees of pitch: tipped lengthwise, its ends would be about 1.6 off in height,
    // beyond the 0.3 that WalkableAt searches.
    const NavMeshInstance piece = NavMesh::Add(strip, plot, Quaternion::Euler(10, 90, 0));

    ASSERT_TRUE(piece);
    EXPECT_TRUE(WalkableAt(plot + Vector3{9, 0, 0}));
    EXPECT_TRUE(WalkableAt(plot - Vector3{9, 0, 0}));
    EXPECT_FALSE(WalkableAt(plot + Vector3{0, 0, 9}));
    EXPECT_FALSE(WalkableAt({}));
    EXPECT_THAT(*NavMesh::SamplePosition(plot + Vector3{5, 0.2f, 0}, 1), Within(plot + Vector3{5, 0, 0}, 0.05f));

    NavMesh::Remove(piece);
    EXPECT_FALSE(WalkableAt(plot + Vector3{9, 0, 0}));
    EXPECT_FALSE(NavMesh::Contains(piece));
}

TEST_F(NavMeshTest, TheSameDataAtTheSamePlaceIsOnePieceHeldTwice) {
    const NavMeshInstance first = NavMesh::Add(strip, {5, 0, 0});
    const NavMeshInstance second = NavMesh::Add(strip, {5, 0, 0});
    EXPECT_NE(first, second);
    EXPECT_EQ(NavMesh::PieceCount(), 1);

    NavMesh::Add(strip, {5, 0, 0}, Quaternion::Euler(0, 90, 0));
    NavMesh::Add(strip, {8, 0, 0});
    // Baked from an equal floor but a separate data object, so it counts as a piece of its own.
    NavMesh::Add(Bake({Floor(2, 20)}), {5, 0, 0});
    EXPECT_EQ(NavMesh::PieceCount(), 4);

    NavMesh::Remove(first);
    // The second removal must do nothing. If it released another hold, the piece would vanish
    // under the second instance.
    NavMesh::Remove(first);
    EXPECT_TRUE(NavMesh::Contains(second));
    EXPECT_TRUE(WalkableAt({5, 0, 9}));
    EXPECT_EQ(NavMesh::PieceCount(), 4);

    NavMesh::Remove(second);
    EXPECT_EQ(NavMesh::PieceCount(), 3);
    NavMesh::RemoveAll();
    EXPECT_EQ(NavMesh::PieceCount(), 0);
    EXPECT_FALSE(WalkableAt({8, 0, 0}));
}

TEST_F(NavMeshTest, NoDataPlacesNothingAndTooManyPiecesAreRefused) {
    EXPECT_FALSE(NavMesh::Add(nullptr));
    // Narrower than the agent's width of 1, so the baked data is empty.
    EXPECT_FALSE(NavMesh::Add(Bake({Floor(0.5f, 0.5f)})));
    NavMesh::Remove({});

    std::vector<NavMeshInstance> plots;
    plots.reserve(NavMesh::kMaxPieces);
    // At 49 apart, strips 2 wide do not overlap, so each check below can be answered by one piece
    // only.
    for (int i = 0; i < NavMesh::kMaxPieces; ++i) plots.push_back(NavMesh::Add(strip, {i * 49.0f, 0, 0}));
    EXPECT_FALSE(NavMesh::Add(strip, {-49, 0, 0}));
    EXPECT_THAT(host.TakeErrors(), testing::ElementsAre(testing::HasSubstr("pieces are placed already")));
    for (int i = 0; i < NavMesh::kMaxPieces; ++i) ASSERT_TRUE(WalkableAt({i * 49.0f, 0, 9})) << i;

    // Removing one piece frees a place for the one just refused.
    NavMesh::Remove(plots.front());
    EXPECT_TRUE(NavMesh::Add(strip, {-49, 0, 0}));
    EXPECT_TRUE(WalkableAt({-49, 0, 9}));
    EXPECT_FALSE(WalkableAt({0, 0, 9}));
}

TEST_F(NavMeshTest, APieceComponentHoldsItsDataWhileItRuns) {
    const Ref<Object> ground = NewObject("Ground");
    ground->SetPosition({49, 0, 0});
    ground->SetEulerAngles({0, 90, 0});
    const Ref<NavMeshPiece> piece = ground->Add<NavMeshPiece>();
    EXPECT_FALSE(piece->Instance());

    piece->data = strip;
    piece->SetEnabled(false);
    // The data was set after the component had started, so it is switched off and on to place it.
    // The strip then runs along x, from 49 to beyond 58.
    piece->SetEnabled(true);
    EXPECT_TRUE(WalkableAt({58, 0, 0}));

    const Ref<Object> copy = Copy(ground);
    host.Step();
    // The copy has the same data and place, so it adds a hold and not a piece. That hold keeps the
    // ground walkable after the original is destroyed.
    EXPECT_EQ(NavMesh::PieceCount(), 1);

    Destroy(ground);
    host.Step();
    EXPECT_TRUE(WalkableAt({58, 0, 0}));
    copy->SetActive(false);
    EXPECT_FALSE(WalkableAt({58, 0, 0}));
}

}  // namespace
}  // namespace tests
