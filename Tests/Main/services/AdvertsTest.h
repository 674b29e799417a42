#pragma once

#include "../../Sdk/SdkTest.h"
#include "../PlotFixture.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"

namespace tests {

/// The offline SDKs, the game state from scratch, a game controller that does not lay out a plot, and an advert
/// manager that has started.
class AdvertsTest : public SdkTest {
protected:
    explicit AdvertsTest(sdk::OfflineSettings settings = {}) : SdkTest(std::move(settings)) {
        ResetGameState();
        ABTestManager::Instance = {};
        engine::NewObject("GameController")->Add<GameController>()->SetEnabled(false);
    }
    ~AdvertsTest() override {
        ResetGameState();
        ABTestManager::Instance = {};
    }

    Ref<AdManager> StartAdverts() {
        const Ref<AdManager> manager = engine::NewObject("Adverts")->Add<AdManager>();
        host.Step(3);
        return manager;
    }

    Ref<ABTestManager> AbValues() { return engine::NewObject("ABTestManager")->Add<ABTestManager>(); }

    /// Long enough for a video to play to its end and pay.
    void WatchVideo() { host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f); }
};

}  // namespace tests
