/*
 * Checks each rewarded video by comparing the game's state at its opening with the state after it
 * ended. The SDK's events and the log listener only leave notes in the members; Check, run after
 * each frame, turns those notes into a count and perhaps a fault, then clears them for the next
 * video. PaidOnce judges both outcomes: a watched video must satisfy it, while one closed early
 * must not. The reward and the close of one video have to arrive before the same Check, or the
 * close would be counted as a second, skipped video.
 */
#include "Rewards.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <cstdint>

#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Carrier.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/RVTruck.h"
#include "Main/services/AdManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/Adverts.h"

namespace playtest {

/// What the SDK's listeners reach; they outlive the tally, so they hold it weakly.
struct Rewards::Token {
    // A plain back pointer, which holds because Rewards can be neither copied nor assigned.
    Rewards* rewards;
};

Rewards::Rewards()
    : token_(std::make_shared<Token>(Token{this})), log_([this](const engine::LogMessage& message) {
          // The placement is the word after this prefix, up to the next space or the end of the
          // text, so the match depends on the exact wording of the log line.
          constexpr std::string_view kShown = "Adverts: video for ";
          if (!message.text.starts_with(kShown)) return;
          const std::string rest = message.text.substr(kShown.size());
          showing_ = rest.substr(0, rest.find(' '));
      }) {
    auto& video = sdk::Adverts::Current().rewardedVideo;
    const std::weak_ptr<Token> token = token_;
    video.opened.Add([token] {
        // The snapshot has to be taken here, ahead of the reward, since PaidOnce measures the
        // change from it.
        if (const auto alive = token.lock()) alive->rewards->opened_ = State::Now();
    });
    video.rewarded.Add([token](const sdk::Placement& placement) {
        if (const auto alive = token.lock()) alive->rewards->rewarded_ = placement.name;
    });
    video.closed.Add([token] {
        if (const auto alive = token.lock()) alive->rewards->closed_ = true;
    });
}

// Releasing token_ disarms the listeners left in the SDK: their weak pointers no longer lock, so
// they do nothing.
Rewards::~Rewards() = default;

Rewards::State Rewards::State::Now() {
    State state{.coins = I(Data::Coin),
                .houseValue = I(Data::HouseValue),
                .speedLevel = I(Data::PlayerSpeedLvl),
                .capacity = I(Data::PlayerCap),
                .hammers = I(Data::Hammer)};
    // Without both of these in the scene, only the five saved values are filled in and everything
    // else keeps its default of 0 or false.
    if (!engine::FindFirst<GameController>() || !engine::FindFirst<LevelSpawner>()) return state;
    // With several open sales the last one found sets the offer.
    for (const Ref<BotBuy>& sale : engine::FindAll<BotBuy>())
        if (sale->selling && !sale->accepted) state.bestOffer = sale->maxOffer;
    if (const Ref<AdManager> ads = A::GC()->adManager) state.multiplier = ads->multiplier;
    if (const Ref<Player> player = A::Player()) {
        state.firstSpeedBoost = Child(player->Owner(), Player::kSpeedEffect)->IsActiveSelf();
        state.secondSpeedBoost = Child(player->Owner(), Player::kStackEffect)->IsActiveSelf();
        state.infiniteStack = player->inventory->isInfiniteStack;
    }
    const Ref<LevelSpawner> spawner = A::LS();
    state.machineBoost = spawner->machineManager && spawner->machineManager->isBoosted;
    if (spawner->RVCarrier && spawner->RVCarrier->ChildCount() > 0)
        if (const Ref<Carrier> helper = spawner->RVCarrier->ChildAt(0)->Get<Carrier>())
            state.helperHired = helper->isRVCarrierHired;
    if (const Ref<RVTruck> truck = A::currentTruck) state.truckCalled = truck->Truck && truck->Truck->IsActiveSelf();
    return state;
}

namespace {

std::string Change(const char* what, std::int64_t by) {
    return std::string(what) + (by < 0 ? " fell by " : " rose by ") + std::to_string(by < 0 ? -by : by);
}

// Only a change from off to on counts. A boost that was already on is a fault even if it is still
// on afterwards, because the video then added nothing that can be seen.
std::optional<std::string> Began(bool before, bool after, const char* what) {
    if (!before && after) return std::nullopt;
    return std::string(what) + (before ? " was running already" : " did not begin");
}

// The rise must match exactly: a level going from 3 to 5 with 1 expected gives "rose by 2 instead
// of 1". The subtraction is done in 64 bits so that it cannot overflow an int.
std::optional<std::string> RoseBy(int before, int after, std::int64_t expected, const char* what) {
    if (std::int64_t{after} - before == expected) return std::nullopt;
    return Change(what, std::int64_t{after} - before) + " instead of " + std::to_string(expected);
}

/// Coins also come from pieces sold on the same frame; a reward paid twice would be at least twice the amount.
std::optional<std::string> CoinsRoseBy(int before, int after, std::int64_t expected) {
    const std::int64_t rise = std::int64_t{after} - before;
    // With 500 expected, a rise of 500 to 999 passes and 1000 counts as paid twice.
    if (rise >= expected && rise < 2 * expected) return std::nullopt;
    return Change("coins", rise) + " instead of " + std::to_string(expected);
}

}  // namespace

std::optional<std::string> Rewards::PaidOnce(const std::string& placement, const State& before, const State& after) {
    const Ref<AdManager> ads = engine::FindFirst<GameController>() ? A::GC()->adManager : Ref<AdManager>();
    // Any text returned means "not paid", so this is a fault for a watched video but the right
    // answer for a skipped one. The same goes for an unknown placement at the end.
    if (!ads) return "no advert manager paid " + placement;
    const AdManager& names = *ads;
    if (placement == names.AP_5MIN_SPEED_BOOSTER1)
        return Began(before.firstSpeedBoost, after.firstSpeedBoost, "the first speed boost");
    if (placement == names.AP_5MIN_SPEED_BOOSTER2)
        return Began(before.secondSpeedBoost, after.secondSpeedBoost, "the second speed boost");
    if (placement == names.AP_5MIN_INFINITE_STACK)
        return Began(before.infiniteStack, after.infiniteStack, "the infinite stack");
    if (placement == names.AP_5MIN_MACHINE_BOOSTER)
        return Began(before.machineBoost, after.machineBoost, "the machine boost");
    if (placement == names.AP_5MIN_TEMP_BUILDER) return Began(before.helperHired, after.helperHired, "the helper");
    if (placement == names.AP_SPECIAL_TRUCK) return Began(before.truckCalled, after.truckCalled, "the supply truck");
    if (placement == names.AP_SHOP_MONEY) return CoinsRoseBy(before.coins, after.coins, AdManager::kShopMoney);
    if (placement == names.AP_SPEED_UPGRADE) return RoseBy(before.speedLevel, after.speedLevel, 1, "the speed level");
    if (placement == names.AP_CAPACITY_UPGRADE) return RoseBy(before.capacity, after.capacity, 1, "the capacity");
    if (placement == names.AP_META_HAMMER)
        return RoseBy(before.hammers, after.hammers, AdManager::kHammers, "the hammers");
    // The expected rise is the offer in the earlier snapshot, as the sale may no longer be open in
    // the later one.
    if (placement == names.AP_BEST_OFFER)
        return RoseBy(before.houseValue, after.houseValue, before.bestOffer, "the houses' value");
    // Only the part above the plain house value is expected: a value of 1000 with a multiplier of
    // 3 must bring 2000 coins. Both numbers come from the earlier snapshot, and the cast comes
    // first so that the product is computed in 64 bits.
    if (placement == names.AP_END_LEVEL_WINNINGS)
        return CoinsRoseBy(before.coins, after.coins,
                           std::int64_t{before.houseValue} * before.multiplier - before.houseValue);
    return "no reward is known for " + placement;
}

std::vector<std::string> Rewards::Check() {
    std::vector<std::string> faults;
    if (!closed_ && !rewarded_) return faults;
    const State now = State::Now();
    // If no opening was noted, both states are the same, so a watched video is normally reported
    // as unpaid.
    const State before = opened_.value_or(now);
    // A reward decides the outcome even when the close came too, so a watched video is not also
    // counted as skipped.
    if (rewarded_) {
        ++watched_[*rewarded_];
        if (const auto fault = PaidOnce(*rewarded_, before, now))
            faults.push_back("the watched video " + *rewarded_ + " paid wrongly: " + *fault);
    } else {
        const std::string placement = showing_.empty() ? "an unknown offer" : showing_;
        ++skipped_[placement];
        if (!PaidOnce(placement, before, now)) faults.push_back("the video " + placement + " closed early and paid");
    }
    // Notes left standing would be charged to the next video.
    rewarded_.reset();
    closed_ = false;
    opened_.reset();
    showing_.clear();
    return faults;
}

}  // namespace playtest
