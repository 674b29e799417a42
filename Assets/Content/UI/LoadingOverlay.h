#pragma once

#include "Content/UI/Theme.h"

namespace content {

/// An opaque overlay with a pulsing word, above every other screen. Its word is the first text of its subtree.
struct LoadingOverlay {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> text;

    static LoadingOverlay Build(engine::Ref<engine::Object> parent);
};

}  // namespace content
