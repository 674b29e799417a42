/*
 * Converts between layer indices and one-bit masks in unsigned arithmetic, so that layer 31, the
 * sign bit, survives both ways.
 */
#include "Other/Tools/Lyr.h"

#include <bit>
#include <stdexcept>

namespace Lyr {

int LayerLm(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

int LmLayer(int mask) {
    const auto bits = static_cast<unsigned>(mask);
    if (!std::has_single_bit(bits)) throw std::invalid_argument("layer mask without exactly one layer");
    return std::countr_zero(bits);
}

}  // namespace Lyr
