#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

/// Orders objects by their angle around a build target, before the first frame.
class HouseSorting : public engine::Component {
public:
    /// Each object with its angle, in degrees.
    std::vector<std::pair<Ref<engine::Object>, float>> pairs;
    Ref<engine::Object> BuildTarget;

    void OnStart() override;

    /// The angle in degrees from `me` to `target`, in double precision.
    double getAngle(engine::Vector2 me, engine::Vector2 target);
};
