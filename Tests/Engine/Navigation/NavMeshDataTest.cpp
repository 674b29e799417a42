/*
 * Checks which parts of the source meshes become walkable when they are baked. The tests bake
 * floors, tilted ramps and an object subtree, then compare the extent of the result with the
 * source less a margin of one agent radius. Bakes that leave nothing are counted through the
 * warnings the fixture's listener collects.
 */
#include "Engine/Navigation/NavMeshData.h"

#include <map>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Scene.h"
#include "Ground.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class NavMeshDataTest : public EngineTest {
protected:
    int warnings = 0;
    LogListener listener{[this](const LogMessage& message) { warnings += message.type == LogType::Warning; }};
};

TEST_F(NavMeshDataTest, AFloorIsWalkableUpToOneRadiusFromItsEdges) {
    const NavMeshDataPtr data = Bake({Floor(10, 6)});

    ASSERT_FALSE(data->IsEmpty());
    // The outermost cell of an edge is a drop, and is left out too.
    const float cell = data->Settings().cellSize;
    // Half the floor is 5 by 3, and a radius of 0.5 leaves 4.5 by 2.5. The expected edge lies half
    // a cell further in, with one cell of tolerance for how the grid falls.
    EXPECT_THAT(data->Extent().min, Within(Vector3{-4.5f + cell / 2, 0, -2.5f + cell / 2}, cell));
    EXPECT_THAT(data->Extent().max, Within(Vector3{4.5f - cell / 2, 0, 2.5f - cell / 2}, cell));
    EXPECT_EQ(warnings, 0);
}

TEST_F(NavMeshDataTest, SlopesSteeperThanTheSettingAreLeftOut) {
    for (const float angle : {30.0f, 40.0f, 50.0f, 60.0f}) {
        const MeshPtr ramp = Floor(4, 4);
        const Matrix tilt = Matrix::Place({}, Quaternion::Euler(angle, 0, 0));
        const NavMeshSource source{ramp.get(), tilt};
        const NavMeshDataPtr data = NavMeshData::Bake({&source, 1}, {.agentSlope = 45});
        EXPECT_EQ(data->IsEmpty(), angle > 45) << angle << " degrees";
        if (data->IsEmpty()) continue;

        // The surface follows the ramp.
        const NavMeshInstance placed = NavMesh::Add(data);
        // A point off the centre line, so that its height depends on the tilt: at 30 degrees it
        // lies 0.5 away from the level of the middle.
        const Vector3 onRamp = tilt.TransformPoint({0.5f, 0, 1});
        EXPECT_THAT(*NavMesh::SamplePosition(onRamp + Vector3{0, 0.3f, 0}, 1), Within(onRamp, 0.1f)) << angle;
        // Ramps overlap at the origin, so one left in place could answer the sample of the next.
        NavMesh::Remove(placed);
    }
    // One for each empty bake, at 50 and 60 degrees.
    EXPECT_EQ(warnings, 2);
}

TEST_F(NavMeshDataTest, NothingToBakeGivesEmptyDataAndAWarning) {
    EXPECT_TRUE(NavMeshData::Bake({})->IsEmpty());
    // A floor narrower than an agent leaves nothing after the edges are kept clear.
    EXPECT_TRUE(Bake({Floor(0.8f, 10)})->IsEmpty());
    EXPECT_EQ(warnings, 2);
}

TEST_F(NavMeshDataTest, ASubtreeIsBakedInItsRootsSpaceWithoutItsHiddenParts) {
    const MeshPtr floor = Floor(4, 4);
    const Ref<Object> root = NewObject("Plot");
    root->SetPosition({100, 5, 0});
    root->SetEulerAngles({0, 90, 0});
    root->AddChild("Shown", {20, 0, 0});
    const Ref<Object> hidden = root->AddChild("Hidden", {-20, 0, 0});
    hidden->AddChild("Inside");
    hidden->SetActive(false);
    // Holds bare pointers, so the floor above must outlive the bake. The root and the object named
    // Hidden are not listed and yield null, which means no mesh.
    const std::map<std::string, const Mesh*> meshes{{"Shown", floor.get()}, {"Inside", floor.get()}};

    const NavMeshDataPtr data = NavMeshData::Bake(*root, [&](const Object& object) -> const Mesh* {
        const auto found = meshes.find(object.name);
        return found == meshes.end() ? nullptr : found->second;
    });

    // In world space the centre would lie near the root at 100. With the hidden floor at -20
    // included, it would come out at 0.
    EXPECT_THAT(data->Extent().Center(), Within(Vector3{20, 0, 0}, 0.01f));
    EXPECT_NEAR(data->Extent().Size().x, 3, 2 * data->Settings().cellSize + 0.01f);
}

}  // namespace
}  // namespace tests
