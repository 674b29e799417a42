#pragma once

#include "../../Main/GameState.h"
#include "../../Sdk/SdkTest.h"

namespace tests {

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
