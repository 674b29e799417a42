/*
 * Builds the six primitive meshes in code and creates objects that draw them. Build() picks the
 * recipe for a type and feeds a Builder, which appends vertices with their normals and uvs and
 * then joins them by index. Round shapes come from a profile of radius and height that Lathe()
 * turns about y; flat ones come from faces, discs or a grid. PrimitiveMesh() keeps the finished
 * meshes for the whole run, and CreatePrimitive() hands the same one to each object of a type.
 */
#include "Engine/Graphics/Primitives.h"

#include <array>
#include <cmath>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr int kSegments = 32;
constexpr int kRings = 16;

/// Adds vertices and triangles; each triangle faces the way its corners' normals point.
class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    int Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        mesh_.positions.push_back(position);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv);
        return static_cast<int>(mesh_.positions.size()) - 1;
    }

    // The three vertices must exist already, since both their positions and their normals are read
    // here.
    void Triangle(int a, int b, int c) {
        const std::vector<Vector3>& p = mesh_.positions;
        const Vector3 face = Cross(p[b] - p[a], p[c] - p[a]);
        // The corners of a pole meet in one point.
        if (Length(face) < 1e-7f) return;
        const Vector3 outward = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Callers may list the corners in either order: when the cross product points against the
        // summed normals, swapping two corners turns the triangle round.
        if (Dot(face, outward) < 0) std::swap(b, c);
        mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
    }

    // The corners go round the edge in order, because the square is split along the line from a to
    // c.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// A 1 × 1 square around `center` that faces `normal`, with `up` along its v.
    void Face(Vector3 center, Vector3 normal, Vector3 up) {
        // Seen from the front, that is looking along -normal.
        const Vector3 right = Cross(up, -normal);
        const int first = Vertex(center - right / 2 - up / 2, normal, {0, 0});
        Vertex(center - right / 2 + up / 2, normal, {0, 1});
        Vertex(center + right / 2 + up / 2, normal, {1, 1});
        Vertex(center + right / 2 - up / 2, normal, {1, 0});
        Quad(first, first + 1, first + 2, first + 3);
    }

    struct ProfilePoint {
        float radius;
        float y;
        /// Across and along y.
        Vector2 normal;
        float v;
    };

    /// Turns the profile once about y.
    void Lathe(const std::vector<ProfilePoint>& profile) {
        const int first = static_cast<int>(mesh_.positions.size());
        for (const ProfilePoint& point : profile) {
            // One vertex more than there are segments: the last repeats the first one's position
            // but has u = 1 instead of 0, so the texture does not run backwards across the seam.
            for (int segment = 0; segment <= kSegments; ++segment) {
                const float angle = 2 * kPi * segment / kSegments;
                const float c = std::cos(angle);
                const float s = std::sin(angle);
                Vertex({point.radius * c, point.y, point.radius * s},
                       Normalized(Vector3{point.normal.x * c, point.normal.y, point.normal.x * s}),
                       {static_cast<float>(segment) / kSegments, point.v});
            }
        }
        const int row = kSegments + 1;
        for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            for (int segment = 0; segment < kSegments; ++segment) {
                // Each ring holds 33 vertices, so with first = 0, ring 2 and segment 5 this is 71,
                // and its neighbour on the next ring is 104. At a pole, one triangle of each quad
                // has no area and Triangle() drops it.
                const int a = first + static_cast<int>(ring) * row + segment;
                Quad(a, a + row, a + row + 1, a + 1);
            }
        }
    }

    /// A flat disc of `radius` at height `y`, facing up or down.
    void Disc(float radius, float y, float facing) {
        const Vector3 normal{0, facing, 0};
        const int center = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        // The rim has its own vertices, not shared with a lathed side, so the edge between cap and
        // side stays sharp.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float angle = 2 * kPi * segment / kSegments;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            Vertex({radius * c, y, radius * s}, normal, {0.5f + c / 2, 0.5f + s / 2});
        }
        for (int segment = 0; segment < kSegments; ++segment)
            Triangle(center, center + 1 + segment, center + 2 + segment);
    }

private:
    Mesh& mesh_;
};

/// Latitudes of a half sphere from `from` to `to` degrees, around height `y`.
void AddHalfSphere(std::vector<Builder::ProfilePoint>& profile, float from, float to, float y, float height) {
    for (int ring = 0; ring <= kRings / 2; ++ring) {
        // Nine latitudes, both ends included: from -90 to 0 they lie 11.25 degrees apart.
        const float latitude = Radians(from + (to - from) * ring / (kRings / 2));
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        const float top = y + s / 2;
        // `height` is that of the whole shape, which makes v run from 0 to 1 over it. For a
        // capsule of height 2, the lower half ends at y = -0.5 with v = 0.25 and the upper starts
        // at y = 0.5 with v = 0.75.
        profile.push_back({c / 2, top, {c, s}, top / height + 0.5f});
    }
}

MeshPtr Build(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    Builder build(*mesh);
    switch (type) {
        case PrimitiveType::Sphere: {
            std::vector<Builder::ProfilePoint> profile;
            AddHalfSphere(profile, -90, 0, 0, 1);
            // Both halves contain the equator at the same height, so one copy goes.
            profile.pop_back();
            AddHalfSphere(profile, 0, 90, 0, 1);
            build.Lathe(profile);
            break;
        }
        case PrimitiveType::Capsule: {
            std::vector<Builder::ProfilePoint> profile;
            AddHalfSphere(profile, -90, 0, -0.5f, 2);
            // Here both equators stay, at y = -0.5 and 0.5: the quads that Lathe() puts between
            // them are the straight side.
            AddHalfSphere(profile, 0, 90, 0.5f, 2);
            build.Lathe(profile);
            break;
        }
        case PrimitiveType::Cylinder:
            build.Lathe({{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}});
            build.Disc(0.5f, 1, 1);
            build.Disc(0.5f, -1, -1);
            break;
        case PrimitiveType::Cube:
            for (const Vector3 normal : {kRight, -kRight, kForward, -kForward}) build.Face(normal / 2, normal, kUp);
            // The top and bottom need another `up`, since kUp is parallel to their normals and the
            // cross product in Face() would be zero.
            build.Face(kUp / 2, kUp, kForward);
            build.Face(-kUp / 2, -kUp, -kForward);
            break;
        case PrimitiveType::Plane: {
            constexpr int kCells = 10;
            for (int z = 0; z <= kCells; ++z) {
                for (int x = 0; x <= kCells; ++x) {
                    const Vector2 uv{static_cast<float>(x) / kCells, static_cast<float>(z) / kCells};
                    // Spans -5 to 5 on x and z: x = 3 gives u = 0.3 and position -2.
                    build.Vertex({uv.x * 10 - 5, 0, uv.y * 10 - 5}, kUp, uv);
                }
            }
            for (int z = 0; z < kCells; ++z) {
                for (int x = 0; x < kCells; ++x) {
                    const int a = z * (kCells + 1) + x;
                    build.Quad(a, a + kCells + 1, a + kCells + 2, a + 1);
                }
            }
            break;
        }
        case PrimitiveType::Quad: build.Face({}, -kForward, kUp); break;
    }
    return mesh;
}

// Indexed by the number of the type, so the order must follow PrimitiveType.
constexpr std::array<const char*, 6> kNames{"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

}  // namespace

const MeshPtr& PrimitiveMesh(PrimitiveType type) {
    // All six are built at the first call, whichever type it asks for. The meshes are shared, so
    // changing one changes every object that draws it.
    static const std::array<MeshPtr, 6> meshes = [] {
        std::array<MeshPtr, 6> built;
        for (std::size_t i = 0; i < built.size(); ++i) built[i] = Build(static_cast<PrimitiveType>(i));
        return built;
    }();
    return meshes.at(static_cast<std::size_t>(type));
}

Ref<Object> CreatePrimitive(PrimitiveType type) {
    const Ref<Object> object = NewObject(kNames.at(static_cast<std::size_t>(type)));
    object->Add<MeshRenderer>(PrimitiveMesh(type), Graphics::DefaultMaterial());
    return object;
}

}  // namespace engine
