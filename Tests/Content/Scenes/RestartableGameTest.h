#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Sdk/OfflineSdk.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/TestHost.h"

namespace tests {

/// The game as it starts, on a data folder of its own, with the offline SDKs set as given: the boot scene, then the
/// play scene that it opens once the publisher is ready. It can be ended as a kill would end it and started again on
/// the same folder. Any logged error fails the test.
class RestartableGameTest : public testing::Test {
protected:
    explicit RestartableGameTest(sdk::OfflineSettings settings = {.ads = sdk::AdsMode::Off});
    ~RestartableGameTest() override;

    /// Ends the game without quitting and starts it again on the same data folder.
    void Restart();
    /// Boots to the menu of the play scene.
    void Boot();
    /// Boots and taps the menu to start play.
    void Play();

private:
    TestHost& Start();
    void Stop();

    sdk::OfflineSettings settings_;
    TemporaryFolder folder_;
    std::optional<TestHost> game_;
    std::optional<sdk::OfflineSdk> sdk_;

protected:
    /// The runtime of the game now running; a restart makes a new one in its place.
    TestHost& host;
};

}  // namespace tests
