#pragma once

#include <string>

#include "Engine/Scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The widgets of one board row. The image sits on the row object itself, so showing the row means activating its
/// object; each text may be empty.
struct LeaderBoardUIData {
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<engine::Text> score2Txt;

    /// For diagnostics: each present widget as "label:value, ".
    std::string ToString() const;
};
