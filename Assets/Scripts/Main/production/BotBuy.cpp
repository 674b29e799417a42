#include "Main/production/BotBuy.h"

#include <algorithm>
#include <string>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/Saturated.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/House.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/Bot.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/Crt.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/Rnd.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"

using engine::Object;

namespace {

constexpr Data kOfferKeys[BotBuy::kBuyers] = {Data::BotValue1, Data::BotValue2, Data::BotValue3};

/// The mark of house `index` among the saved paid houses: one bit per house.
int PaidMark(int index) { return index >= 0 && index < 31 ? 1 << index : 0; }

/// Writes a label of either kind, whichever the object carries.
void SetLabel(Ref<Object> label, const std::string& text) {
    if (const Ref<engine::Text> ui = Gc<engine::Text>(label)) {
        ui->text = text;
    } else {
        Gc<engine::TextMesh>(label)->text = text;
    }
}

}  // namespace

int BotBuy::Price(const Level& level, int houseIdx, int levelNumber, bool isBonus, const GameSettings& gs) {
    const int floors = level.houseDatas.at(static_cast<std::size_t>(houseIdx)).floors;
    // The width is that of the plot's first house, whichever house is on sale.
    const bool wide = NameOf(level.houseDatas.at(0).type).find("2x") != std::string_view::npos;
    return (isBonus ? gs.BONUS_LEVEL_PRICE : 0) + floors * gs.perStagePrice + (wide ? 2 : 1) * gs.perWidthPrice +
           levelNumber * gs.INCREMENT_PER_LEVEL;
}

int BotBuy::Spread(int levelNumber, const GameSettings& gs) {
    return gs.RANDOM_PRICE_DELTA + levelNumber * gs.INCREMENT_PER_LEVEL / 2;
}

std::array<std::int32_t, BotBuy::kBuyers> BotBuy::DrawOffers(int price, int spread, int badDelta) {
    std::array<std::int32_t, kBuyers> offers{};
    for (std::int32_t& offer : offers) offer = Rnd::Rng(price - spread, price + spread);
    const int low = Rnd::Rng(0, kBuyers);
    offers[static_cast<std::size_t>(low)] = Rnd::Rng(price - badDelta - spread, price - badDelta + spread);
    return offers;
}

int BotBuy::PendingHouse(const std::vector<Ref<House>>& houses) {
    for (int i = 0; i < static_cast<int>(houses.size()); ++i) {
        if (houses[i]->won && !houses[i]->sold) return i;
    }
    return -1;
}

bool BotBuy::AllPaid(const std::vector<Ref<House>>& houses) {
    return std::ranges::all_of(houses, [](const Ref<House>& house) { return static_cast<bool>(house->sold); });
}

Ref<BotBuy> BotBuy::OpenSale() {
    for (const Ref<BotBuy>& group : A::FOsOT<BotBuy>())
        if (group->selling && !group->accepted) return group;
    return {};
}

bool BotBuy::SellAtBestOffer() {
    const Ref<BotBuy> sale = OpenSale();
    if (!sale) return false;
    sale->currentvalue = sale->maxOffer;
    sale->Accept();
    return sale->accepted;
}

void BotBuy::OnStart() {
    for (const Ref<BotBuy>& other : A::FOsOT<BotBuy>()) {
        if (other != Ref<BotBuy>(this) && other->selling) {
            engine::Destroy(Owner());
            return;
        }
    }
    selling = true;
    for (const Ref<Object>& buyer : Owner()->Children()) bots.push_back(Gc<Bot>(buyer));

    // Sold flags live in memory only; the saved marks bring back those of the houses paid before a restart.
    const Ref<LevelSpawner> ls = A::LS();
    const int paid = I(Data::PaidHouses);
    for (int i = 0; i < static_cast<int>(ls->houses.size()); ++i) {
        if (paid & PaidMark(i)) ls->houses[i]->sold = true;
    }
    if (houseIdx >= 0 && houseIdx < static_cast<int>(ls->houses.size()) && ls->houses[houseIdx]->sold) {
        StartRoutine(SettleCor());
        return;
    }

    if (I(Data::BotValue3) == 0) {
        const GameSettings& gs = *A::GS();
        const int level = I(Data::Level);
        const auto drawn = DrawOffers(Price(ls->GetLevelData(), houseIdx, level, GameController::IsBonusLevel, gs),
                                      Spread(level, gs), gs.BAD_PRICE_DELTA);
        Offers.assign(drawn.begin(), drawn.end());
        maxOffer = 0;
        for (int j = 0; j < kBuyers; ++j) {
            Set(kOfferKeys[j], Offers[j]);
            maxOffer = std::max(maxOffer, Offers[j]);
        }
        Set(Data::BotMaxValue, maxOffer);
    } else {
        Offers.clear();
        for (Data key : kOfferKeys) Offers.push_back(I(key));
    }
    for (int j = 0; j < kBuyers; ++j) bots.at(j)->SetOffer(Offers[j]);

    maxOffer = I(Data::BotMaxValue);
    const Ref<Object> last = bots.at(kBuyers - 1)->Owner();
    // Summed beyond the int, for offers near its limit that a mangled save may hold.
    if (std::int64_t{maxOffer} >= std::int64_t{Offers[kBuyers - 1]} + kBestOfferGap) {
        ChildHide(last, kHiddenByBestOffer[0], kHiddenByBestOffer[1], kHiddenByBestOffer[2]);
        const Ref<Object> button = Child(last, kBestOfferButton[0], kBestOfferButton[1], kBestOfferButton[2]);
        Show(button);
        if (const Ref<engine::Button> clickable = Gc<engine::Button>(button)) clickable->interactable = true;
        SetLabel(Child(last, kBestOfferText[0], kBestOfferText[1], kBestOfferText[2], kBestOfferText[3]),
                 "$" + std::to_string(maxOffer));
    }
    // Declines go front to back, so the buyers turned down before a restart are the first ones.
    for (int j = 0; j < kBuyers; ++j) {
        if (Offers[j] == 0) {
            engine::Destroy(bots[j]->Owner());
            ++currentBotIndex;
        }
    }
    currentvalue = Offers.at(currentBotIndex);
}

void BotBuy::Accept() {
    if (!A::IsPlaying() || accepted) return;
    accepted = true;
    const Ref<LevelSpawner> ls = A::LS();
    const int value = currentvalue;
    // The sale is paid here, in the frame that records it, and the frame's writes are saved together: whenever the
    // game ends, the house has been paid exactly once, and coins earned during the payout are kept.
    const int houseValue = Saturated(std::int64_t{I(Data::HouseValue)} + value);
    Set(Data::HouseValue, houseValue);
    GameController::HouseValue = houseValue;
    ls->houses.at(static_cast<std::size_t>(houseIdx))->sold = true;
    Set(Data::PaidHouses, I(Data::PaidHouses) | PaidMark(houseIdx));
    // A house finished during this sale is the next on sale, also after a restart; else none is pending.
    const int next = PendingHouse(ls->houses);
    Set(Data::CurrentlySellingHouseIdx, next >= 0 ? next : static_cast<int>(ls->houses.size()));
    const int coin = Saturated(std::int64_t{I(Data::Coin)} + value);
    Set(Data::Coin, coin);
    GameController::Coin = coin;
    Set(Data::AllIncome, Saturated(std::int64_t{I(Data::AllIncome)} + value));
    for (Data key : kOfferKeys) Set(key, 0);
    Set(Data::BotMaxValue, 0);

    const std::vector<Ref<Object>> buyers = Owner()->Children();
    for (std::size_t i = 1; i < buyers.size(); ++i) Gc<BotRandomMoveController>(buyers[i])->WalkOff();
    const Ref<Object> front = buyers.at(0);
    Gc<Bot>(front)->SetEnabled(false);
    ChildHide(front, kOfferPanel[0]);
    // A step of at least one coin, so that a tiny value still ends.
    StartRoutine(WinMoneyMovement(value, front, std::max(value / 10, 1), coin));
    if (MoneyPref) engine::Destroy(engine::Copy(MoneyPref, front->Position(), front->Rotation()), 0.33f);
    engine::Destroy(Ref<BotBuy>(this), 8);
}

void BotBuy::Decline(bool Video) {
    if (accepted) return;
    if (Video) {
        currentvalue = I(Data::BotMaxValue);
        Accept();
        return;
    }
    // The last buyer has no one behind it: its offer can only be taken.
    if (!A::IsPlaying() || currentBotIndex >= kBuyers - 1) return;
    Offers.at(static_cast<std::size_t>(currentBotIndex)) = 0;
    Set(kOfferKeys[currentBotIndex], 0);
    ++currentBotIndex;
    currentvalue = Offers.at(static_cast<std::size_t>(currentBotIndex));
    NextBot();
}

void BotBuy::NextBot() {
    const std::vector<Ref<Object>> buyers = Owner()->Children();
    if (buyers.empty()) return;
    Gc<BotRandomMoveController>(buyers[0])->GoAndDestroySelf();
    for (std::size_t i = 1; i < buyers.size(); ++i) Gc<BotRandomMoveController>(buyers[i])->Move();
}

engine::Routine BotBuy::WinMoneyMovement(int Amount, Ref<Object> mybot, int amount2, int Coin) {
    if (const Ref<AudioManager> audio = A::GC()->audioManager) audio->Play(AudioType::CollectMoney);
    if (MoneyPref) engine::Destroy(engine::Copy(MoneyPref, mybot->Position(), mybot->Rotation()), 0.33f);
    if (Fade) {
        const Ref<Object> popup = engine::Copy(Fade, mybot->Position() + engine::Vector3{-3, 2, 0}, {});
        SetLabel(Child(popup, kFadeText[0], kFadeText[1]), "+$" + std::to_string(std::min(amount2, Amount)));
        engine::Destroy(popup, 1);
    }
    co_await engine::Seconds{0.15f};
    if (Amount > amount2) {
        co_await WinMoneyMovement(Amount - amount2, mybot, amount2, Coin);
        co_return;
    }
    Gc<BotRandomMoveController>(mybot)->GoToHouse(Target);
    if (const Ref<engine::Collider> collider = Gc<engine::Collider>(mybot)) collider->SetEnabled(false);
    A::CC()->HudCoin(I(Data::Coin));
    FinishSale();
}

void BotBuy::FinishSale() {
    selling = false;
    const Ref<LevelSpawner> ls = A::LS();
    if (AllPaid(ls->houses)) {
        // The marks stay until the completion raises the level: a restart while it waits pays no house twice.
        A::LevelCompleted();
        return;
    }
    // Houses finished while this one was on sale waited their turn: one sale runs at a time.
    if (const int next = PendingHouse(ls->houses); next >= 0) {
        Set(Data::CurrentlySellingHouseIdx, next);
        ls->SellAction(next);
        return;
    }
    ls->EnablePlayerControl();
}

engine::Routine BotBuy::SettleCor() {
    for (const Ref<Object>& buyer : Owner()->Children()) Hide(buyer);
    while (!A::IsPlaying()) co_await engine::kNextFrame;
    FinishSale();
    engine::Destroy(Owner());
}
