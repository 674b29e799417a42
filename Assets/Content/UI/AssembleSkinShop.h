#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
class SceneBuilder;
}

class ShopUI;
class SkinManager;

namespace content {

/// What opens the shop: each drawer's `ShopUI::Open`, `Close` and `ToggleOpen`.
struct SkinShop {
    engine::Ref<SkinManager> manager;
    engine::Ref<ShopUI> hats;
    engine::Ref<ShopUI> costumes;
};

/// The hat and costume drawers, closed, at the bottom of the HUD canvas `hud`, and the skin manager with both
/// catalogues, which fills them and dresses the player when the scene starts.
SkinShop AddSkinShop(engine::SceneBuilder& scene, engine::Ref<engine::Object> hud);

}  // namespace content
