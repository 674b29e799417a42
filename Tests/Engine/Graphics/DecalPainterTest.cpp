#include "Engine/Graphics/DecalPainter.h"

#include <algorithm>

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Paintable.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// Unit cubes in a row along x whose fronts face −z at z −0.5, and a painter of round splashes without drops.
class DecalPainterTest : public EngineTest {
protected:
    DecalPainterTest() {
        painter = NewObject("Painter")->Add<DecalPainter>();
        painter->radius = 0.5f;
        painter->drops = 0;
        painter->color = {1, 0, 0.5f, 1};
    }

    static Ref<Object> Cube(Vector3 at, bool paintable) {
        const Ref<Object> cube = CreatePrimitive(PrimitiveType::Cube);
        cube->SetPosition(at);
        if (paintable) cube->Add<Paintable>();
        return cube;
    }

    /// The decal meshes on `cube`, in world space, one triangle after the other.
    static std::vector<Vector3> DecalCorners(Ref<Object> cube) {
        std::vector<Vector3> corners;
        for (const Ref<Object>& decal : cube->Children()) {
            const Mesh& mesh = *decal->Get<MeshRenderer>()->mesh;
            for (const int index : mesh.triangles) corners.push_back(decal->TransformPoint(mesh.positions[index]));
        }
        return corners;
    }

    static float Area(const std::vector<Vector3>& corners) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            area += Length(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i])) / 2;
        return area;
    }

    Ref<DecalPainter> painter;
};

TEST_F(DecalPainterTest, ASplashCoversTheFacingSurfacesItReachesAndNothingElse) {
    const Ref<Object> left = Cube({0, 0, 0}, true), right = Cube({1.05f, 0, 0}, true);
    const Ref<Object> plain = Cube({-1.05f, 0, 0}, false), far = Cube({10, 0, 0}, true);
    const Vector3 point{0.4f, 0, -0.5f};

    EXPECT_EQ(painter->Paint(point, Quaternion{}, true), 2) << "a preview counts";
    EXPECT_EQ(left->ChildCount(), 0) << "and paints nothing";

    EXPECT_EQ(painter->Paint(point, Quaternion{}), 2);
    EXPECT_EQ(plain->ChildCount(), 0);
    EXPECT_EQ(far->ChildCount(), 0);
    ASSERT_EQ(left->ChildCount(), 1);
    ASSERT_EQ(right->ChildCount(), 1);
    EXPECT_EQ(left->Get<Paintable>()->decals, 1);
    EXPECT_EQ(left->ChildAt(0)->Get<MeshRenderer>()->SharedMaterial()->GetColor(), painter->color);

    const std::vector<Vector3> onLeft = DecalCorners(left), onRight = DecalCorners(right);
    for (const std::vector<Vector3>* corners : {&onLeft, &onRight}) {
        for (const Vector3& corner : *corners) {
            // On the fronts only, just before them, and within the splash.
            EXPECT_LT(corner.z, -0.5f);
            EXPECT_GT(corner.z, -0.52f);
            EXPECT_LE(Length(Vector2{corner.x - point.x, corner.y - point.y}), 0.5f + 1e-4f);
        }
    }
    // A 14-sided splash of radius 0.5 is cut where the left cube ends and across the gap between the cubes.
    const float whole = 7 * 0.25f * std::sin(2 * 3.14159265f / 14);
    EXPECT_GT(Area(onLeft), whole * 0.5f);
    EXPECT_LT(Area(onLeft) + Area(onRight), whole - 0.05f * 0.6f);
    EXPECT_GT(Area(onRight), 0.05f);

    // The decal faces the way its surface does, so it is drawn from the front.
    const Mesh& cube = *left->Get<MeshRenderer>()->mesh;
    const Vector3 a = onLeft[0], b = onLeft[1], c = onLeft[2];
    bool sameWinding = false;
    for (std::size_t t = 0; t < cube.triangles.size(); t += 3) {
        const Vector3 p = cube.positions[cube.triangles[t]], q = cube.positions[cube.triangles[t + 1]],
                      r = cube.positions[cube.triangles[t + 2]];
        if (std::max({p.z, q.z, r.z}) > -0.49f) continue;
        sameWinding = Dot(Cross(q - p, r - p), Cross(b - a, c - a)) > 0;
        break;
    }
    EXPECT_TRUE(sameWinding);

    // A second splash lies over the first.
    painter->Paint(point, Quaternion{});
    ASSERT_EQ(left->ChildCount(), 2);
    EXPECT_LT(DecalCorners(left).back().z, onLeft.front().z);
    EXPECT_EQ(painter->Paint(point, Quaternion{}, false, 0, 0), 0) << "no pressure, no paint";
}

TEST_F(DecalPainterTest, SurfacesFacingAwayOrOutOfDepthStayClean) {
    const Ref<Object> cube = Cube({0, 0, 0}, true);
    // Looking back out of the front face, and well before it.
    EXPECT_EQ(painter->Paint({0, 0, -0.5f}, Quaternion::Euler(0, 180, 0)), 0);
    EXPECT_EQ(painter->Paint({0, 0, -2}, Quaternion{}), 0);
    EXPECT_EQ(cube->ChildCount(), 0);
    // Seen from the side, the splash lands on the side face alone.
    EXPECT_EQ(painter->Paint({0.5f, 0, 0}, Quaternion::Euler(0, -90, 0)), 1);
    for (const Vector3& corner : DecalCorners(cube)) EXPECT_GT(corner.x, 0.5f);
}

}  // namespace
}  // namespace tests
