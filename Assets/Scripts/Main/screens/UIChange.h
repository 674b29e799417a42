#pragma once

#include <vector>

#include "Engine/Graphics/FontLayout.h"
#include "Other/Tools/MB.h"

namespace engine {
class Image;
class Text;
class TextMesh;
}  // namespace engine

/// A fader for the texts and images under its object, which share one alpha factor, and two batch operations over
/// every text and image of the open scenes. The group is what `Alpha` collected in this run of the game; until then
/// there is nothing to fade.
class UIChange : public MB {
public:
    /// The group's alpha factor, brought back into 0..1 every frame.
    float alpha = 1;
    /// `Color` turns what has exactly this colour into `color2`.
    engine::Color color{0, 0, 0, 0};
    engine::Color color2{0, 0, 0, 0};
    /// For UI texts; empty is the shipped text font.
    engine::FontPtr font;
    /// For 3D texts.
    engine::FontPtr tmpFont;
    std::vector<Ref<engine::TextMesh>> tmpLis;
    std::vector<Ref<engine::Text>> txtLis;
    std::vector<Ref<engine::Image>> imgLis;
    /// The items' alphas when they were first collected, index for index; a later `Alpha` appends and keeps these.
    std::vector<float> tmpALis;
    std::vector<float> txtALis;
    std::vector<float> imgALis;

    /// Each item shows its recorded alpha times `alpha`; items destroyed since are skipped.
    void OnFrame() override;

    /// Collects the 3D texts, UI texts and images on the object and its active descendants, and records their alphas.
    void Alpha();
    /// Every active 3D text, UI text and image that is exactly `color` becomes `color2`.
    void Color();
    /// Every active 3D text gets `tmpFont` and every UI text `font`.
    void Font();
};
