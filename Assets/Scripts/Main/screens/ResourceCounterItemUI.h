#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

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

    /// The group built before `mainMaterial`; kept, never read.
    Ref<MaterialStatus> secondaryMaterial;

    /// Slides the icon holder towards the counter's place in the row, so that a counter that changes place glides.
    void OnFrame() override;

    /// Binds the counter to its group and shows the row's background. `secondary` is only kept.
    void Init(Ref<MaterialStatus> main, Ref<MaterialStatus> secondary);
    /// Shows the pieces still missing; hides the counter once its group is full, handing its first mark to the
    /// counter before it; fades it while the group cannot be built and swaps it one place towards the front of the row,
    /// or a buildable one towards its end. The row calls it every frame, after copying the group's `size`.
    void RefreshUI();
    /// Takes the counter's position again a frame later, once the row's layout has placed it.
    engine::Routine RefreshUIDelay();

private:
    /// Whether the group of the counter at sibling `index` can be built now; nothing when that is no bound counter.
    std::optional<bool> BuildableCounterAt(int index) const;
};
