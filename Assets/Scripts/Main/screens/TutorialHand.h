#pragma once

#include <vector>

#include "Other/Tools/MB.h"

/// Runs a hand round a closed curve through `points`, over and over, to show a gesture.
class TutorialHand : public MB {
public:
    /// May be empty: nothing moves.
    Ref<engine::Object> handTf;
    /// In this object's own space.
    std::vector<engine::Vector3> points;
    /// Curve steps between two of `points`.
    int smooth = 10;
    /// The distance between neighbours of `lis`.
    float spacing = 10;
    /// Units a second along the curve.
    float speed = 1;
    /// The curve, made when the hand starts; empty before and for no points.
    std::vector<engine::Vector3> lis;
    /// Distance travelled since the start.
    float dis = 0;

    void OnStart() override;
    void OnFrame() override;

    /// The point of `lis` that `dis` units of travel reach, between two neighbours, round and round. The first point
    /// when there is no spacing to travel by; the origin for an empty curve.
    engine::Vector3 GetPoint(float dis) const;
};
