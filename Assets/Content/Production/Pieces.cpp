#include "Content/Production/Pieces.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Other/Tools/Enums.h"

namespace content {

using namespace engine;

namespace {

constexpr float kLength = 0.8f;
constexpr float kThickness = 0.4f;

/// How a piece is made: its outline, and the colours of its body and its detail.
enum class Shape { Log, Brick, Tile, Block, Pane, TintedPane, Beam, Stone, Ball, Planks, Sack };

struct Look {
    Shape shape;
    Color body;
    Color detail;
};

// The city-map bricks keep the tones their pads show.
constexpr std::array<Look, Pieces::kKinds> kLooks{{
    {Shape::Log, palette::kWoodDark, palette::kWood},
    {Shape::Brick, palette::kBrick, palette::kBrickLight},
    {Shape::Block, Color::FromHex(0xa9adb3), Color::FromHex(0x6d7179)},
    {Shape::Pane, palette::kGlass, palette::kWhiteTrim},
    {Shape::Beam, Color::FromHex(0x7f8ea6), Color::FromHex(0x5b6780)},
    {Shape::Stone, Color::FromHex(0x9d978c), Color::FromHex(0xc2bcb0)},
    {Shape::Ball, Color::FromHex(0xe85fb0), palette::kWhiteTrim},
    {Shape::Planks, Color::FromHex(0xe8c08a), Color::FromHex(0xb98a52)},
    {Shape::Sack, Color::FromHex(0xd8cfb8), Color::FromHex(0x8c8f99)},
    {Shape::Brick, Color::FromHex(0xca4d0c), Color::FromHex(0xe37a3c)},
    {Shape::Brick, Color::FromHex(0x7d3000), Color::FromHex(0xa65a2a)},
    {Shape::Brick, Color::FromHex(0xf5945a), Color::FromHex(0xfab98c)},
    {Shape::Tile, Color::FromHex(0xe8dcc4), Color::FromHex(0xfdf7ea)},
    {Shape::Tile, Color::FromHex(0xa4497c), Color::FromHex(0xc978a6)},
    {Shape::Block, Color::FromHex(0xc9a086), Color::FromHex(0x9c7862)},
    {Shape::Block, Color::FromHex(0xcc88ae), Color::FromHex(0x9e5e84)},
    {Shape::TintedPane, Color::FromHex(0x8fe0b8), Color::FromHex(0x3f8f6a)},
}};

const Look& LookOf(Pieces::Kind kind) { return kLooks.at(static_cast<std::size_t>(kind)); }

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

/// The top of a column alone, at its middle: a flat octagon facing up.
const MeshPtr& Cap() {
    static const MeshPtr mesh = [] {
        const Mesh& column = *Shapes::Column();
        auto cap = std::make_shared<Mesh>();
        for (std::size_t corner = 0; corner < column.triangles.size(); corner += 3) {
            const auto at = [&](std::size_t k) { return static_cast<std::size_t>(column.triangles[corner + k]); };
            if (column.normals[at(0)].y < 0.99f) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                cap->triangles.push_back(static_cast<int>(cap->positions.size()));
                cap->positions.push_back({column.positions[at(k)].x, 0, column.positions[at(k)].z});
                cap->normals.push_back(column.normals[at(k)]);
            }
        }
        return cap;
    }();
    return mesh;
}

/// Pieces lie on the ground, a grid, a belt or one another, or are carried and thrown level below the camera, so the
/// boxes they are made of leave out their bottoms.
void Build(Ref<Object> root, Shape shape, Color body, Color detail) {
    const Vector3 whole{kLength, kThickness, kThickness};
    switch (shape) {
        case Shape::Log:
            root->AddChild("Bark")->Add<MeshRenderer>(Log(), Materials::Of(body));
            // Pale cut faces just proud of the bark's ends, so the log reads as sawn timber. They lie on the bark, so
            // they cast no shadow of their own.
            for (const float side : {-1.0f, 1.0f}) {
                Shapes::Add(root, "Cut", Cap(), detail, {side * (kLength / 2 + 0.005f), 0, 0}, {0.3f, 1, 0.3f},
                            {0, 0, -side * 90})
                    ->Get<MeshRenderer>()
                    ->castShadows = false;
            }
            return;
        case Shape::Brick:
            Shapes::Add(root, "Clay", Shapes::Block(), Materials::Masonry(body), {}, whole);
            // A mortar line round the middle, which makes neighbouring bricks read as separate bricks.
            Shapes::Add(root, "Band", Shapes::Block(), detail, {0, kThickness / 2 - 0.02f, 0},
                        {kLength + 0.004f, 0.045f, kThickness + 0.004f});
            return;
        case Shape::Tile:
            // A glazed face on top and a groove across, which split it into two square tiles.
            Shapes::Add(root, "Clay", Shapes::Block(), body, {}, whole);
            Shapes::Add(root, "Glaze", Shapes::Tile(), detail, {0, kThickness / 2 + 0.003f, 0},
                        {kLength - 0.06f, 1, kThickness - 0.06f});
            Shapes::Add(root, "Groove", Shapes::Block(), body, {0, 0.005f, 0}, {0.04f, kThickness + 0.01f, 0.41f});
            return;
        case Shape::Block:
            // A hollow block: two dark cores show on top.
            Shapes::Add(root, "Concrete", Shapes::Block(), Materials::Masonry(body), {}, whole);
            for (const float x : {-0.19f, 0.19f})
                Shapes::Add(root, "Core", Shapes::Tile(), detail, {x, kThickness / 2 + 0.003f, 0}, {0.26f, 1, 0.24f});
            return;
        case Shape::Pane:
        case Shape::TintedPane: {
            // A pane framed at both ends: clear glass, or tinted in its colour.
            Shapes::Add(root, "Pane", Shapes::Block(), shape == Shape::Pane ? Materials::Glass() : Materials::Of(body),
                        {}, {kLength - 0.1f, kThickness - 0.04f, kThickness - 0.04f});
            for (const float side : {-1.0f, 1.0f})
                Shapes::Add(root, "Frame", Shapes::Block(), detail, {side * (kLength / 2 - 0.05f), 0, 0},
                            {0.1f, kThickness, kThickness});
            return;
        }
        case Shape::Beam:
            // An I beam: the web, then a flange above and below.
            Shapes::Add(root, "Web", Shapes::Block(), body, {}, {kLength, kThickness - 0.16f, 0.12f});
            for (const float side : {-1.0f, 1.0f})
                Shapes::Add(root, "Flange", Shapes::Block(), detail, {0, side * (kThickness / 2 - 0.04f), 0},
                            {kLength, 0.08f, kThickness});
            return;
        case Shape::Stone:
            // A dressed stone, its upper edges cut back.
            Shapes::Add(root, "Stone", Shapes::Block(), body, {0, -0.04f, 0},
                        {kLength, kThickness - 0.08f, kThickness});
            Shapes::Add(root, "Top", Shapes::Block(), detail, {0, kThickness / 2 - 0.04f, 0},
                        {kLength - 0.1f, 0.08f, kThickness - 0.1f});
            return;
        case Shape::Ball:
            Shapes::Add(root, "Paint", Shapes::Ball(), body, {}, {kThickness, kThickness, kThickness});
            Shapes::Add(root, "Shine", Shapes::Ball(), detail, {-0.07f, 0.1f, -0.1f}, {0.1f, 0.08f, 0.1f});
            return;
        case Shape::Planks:
            // Two boards, one on the other, their grain lines on top.
            Shapes::Add(root, "Board", Shapes::Block(), body, {0, -kThickness / 4, 0},
                        {kLength, kThickness / 2 - 0.02f, kThickness});
            Shapes::Add(root, "Board", Shapes::Block(), body, {0.02f, kThickness / 4, 0},
                        {kLength - 0.04f, kThickness / 2 - 0.02f, kThickness - 0.04f});
            for (const float z : {-0.08f, 0.08f})
                Shapes::Add(root, "Grain", Shapes::Tile(), detail, {0.02f, kThickness / 2 - 0.005f, z},
                            {kLength - 0.12f, 1, 0.025f});
            return;
        case Shape::Sack:
            Shapes::Add(root, "Sack", Shapes::Block(), body, {0, -0.04f, 0}, {kLength, kThickness - 0.08f, kThickness});
            Shapes::Add(root, "Fill", Shapes::Ball(), body, {0, 0.1f, 0}, {kLength - 0.04f, 0.2f, kThickness - 0.02f});
            Shapes::Add(root, "Label", Shapes::Block(), detail, {0, -0.04f, 0},
                        {0.3f, kThickness - 0.12f, kThickness + 0.01f});
            return;
    }
}

}  // namespace

std::string Pieces::PathOf(Kind kind) { return "Piece/" + std::string(NameOf(static_cast<MachineType>(kind))); }

const char* Pieces::TagOf(Kind kind) {
    static const auto tags = [] {
        std::array<std::string, kKinds> names;
        for (int i = 0; i < kKinds; ++i) names[static_cast<std::size_t>(i)] = NameOf(static_cast<MachineType>(i));
        names[static_cast<std::size_t>(Kind::Paint)] = "PaintBall";
        return names;
    }();
    return tags.at(static_cast<std::size_t>(kind)).c_str();
}

Color Pieces::ColorOf(Kind kind) { return LookOf(kind).body; }

void Pieces::Build(Ref<Object> root, Kind kind) {
    root->tag = TagOf(kind);
    const Look& look = LookOf(kind);
    content::Build(root, look.shape, look.body, look.detail);
}

Ref<Object> Pieces::Icon(Ref<Object> parent, Kind kind, Vector3 base, float size) {
    const Ref<Object> icon = parent->AddChild(std::string(NameOf(static_cast<MachineType>(kind))) + "Icon", base);
    Shapes::Add(icon, "Badge", Shapes::Column(), palette::kWhiteTrim, {0, 0.03f, 0}, {size, 0.06f, size});
    Shapes::Add(icon, "Ring", Shapes::Column(), ColorOf(kind), {0, 0.065f, 0}, {size * 0.86f, 0.01f, size * 0.86f});
    const Ref<Object> piece = icon->AddChild("Piece", {0, 0.07f + kThickness * size * 0.45f, 0});
    piece->SetLocalScale(Vector3{1, 1, 1} * (size * 0.9f));
    piece->SetLocalEulerAngles({0, 30, 0});
    Build(piece, kind);
    piece->tag.clear();
    return icon;
}

void Pieces::Register() {
    for (int i = 0; i < kKinds; ++i) {
        const Kind kind = static_cast<Kind>(i);
        Templates::Register(PathOf(kind), [kind](Ref<Object> root) { Build(root, kind); });
    }
}

}  // namespace content
