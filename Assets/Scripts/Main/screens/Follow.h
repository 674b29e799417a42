#pragma once

#include "Other/Tools/MB.h"

/// Keeps its object above a followed object on the ground plane: it takes the followed x and z and keeps its height.
class Follow : public MB {
public:
    /// Nothing happens while it is empty or once its object is destroyed.
    Ref<engine::Object> followTf;

    void OnFrame() override;
};
