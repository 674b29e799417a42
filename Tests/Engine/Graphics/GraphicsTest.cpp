/*
 * Draws small scenes of boxes and checks the resulting draw list and statistics: what is grouped,
 * culled, placed again, sorted, shadowed or drawn as a debug line. A test builds or changes
 * objects and calls Draw(), which fills the shared picture and gives the counts of that draw.
 * Several tests draw more than once, because the point is what carries over from one frame to the
 * next. Instances lie in one array, and each mesh draw names its share by a first index and a
 * count.
 */
#include "Engine/Graphics/Graphics.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// A camera at the origin looking along +z, and boxes in front of it or behind it.
class GraphicsTest : public EngineTest {
protected:
    // Takes settings so that a derived fixture can run the same scene on a host that is set up
    // differently.
    explicit GraphicsTest(Settings settings = {}) : EngineTest(std::move(settings)) {
        const Ref<Object> eye = NewObject("Camera");
        eye->tag = "MainCamera";
        camera = eye->Add<Camera>();
    }

    // The position is in world space even with a parent, since it is set after the box has been
    // attached.
    Ref<Object> AddBox(Vector3 position, MaterialPtr material = Graphics::DefaultMaterial(), Ref<Object> parent = {}) {
        const Ref<Object> box = parent ? parent->AddChild("Box") : NewObject("Box");
        box->SetPosition(position);
        box->Add<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube), std::move(material));
        return box;
    }

    // Gives a reference, not a snapshot, so check its numbers before the next Draw().
    const Graphics::Statistics& Draw() {
        host.Draw(picture);
        return Graphics::Current().LastDraw();
    }

    Ref<Camera> camera;
    DrawList picture;
};

TEST_F(GraphicsTest, ObjectsThatShareMeshAndMaterialAreDrawnTogether) {
    // Being a separate material object is enough to split the draw, and nothing here gives it a
    // colour.
    const MaterialPtr red = std::make_shared<Material>();
    AddBox({0, 0, 5});
    AddBox({1, 0, 6});
    AddBox({-1, 0, 7});
    AddBox({0, 1, 5}, red);
    Draw();
    ASSERT_EQ(picture.meshes.size(), 2u);
    EXPECT_EQ(picture.meshes[0].count + picture.meshes[1].count, 4);
    EXPECT_TRUE(picture.shadowCasters.empty()) << "without a sun";
    // Looks the group up by its material instead of relying on which of the two comes first.
    const MeshDraw& shared = picture.meshes[0].material == red ? picture.meshes[1] : picture.meshes[0];
    EXPECT_EQ(shared.count, 3);
    // Within a group the nearest box comes first, here the one at z 5.
    EXPECT_THAT(picture.instances[shared.first].Origin(), Near(Vector3{0, 0, 5}));
}

TEST_F(GraphicsTest, ASubtreeOutOfViewIsSkippedWholeAndDrawnOnceItComesIntoView) {
    const Ref<Object> group = NewObject("Group");
    for (int i = 0; i < 10; ++i) AddBox({static_cast<float>(i), 0, -20}, Graphics::DefaultMaterial(), group);
    AddBox({0, 0, 5});

    const Graphics::Statistics& behind = Draw();
    EXPECT_EQ(behind.instances, 1);
    EXPECT_EQ(behind.culled, 1) << "the group is skipped without looking at its children";

    // The children sit 20 behind the group's origin, so moving it to z 40 brings them to z 20,
    // with x from -5 to 4.
    group->SetPosition({-5, 0, 40});
    const Graphics::Statistics& ahead = Draw();
    EXPECT_EQ(ahead.instances, 11);
    // Only the ten children need placing, as the single box in front has not moved since the last
    // draw.
    EXPECT_EQ(ahead.placed, 10);
}

TEST_F(GraphicsTest, OnlyWhatMovedIsPlacedAgain) {
    std::vector<Ref<Object>> boxes;
    boxes.reserve(50);
    // Five rows of ten, with x from -2.25 to 2.25 and z from 20 to 24, so that all of them are in
    // view.
    for (int i = 0; i < 50; ++i) boxes.push_back(AddBox({(i % 10 - 4.5f) * 0.5f, 0, 20.0f + i / 10}));
    EXPECT_EQ(Draw().placed, 50);

    const Graphics::Statistics& still = Draw();
    EXPECT_EQ(still.placed, 0);
    EXPECT_EQ(still.refitted, 0);

    boxes[7]->SetPosition({100, 0, 10});
    const Graphics::Statistics& moved = Draw();
    EXPECT_EQ(moved.placed, 1);
    EXPECT_EQ(moved.instances, 49) << "the moved box has left the view";
}

TEST_F(GraphicsTest, BoundsFollowReparentingAndMeshesThatAreRebuilt) {
    const Ref<Object> away = NewObject("Away");
    away->SetPosition({0, 0, -50});
    const Ref<Object> box = AddBox({0, 0, 5});
    EXPECT_EQ(Draw().instances, 1);

    // With false the box keeps its local position, so it lands 50 further back, at z -45.
    box->SetParent(away, false);
    EXPECT_EQ(Draw().instances, 0) << "under a parent behind the camera";
    // With true it keeps its world position and stays behind the camera until the next line brings
    // it back.
    box->SetParent({}, true);
    box->SetPosition({0, 0, 5});
    EXPECT_EQ(Draw().instances, 1);
    Destroy(away);
    // The box is no longer a child of the destroyed object and must outlive it.
    EXPECT_EQ(Draw().instances, 1);

    // A mesh that is rebuilt in place to reach into the view is found there.
    auto grown = std::make_shared<Mesh>(*PrimitiveMesh(PrimitiveType::Cube));
    const Ref<Object> far = NewObject("Far");
    far->SetPosition({0, 0, -10});
    far->Add<MeshRenderer>(grown, Graphics::DefaultMaterial());
    EXPECT_EQ(Draw().instances, 1);
    // The vertices move to around z 20 in the object's own space. With the object at z -10 they
    // end up around z 10, in view, although the object itself has not moved.
    for (Vector3& position : grown->positions) position.z += 20;
    // The positions were edited directly, so the mesh has to be told before the next draw.
    grown->MarkChanged();
    EXPECT_EQ(Draw().instances, 2);
}

TEST_F(GraphicsTest, AParentThatGoesAfterItsChildMovedAwayLeavesNothingBehind) {
    const Ref<Object> old = NewObject("Old");
    const Ref<Object> box = AddBox({0, 0, 5}, Graphics::DefaultMaterial(), old);
    EXPECT_EQ(Draw().instances, 1);
    // Between two drawn frames: the box moves out, its old parent goes, and new objects may take its place.
    box->SetParent({});
    Destroy(old);
    // Steps without drawing, so that the next draw meets the removal and the 20 new boxes
    // together.
    host.Step();
    for (int i = 0; i < 20; ++i) AddBox({0, 1, 6});
    EXPECT_EQ(Draw().instances, 21);
    // The box must still be tracked under its new place in the scene: once behind the camera, it
    // drops out and leaves the 20 others.
    box->SetPosition({0, 0, -5});
    EXPECT_EQ(Draw().instances, 20);
}

TEST_F(GraphicsTest, HiddenAndDestroyedRenderersAreNotDrawn) {
    const Ref<Object> box = AddBox({0, 0, 5});
    const Ref<Object> other = AddBox({1, 0, 5});
    box->SetActive(false);
    EXPECT_EQ(Draw().instances, 1);
    box->SetActive(true);
    other->Get<MeshRenderer>()->SetEnabled(false);
    // The two boxes have swapped roles: the first is back and the second has its renderer
    // disabled. Destroying the first then leaves nothing to draw.
    EXPECT_EQ(Draw().instances, 1);
    Destroy(box);
    EXPECT_EQ(Draw().instances, 0);
}

TEST_F(GraphicsTest, OpaqueDrawsGoFrontToBackAndBlendedOnesBackToFront) {
    const auto blended = [] {
        auto material = std::make_shared<Material>();
        material->SetRenderQueue(Shader::kTransparentQueue);
        return material;
    };
    const MaterialPtr near = std::make_shared<Material>();
    const MaterialPtr far = std::make_shared<Material>();
    // Each box has its own material so that no draws are merged, and the far one is added before
    // the near one so that the order of adding cannot pass for sorting.
    AddBox({0, 0, 30}, far);
    AddBox({0, 0, 5}, near);
    const MaterialPtr glassNear = blended();
    const MaterialPtr glassFar = blended();
    AddBox({0, 0, 6}, glassNear);
    AddBox({0, 0, 20}, glassFar);
    Draw();
    ASSERT_EQ(picture.meshes.size(), 4u);
    EXPECT_EQ(picture.meshes[0].material, near);
    EXPECT_EQ(picture.meshes[1].material, far);
    EXPECT_EQ(picture.meshes[2].material, glassFar);
    EXPECT_EQ(picture.meshes[3].material, glassNear);
}

TEST_F(GraphicsTest, TheSunCastsShadowsFromOutOfViewAndAnObjectMayBeDrawnElsewhere) {
    const Ref<Object> sun = NewObject("Sun");
    // A quarter turn about x tips the forward direction from +z to straight down, which is the way
    // the light shines.
    sun->SetEulerAngles({90, 0, 0});
    sun->Add<Light>();
    // Straight above the view, so only its shadow can be seen.
    const Ref<Object> roof = AddBox({0, 30, 10});
    AddBox({0, 0, 10});
    Draw();
    ASSERT_TRUE(picture.sun);
    EXPECT_THAT(picture.sun->direction, Near(Vector3{0, -1, 0}));
    EXPECT_EQ(Graphics::Current().LastDraw().instances, 1);
    ASSERT_EQ(picture.shadowCasters.size(), 1u);
    // The roof and the box share mesh and material, so they form one caster draw of two, though
    // only the box counts as an instance in view.
    EXPECT_EQ(picture.shadowCasters[0].count, 2);
    const Vector4 seen = picture.sun->shadowViewProjection * Vector4{0, 0, 10, 1};
    // The map covers -1 to 1 in x and y, so these limits mean that the visible box falls inside
    // it.
    EXPECT_LE(std::abs(seen.x), 1);
    EXPECT_LE(std::abs(seen.y), 1);

    roof->Get<MeshRenderer>()->castShadows = false;
    Draw();
    EXPECT_EQ(picture.shadowCasters[0].count, 1);

    // The subtree of an object with a drawn matrix moves with it.
    const Ref<Object> body = AddBox({0, 0, 8});
    AddBox({0, 1, 8}, Graphics::DefaultMaterial(), body);
    // An object without a matrix of its own is drawn where it stands. The body is shifted by half
    // a unit in x, and its child follows from {0, 1, 8} to {0.5, 1, 8} without being named.
    Graphics::Current().drawnMatrix = [&](const Object& object) -> std::optional<Matrix> {
        if (&object != &*body) return std::nullopt;
        return Matrix::Place({0.5f, 0, 8});
    };
    Draw();
    std::vector<Vector3> origins;
    origins.reserve(static_cast<std::size_t>(picture.meshes[0].count));
    for (int i = 0; i < picture.meshes[0].count; ++i) {
        origins.push_back(picture.instances[picture.meshes[0].first + i].Origin());
    }
    EXPECT_THAT(origins, testing::UnorderedElementsAre(Near(Vector3{0, 0, 10}), Near(Vector3{0.5f, 0, 8}),
                                                       Near(Vector3{0.5f, 1, 8})));
    // The function holds a reference to the local body, so it has to go before this test returns.
    Graphics::Current().drawnMatrix = nullptr;
}

TEST_F(GraphicsTest, TheShadowMapCoversWhatTheCameraSeesAboveTheGroundAndWhatShadowsIt) {
    // Looking down at a slant over a wide ground, in the light of a sun straight above.
    camera->Owner()->SetPosition({0, 10, -10});
    camera->Owner()->SetEulerAngles({45, 0, 0});
    NewObject("Sun")->Add<Light>()->Owner()->SetEulerAngles({90, 0, 0});
    // The slab is 0.01 thick and centred at -0.005, which puts its top at y 0, the plane that the
    // corner rays are cut with below.
    AddBox({0, -0.005f, 0})->SetLocalScale({200, 0.01f, 200});
    const Ref<Object> seen = AddBox({0, 0.5f, 0});
    // With the light straight above, this box shadows only the ground under it, which lies to the
    // side of the narrow view.
    const Ref<Object> aside = AddBox({20, 0.5f, 0});
    const Ref<Object> above = AddBox({0, 30, 0});
    Draw();
    ASSERT_EQ(picture.shadowCasters.size(), 1u);
    std::vector<Vector3> casters;
    casters.reserve(picture.shadowCasters[0].count);
    for (int i = 0; i < picture.shadowCasters[0].count; ++i) {
        casters.push_back(picture.instances[picture.shadowCasters[0].first + i].Origin());
    }
    EXPECT_THAT(casters, testing::Contains(Near(seen->Position())));
    EXPECT_THAT(casters, testing::Contains(Near(above->Position()))) << "out of view, it shadows what is seen";
    EXPECT_THAT(casters, testing::Not(testing::Contains(Near(aside->Position())))) << "its shadow falls out of view";

    // The map spans the ground in view as far as shadows reach.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        const Ray ray = camera->ScreenPointToRay(
            corner * Vector2{static_cast<float>(picture.view.screen.x), static_cast<float>(picture.view.screen.y)});
        // Solves origin.y + t * direction.y = 0 for t. From a height of 10 with a direction.y of
        // -0.707, t is about 14.1.
        const Vector3 ground = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        // Ground beyond the shadow distance need not be on the map, so such a corner is passed
        // over.
        if (Distance(ground, camera->Owner()->Position()) > Graphics::Current().settings.shadowDistance) continue;
        const Vector4 mapped = picture.sun->shadowViewProjection * Vector4{ground.x, ground.y, ground.z, 1};
        EXPECT_LE(std::abs(mapped.x), 1.0f) << corner.x << ", " << corner.y;
        EXPECT_LE(std::abs(mapped.y), 1.0f) << corner.x << ", " << corner.y;
    }
}

class DebugLineTest : public GraphicsTest {
protected:
    // Lines are kept only in development builds. Frames of 0.1 s make the durations below easy to
    // count.
    DebugLineTest() : GraphicsTest(Settings{.isDevelopmentBuild = true}) { host.input.elapsed = 0.1f; }
};

TEST_F(DebugLineTest, LinesLastTheirDurationAndOneOfNoDurationOneDrawnFrame) {
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, kBlack);
    Debug::DrawRay({0, 0, 0}, {0, 2, 0}, kWhite, 0.35f);
    Draw();
    ASSERT_EQ(picture.lines.size(), 2u);
    // The second argument of DrawRay is a direction, not an end point, though the two agree here
    // because the ray starts at the origin.
    EXPECT_EQ(picture.lines[1].to, (Vector3{0, 2, 0}));
    EXPECT_EQ(picture.lines[0].color, Color32::From(kBlack));
    // The line without a duration has had its one drawn frame and is gone, while the one of 0.35 s
    // shows in four drawn frames and is missing from the fifth.
    Draw();
    EXPECT_EQ(picture.lines.size(), 1u);
    Draw();
    Draw();
    EXPECT_EQ(picture.lines.size(), 1u);
    Draw();
    EXPECT_TRUE(picture.lines.empty());
}

TEST_F(GraphicsTest, ReleaseBuildsKeepNoLines) {
    // Asks for 10 s, so an empty list cannot be put down to the line having run out.
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, kBlack, 10);
    Draw();
    EXPECT_TRUE(picture.lines.empty());
}

}  // namespace
}  // namespace tests
