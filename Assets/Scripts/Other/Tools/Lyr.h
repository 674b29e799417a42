#pragma once

/// Layer indices and layer masks. A layer counts by its low five bits only.
namespace Lyr {

/// The mask with the layer's bit: layer 3 gives 8, and so does layer 35.
int LayerLm(int layer);
/// The layer of a mask with exactly one bit set; `std::invalid_argument` for any other mask.
int LmLayer(int mask);

}  // namespace Lyr
