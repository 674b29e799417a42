#pragma once

#include "Engine/Scene/Component.h"

namespace content {

/// Shows one of its object's children and hides the others, chosen by the object's place among its siblings, so
/// that copies of one template laid side by side do not all look alike. The choice is made once, at the start step,
/// and is the same in every run.
class Variety : public engine::Component {
public:
    /// The child shown by the object that is `place`th among its siblings, out of `choices`.
    static int Choice(int place, int choices);

    void OnStart() override;
};

}  // namespace content
