#pragma once

#include "Main/screens/FlexibleUI.h"

/// Takes one colour and one font of the skin, by index, for a component of its own object.
class FlexibleUIType : public FlexibleUI {
public:
    enum class UIType { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

    /// What takes the skin: the image's colour; the text's colour and font; the shadow's colour; the text's colour
    /// only; the text's font only. An object without that component is left alone.
    UIType type = UIType::Image;
    /// Past the end of the skin's list, the first entry is taken; with an empty list nothing of that kind is.
    int colorIdx = 0;
    int fontIdx = 0;
    /// A text keeps its own alpha and takes only the colour's red, green and blue.
    bool isAplha = false;

    FlexibleUIType() = default;
    /// With its skin from the start, for objects that are created on being added.
    FlexibleUIType(std::shared_ptr<FlexibleUIData> skin, UIType type, int colorIdx, int fontIdx = 0,
                   bool isAplha = false)
        : type(type), colorIdx(colorIdx), fontIdx(fontIdx), isAplha(isAplha) {
        skinData = std::move(skin);
    }

    void OnSkinUI() override;
};
