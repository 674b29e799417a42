#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/OfflineSdk.h"
#include "Tests/Support/EngineTest.h"

namespace tests {

/// A runtime at the reference screen size, so canvas units are pixels, with the offline SDKs and a journal of what
/// the log says.
class SdkTest : public EngineTest {
protected:
    explicit SdkTest(sdk::OfflineSettings settings = {}, std::string dataFolder = {})
        : EngineTest({.dataFolder = std::move(dataFolder), .screen = {1080, 1920}}), sdk(std::move(settings)) {}

    /// Everything logged since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    /// The screen pixel at the centre of a rectangle of a screen canvas whose object stands at the origin.
    static engine::Vector2 Center(const engine::Object& object) {
        const auto corners = object.Get<engine::RectTransform>()->WorldCorners();
        const engine::Vector3 middle = (corners[0] + corners[2]) / 2;
        return {middle.x + 540, middle.y + 960};
    }

    sdk::OfflineSdk sdk;

private:
    std::vector<std::string> log_;
    engine::LogListener listener_{[this](const engine::LogMessage& message) { log_.push_back(message.text); }};
};

}  // namespace tests
