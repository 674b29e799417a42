/*
 * Checks the geometry of the built-in shapes and that objects made from them share it. A table
 * pairs each shape with its expected bounds, and one loop tests sizes, normals and winding for
 * them all. The fixture test then creates two objects of one type and compares what their
 * renderers hold.
 */
#include "Engine/Graphics/Primitives.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

TEST(PrimitivesTest, EveryShapeFacesOutwardsWithUnitNormalsAndUvs) {
    struct Shape {
        PrimitiveType type;
        Bounds bounds;
    };
    const Shape shapes[] = {
        {PrimitiveType::Sphere, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
        {PrimitiveType::Capsule, {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}},
        {PrimitiveType::Cylinder, {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}},
        {PrimitiveType::Cube, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
        {PrimitiveType::Plane, {{-5, 0, -5}, {5, 0, 5}}},
        {PrimitiveType::Quad, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}},
    };
    for (const Shape& shape : shapes) {
        const Mesh& mesh = *PrimitiveMesh(shape.type);
        SCOPED_TRACE(static_cast<int>(shape.type));
        EXPECT_THAT(mesh.LocalBounds().min, Near(shape.bounds.min));
        EXPECT_THAT(mesh.LocalBounds().max, Near(shape.bounds.max));
        // These sizes are asserted, not just expected, because the loop below uses position
        // indices to read normals and steps through the triangles three at a time.
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
        ASSERT_EQ(mesh.triangles.size() % 3, 0u);
        for (const Vector3& normal : mesh.normals) EXPECT_NEAR(Length(normal), 1, 1e-4f);
        // A triangle may be counted twice, once by each test, which does no harm as only zero
        // passes. One without area has a zero face normal and counts as well, since the first test
        // includes 0.
        int inward = 0;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const Vector3 a = mesh.positions[mesh.triangles[i]];
            const Vector3 face =
                Cross(mesh.positions[mesh.triangles[i + 1]] - a, mesh.positions[mesh.triangles[i + 2]] - a);
            // Clockwise from the front: the face normal agrees with the normals of its corners, and for the closed
            // shapes it points away from the centre.
            if (Dot(face, mesh.normals[mesh.triangles[i]]) <= 0) ++inward;
            // Plane and quad pass through the origin, so they have no side that points away from
            // it.
            if (shape.type != PrimitiveType::Plane && shape.type != PrimitiveType::Quad && Dot(face, a) < 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_THAT(PrimitiveMesh(PrimitiveType::Quad)->normals[0], Near(Vector3{0, 0, -1}));
    EXPECT_THAT(PrimitiveMesh(PrimitiveType::Plane)->normals[0], Near(Vector3{0, 1, 0}));
}

class CreatePrimitiveTest : public EngineTest {};

TEST_F(CreatePrimitiveTest, APrimitiveSharesItsMeshAndTheDefaultMaterial) {
    const Ref<Object> first = CreatePrimitive(PrimitiveType::Capsule);
    const Ref<Object> second = CreatePrimitive(PrimitiveType::Capsule);
    EXPECT_EQ(first->name, "Capsule");
    // Equal pointers: the second capsule reuses the mesh of the first.
    EXPECT_EQ(first->Get<MeshRenderer>()->mesh, second->Get<MeshRenderer>()->mesh);
    EXPECT_EQ(first->Get<MeshRenderer>()->SharedMaterial()->GetColor(), kWhite);
    EXPECT_TRUE(first->Get<MeshRenderer>()->SharedMaterial()->GetShader().IsLit());
}

}  // namespace
}  // namespace tests
