#pragma once

#include "Engine/Scene/Object.h"

/// Marks the container of a machine's parked pieces.
class BrickZone : public engine::Component {};
