#pragma once

#include <vector>

#include "Engine/Graphics/Texture.h"

namespace content {

/// Small national flags painted in code: stripes, crosses and discs, at 3:2 with softly rounded corners.
struct CountryFlags {
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 32;

    /// Made on first use and kept for the program's life.
    static const std::vector<engine::Sprite>& Sprites();
};

}  // namespace content
