#pragma once

#include "../../Sdk/SdkTest.h"

namespace tests {

/// The game's process-wide state that the scenes leave behind, back at its start values: the game state and
/// switches, the managers that outlive a scene and the current supply truck.
void ResetSceneState();

/// The game as it starts, with the offline SDKs in `ads` mode: the boot scene, then the play scene that it opens once
/// the publisher is ready.
class PlaySceneTest : public SdkTest {
protected:
    explicit PlaySceneTest(sdk::AdsMode ads);
    ~PlaySceneTest() override;

    /// Waits for the play scene's menu and taps it to start play.
    void Play();
};

}  // namespace tests
