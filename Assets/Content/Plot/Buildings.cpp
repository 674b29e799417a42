#include "Content/Plot/Buildings.h"

#include <algorithm>

#include "Content/Parts/Shapes.h"
#include "Content/Plot/Environment.h"
#include "Content/Plot/Variety.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

constexpr float kWindow = 0.8f;
/// Turns a ground tile upright, facing −z.
constexpr Vector3 kUpright{-90, 0, 0};

/// A pane of glass in a white frame on the face at `front`; a wide one, such as a shop window, also catches a pale
/// streak of sky near its edge.
void Window(Scenery& scenery, float x, float y, float front, float width, float height) {
    scenery.Add(Shapes::Tile(), palette::kWhiteTrim, {x, y, front - 0.01f}, {width + 0.16f, 1, height + 0.16f},
                kUpright);
    scenery.Add(Shapes::Tile(), palette::kWindow, {x, y, front - 0.02f}, {width, 1, height}, kUpright);
    if (width < 1) return;
    scenery.Add(Shapes::Tile(), palette::kWaterLight, {x - width * 0.28f, y + height * 0.12f, front - 0.03f},
                {width * 0.14f, 1, height * 0.6f}, kUpright);
}

/// The front's windows, storey by storey; a tower has a band of glass along each storey instead.
void Windows(Scenery& scenery, const Buildings::Design& design) {
    const float storey = design.height / static_cast<float>(design.storeys);
    if (design.top == Buildings::Roof::Tower) {
        // Seen from afar, a plain band reads as glass: frames and streaks would be lost, and each is another layer
        // of pixels to draw over a wide front.
        for (int level = 0; level < design.storeys; ++level)
            scenery.Add(Shapes::Tile(), palette::kWindow,
                        {0, storey * (static_cast<float>(level) + 0.5f), -design.depth / 2 - 0.02f},
                        {design.width - 0.9f, 1, storey * 0.5f}, kUpright);
        return;
    }
    const int across = std::max(1, static_cast<int>(design.width / 1.8f));
    const float front = -design.depth / 2;
    for (int level = design.awning ? 1 : 0; level < design.storeys; ++level)
        for (int i = 0; i < across; ++i) {
            const float x =
                (static_cast<float>(i) + 0.5f) * design.width / static_cast<float>(across) - design.width / 2;
            Window(scenery, x, storey * (static_cast<float>(level) + 0.55f), front, kWindow,
                   std::min(kWindow * 1.2f, storey * 0.6f));
        }
}

void ShopFront(Scenery& scenery, const Buildings::Design& design) {
    const float front = -design.depth / 2;
    Window(scenery, -design.width * 0.18f, 1.1f, front, design.width * 0.45f, 1.3f);
    scenery.Add(Shapes::Tile(), palette::kWoodDark, {design.width * 0.28f, 0.95f, front - 0.02f}, {0.9f, 1, 1.9f},
                kUpright);
    scenery.Add(Shapes::Cube(), design.roof, {0, 2.3f, front - 0.4f}, {design.width * 0.95f, 0.08f, 0.9f}, {-20, 0, 0});
}

}  // namespace

const std::vector<Buildings::Design>& Buildings::Shops() {
    static const std::vector<Design> designs = {
        {"Shop/Bakery", 5, 5, 4.2f, palette::kWhiteTrim, palette::kRoofRed, 2, Roof::Gable, true},
        {"Shop/Flats", 6, 5, 7.5f, palette::kBrickLight, palette::kRoofBlue, 3, Roof::Flat, false},
        {"Shop/Cottage", 4.5f, 5, 3.0f, palette::kWood, palette::kRoofRed, 1, Roof::Gable, false},
        {"Shop/Grocer", 5.5f, 5, 3.4f, palette::kShirtGreen, palette::kWhiteTrim, 1, Roof::Flat, true},
    };
    return designs;
}

const std::vector<Buildings::Design>& Buildings::Town() {
    static const std::vector<Design> designs = {
        {"Town/Terrace", 7, 6, 6.0f, palette::kBrickLight, palette::kRoofBlue, 2, Roof::Gable, false},
        {"Town/Flats", 6.5f, 6, 10.5f, palette::kWallCream, palette::kRoofRed, 4, Roof::Flat, false},
        {"Town/Cottage", 6, 5.5f, 3.4f, palette::kWallPink, palette::kRoofRed, 1, Roof::Gable, false},
        {"Town/Corner", 7, 6, 4.4f, palette::kWallMint, palette::kWhiteTrim, 2, Roof::Flat, true},
        {"Town/Tower", 5.5f, 5.5f, 15, palette::kWallBlue, palette::kRoofGrey, 6, Roof::Tower, false},
        {"Town/House", 6.5f, 6, 5.2f, palette::kMachineBody, palette::kRoofGrey, 2, Roof::Gable, false},
        {"Town/Brick", 7, 6, 7.6f, palette::kBrick, palette::kRoofGrey, 3, Roof::Flat, false},
    };
    return designs;
}

Scenery Buildings::Model(const Design& design) {
    Scenery scenery;
    scenery.Stand(design.wall, {}, {design.width, design.height, design.depth});
    // A plinth of a darker stone where the walls meet the ground.
    scenery.Stand(palette::kConcrete, {0, 0, -0.03f}, {design.width + 0.12f, 0.35f, design.depth + 0.06f});
    switch (design.top) {
        case Roof::Gable:
            scenery.Add(Shapes::Gable(), design.roof, {0, design.height + 0.9f, 0},
                        {design.width + 0.4f, 1.8f, design.depth + 0.4f});
            break;
        case Roof::Flat:
            scenery.Stand(design.roof, {0, design.height, 0}, {design.width + 0.2f, 0.3f, design.depth + 0.2f});
            break;
        case Roof::Tower:
            scenery.Stand(design.roof, {0, design.height, 0}, {design.width + 0.2f, 0.4f, design.depth + 0.2f});
            if (design.far) break;
            scenery.Stand(palette::kMetal, {design.width * 0.2f, design.height + 0.4f, design.depth * 0.1f},
                          {1.4f, 1.1f, 1.4f});
            scenery.Add(Shapes::Column(), palette::kMetal, {-design.width * 0.25f, design.height + 1.5f, 0},
                        {0.12f, 2.2f, 0.12f});
            break;
    }
    Windows(scenery, design);
    if (design.awning) ShopFront(scenery, design);
    return scenery;
}

void Buildings::Build(Ref<Object> root, const Design& design) {
    const Ref<BoxCollider> collider = root->Add<BoxCollider>();
    collider->SetSize({design.width, design.height, design.depth});
    collider->SetCenter({0, design.height / 2, 0});
    Model(design).Place(root, "Model");
}

void Buildings::Register() {
    for (const Design& design : Shops())
        Templates::Register(design.path, [&design](Ref<Object> root) { Build(root, design); });
    // The row behind the plot repeats one template: each copy shows one building of the town.
    Templates::Register(Environment::kBuildingPath, [](Ref<Object> root) {
        for (const Design& design : Town()) Model(design).Place(root, design.path, {}, false, false);
        root->Add<Variety>();
    });
}

}  // namespace content
