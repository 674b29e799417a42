#pragma once

#include "Other/Tools/MB.h"

/// Keeps its object over `followTf` on the ground plane, at its own height.
class Follow : public MB {
public:
    /// May be empty, or destroyed: then the object stays where it is.
    Ref<engine::Object> followTf;

    void OnFrame() override;
};
