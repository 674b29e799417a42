#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"
#include "Other/Tools/A.h"

class MaterialStatus;

/// An authored icon of a material.
struct IconKeyPair {
    MachineType machineType = MachineType::Wood;
    engine::Sprite sprite;
};

/// A house's row of material counters: child 0 is the background, children 1 to n - 1 the counters, each new one
/// inserted at 1.
class ResourceCounterUI : public engine::Component {
public:
    static constexpr int kBackground = 0;
    static constexpr int kFirstCounter = 1;

    /// The counter template.
    Ref<engine::Object> ResourceCounterUiItem;
    /// Filled from `IconsList` on enable.
    std::map<MachineType, engine::Sprite> Icons;
    std::vector<IconKeyPair> IconsList;
    /// The next counter added is the row's first.
    bool FIRST = true;

    /// Fills `Icons` from `IconsList`; an entry whose type is there already is logged and skipped.
    void OnEnable() override;
    /// `RefreshUIAll`.
    void OnFrame() override;

    /// A counter for `Main` (the group built before it, `Second`, is only kept), tinted `MaterialColor`; without `Main`
    /// a static icon. Either group may be empty.
    void Add(MachineType Type, Ref<MaterialStatus> Main, Ref<MaterialStatus> Second, engine::Color MaterialColor);
    /// Refreshes every bound counter, then gives every counter but the last visible one its separator.
    void RefreshUIAll();
    void ChangeMaterial(engine::Color /*brick*/, engine::Color /*block*/, engine::Color /*glass*/) {}

private:
    /// The icon of `type` in `color`, with the glass overlay for the glass materials.
    void SetIcon(Ref<engine::Object> counter, MachineType type, engine::Color color) const;
};
