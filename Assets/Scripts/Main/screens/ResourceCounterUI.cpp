/*
 * Builds and drives a row of material counters. `Add` copies the template, gives it its icon and
 * binds it to a group; each frame `RefreshUIAll` hands every bound counter its group's current
 * size, lets it redraw, hide or move itself, and then sets the separators for the resulting order.
 * The icons come from a map filled on enable, so that must happen before the first `Add`.
 */
#include "Main/screens/ResourceCounterUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Main/game/MaterialStatus.h"
#include "Main/screens/ResourceCounterItemUI.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/Enums.h"

void ResourceCounterUI::OnEnable() {
    for (const IconKeyPair& entry : IconsList) {
        // The first sprite for a type wins. Enabling the row again finds the types already there
        // and only logs.
        if (!Icons.try_emplace(entry.machineType, entry.sprite).second) engine::Log::Info("Key already in dict");
    }
}

void ResourceCounterUI::OnFrame() { RefreshUIAll(); }

void ResourceCounterUI::Add(MachineType Type, Ref<MaterialStatus> Main, Ref<MaterialStatus> Second,
                            engine::Color MaterialColor) {
    const Ref<engine::Object> counter = engine::Copy(ResourceCounterUiItem, Owner());
    if (!Main) {
        // A plain icon: its caller writes what it wants beside it.
        engine::Destroy(counter->Get<ResourceCounterItemUI>());
        SetIcon(counter, Type, MaterialColor);
        return;
    }
    // Placed right behind the background, so the newest counter stands first and the older ones
    // move up by one.
    counter->SetSiblingIndex(kFirstCounter);
    counter->name = NameOf(Type);
    const Ref<ResourceCounterItemUI> item = counter->Get<ResourceCounterItemUI>();
    // The mark is handed to a single counter; the row gets it back when a marked counter is full.
    if (FIRST) {
        item->FIRST = true;
        FIRST = false;
    }
    SetIcon(counter, Type, MaterialColor);
    engine::Log::Info("RGBA(", MaterialColor.r, ", ", MaterialColor.g, ", ", MaterialColor.b, ", ", MaterialColor.a,
                      ")");
    item->Init(Main, Second);
}

void ResourceCounterUI::RefreshUIAll() {
    // A list of its own, because `RefreshUI` may change the order of the children while the loop
    // runs.
    const std::vector<Ref<engine::Object>> counters = Owner()->Children();
    for (const Ref<engine::Object>& counter : counters) {
        const Ref<ResourceCounterItemUI> item = counter->Get<ResourceCounterItemUI>();
        // Skips plain icons, which have no counter component or one that was never bound.
        if (!item || !item->active) continue;
        item->size = item->mainMaterial->size;
        item->RefreshUI();
    }
    const int count = Owner()->ChildCount();
    // Every separator before the last child goes on first, and the second loop takes one away.
    // With children 0 to 4 and 4 hidden, 1 to 3 are switched on, then 4 is passed over and 3 loses
    // its separator.
    for (int i = kFirstCounter; i < count - 1; ++i) {
        const Ref<engine::Object> counter = Owner()->ChildAt(i);
        if (counter->ChildCount() > 0) Child(counter, ResourceCounterItemUI::kSeparator[0])->SetActive(true);
    }
    for (int i = count - 1; i >= kFirstCounter; --i) {
        const Ref<engine::Object> counter = Owner()->ChildAt(i);
        if (!counter->IsActive()) continue;
        if (counter->ChildCount() > 0) Child(counter, ResourceCounterItemUI::kSeparator[0])->SetActive(false);
        break;
    }
}

void ResourceCounterUI::SetIcon(Ref<engine::Object> counter, MachineType type, engine::Color color) const {
    const Ref<engine::Image> icon = Child<engine::Image>(counter, ResourceCounterItemUI::kIcon);
    // `at` throws for a type without an entry, so each type passed to `Add` needs its icon in
    // `IconsList`.
    icon->sprite = Icons.at(type);
    icon->color = color;
    if (type == MachineType::Glass || type == MachineType::Glass2) {
        Show(Child(counter, ResourceCounterItemUI::kGlassOverlay));
    }
}
