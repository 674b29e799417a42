#include "Content/Production/Pieces.h"

#include <cmath>
#include <numbers>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

constexpr float kLength = 0.8f;
constexpr float kThickness = 0.4f;

/// The column turned to lie along x: a quarter turn about z, which keeps the faces' winding. `sign` picks which end
/// its cap faces.
void AppendLying(Mesh& mesh, const Mesh& column, float sign, float length, float diameter) {
    const auto turn = [sign](Vector3 v) { return Vector3{sign * v.y, -sign * v.x, v.z}; };
    const int first = static_cast<int>(mesh.positions.size());
    for (std::size_t i = 0; i < column.positions.size(); ++i) {
        const Vector3 p = column.positions[i];
        mesh.positions.push_back(turn({p.x * diameter, (p.y + 0.5f) * length, p.z * diameter}));
        mesh.normals.push_back(turn(column.normals[i]));
    }
    for (const int index : column.triangles) mesh.triangles.push_back(first + index);
}

/// A log closed at both ends: two half columns, back to back, as thick across their flats as a brick.
const MeshPtr& Log() {
    static const MeshPtr mesh = [] {
        auto log = std::make_shared<Mesh>();
        const float across = kThickness / std::cos(std::numbers::pi_v<float> / 8);
        AppendLying(*log, *Shapes::Column(), 1, kLength / 2, across);
        AppendLying(*log, *Shapes::Column(), -1, kLength / 2, across);
        return log;
    }();
    return mesh;
}

}  // namespace

const char* Pieces::PathOf(Kind kind) { return kind == Kind::Wood ? kWoodPath : kBrickPath; }

const char* Pieces::TagOf(Kind kind) { return kind == Kind::Wood ? "Wood" : "Brick"; }

void Pieces::Build(Ref<Object> root, Kind kind) {
    root->tag = TagOf(kind);
    if (kind == Kind::Wood) {
        root->AddChild("Bark")->Add<MeshRenderer>(Log(), Materials::Of(palette::kWoodDark));
        // Pale cut faces just proud of the bark's ends, so the log reads as sawn timber.
        for (const float side : {-1.0f, 1.0f})
            Shapes::Add(root, "Cut", Shapes::Column(), palette::kWood, {side * (kLength / 2 + 0.005f), 0, 0},
                        {0.3f, 0.01f, 0.3f}, {0, 0, -side * 90});
        return;
    }
    Shapes::Add(root, "Clay", Shapes::Cube(), palette::kBrick, {}, {kLength, kThickness, kThickness});
    // A mortar line round the middle, which makes neighbouring bricks read as separate bricks.
    Shapes::Add(root, "Band", Shapes::Cube(), palette::kBrickLight, {0, kThickness / 2 - 0.02f, 0},
                {kLength + 0.004f, 0.045f, kThickness + 0.004f});
}

Ref<Object> Pieces::Icon(Ref<Object> parent, Kind kind, Vector3 base, float size) {
    const Ref<Object> icon = parent->AddChild(std::string(TagOf(kind)) + "Icon", base);
    Shapes::Add(icon, "Badge", Shapes::Column(), palette::kWhiteTrim, {0, 0.03f, 0}, {size, 0.06f, size});
    Shapes::Add(icon, "Ring", Shapes::Column(), kind == Kind::Wood ? palette::kWood : palette::kBrick, {0, 0.065f, 0},
                {size * 0.86f, 0.01f, size * 0.86f});
    const Ref<Object> piece = icon->AddChild("Piece", {0, 0.07f + kThickness * size * 0.45f, 0});
    piece->SetLocalScale(Vector3{1, 1, 1} * (size * 0.9f));
    piece->SetLocalEulerAngles({0, 30, 0});
    Build(piece, kind);
    piece->tag.clear();
    return icon;
}

void Pieces::Register() {
    Templates::Register(kWoodPath, [](Ref<Object> root) { Build(root, Kind::Wood); });
    Templates::Register(kBrickPath, [](Ref<Object> root) { Build(root, Kind::Brick); });
}

}  // namespace content
