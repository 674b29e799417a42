#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

using engine::Ref;

/// A content tool: before the first frame, copies its children under `BuildTarget` in build order, bottom layer
/// first and, within a layer, by falling angle around the local origin.
class HouseSorting : public engine::Component {
public:
    /// Each child with its local height, filled by the sort.
    std::vector<std::pair<Ref<engine::Object>, float>> pairs;
    Ref<engine::Object> BuildTarget;

    void OnStart() override;

    /// The angle in degrees from `me` to `target`, in double precision.
    double getAngle(engine::Vector2 me, engine::Vector2 target);
};
