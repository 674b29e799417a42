/*
 * A splash is a many-sided disc with smaller drops around it, and painting cuts the triangles of
 * nearby meshes to those outlines. `Paint` builds the outlines from a seeded `Dice`, moves each
 * triangle into the splash's space, cuts it with `Clip` and gathers the pieces into one new mesh
 * per object. Unless it is a preview, that mesh becomes a child object drawn with a material from
 * `DecalMaterial`, which keeps its materials for reuse.
 */
#include "Engine/Graphics/DecalPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Paintable.h"
#include "Engine/Graphics/PaintableTexture.h"
#include "Engine/Scene/Scene.h"

namespace engine {

namespace {

/// Points in the splash's space: x right and y up across the painted surface, z along the look into it.
using Polygon = std::vector<Vector3>;

/// A convex outline: a regular polygon, counter-clockwise.
struct Outline {
    // In the splash's space, where {0, 0} is the point being painted.
    Vector2 centre;
    float radius;
    int sides;
};

/// The part of `polygon` left of the line from `a` to `b`.
Polygon ClipByEdge(const Polygon& polygon, Vector2 a, Vector2 b) {
    // Positive to the left of the line, 0 on it and negative to the right. It ignores z, so the
    // cut runs straight along the look of the splash.
    const auto side = [&](const Vector3& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3& here = polygon[i];
        const Vector3& next = polygon[(i + 1) % polygon.size()];
        // When an edge crosses the line, the crossing is found from the two side values: with s =
        // 3 and t = -1 it lies 3/4 of the way to `next`. The signs differ there, so `s - t` cannot
        // be 0. Interpolating z as well keeps the new corner on the triangle.
        const float s = side(here), t = side(next);
        if (s >= 0) kept.push_back(here);
        if ((s >= 0) != (t >= 0)) kept.push_back(here + (next - here) * (s / (s - t)));
    }
    return kept;
}

// Cuts by one side of the outline after another, keeping what lies to the left. This works only
// because the outline is convex and counter-clockwise. It stops once fewer than three corners
// remain, so callers must check the size of the result.
Polygon Clip(Polygon polygon, const Outline& outline) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(outline.sides);
    const auto corner = [&](int i) {
        const float angle = static_cast<float>(i) * step;
        return outline.centre + Vector2{std::cos(angle), std::sin(angle)} * outline.radius;
    };
    for (int i = 0; i < outline.sides && polygon.size() >= 3; ++i)
        polygon = ClipByEdge(polygon, corner(i), corner(i + 1));
    return polygon;
}

/// A small generator of its own, so that a splash's shape depends on its seed and place alone.
class Dice {
public:
    // Coordinates are rounded to 1/64 of a unit, so 0.5 becomes 32, and points that round alike
    // share a shape for the same seed.
    Dice(int seed, Vector3 point) {
        const auto grid = [](float v) {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 64)));
        };
        state_ = static_cast<std::uint32_t>(seed) * 2654435761u ^ grid(point.x) * 73856093u ^
                 grid(point.y) * 19349663u ^ grid(point.z) * 83492791u;
        // The shifts in `Next` would turn a state of 0 into 0 for ever.
        if (state_ == 0) state_ = 1;
    }
    /// 0..1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // One of 10000 even steps, with both 0 and 1 possible.
        return static_cast<float>(state_ % 10000) / 9999.0f;
    }

private:
    std::uint32_t state_;
};

// Clamps the point into the box and measures how far it moved, which is 0 for a point inside.
float DistanceToBox(Vector3 point, const Bounds& box) {
    const Vector3 nearest = Max(box.min, Min(point, box.max));
    return Length(point - nearest);
}

}  // namespace

int DecalPainter::Paint(Vector3 point, Quaternion rotation, bool preview, int priority, float pressure, int seed) {
    const float size = radius * std::max(pressure, 0.0f);
    // Written as a negation so that a NaN size is turned away too.
    if (!(size > 0)) return 0;
    const Vector3 right = rotation * Vector3{1, 0, 0}, up = rotation * kUp, forward = rotation * kForward;

    std::vector<Outline> outlines = {{{0, 0}, size, 14}};
    Dice dice(seed, point);
    // The order of the `Next` calls is part of the result: angle, then distance, then radius.
    // Reordering them, or adding one, changes the shape that a given seed paints.
    for (int i = 0; i < drops; ++i) {
        const float angle = dice.Next() * 2 * std::numbers::pi_v<float>;
        const float away = size * (1.0f + 0.45f * dice.Next());
        outlines.push_back({Vector2{std::cos(angle), std::sin(angle)} * away, size * (0.12f + 0.16f * dice.Next()), 8});
    }
    // A drop's centre lies at most 1.45 sizes out and its radius is at most 0.28, so no drop
    // passes 1.73 sizes.
    const float reach = size * 1.75f + depth;

    int painted = 0;
    for (const Ref<Paintable>& paintable : FindAll<Paintable>()) {
        const Ref<MeshRenderer> renderer = paintable->Owner()->Get<MeshRenderer>();
        if (!renderer || !renderer->mesh || DistanceToBox(point, renderer->WorldBounds()) > reach) continue;
        const Mesh& mesh = *renderer->mesh;
        const Matrix& world = paintable->Owner()->WorldMatrix();
        const Matrix toLocal = world.Inverse();
        // Each splash lies a little over the last, and a higher priority over every lower one.
        const float lift = 0.004f + 0.0008f * static_cast<float>(std::min(paintable->decals, 40)) +
                           0.04f * static_cast<float>(std::max(priority, 0));

        auto decal = std::make_shared<Mesh>();
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const int corners[] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
            Vector3 w[3];
            for (int i = 0; i < 3; ++i) w[i] = world.TransformPoint(mesh.positions[corners[i]]);
            // A triangle without area gets a zero `facing`, whose dot product of 0 fails the test
            // below, so it is skipped. With normals present, the first corner's normal decides the
            // front, which also holds when a mirroring scale reverses the winding.
            Vector3 facing = Normalized(Cross(w[1] - w[0], w[2] - w[0]));
            const bool hasNormals = mesh.normals.size() == mesh.positions.size();
            if (hasNormals && Dot(facing, world.TransformVector(mesh.normals[corners[0]])) < 0) facing = -facing;
            // Only what faces the splash takes paint.
            if (Dot(facing, forward) > -0.2f) continue;
            // Measures each corner along the splash's three axes. The positions pushed below undo
            // this by adding the axes back onto `point`.
            Polygon piece;
            for (const Vector3& p : w)
                piece.push_back({Dot(p - point, right), Dot(p - point, up), Dot(p - point, forward)});
            // Drops a triangle only when all of it lies beyond `depth` on one side; one that
            // crosses the limit is not cut along z.
            const auto [low, high] = std::minmax({piece[0].z, piece[1].z, piece[2].z});
            if (low > depth || high < -depth) continue;
            for (const Outline& outline : outlines) {
                const Polygon cut = Clip(piece, outline);
                if (cut.size() < 3) continue;
                // Indices in the fan count from here, as each piece brings its own vertices.
                const int first = static_cast<int>(decal->positions.size());
                for (const Vector3& p : cut) {
                    // Subtracting `lift` moves the piece back against the look, off the surface.
                    // Earlier decals add at most 40 * 0.0008 = 0.032, less than the 0.04 of one
                    // priority step, so their number cannot outweigh a priority.
                    decal->positions.push_back(
                        toLocal.TransformPoint(point + right * p.x + up * p.y + forward * (p.z - lift)));
                    if (hasNormals) decal->normals.push_back(mesh.normals[corners[0]]);
                }
                // A fan keeps the surface's winding, so the decal faces the way it does.
                for (int i = 1; i + 1 < static_cast<int>(cut.size()); ++i)
                    decal->triangles.insert(decal->triangles.end(), {first, first + i, first + i + 1});
            }
        }
        // The test against the bounds is coarse, so an object can pass it and still have no
        // triangle cut.
        if (decal->triangles.empty()) continue;
        ++painted;
        // A preview does all the cutting, so its count matches, but leaves before it adds an
        // object or raises `decals`.
        if (preview) continue;
        const Ref<Object> piece = paintable->Owner()->AddChild("Decal");
        const Ref<MeshRenderer> drawn = piece->Add<MeshRenderer>(decal, DecalMaterial(paintable));
        drawn->castShadows = false;
        paintable->decals += 1;
    }
    return painted;
}

// Without a `PaintableTexture`, or with an index outside the renderer's materials, `surface` stays
// empty and the paint gets a default material.
MaterialPtr DecalPainter::DecalMaterial(Ref<Paintable> target) {
    const Ref<PaintableTexture> texture = target->Owner()->Get<PaintableTexture>();
    const Ref<MeshRenderer> renderer = target->Owner()->Get<MeshRenderer>();
    MaterialPtr surface;
    if (texture && texture->materialIndex >= 0 &&
        static_cast<std::size_t>(texture->materialIndex) < renderer->SharedMaterials().size())
        surface = renderer->SharedMaterials()[static_cast<std::size_t>(texture->materialIndex)];
    const Color32 paint = Color32::From(color);
    // Opaque red packs to 0xFF0000FF. The casts come first because 255 shifted left by 24 does not
    // fit a signed int.
    const std::uint32_t packed = static_cast<std::uint32_t>(paint.r) << 24 | static_cast<std::uint32_t>(paint.g) << 16 |
                                 static_cast<std::uint32_t>(paint.b) << 8 | paint.a;
    const Shader* shader = surface ? &surface->GetShader() : nullptr;
    // The lookup inserts an empty entry for a new key, and filling it through the reference stores
    // it. Colours that round to the same `Color32` share the material made for the first of them.
    MaterialPtr& material = materials_[{shader, packed}];
    if (!material) {
        // The surface's look without the covered texture, in the paint's colour.
        material = surface ? std::make_shared<Material>(*surface) : std::make_shared<Material>();
        material->name = "Paint";
        if (surface) material->SetTexture(texture->textureName, nullptr);
        material->SetColor(color);
    }
    return material;
}

}  // namespace engine
