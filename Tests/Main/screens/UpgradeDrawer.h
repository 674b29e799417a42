#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/services/RVButton.h"

namespace tests {

/// A player upgrade row as the HUD has it, without its looks: the buy button carries the video offer, switched off
/// until the row offers it, and its buy marker at child 2.
inline Ref<PlayerUpgradeItem> NewUpgradeRow(Ref<engine::Object> parent, std::string name) {
    const Ref<engine::Object> root = parent->AddChild(std::move(name));
    const Ref<PlayerUpgradeItem> row = root->Add<PlayerUpgradeItem>();
    row->titleTxt = root->AddChild("Title")->Add<engine::Text>();
    row->levelTxt = root->AddChild("Level")->Add<engine::Text>();
    const Ref<engine::Object> buy = root->AddChild("Buy");
    row->button = buy->Add<engine::Button>();
    row->itemIcon = buy->AddChild("Pay")->Add<engine::Image>();
    row->priceTxt = buy->AddChild("Price")->Add<engine::Text>();
    buy->AddChild("Marker");
    buy->Add<RVButton>()->SetEnabled(false);
    row->sprite.texture = std::make_shared<engine::Texture>(1, 1);
    row->rvSprite.texture = std::make_shared<engine::Texture>(1, 1);
    return row;
}

/// The player upgrade drawer with its two rows, alone.
inline Ref<PlayerUpgradeUI> NewUpgradeDrawer() {
    const Ref<engine::Object> root = engine::NewObject("Upgrades");
    const Ref<PlayerUpgradeUI> drawer = root->Add<PlayerUpgradeUI>();
    drawer->speedItem = NewUpgradeRow(root, "Speed");
    drawer->capItem = NewUpgradeRow(root, "Capacity");
    return drawer;
}

}  // namespace tests
