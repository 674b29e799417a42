#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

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

    void OnEnable() override;
    void OnFrame() override;

    /// A counter for `Main` (the group built before it, `Second`, is only kept), tinted `MaterialColor`; without `Main`
    /// a static icon. Either group may be empty.
    void Add(MachineType Type, Ref<MaterialStatus> Main, Ref<MaterialStatus> Second, engine::Color MaterialColor);
    void RefreshUIAll();
    void ChangeMaterial(engine::Color /*brick*/, engine::Color /*block*/, engine::Color /*glass*/) {}
};
