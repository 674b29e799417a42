#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Scene/Object.h"

class Bot;
class GameSettings;
class House;
struct Level;

/// A group of three buyers that bid for a finished house: made by the level spawner's sale from the `Bots` template.
/// The houses of the plot paid for are saved under `PaidHouses`, one bit per house index, until the level completes.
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
    /// The best-offer button shows when the highest offer beats the last buyer's by this much.
    static constexpr int kBestOfferGap = 400;

    /// The three offers in buyer order once started; a declined one is 0.
    std::vector<std::int32_t> Offers;
    /// Found under the group when it starts, in child order.
    std::vector<engine::Ref<Bot>> bots;
    /// The front buyer's offer, which `Accept` sells for.
    int currentvalue = 0;
    /// Coin-burst effect.
    engine::Ref<engine::Object> MoneyPref;
    /// Floating "+$" popup.
    engine::Ref<engine::Object> Fade;
    /// Where the accepted buyer walks; set by the sale.
    engine::Ref<engine::Object> Target;
    /// The house on sale; set by the sale right after the group is made.
    int houseIdx = 0;
    int maxOffer = 0;
    /// Index into `Offers` of the front buyer.
    int currentBotIndex = 0;
    /// From the start until the payout ends: while one group sells, a newer one makes way.
    bool selling = false;
    /// An offer was taken; nothing more is accepted or declined.
    bool accepted = false;

    /// The middle of the offers for house `houseIdx` of `level`, on level number `levelNumber`.
    static int Price(const Level& level, int houseIdx, int levelNumber, bool isBonus, const GameSettings& gs);
    /// How far the offers stray from the price either way.
    static int Spread(int levelNumber, const GameSettings& gs);
    /// Three offers around `price`, one of them lowered by `badDelta`, drawn in this order: the three, which one is
    /// low, its value.
    static std::array<std::int32_t, kBuyers> DrawOffers(int price, int spread, int badDelta);
    /// The first house that is finished but not paid for, which goes on sale next; -1 when there is none.
    static int PendingHouse(const std::vector<engine::Ref<House>>& houses);
    /// Every house of the plot is paid for, so the level is complete.
    static bool AllPaid(const std::vector<engine::Ref<House>>& houses);
    /// The group whose offers stand: selling and nothing accepted yet. Empty when no sale is open.
    static engine::Ref<BotBuy> OpenSale();
    /// Sells the open sale's house for its best offer, counted once like any accept; false, changing nothing, when
    /// no sale is open.
    static bool SellAtBestOffer();

    /// Makes the three offers, or restores the saved ones. A group made while another sells is destroyed. One made
    /// for a house that was paid before a restart (the game ended during its payout) offers nothing, and once playing
    /// goes on as the end of that payout would.
    void OnStart() override;

    /// Sells the house to the front buyer for `currentvalue`, while playing; bound to the offer panel.
    void Accept();
    /// Refuses the front offer, while playing, unless the last buyer is at the front; with `Video`, accepts the best
    /// saved offer instead.
    void Decline(bool Video);
    /// Sends the front buyer away and sets every other walking.
    void NextBot();
    /// One popup of `amount2` coins of the `Amount` still to show, over `mybot`. The coins were paid at the accept,
    /// leaving the balance `Coin`; the last step shows the balance saved by then, which includes any earned meanwhile.
    engine::Routine WinMoneyMovement(int Amount, engine::Ref<engine::Object> mybot, int amount2, int Coin);

private:
    /// After the payout: the next finished house goes on sale, or the level completes once every house is paid, or
    /// the player takes over.
    void FinishSale();
    engine::Routine SettleCor();
};
