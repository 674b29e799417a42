#pragma once

#include "Engine/Scene/Object.h"

using engine::Ref;

/// Marks a plot's ground and names its three parts. The copy of an old plot drops it.
class LevelSettings : public engine::Component {
public:
    Ref<engine::Object> GroundModel;
    Ref<engine::Object> Machines;
    Ref<engine::Object> Houses;
};
