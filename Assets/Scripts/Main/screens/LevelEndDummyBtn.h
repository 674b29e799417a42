#pragma once

#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

/// A level-end button that sells the house on sale at its best offer; without an open sale it does nothing.
class LevelEndDummyBtn : public engine::Component {
public:
    /// Bound to the button.
    void DummyEnd();
};
