#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace playtest {

/// Keeps account of the rewarded videos, as the advert SDK reports them, and checks by the saved values and the
/// scene that each watched video paid its reward once and that one closed early paid nothing.
class Rewards {
public:
    /// Listens to the running advert SDK, which outlives this.
    Rewards();
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;
    ~Rewards();

    /// After each frame: the faults of the videos that ended in it, one line each.
    std::vector<std::string> Check();

    /// Videos watched to their end, and videos closed before it, by placement.
    const std::map<std::string, int>& Watched() const { return watched_; }
    const std::map<std::string, int>& Skipped() const { return skipped_; }

    /// What a reward changes, read from the saved values and the scene.
    struct State {
        int coins = 0;
        int houseValue = 0;
        int speedLevel = 0;
        int capacity = 0;
        int hammers = 0;
        /// The best offer of the open sale; 0 without one.
        int bestOffer = 0;
        /// The end-of-level multiplier waiting for its reward.
        int multiplier = 0;
        bool firstSpeedBoost = false;
        bool secondSpeedBoost = false;
        bool infiniteStack = false;
        bool machineBoost = false;
        bool helperHired = false;
        bool truckCalled = false;

        static State Now();
    };
    /// Whether going from `before` to `after` pays the reward of `placement`, and only once. Empty when it does,
    /// else what is wrong; a video closed early must get the latter.
    static std::optional<std::string> PaidOnce(const std::string& placement, const State& before, const State& after);

private:
    struct Token;

    std::shared_ptr<Token> token_;
    /// Reads the placement of each video that the SDK shows, which its events do not carry until the reward.
    engine::LogListener log_;
    std::string showing_;
    std::map<std::string, int> watched_;
    std::map<std::string, int> skipped_;
    /// The state when the last video opened; empty before one.
    std::optional<State> opened_;
    /// The placement rewarded in this frame, or empty.
    std::optional<std::string> rewarded_;
    bool closed_ = false;
};

}  // namespace playtest
