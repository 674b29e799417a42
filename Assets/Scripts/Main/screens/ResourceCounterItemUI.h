#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MaterialStatus;

/// One material counter: the pieces a part group still lacks, faded while it cannot be built. Child 0 is a separator,
/// child 1 the icon holder.
class ResourceCounterItemUI : public engine::Component {
public:
    static constexpr int kSeparator[] = {0};
    static constexpr int kIconHolder[] = {1};
    static constexpr int kIcon[] = {1, 0};
    static constexpr int kGlassOverlay[] = {1, 0, 0};

    Ref<MaterialStatus> mainMaterial;
    /// Copied from the group; -10000 before `Init`.
    int size = -10000;
    int maxsize = -10000;
    /// `Init` has run; only active counters refresh.
    bool active = false;
    bool FIRST = false;
    Ref<engine::Text> ItemText;
    Ref<engine::Image> ItemIcon;
    /// Only their alpha is used, for the faded state.
    engine::Color TextColorTransparent;
    engine::Color ImageColorTransparent;
    Ref<engine::Object> Item;
    /// Where the icon holder was drawn last frame.
    engine::Vector3 lastPos;

    /// `secondary` is only kept.
    void Init(Ref<MaterialStatus> main, Ref<MaterialStatus> secondary);
    void RefreshUI();
    engine::Routine RefreshUIDelay();
};
