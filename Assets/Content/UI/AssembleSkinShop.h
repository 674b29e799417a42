#pragma once

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

namespace engine {
class SceneBuilder;
}

class ShopUI;
class SkinManager;

namespace content {

struct Drawers;
struct SkinShopDrawer;

/// Gives a shop drawer's script its row, scroll bar and tile template of kind `type`.
void AssembleShop(const SkinShopDrawer& look, const engine::Ref<ShopUI>& shop, SkinType type);
/// The skin manager with both catalogues, selling in the HUD's hat and costume drawers, which it fills and which
/// dresses the player when the scene starts. The drawers are assembled first (`AssembleDrawers`).
engine::Ref<SkinManager> AddSkinShop(engine::SceneBuilder& scene, const Drawers& drawers);

}  // namespace content
