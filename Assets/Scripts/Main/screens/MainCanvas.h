#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

/// The colours of interactive and inactive controls.
class MainCanvas : public engine::Component {
public:
    engine::Color interActive;
    engine::Color nonInteractive;
};
