/*
 * Checks two components that put a built mesh on their object's renderer. PrimitiveShape rebuilds
 * from its fields in each frame, while RotModel builds when UpdateMesh is called. Both go on using
 * the mesh they made first, so the tests hold on to that pointer, change fields, step the host or
 * call the update, and read the new contents through it.
 */
#include "Other/Tools/PrimitiveShape.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Other/Tools/RotModel.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class PrimitiveShapeTest : public EngineTest {
protected:
    Ref<PrimitiveShape> AddShape() {
        const Ref<Object> object = NewObject("Shape");
        // Added along with the shape because the shape hands its mesh to this renderer; the
        // fixture keeps it so tests can look at the result.
        renderer = object->Add<MeshRenderer>();
        return object->Add<PrimitiveShape>();
    }

    Ref<MeshRenderer> renderer;
};

TEST_F(PrimitiveShapeTest, RebuildsItsOwnMeshFromTheFieldsInEveryFrame) {
    const Ref<PrimitiveShape> shape = AddShape();
    shape->boxSize = {2, 4, 6};
    shape->t.t = {0, 10, 0};
    EXPECT_EQ(renderer->mesh, nullptr) << "nothing before the first frame";

    host.Step();
    const MeshPtr mesh = shape->mesh.value;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(renderer->mesh, mesh);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->GetShader().Name(), "Standard");
    // Half the box size, (1, 2, 3), moved by (0, 10, 0).
    EXPECT_THAT(mesh->CalculateBounds().max, Near(Vector3{1, 12, 3}));

    shape->type = PrimitiveShapeType::Torus;
    shape->torusMinorSegments = 1;  // kept at the editor's least, 3
    host.Step();
    EXPECT_EQ(shape->mesh.value, mesh);
    // The 3 minor segments plus the repeated seam give 4 vertices per ring, and there are 49 such
    // rings.
    EXPECT_EQ(mesh->positions.size(), 49u * 4u);
    // The torus builder alone leaves normals as long as the tube's radius; through the component
    // they come out at unit length.
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(Length(n), 1, 1e-5f);

    shape->type = PrimitiveShapeType::Cylinder;
    shape->cylinderVertices = 3;
    host.Step();
    EXPECT_EQ(mesh->positions.size(), 14u);
}

TEST_F(PrimitiveShapeTest, KeepsTheRenderersMaterialAndGivesACopyItsOwnMesh) {
    const Ref<PrimitiveShape> shape = AddShape();
    const auto material = std::make_shared<Material>();
    renderer->SetSharedMaterial(material);
    host.Step();
    EXPECT_EQ(renderer->SharedMaterial(), material);

    const Ref<PrimitiveShape> copy = Copy(shape->Owner())->Get<PrimitiveShape>();
    copy->type = PrimitiveShapeType::IcoSphere;
    host.Step();
    // If the copy shared the mesh, both components would write to it in each frame and the box
    // would turn into an icosphere. The original's 24 vertices below show that it did not.
    EXPECT_NE(copy->mesh.value, shape->mesh.value);
    EXPECT_EQ(copy->Owner()->Get<MeshRenderer>()->mesh, copy->mesh.value);
    EXPECT_EQ(shape->mesh.value->positions.size(), 24u);
}

TEST_F(PrimitiveShapeTest, FailsEachFrameOnAnObjectWithoutARenderer) {
    NewObject("Bare")->Add<PrimitiveShape>();
    host.Step();
    // The failure is collected by the host and doesn't escape from Step.
    EXPECT_THAT(host.TakeErrors(), testing::SizeIs(1));
}

TEST_F(PrimitiveShapeTest, LatheBuildsOnlyWhenAskedAndReusesItsMesh) {
    const Ref<Object> object = NewObject("Vase");
    const Ref<MeshRenderer> drawn = object->Add<MeshRenderer>();
    const Ref<RotModel> lathe = object->Add<RotModel>();
    host.Step();
    EXPECT_EQ(lathe->mesh.value, nullptr);

    lathe->UpdateMesh();
    const MeshPtr mesh = lathe->mesh.value;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(drawn->mesh, mesh);
    EXPECT_EQ(mesh->positions.size(), 144u);
    EXPECT_THAT(mesh->CalculateBounds().max, Near(Vector3{0.5f, 0.5f, 0.5f}));

    lathe->n = 4;
    lathe->isFill = false;
    lathe->t.t = {0, 2, 0};
    lathe->UpdateMesh();
    EXPECT_EQ(lathe->mesh.value, mesh);
    // Without the fill the profile has one strip: 4 steps × 6 corners = 24, down from 8 × 3 × 6 =
    // 144.
    EXPECT_EQ(mesh->positions.size(), 24u);
    // The profile's lowest y of -0.5 is raised by 2 to 1.5.
    EXPECT_THAT(mesh->CalculateBounds().min, Near(Vector3{-0.5f, 1.5f, -0.5f}));
}

}  // namespace
}  // namespace tests
