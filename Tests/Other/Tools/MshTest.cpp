/*
 * Checks the mesh builders by their numbers, without drawing anything. Build runs a builder on a
 * fresh mesh, and the tests then read its positions, triangles, normals and texture coordinates.
 * For closed shapes, a Core function supplies a point inside the solid near a given face, which
 * turns "faces outward" into the sign of a dot product. Further tests pin vertex counts, sizes,
 * texture spread, the joint of a looped road, the setters' sharing or splitting of vertices, and
 * the response to bad input. Several expectations depend on the exact order in which a builder
 * emits its vertices, so reordering them breaks these tests even if the shape stays the same.
 */
#include "Other/Tools/Msh.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "Other/Tools/VectorColorQuaternion/Tf.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

// The builders fill a mesh passed to them, so each call here starts from an empty one and nothing
// carries over between cases.
MeshPtr Build(const std::function<void(const MeshPtr&)>& build) {
    auto mesh = std::make_shared<Mesh>();
    build(mesh);
    return mesh;
}

/// The point of a shape's core nearest to `p`: outward is away from it.
using Core = std::function<Vector3(Vector3 p)>;

// Ignores the face's position, which suits solids whose faces can all be seen from one inside
// point. A torus or a bent road has no such point and needs Line.
Core Centre(Vector3 centre = {}) {
    return [centre](Vector3) { return centre; };
}

/// The nearest point of a polyline, for strips and rings.
Core Line(const std::vector<Vector3>& points) {
    // Copies the points, because the returned function outlives the vector it was given. The list
    // must not be empty, as its first point is the starting guess.
    return [points](Vector3 p) {
        Vector3 best = points.front();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vector3 a = points[i - 1], d = points[i] - a;
            // Projects p onto the segment and clamps to its ends. With a = (0, 0, 0), d = (4, 0,
            // 0) and p = (5, 0, 1), t is 20 / 16 = 1.25, clamped to 1, which gives (4, 0, 0).
            // Neighbouring points must differ, or the division is by zero.
            const float t = Clamp01(Dot(p - a, d) / Dot(d, d));
            if (Distance(p, a + d * t) < Distance(p, best)) best = a + d * t;
        }
        return best;
    };
}

Core Circle(float radius, int steps = 360) {
    std::vector<Vector3> points;
    // Runs up to and including steps, so the last point falls on the first again and the ring has
    // no gap.
    for (int i = 0; i <= steps; ++i) {
        const float a = Radians(360.0f * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return Line(points);
}

/// The same, with both ends pulled in by `margin`, so that an end cap faces away from it.
Core Strip(std::vector<Vector3> points, float margin = 0.1f) {
    // Without the margin, the nearest core point would lie in the cap's own plane and the outward
    // dot product would be 0, which the strict comparison rejects. Points (0, 0, 0) and (1, 0, 0)
    // become 0.1 and 0.9 along x. At least two distinct points are needed.
    points.front() += Normalized(points[1] - points[0]) * margin;
    points.back() += Normalized(points[points.size() - 2] - points.back()) * margin;
    return Line(points);
}

struct Solid {
    const char* name;
    std::function<void(const MeshPtr&)> build;
    Core core;
    /// A loop's two end caps meet back to back inside the strip, each facing into it; nobody sees them.
    std::size_t hiddenLastCorners = 0;
};

/// Every closed shape, built with uneven counts and sizes so that a swapped axis or a flipped corner shows.
std::vector<Solid> Solids() {
    // This transform and the square below are captured by value, since the builders run after this
    // function has returned.
    const Tf placed(Vector3{0.5f, -1, 2}, Vector3{10, 30, 0}, Vector3{1, 2, 1});
    const std::vector<Vector3> square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // Each core has to lie inside its solid or correct faces would fail. For the segment of radius
    // 2 spanning 160 degrees, the chord is 2 * cos 80°, about 0.35, from the axis, so a core 1 out
    // along the middle direction of 30 degrees is inside.
    return {
        {"box",
         [](const MeshPtr& m) {
             Msh::Box(m, {2, 4, 6});
         },
         Centre()},
        {"cone", [](const MeshPtr& m) { Msh::Cone(m, 7, 1, 0, 2, true); }, Centre()},
        {"flat frustum", [](const MeshPtr& m) { Msh::Cone(m, 5, 1, 0.4f, 2, false); }, Centre()},
        {"cylinder", [](const MeshPtr& m) { Msh::Cone(m, 12, 0.5f, 0.5f, 3, true); }, Centre()},
        {"uv sphere", [](const MeshPtr& m) { Msh::UvSphere(m, 9, 6, 1.5f, true); }, Centre()},
        {"flat uv sphere", [](const MeshPtr& m) { Msh::UvSphere(m, 5, 3, 1, false); }, Centre()},
        {"icosphere", [](const MeshPtr& m) { Msh::IcoSphere(m, 3, 2); }, Centre()},
        {"torus", [](const MeshPtr& m) { Msh::Torus(m, 10, 7, 2, 0.5f, true); }, Circle(2)},
        {"flat torus", [](const MeshPtr& m) { Msh::Torus(m, 6, 4, 2, 0.5f, false); }, Circle(2)},
        {"default lathe",
         [](const MeshPtr& m) {
             Msh::RotModel(m, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, {});
         },
         Centre()},
        {"placed vase",
         [placed](const MeshPtr& m) {
             // Scaling and rotating leave the local origin where it is, so after placement it sits
             // at the translation, which is the core passed with this case.
             Msh::RotModel(m, true, false, 11, {{0.4f, -0.5f}, {0.6f, -0.1f}, {0.3f, 0.5f}}, placed);
         },
         Centre(placed.t)},
        {"open road",
         [](const MeshPtr& m) {
             Msh::Road(m, false, {{0, 0, 0}, {3, 0, 1}, {5, 0, 4}}, {1, 0.4f});
         },
         Strip({{0, 0, 0}, {3, 0, 1}, {5, 0, 4}})},
        {"looped road",
         [square](const MeshPtr& m) {
             // The core repeats the first corner to close the ring. The 12 hidden corners are two
             // end caps of two triangles each, and they come last in the triangle list.
             Msh::Road(m, true, square, {1, 0.4f});
         },
         Line({square[0], square[1], square[2], square[3], square[0]}), 12},
        {"sector", [](const MeshPtr& m) { Msh::SectorSegment(m, 2, 1, 0.5f, 90, 100, 6, false); },
         Centre({0, 0.5f, 0.9f})},
        {"segment", [](const MeshPtr& m) { Msh::SectorSegment(m, 2, 1, 0.5f, 30, 160, 8, true); },
         Centre({std::cos(Radians(30)), 0.5f, std::sin(Radians(30))})},
    };
}

TEST(MshTest, EveryClosedShapeFacesOutwardWithNormalsAlongItsFaces) {
    for (const Solid& solid : Solids()) {
        const MeshPtr mesh = Build(solid.build);
        // Has to stop the test on failure, because the loop below indexes normals with position
        // indices.
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << solid.name;
        int faces = 0;
        // Adding on the left rather than subtracting on the right keeps the unsigned arithmetic
        // from wrapping on a short list. For the looped road's 108 corners the last triangle
        // checked starts at 93.
        for (std::size_t i = 0; i + solid.hiddenLastCorners < mesh->triangles.size(); i += 3) {
            const int a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
            const Vector3 pa = mesh->positions[a], pb = mesh->positions[b], pc = mesh->positions[c];
            // The winding decides the sign: corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give (0, 0,
            // -1), so they face towards -z.
            const Vector3 front = Cross(pb - pa, pc - pa);
            if (Length(front) < 1e-6f) continue;  // the lathe's rows on the axis are points
            ++faces;
            const Vector3 middle = (pa + pb + pc) / 3;
            EXPECT_GT(Dot(front, middle - solid.core(middle)), 0) << solid.name << " triangle " << i / 3;
            for (const int corner : {a, b, c}) {
                // Only the side is checked, not the exact direction or length, because smooth
                // shading tilts a corner's normal away from the face's own.
                EXPECT_GT(Dot(front, mesh->normals[corner]), 0) << solid.name << " corner " << corner;
            }
        }
        // A mesh that is empty or has only degenerate triangles would get through the loop
        // unchecked; the count catches it.
        EXPECT_GT(faces, 0) << solid.name;
    }
}

TEST(MshTest, BuildersMakeTheirCountsOfVerticesAndCorners) {
    struct Case {
        const char* name;
        std::function<void(const MeshPtr&)> build;
        std::size_t vertices;
        std::size_t corners;
    };
    const std::vector<Vector2> tube = {{1, 0}, {1, 1}};
    // How the counts come about: a box has 6 faces of 4 vertices and 6 corners. An icosphere
    // starts at 20 triangles and each further level multiplies them by 4, so 20, 80, 320 give 60,
    // 240, 960 corners. A 3 × 3 torus doubles its seam both ways, 4 × 4 = 16 vertices, and has 9
    // quads of 6 corners.
    const Case cases[] = {
        {"box",
         [](const MeshPtr& m) {
             Msh::Box(m, {2, 4, 6});
         },
         24, 36},
        {"triangular cone", [](const MeshPtr& m) { Msh::Cone(m, 3, 1, 0, 1, true); }, 14, 24},
        {"flat triangular cone", [](const MeshPtr& m) { Msh::Cone(m, 3, 1, 0, 1, false); }, 24, 24},
        {"uv sphere of one ring", [](const MeshPtr& m) { Msh::UvSphere(m, 4, 2, 1, true); }, 13, 24},
        {"icosahedron", [](const MeshPtr& m) { Msh::IcoSphere(m, 1, 1); }, 12, 60},
        {"icosahedron below one", [](const MeshPtr& m) { Msh::IcoSphere(m, 0, 1); }, 12, 60},
        {"icosphere 2", [](const MeshPtr& m) { Msh::IcoSphere(m, 2, 1); }, 42, 240},
        {"icosphere 3", [](const MeshPtr& m) { Msh::IcoSphere(m, 3, 1); }, 162, 960},
        {"torus 3 × 3", [](const MeshPtr& m) { Msh::Torus(m, 3, 3, 1, 0.25f, true); }, 16, 54},
        {"default lathe",
         [](const MeshPtr& m) {
             // Closing the two-point profile to the axis gives three strips, so 8 steps × 3 strips
             // × 6 corners = 144. The open tube below has one strip: 4 × 6 = 24. A single point
             // makes no strip, hence an empty mesh and no error.
             Msh::RotModel(m, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, {});
         },
         144, 144},
        {"open tube", [tube](const MeshPtr& m) { Msh::RotModel(m, false, false, 4, tube, {}); }, 24, 24},
        {"lathe of one point",
         [](const MeshPtr& m) {
             Msh::RotModel(m, false, false, 4, {{1, 0}}, {});
         },
         0, 0},
        {"road of 2 points",
         [](const MeshPtr& m) {
             // One segment has 4 sides of 6 corners, and the two end caps add 12, making 36. The
             // looped square has 4 segments, 96 corners, and still carries its caps, making 108.
             Msh::Road(m, false, {{0, 0, 0}, {1, 0, 0}}, {1, 1});
         },
         36, 36},
        {"looped square road",
         [](const MeshPtr& m) {
             Msh::Road(m, true, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {1, 1});
         },
         108, 108},
        {"sector", [](const MeshPtr& m) { Msh::SectorSegment(m, 1, 1, 0, 0, 90, 2, false); }, 36, 36},
        {"segment", [](const MeshPtr& m) { Msh::SectorSegment(m, 1, 1, 0, 0, 90, 2, true); }, 30, 30},
    };
    for (const Case& c : cases) {
        const MeshPtr mesh = Build(c.build);
        EXPECT_EQ(mesh->positions.size(), c.vertices) << c.name;
        EXPECT_EQ(mesh->triangles.size(), c.corners) << c.name;
    }
}

TEST(MshTest, ShapesHaveTheirSizesAndProfiles) {
    const MeshPtr box = Build([](const MeshPtr& m) { Msh::Box(m, {2, 4, 6}); });
    EXPECT_THAT(box->CalculateBounds().min, Near(Vector3{-1, -2, -3}));
    EXPECT_THAT(box->CalculateBounds().max, Near(Vector3{1, 2, 3}));
    // Exact values are compared, so this holds only while each face keeps its own axis-aligned
    // normal; corners smoothed over three faces would give eight diagonal ones.
    std::set<std::tuple<float, float, float>> normals;
    for (const Vector3& n : box->normals) normals.emplace(n.x, n.y, n.z);
    EXPECT_EQ(normals.size(), 6u);

    const MeshPtr cone = Build([](const MeshPtr& m) { Msh::Cone(m, 6, 1, 0, 2, true); });
    // With a top radius of 0, each column's top vertex falls on the tip at half the height of 2.
    // Columns are 4 vertices apart, so index 4 below is the second column's bottom at 60 degrees:
    // cos 60° = 0.5 and sin 60° = √0.75.
    for (std::size_t i = 1; i < 24; i += 4) EXPECT_THAT(cone->positions[i], Near(Vector3{0, 1, 0})) << i;
    EXPECT_THAT(cone->positions[4], Near(Vector3{0.5f, -1, std::sqrt(0.75f)}));

    const MeshPtr ring = Build([](const MeshPtr& m) { Msh::UvSphere(m, 4, 2, 2, true); });
    // Four segments take five ring vertices, because the first position is repeated where the
    // texture closes. With two stacks the single ring lies on the equator.
    for (int j = 0; j <= 4; ++j) EXPECT_NEAR(ring->positions[j].y, 0, 1e-5f) << j;
    EXPECT_THAT(ring->positions[0], Near(Vector3{-2, 0, 0}));

    const MeshPtr ico = Build([](const MeshPtr& m) { Msh::IcoSphere(m, 3, 1.5f); });
    for (const Vector3& v : ico->positions) EXPECT_NEAR(Length(v), 1.5f, 1e-5f);

    const MeshPtr torus = Build([](const MeshPtr& m) { Msh::Torus(m, 3, 3, 1, 0.25f, true); });
    // The torus builder leaves its normals as long as the tube's radius. UpdTf brings them to
    // length 1 even with a default transform, so code that needs unit normals has to go through
    // it.
    for (const Vector3& n : torus->normals) EXPECT_NEAR(Length(n), 0.25f, 1e-5f);
    Msh::UpdTf(torus, Tf());
    for (const Vector3& n : torus->normals) EXPECT_NEAR(Length(n), 1, 1e-5f);
}

TEST(MshTest, LatheSpreadsItsTextureAroundAndAlongTheProfile) {
    const MeshPtr vase = Build([](const MeshPtr& m) {
        Msh::RotModel(m, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, {});
    });
    // Sets sort and drop duplicates, so the matcher sees each distinct coordinate once in rising
    // order. It compares floats exactly, which means each column must yield the very same values.
    std::set<float> vs, us;
    for (const Vector2& uv : vase->uvs) {
        vs.insert(uv.y);
        us.insert(uv.x);
    }
    // The profile's lengths are 0.5, 1 and 0.5.
    EXPECT_THAT(vs, ElementsAre(0, 0.25f, 0.75f, 1));
    EXPECT_EQ(*us.begin(), 0);
    EXPECT_EQ(*us.rbegin(), 1);

    // With the second flag off, v follows the point's number instead of the length: four points,
    // counting the two on the axis, give 0, 1/3, 2/3 and 1.
    const MeshPtr byPoint = Build([](const MeshPtr& m) {
        Msh::RotModel(m, true, false, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, {});
    });
    vs.clear();
    for (const Vector2& uv : byPoint->uvs) vs.insert(uv.y);
    EXPECT_THAT(vs, ElementsAre(0, 1.0f / 3, 2.0f / 3, 1));

    // Four quads of 6 corners put the last quad at index 18, so its corner 2 is index 20.
    const MeshPtr tube = Build([](const MeshPtr& m) { Msh::RotModel(m, false, false, 4, {{1, 0}, {1, 1}}, {}); });
    // Corner 2 of the last quad is the first column again, at u 1 rather than 0.
    EXPECT_THAT(tube->positions[20], Near(Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(tube->uvs[20].x, 1);
}

TEST(MshTest, RoadRunsItsSidesAcrossTheWayAndClosesItsLoop) {
    // The way runs along +x, so its left side is +z: a width of 2 puts it at z = 1 and a height of
    // 1 puts the edges at y = ±0.5.
    const MeshPtr straight = Build([](const MeshPtr& m) { Msh::Road(m, false, {{0, 0, 0}, {1, 0, 0}}, {2, 1}); });
    // Corners 0, 1 and 2 of the first face: the left bottom edge of both rings, then the left top of the first.
    EXPECT_THAT(straight->positions[0], Near(Vector3{0, -0.5f, 1}));
    EXPECT_THAT(straight->positions[1], Near(Vector3{1, -0.5f, 1}));
    EXPECT_THAT(straight->positions[2], Near(Vector3{0, 0.5f, 1}));

    const std::vector<Vector3> square = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    const MeshPtr loop = Build([&](const MeshPtr& m) { Msh::Road(m, true, square, {1, 1}); });
    // The last segment's far corners are the first segment's near ones.
    const std::size_t last = 24 * 3;
    const std::pair<std::size_t, std::size_t> farNear[] = {{1, 0}, {4, 0}, {5, 2}};
    for (const auto& [far, near] : farNear) {
        for (std::size_t face = 0; face < 4; ++face) {
            // Compared exactly rather than within a tolerance: the joint closes without a crack
            // only if both segments use identical coordinates.
            EXPECT_EQ(loop->positions[last + face * 6 + far], loop->positions[face * 6 + near]) << face << ' ' << far;
        }
    }
    // The caps follow the four segments, so these are indices 96 and 107, the first and last cap
    // corners.
    const float ends[] = {loop->uvs[last + 24].y, loop->uvs[last + 35].y};
    for (const float v : ends) EXPECT_TRUE(v >= 1 && v <= 5.0f / 4) << v;
}

TEST(MshTest, SettersShareOrSplitVerticesAndPlaceFinishedMeshes) {
    const std::vector<Vector3> quad = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    const std::vector<int> corners = {0, 1, 2, 2, 1, 3};
    // Gives each of the 6 corners its own vertex and renumbers the triangles 0 to 5, so vertex 5
    // is a copy of quad[corners[5]], which is quad[3]. VsTsUvRn below keeps the 4 shared vertices.
    const MeshPtr flat = Build([&](const MeshPtr& m) { Msh::VsTsRn2(m, quad, corners); });
    EXPECT_EQ(flat->positions.size(), 6u);
    EXPECT_THAT(flat->triangles, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(flat->positions[5], quad[3]);
    EXPECT_THAT(flat->normals[0], Near(Vector3{0, 0, -1}));

    const MeshPtr smooth = Build([&](const MeshPtr& m) {
        Msh::VsTsUvRn(m, quad, corners, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    });
    EXPECT_EQ(smooth->positions.size(), 4u);
    EXPECT_EQ(smooth->uvs.size(), 4u);

    const std::uint64_t before = smooth->Version();
    // Setting positions and triangles alone also drops the normals and texture coordinates of the
    // earlier mesh, which would otherwise describe vertices that are gone.
    Msh::VsTs(smooth, quad, corners);
    EXPECT_NE(smooth->Version(), before);
    EXPECT_TRUE(smooth->normals.empty());
    EXPECT_TRUE(smooth->uvs.empty());

    const MeshPtr moved = Build([](const MeshPtr& m) { Msh::VsTsNs(m, {{1, 0, 0}}, {}, {{0, 1, 0}}); });
    const Tf tf(Vector3{1, 2, 3}, Vector3{0, 90, 45}, Vector3{2, 1, 1});
    Msh::UpdTf(moved, tf);
    // Spells out the order of the transform: scale first, (1, 0, 0) to (2, 0, 0), then rotate,
    // then translate. Another order would land elsewhere.
    EXPECT_THAT(moved->positions[0], Near(Tf::Rot(tf.r, {2, 0, 0}) + tf.t));
    EXPECT_NEAR(Length(moved->normals[0]), 1, 1e-5f);
}

TEST(MshTest, RefusesWhatItCannotBuild) {
    const auto mesh = std::make_shared<Mesh>();
    EXPECT_THROW(Msh::VsTs(nullptr, {}, {}), EmptyReference);
    EXPECT_THROW(Msh::Box(nullptr, {1, 1, 1}), EmptyReference);
    EXPECT_THROW(Msh::VsTs(mesh, {{0, 0, 0}}, {0, 0, 1}), std::out_of_range);
    EXPECT_THROW(Msh::VsTsRn2(mesh, {{0, 0, 0}}, {0, 0, 1}), std::out_of_range);
    // Leaves one position and no normals, and UpdTf throws on that even with a default transform.
    Msh::VsTs(mesh, {{0, 0, 0}}, {});
    EXPECT_THROW(Msh::UpdTf(mesh, Tf()), std::out_of_range);
    // An empty profile throws, unlike a profile of one point, which builds an empty mesh.
    EXPECT_THROW(Msh::RotModel(mesh, true, true, 8, {}, {}), std::out_of_range);
    EXPECT_THROW(Msh::SectorSegment(mesh, 1, 1, 0, 0, 90, 0, false), std::invalid_argument);

    const std::uint64_t version = mesh->Version();
    // Too few points make Road return without touching the mesh, so the version stays the same and
    // the previous contents survive.
    Msh::Road(mesh, false, {{0, 0, 0}}, {1, 1});
    Msh::Road(mesh, true, {}, {1, 1});
    EXPECT_EQ(mesh->Version(), version);
    // Unlike Box, Road accepts a null mesh without throwing, even with enough points to build; an
    // exception here would fail the test.
    Msh::Road(nullptr, false, {{0, 0, 0}, {1, 0, 0}}, {1, 1});
}

}  // namespace
}  // namespace tests
