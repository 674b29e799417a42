#pragma once

namespace tests {

/// The game's process-wide state and switches back at their start values.
void ResetGameState();

/// That, and what the scenes leave behind besides: the managers that outlive a scene and the current supply truck.
void ResetSceneState();

}  // namespace tests
