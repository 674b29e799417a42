#include "Content/Plot/Buildings.h"

#include <algorithm>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

constexpr float kWindow = 0.8f;

/// The front's windows, storey by storey, just proud of the wall; the sides and back face away from the camera and
/// go without.
void Windows(Ref<Object> root, const Buildings::Design& design) {
    const float storey = design.height / static_cast<float>(design.storeys);
    const int across = std::max(1, static_cast<int>(design.width / 1.8f));
    const float front = -design.depth / 2 - 0.02f;
    for (int level = design.awning ? 1 : 0; level < design.storeys; ++level)
        for (int i = 0; i < across; ++i) {
            const float x =
                (static_cast<float>(i) + 0.5f) * design.width / static_cast<float>(across) - design.width / 2;
            const float y = storey * (static_cast<float>(level) + 0.55f);
            Shapes::Add(root, "Frame", Shapes::Cube(), palette::kWhiteTrim, {x, y, front + 0.01f},
                        {kWindow + 0.16f, kWindow * 1.2f + 0.16f, 0.03f});
            Shapes::Add(root, "Pane", Shapes::Cube(), Materials::Glass(), {x, y, front - 0.01f},
                        {kWindow, kWindow * 1.2f, 0.03f});
        }
}

void ShopFront(Ref<Object> root, const Buildings::Design& design) {
    const float front = -design.depth / 2;
    Shapes::Add(root, "Window", Shapes::Cube(), Materials::Glass(), {-design.width * 0.18f, 1.1f, front - 0.02f},
                {design.width * 0.45f, 1.3f, 0.04f});
    Shapes::Stand(root, "Door", palette::kWoodDark, {design.width * 0.28f, 0, front - 0.03f}, {0.9f, 1.9f, 0.06f});
    Shapes::Add(root, "Awning", Shapes::Cube(), design.roof, {0, 2.3f, front - 0.4f},
                {design.width * 0.95f, 0.08f, 0.9f}, {-20, 0, 0});
}

}  // namespace

const std::vector<Buildings::Design>& Buildings::Shops() {
    static const std::vector<Design> designs = {
        {"Shop/Bakery", 5, 5, 4.2f, palette::kWhiteTrim, palette::kRoofRed, 2, true, true},
        {"Shop/Flats", 6, 5, 7.5f, palette::kBrickLight, palette::kRoofBlue, 3, false, false},
        {"Shop/Cottage", 4.5f, 5, 3.0f, palette::kWood, palette::kRoofRed, 1, true, false},
        {"Shop/Grocer", 5.5f, 5, 3.4f, palette::kShirtGreen, palette::kWhiteTrim, 1, false, true},
    };
    return designs;
}

const Buildings::Design& Buildings::Background() {
    static const Design design{"Env/Building", 7, 6, 6.0f, palette::kBrickLight, palette::kRoofBlue, 2, true, false};
    return design;
}

void Buildings::Build(Ref<Object> root, const Design& design) {
    const Ref<BoxCollider> collider = root->Add<BoxCollider>();
    collider->SetSize({design.width, design.height, design.depth});
    collider->SetCenter({0, design.height / 2, 0});
    Shapes::Stand(root, "Walls", design.wall, {}, {design.width, design.height, design.depth});
    if (design.gable) {
        Shapes::Add(root, "Roof", Shapes::Gable(), design.roof, {0, design.height + 0.9f, 0},
                    {design.width + 0.4f, 1.8f, design.depth + 0.4f});
    } else {
        Shapes::Stand(root, "Parapet", design.roof, {0, design.height, 0},
                      {design.width + 0.2f, 0.3f, design.depth + 0.2f});
    }
    Windows(root, design);
    if (design.awning) ShopFront(root, design);
}

void Buildings::Register() {
    for (const Design& design : Shops())
        Templates::Register(design.path, [&design](Ref<Object> root) { Build(root, design); });
    Templates::Register(Background().path, [](Ref<Object> root) { Build(root, Background()); });
}

}  // namespace content
