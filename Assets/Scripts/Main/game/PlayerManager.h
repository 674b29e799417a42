#pragma once

#include "Engine/Scene/Object.h"

/// Marks the object that holds the player's parts.
class PlayerManager : public engine::Component {};
