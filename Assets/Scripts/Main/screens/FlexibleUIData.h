#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/FontLayout.h"

/// A UI skin: the colours and fonts that `FlexibleUIType` components take by index. Shared, so that changing it
/// restyles every component that reads it at its next application.
struct FlexibleUIData {
    std::vector<engine::Color> colors;
    /// Empty entries are the shipped text font.
    std::vector<engine::FontPtr> fonts;
    /// Off: no component takes anything from the skin.
    bool isUpdate = true;
};
