#pragma once

#include "Content/UI/Theme.h"
#include "Main/Enum.h"

namespace content {

/// The row of material counters that stands over a house: a world canvas whose first child is the backing and whose
/// further children are counters, centred in a row. The counter template's parts follow the child paths that the
/// counter's script reads.
struct MaterialCounterRow {
    /// The counter template's path.
    static constexpr const char* kCounter = "UI/MaterialCounter";
    /// World units of one canvas unit of the row.
    static constexpr float kScale = 0.01f;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> backing;

    /// A hidden backing and no counters, `height` world units over its parent's origin.
    static MaterialCounterRow Build(engine::Ref<engine::Object> parent, float height = 0);
    /// Registers the counter template: a separator, then the icon holder with the icon (tinted by the material, with
    /// a glass shine) and the count.
    static void RegisterCounter();
    /// The count of a counter built from the template.
    static engine::Ref<engine::Text> Count(engine::Object& counter);
};

}  // namespace content
