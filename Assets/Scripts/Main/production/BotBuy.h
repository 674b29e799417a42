#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Object.h"

class Bot;

/// A group of three buyers that bid for a finished house: made by the level spawner's sale from the `Bots` template.
class BotBuy : public engine::Component {
public:
    /// The three buyers from the group, front first.
    static constexpr int kBuyers = 3;
    // From a buyer.
    static constexpr int kOfferPanel[] = {1};
    static constexpr int kOfferText[] = {1, 1, 0};
    static constexpr int kHiddenByBestOffer[] = {1, 1, 2};
    static constexpr int kBestOfferButton[] = {1, 1, 3};
    static constexpr int kBestOfferText[] = {1, 1, 3, 4};
    /// From the `Fade` popup: its text.
    static constexpr int kFadeText[] = {0, 0};

    /// The three offers in buyer order once started; a declined one is 0.
    std::vector<std::int32_t> Offers;
    /// Found under the group when it starts, in child order.
    std::vector<Ref<Bot>> bots;
    /// The front buyer's offer, which `Accept` sells for.
    int currentvalue = 0;
    /// Coin-burst effect.
    Ref<engine::Object> MoneyPref;
    /// Floating "+$" popup.
    Ref<engine::Object> Fade;
    /// Where the accepted buyer walks; set by the sale.
    Ref<engine::Object> Target;
    /// The house on sale; set by the sale right after the group is made.
    int houseIdx = 0;
    int maxOffer = 0;
    /// Index into `Offers` of the front buyer.
    int currentBotIndex = 0;

    /// Makes the three offers, or restores the saved ones.
    void OnStart() override;

    /// Sells the house to the front buyer for `currentvalue`, while playing; bound to the offer panel.
    void Accept();
    /// Refuses the front offer; with `Video`, accepts the best saved offer instead.
    void Decline(bool Video);
    /// Sends the front buyer away and sets every other walking.
    void NextBot();
    /// One payout step of `amount2` coins of `Amount` from `mybot`; `Coin` is the balance to write at the end.
    engine::Routine WinMoneyMovement(int Amount, Ref<engine::Object> mybot, int amount2, int Coin);
};
