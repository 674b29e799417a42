/*
 * Connects the shop scripts to interface objects that already exist, without building any visuals.
 * AssembleShop hands one ShopUI its row, scroll bar and tile template, while AddSkinShop creates
 * the manager and gives it both shops and both catalogues. The shops are looked up on the drawer
 * roots, so they have to be there before AddSkinShop runs.
 */
#include "Content/UI/AssembleSkinShop.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Figures/Skins.h"
#include "Content/UI/Drawers.h"
#include "Content/UI/Palette.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/ShopItem.h"
#include "Main/screens/ShopUI.h"
#include "Main/screens/SkinManager.h"

namespace content {

using namespace engine;

void AssembleShop(const SkinShopDrawer& look, const Ref<ShopUI>& shop, SkinType type) {
    shop->type = type;
    shop->itemsTf = look.row;
    shop->scrollbar = look.scrollbar;

    const SkinShopDrawer::Tile& tileLook = look.tile;
    const Ref<ShopItem> tile = tileLook.root->Add<ShopItem>();
    tile->borderImg = tileLook.border;
    tile->itemImg = tileLook.picture;
    tile->bottomImg = tileLook.bottom;
    tile->btn = tileLook.button;
    tile->selectedBrdrCol = Palette::kGreen;
    tile->defaultBrdrCol = kWhite;
    tile->bottomEnabledBgCol = Palette::kGreen;
    tile->bottomDisabledBgCol = Palette::kGrey;
    // The same argument sets the shop's kind above, so a template cannot disagree with the shop it
    // belongs to.
    tile->type = type;
}

Ref<SkinManager> AddSkinShop(SceneBuilder& scene, const Drawers& drawers) {
    const Ref<SkinManager> manager = scene.Add("Skins")->Add<SkinManager>();
    manager->hatUI = drawers.hats.root->Get<ShopUI>();
    manager->costumeUI = drawers.costumes.root->Get<ShopUI>();
    manager->hatData = Skins::HatCatalogue();
    manager->costumeData = Skins::CostumeCatalogue();
    return manager;
}

}  // namespace content
