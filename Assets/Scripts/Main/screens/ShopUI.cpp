/*
 * Fills a shop drawer by cloning one template tile per skin, then puts the row's scroll bar at its
 * start. The scroll step runs as a routine, so it either starts at the end of building or waits in
 * a flag until the drawer is enabled.
 */
#include "Main/screens/ShopUI.h"

#include <utility>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Scrollbar.h"
#include "Main/screens/ShopItem.h"
#include "Other/Extentions/ExtensionGameObject.h"

void ShopUI::Init(const std::vector<std::shared_ptr<SkinData>>& skins, SkinType type) {
    this->type = type;
    const Ref<engine::Object> tile = itemsTf->Owner()->ChildAt(0);
    Active(tile, false);
    const auto n = static_cast<float>(skins.size());
    itemsTf->SetSize(engine::RectTransform::Axis::Horizontal, kTileGap * n - 1 + kTileWidth * n);
    for (const std::shared_ptr<SkinData>& skin : skins) {
        const Ref<engine::Object> copy = engine::Copy(tile, itemsTf->Owner());
        // The copies come from a template that was just switched off, so each is switched on here.
        Active(copy, true);
        const Ref<ShopItem> item = copy->Get<ShopItem>();
        item->Init(skin, type);
        items.push_back(item);
    }
    // A hidden object runs no routine: the scroll bar is set when the drawer is shown.
    if (Owner()->IsActive()) {
        StartRoutine(SetScrollbar());
    } else {
        scrollPending_ = true;
    }
}

void ShopUI::OnEnable() {
    // The exchange clears the flag as it reads it, so later openings keep the scroll position.
    if (std::exchange(scrollPending_, false)) StartRoutine(SetScrollbar());
}

void ShopUI::Refresh() {
    for (const Ref<ShopItem>& item : items) item->Refresh();
}

engine::Routine ShopUI::SetScrollbar() {
    co_await engine::kNextFrame;
    if (scrollbar) scrollbar->SetValue(0);
}
