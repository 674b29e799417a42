#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace content {

/// Colours the edge of a house's build zone like the pieces the house takes next, so that the zone says what to
/// bring. It sits on the zone, child 1 of the house, whose child 0 holds the house's part groups; the edge is the four
/// images under the zone's frame (left, right, near, far), which it keeps along the frame's sides when the house
/// resizes the frame. While nothing can be laid, the edge keeps the colour it has.
class ZoneEdge : public engine::Component {
public:
    /// Width of the edge, in the frame's units.
    float width = 0.2f;

    void OnFrame() override;

private:
    engine::Color shown_ = engine::kWhite;
    engine::Vector2 laidFor_;
};

}  // namespace content
