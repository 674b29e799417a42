/*
 * Builds low-poly meshes from lists of flat faces and places them as drawn objects. The shape
 * functions hand Build convex faces, wound either way, and a point inside the shape; Build works
 * out the winding, the flat normals and the uvs. Each shape lives in a function-local static, made
 * on first use and then shared, so its mesh must not be altered; Sized works on a copy instead.
 * Add makes the object and its renderer, and Lay and Stand go through it.
 */
#include "Content/Parts/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Content/Theme/Materials.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Other/Tools/Msh.h"

namespace content {

using namespace engine;

namespace {

using Face = std::vector<Vector3>;

/// The sign of Cross(b − a, c − a) · outward for a front face, read once from the toolkit's box, which faces
/// outward.
float FrontSign() {
    static const float sign = [] {
        const auto box = std::make_shared<Mesh>();
        Msh::Box(box, {1, 1, 1});
        const Vector3 a = box->positions[box->triangles[0]], b = box->positions[box->triangles[1]],
                      c = box->positions[box->triangles[2]];
        // The triangle's middle serves as the outward direction, which needs a box centred on the
        // origin.
        return Dot(Cross(b - a, c - a), (a + b + c) / 3) > 0 ? 1.0f : -1.0f;
    }();
    return sign;
}

/// The directions in which u and v grow across a face of outward `normal`: seen from outside, u runs to the right
/// and v upwards on an upright face; on a level face u follows x.
std::pair<Vector3, Vector3> UvAxes(Vector3 normal) {
    const Vector3 n{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    // Only the largest component and its sign count, so the normal need not have length 1. Ties go
    // to y, then to z: a slope of exactly 45° is mapped like a level face.
    if (n.y >= n.x && n.y >= n.z) return {{1, 0, 0}, {0, 0, normal.y > 0 ? 1.0f : -1.0f}};
    if (n.z >= n.x) return {{normal.z < 0 ? 1.0f : -1.0f, 0, 0}, {0, 1, 0}};
    return {{0, 0, normal.x > 0 ? 1.0f : -1.0f}, {0, 1, 0}};
}

/// Flat faces, each a convex polygon fanned from its first corner and turned to face away from `inside`. Each face's
/// uvs run from 0 to 1 across it, so that a texture framing its edges frames every face.
MeshPtr Build(const std::vector<Face>& faces, Vector3 inside) {
    auto mesh = std::make_shared<Mesh>();
    for (const Face& face : faces) {
        Vector3 middle;
        for (const Vector3& corner : face) middle += corner / static_cast<float>(face.size());
        // The point inside must lie behind every face, or the dot products below could not tell
        // outward from inward.
        const Vector3 outward = middle - inside;
        // The first three corners must not lie on one line, since their cross product gives the
        // direction of the whole face.
        const Vector3 across = Cross(face[1] - face[0], face[2] - face[0]);
        const auto axes = UvAxes(Dot(across, outward) < 0 ? across * -1.0f : across);
        const Vector3 uAxis = axes.first, vAxis = axes.second;
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Vector3& corner : face) {
            const Vector2 uv{Dot(corner, uAxis), Dot(corner, vAxis)};
            low = {std::min(low.x, uv.x), std::min(low.y, uv.y)};
            high = {std::max(high.x, uv.x), std::max(high.y, uv.y)};
        }
        // Each axis is stretched on its own, so a gable's end triangle gets v 0 along its foot,
        // and u 0.5 with v 1 at its top.
        const auto uvOf = [&](Vector3 corner) {
            return Vector2{(Dot(corner, uAxis) - low.x) / (high.x - low.x),
                           (Dot(corner, vAxis) - low.y) / (high.y - low.y)};
        };
        // A face of n corners gives n − 2 triangles: a quad gives two, the column's eight-cornered
        // cap six.
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            Vector3 a = face[0], b = face[i], c = face[i + 1];
            // Swapping two corners reverses the winding, which is why the face lists need not keep
            // to one order.
            if (Dot(Cross(b - a, c - a), outward) * FrontSign() < 0) std::swap(b, c);
            // Taken after the swap, so that the cross product times the sign points outward
            // whichever winding the toolkit uses.
            const Vector3 normal = Normalized(Cross(b - a, c - a)) * FrontSign();
            for (const Vector3& corner : {a, b, c}) {
                // The index is read before the corner is pushed, so it names the corner about to
                // be added. Triangles share no corners, which lets each keep its own flat normal.
                mesh->triangles.push_back(static_cast<int>(mesh->positions.size()));
                mesh->positions.push_back(corner);
                mesh->normals.push_back(normal);
                mesh->uvs.push_back(uvOf(corner));
            }
        }
    }
    return mesh;
}

std::vector<Face> BoxFaces(bool bottom) {
    const float h = 0.5f;
    std::vector<Face> faces = {
        {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}},
        {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}},
        {{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}},
    };
    if (bottom) faces.push_back({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});
    return faces;
}

/// Eight corners around y at height `y`, of radius 0.5.
std::vector<Vector3> Ring(float y) {
    std::vector<Vector3> ring;
    for (int i = 0; i < 8; ++i) {
        // The extra π/8 turns flat sides, not corners, towards the x and z axes. The corners lie
        // 0.5 from the middle, but the sides only about 0.46.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4 + std::numbers::pi_v<float> / 8;
        ring.push_back({0.5f * std::cos(angle), y, 0.5f * std::sin(angle)});
    }
    return ring;
}

}  // namespace

const MeshPtr& Shapes::Cube() {
    // The origin is the middle of the box, so it serves as the point inside.
    static const MeshPtr mesh = Build(BoxFaces(true), {});
    return mesh;
}

const MeshPtr& Shapes::Block() {
    static const MeshPtr mesh = Build(BoxFaces(false), {});
    return mesh;
}

const MeshPtr& Shapes::Gable() {
    static const MeshPtr mesh = [] {
        const float h = 0.5f;
        return Build({{{-h, -h, -h}, {h, -h, -h}, {h, h, 0}, {-h, h, 0}},
                      {{-h, -h, h}, {h, -h, h}, {h, h, 0}, {-h, h, 0}},
                      {{-h, -h, -h}, {-h, -h, h}, {-h, h, 0}},
                      {{h, -h, -h}, {h, -h, h}, {h, h, 0}}},
                     {0, -0.2f, 0});
    }();
    return mesh;
}

const MeshPtr& Shapes::Column() {
    static const MeshPtr mesh = [] {
        const std::vector<Vector3> low = Ring(-0.5f), high = Ring(0.5f);
        std::vector<Face> faces = {high};
        // The remainder closes the ring: side 7 joins corner 7 to corner 0.
        for (int i = 0; i < 8; ++i) faces.push_back({low[i], low[(i + 1) % 8], high[(i + 1) % 8], high[i]});
        return Build(faces, {});
    }();
    return mesh;
}

const MeshPtr& Shapes::Cone() {
    static const MeshPtr mesh = [] {
        const std::vector<Vector3> low = Ring(-0.5f);
        std::vector<Face> faces;
        faces.reserve(8);
        for (int i = 0; i < 8; ++i) faces.push_back({low[i], low[(i + 1) % 8], {0, 0.5f, 0}});
        // The point inside sits low, where the cone is wider, and so stays well behind all eight
        // sides.
        return Build(faces, {0, -0.2f, 0});
    }();
    return mesh;
}

const MeshPtr& Shapes::Ball() {
    static const MeshPtr mesh = [] {
        auto ball = std::make_shared<Mesh>();
        Msh::IcoSphere(ball, 1, 0.5f);
        // Flat shading suits the low-poly look, and the sphere builder shares its corners.
        std::vector<Face> faces;
        for (std::size_t i = 0; i < ball->triangles.size(); i += 3)
            faces.push_back({ball->positions[ball->triangles[i]], ball->positions[ball->triangles[i + 1]],
                             ball->positions[ball->triangles[i + 2]]});
        return Build(faces, {});
    }();
    return mesh;
}

const MeshPtr& Shapes::Tile() {
    static const MeshPtr mesh = [] {
        // Facing up, from a point below it.
        return Build({{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}}, {0, -1, 0});
    }();
    return mesh;
}

MeshPtr Shapes::Sized(const MeshPtr& mesh, Vector3 size, Vector3 centre) {
    auto sized = std::make_shared<Mesh>(*mesh);
    // Scaled first, then moved, so the centre itself is not scaled: a cube with size 2 and centre
    // 5 along x runs from 4 to 6.
    for (Vector3& position : sized->positions) position = position * size + centre;
    return sized;
}

Ref<Object> Shapes::Add(Ref<Object> parent, std::string name, const MeshPtr& mesh, Color color, Vector3 centre,
                        Vector3 size, Vector3 eulerAngles) {
    return Add(parent, std::move(name), mesh, Materials::Of(color), centre, size, eulerAngles);
}

Ref<Object> Shapes::Add(Ref<Object> parent, std::string name, const MeshPtr& mesh, MaterialPtr material, Vector3 centre,
                        Vector3 size, Vector3 eulerAngles) {
    const Ref<Object> object = parent->AddChild(std::move(name), centre);
    // The scale sits on the object itself, so whatever is hung under it later is scaled too.
    object->SetLocalScale(size);
    if (eulerAngles != Vector3{}) object->SetLocalEulerAngles(eulerAngles);
    object->Add<MeshRenderer>(mesh, std::move(material));
    return object;
}

Ref<Object> Shapes::Lay(Ref<Object> parent, std::string name, const MeshPtr& mesh, Color color, Vector3 centre,
                        Vector3 size) {
    const Ref<Object> object = Add(parent, std::move(name), mesh, color, centre, size);
    // Set on this object's own renderer, so other objects that share the mesh still cast shadows.
    object->Get<MeshRenderer>()->castShadows = false;
    return object;
}

Ref<Object> Shapes::Stand(Ref<Object> parent, std::string name, Color color, Vector3 base, Vector3 size) {
    // Meshes are centred on their origin, so half the height lifts the foot onto the base: a block
    // 3 high on y 0 has its centre at 1.5.
    return Add(parent, std::move(name), Block(), color, base + Vector3{0, size.y / 2, 0}, size);
}

}  // namespace content
