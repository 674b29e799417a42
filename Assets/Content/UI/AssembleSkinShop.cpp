#include "Content/UI/AssembleSkinShop.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Figures/Skins.h"
#include "Content/UI/Palette.h"
#include "Content/UI/SkinShopDrawer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/ShopItem.h"
#include "Main/screens/ShopUI.h"
#include "Main/screens/SkinManager.h"

namespace content {

using namespace engine;

namespace {

Ref<ShopUI> AssembleDrawer(const SkinShopDrawer& drawer, SkinType type) {
    const Ref<ShopUI> shop = drawer.root->Add<ShopUI>();
    shop->type = type;
    shop->itemsTf = drawer.row;
    shop->scrollbar = drawer.scrollbar;
    shop->openHeight = SkinShopDrawer::kOpenY;
    shop->closedHeight = SkinShopDrawer::kClosedY;
    drawer.close.button->onClick.Add(shop, &ShopUI::Close);

    const SkinShopDrawer::Tile& look = drawer.tile;
    const Ref<ShopItem> tile = look.root->Add<ShopItem>();
    tile->borderImg = look.border;
    tile->itemImg = look.picture;
    tile->bottomImg = look.bottom;
    tile->btn = look.button;
    tile->selectedBrdrCol = Palette::kGreen;
    tile->defaultBrdrCol = kWhite;
    tile->bottomEnabledBgCol = Palette::kGreen;
    tile->bottomDisabledBgCol = Palette::kGrey;
    tile->type = type;
    return shop;
}

}  // namespace

SkinShop AddSkinShop(SceneBuilder& scene, Ref<Object> hud) {
    SkinShop shop;
    shop.costumes = AssembleDrawer(SkinShopDrawer::Build(hud, "Costume shop", "COSTUMES"), SkinType::Costume);
    shop.hats = AssembleDrawer(SkinShopDrawer::Build(hud, "Hat shop", "HATS"), SkinType::Hat);
    shop.manager = scene.Add("Skins")->Add<SkinManager>();
    shop.manager->hatUI = shop.hats;
    shop.manager->costumeUI = shop.costumes;
    shop.manager->hatData = Skins::HatCatalogue();
    shop.manager->costumeData = Skins::CostumeCatalogue();
    return shop;
}

}  // namespace content
