#include "Plan.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Content/Production/Machines.h"
#include "Content/Scenes/CityMapScene.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Finger.h"
#include "Main/game/BombSlot.h"
#include "Main/game/DetonateButton.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Main/production/CarrierShop.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/NewMeta.h"
#include "Main/production/RVTruck.h"
#include "Main/production/Sell.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/OfflineAdverts.h"

namespace playtest {

using engine::Object;
using engine::Vector3;

namespace {

/// Seconds without anything moving after which a stop at a zone is over.
constexpr float kTakeWait = 3;
constexpr float kGiveWait = 1.5f;
/// Game seconds that a video may take before its next button shows.
constexpr float kVideoWait = 10;
/// Seconds between taps.
constexpr float kTapPause = 1;
/// How near the middle of a small piece counts as on it.
constexpr float kOntoReach = 0.15f;
/// One offer in this many is declined, except the last buyer's.
constexpr int kDeclineOneIn = 3;
/// The coins kept back lie between these.
constexpr int kLeastReserve = 20;
constexpr int kMostReserve = 120;
/// Seconds of play between two errands, and how long one may take before it is given up.
constexpr float kShopPause = 12;
constexpr float kErrandTime = 25;
/// How near the spot below a panel the player walks before tapping it.
constexpr float kPanelReach = 1.2f;
/// Seconds of play between two looks at the video offers, and how long a walk to a pad may take.
constexpr float kLeastOfferPause = 15;
constexpr float kMostOfferPause = 45;
constexpr float kOfferTime = 25;
/// Seconds between looks for a HUD offer that the player has not tried yet.
constexpr float kCuriousPause = 3;
/// How near the middle of a pad counts as on it, and how long the player stands there: the pad asks after a second.
constexpr float kPadReach = 0.4f;
constexpr float kPadStay = 2;
/// One in this many offers of the buyers is sold at their best offer, where it is shown; one in this many
/// level-completed screens multiplies the winnings.
constexpr int kBestOfferOneIn = 3;
constexpr int kWinningsOneIn = 2;
/// Game seconds on the map that a citizen's first coin may take.
constexpr float kCoinWait = 60;
constexpr float kMapLook = 1;

int Variant() { return A::ABTest() ? A::ABTest()->NewMeta : 0; }

bool Bought(int shop) { return A::GC()->GetMetaData(2 * shop - 2) == 1; }

/// The first shop that is neither built nor full of hammers; 0 when there is none.
int ShopToFill() {
    for (int shop = 1; shop <= content::CityMapScene::kShops; ++shop)
        if (!Bought(shop) && A::GC()->GetMetaData(2 * shop - 1) < content::CityMapScene::kHammerCosts[shop - 1])
            return shop;
    return 0;
}

std::map<std::string, int> Carried(const Player& player) {
    std::map<std::string, int> carried;
    for (const Ref<Object>& piece : player.inventory->Owner()->Children()) ++carried[piece->tag];
    return carried;
}

int CarriedCount(const Player& player) { return player.inventory->Owner()->ChildCount(); }

std::vector<Ref<MaterialStatus>> Groups(House& house) {
    std::vector<Ref<MaterialStatus>> groups;
    for (const Ref<Object>& child : house.GetHouseModel()->Children())
        if (const Ref<MaterialStatus> group = child->Get<MaterialStatus>()) groups.push_back(group);
    return groups;
}

bool IsOpen(House& house) { return house.isInitialised && !house.IsFinished() && house.buildZoneTf->IsActive(); }

/// The material that the house can build with now: that of its first group that is not full and may grow.
std::string NeededNow(House& house) {
    for (const Ref<MaterialStatus>& group : Groups(house))
        if (!group->IsFull() && group->CheckBuildable()) return group->Owner()->tag;
    for (const Ref<MaterialStatus>& group : Groups(house))
        if (!group->IsFull()) return group->Owner()->tag;
    return {};
}

/// Slots of the material still missing on the open houses; with `now`, only in the groups that may grow now, so
/// that no more is taken than the houses will take before another material.
int Missing(const std::string& material, bool now = false) {
    int missing = 0;
    for (const Ref<House>& house : A::LS()->houses) {
        if (!IsOpen(*house)) continue;
        for (const Ref<MaterialStatus>& group : Groups(*house))
            if (group->Owner()->HasTag(material) && (!now || group->CheckBuildable())) missing += group->GetProgress();
    }
    return missing;
}

/// The machine type that makes the pieces tagged `material`, and back: the tag is the type's name, but for paint.
std::string TypeOf(const std::string& material) { return material == "PaintBall" ? "Paint" : material; }
std::string TagOf(std::string_view type) { return type == "Paint" ? "PaintBall" : std::string(type); }

Ref<Object> MachineFor(const std::string& material) {
    for (const Ref<Object>& machine : A::LS()->Machines) {
        if (!machine) continue;
        const Ref<Machine> maker =
            machine->ChildAt(Machine::kMachine[0])->ChildAt(Machine::kMachine[1])->Get<Machine>();
        if (maker && NameOf(maker->type) == TypeOf(material)) return machine;
    }
    return {};
}

Ref<Object> PadFor(const std::string& material) {
    for (const Ref<MachineSlot>& slot : engine::FindAll<MachineSlot>())
        if (slot->Price > 0 && NameOf(slot->InsMachineType) == TypeOf(material)) return slot->Owner();
    return {};
}

/// The sell point's zone while its truck still takes pieces.
Ref<Object> SellZone() {
    const Ref<Object> sell = A::LS()->Sell;
    if (!sell || sell->Get<::Sell>()->SellLimit <= 0) return {};
    for (const Ref<engine::Collider>& zone : sell->GetAllInChildren<engine::Collider>())
        if (zone->Owner()->HasTag("Sell")) return zone->Owner();
    return {};
}

/// A buy button's marker shows that what it sells is affordable now.
bool Affordable(const Ref<engine::Button>& button) {
    return button && button->Owner()->IsActive() && Child(button->Owner(), MachineUpgradeUI::kMarker)->IsActiveSelf();
}

/// The panel of a placed machine whose worker button shows a worker for sale now.
Ref<engine::Button> WorkerForSale() {
    for (const Ref<Object>& machine : A::LS()->Machines) {
        if (!machine || !machine->IsActive()) continue;
        const Ref<MachineUpgradeUI> panel = Child(machine, Machine::kUpgradePanel)->GetInChildren<MachineUpgradeUI>();
        if (panel && Affordable(panel->WorkerButton)) return panel->WorkerButton;
    }
    return {};
}

Ref<engine::Button> CarrierForSale() {
    const Ref<Object> shop = A::LS()->Shop;
    if (!shop || !shop->IsActive()) return {};
    const Ref<CarrierShop> hiring = shop->GetInChildren<CarrierShop>();
    if (!hiring || !hiring->UpgradeUI) return {};
    return Affordable(hiring->UpgradeUI->WorkerButton) ? hiring->UpgradeUI->WorkerButton : Ref<engine::Button>();
}

/// The rows of the upgrade drawer that sell their next level for coins that the player has, as their price lines
/// read; with `videos`, those that offer it free for a video instead.
std::vector<Ref<engine::Button>> UpgradesForSale(bool videos = false) {
    const Ref<PlayerUpgradeUI> drawer = A::CC()->playerUpgradeUI;
    std::vector<Ref<engine::Button>> rows;
    if (!drawer) return rows;
    for (const Ref<PlayerUpgradeItem>& row : {drawer->speedItem, drawer->capItem}) {
        const std::string& price = row->priceTxt->text;
        const bool forCoins = price.size() > 1 && price[0] == '$' && std::stoll(price.substr(1)) <= I(Data::Coin);
        if ((videos ? price == "Free" : forCoins) && row->button->interactable) rows.push_back(row->button);
    }
    return rows;
}

/// The offers of the HUD column.
constexpr std::initializer_list<RVButtonType> kHudOffers = {
    RVButtonType::SpeedBoost1,  RVButtonType::SpeedBoost2, RVButtonType::StackBoost, RVButtonType::MachineBoost,
    RVButtonType::BuilderBoost, RVButtonType::Shop_Money,  RVButtonType::RVTruck};

/// Each video offer of the `types` that the screen shows available, with where a tap lands on it.
std::vector<std::pair<RVButtonType, engine::Vector2>> ShownOffers(std::initializer_list<RVButtonType> types,
                                                                  const engine::View& view) {
    std::vector<std::pair<RVButtonType, engine::Vector2>> shown;
    for (const Ref<RVButton>& offer : engine::FindAll<RVButton>()) {
        if (std::ranges::find(types, offer->type) == types.end()) continue;
        if (const Ref<engine::Button> button = offer->Owner()->Get<engine::Button>())
            if (const auto point = Finger::TapPoint(*button, view)) shown.emplace_back(offer->type, *point);
    }
    return shown;
}

/// The helper's pad, while its offer shows a video available.
Ref<Object> HelperPad() {
    const Ref<Object> station = A::LS()->RVCarrier;
    if (!station || !station->IsActive()) return {};
    const Ref<Object> pad = station->FindChild("Pad");
    const Ref<Object> signs = station->FindChild("Signs");
    const Ref<RVButton> offer = signs ? signs->GetInChildren<RVButton>() : Ref<RVButton>();
    const Ref<engine::Button> tag = offer ? offer->Owner()->Get<engine::Button>() : Ref<engine::Button>();
    if (!pad || !pad->IsActive() || !tag || !tag->Owner()->IsActive() || !tag->IsInteractable()) return {};
    return pad;
}

/// The supply truck's pad, while it still calls the truck.
Ref<Object> TruckPad() {
    const Ref<RVTruck> truck = A::currentTruck;
    if (!truck || !truck->Owner()->IsActive()) return {};
    const Ref<engine::SphereCollider> trigger = truck->Owner()->Get<engine::SphereCollider>();
    return trigger && trigger->IsEnabled() ? truck->Owner() : Ref<Object>();
}

/// The supply truck's pickup zone while it holds pieces that an open house is missing.
Ref<Object> TruckLoad() {
    const Ref<RVTruck> truck = A::currentTruck;
    if (!truck || !truck->PlayerTriggerZone || !truck->PlayerTriggerZone->IsActive()) return {};
    for (const Ref<Object>& piece : truck->FreeMaterials->Children())
        if (Missing(piece->tag) > 0) return truck->PlayerTriggerZone->ChildAt(0);
    return {};
}

}  // namespace

bool IsReady() {
    // The managers make themselves when asked for, so they are only asked for once the play scene holds them.
    return engine::Scenes::IsOpen(1) && engine::FindFirst<GameController>() && engine::FindFirst<LevelSpawner>() &&
           A::Player();
}

Plan::Plan(std::uint64_t seed, std::string_view ads)
    : random_(seed),
      skipAdverts_(ads == "skip"),
      spendAbove_(std::uniform_int_distribution<int>(kLeastReserve, kMostReserve)(random_)),
      errandTurn_(std::uniform_int_distribution<int>(0, 2)(random_)) {
    offerWait_ = std::uniform_real_distribution<float>(kLeastOfferPause, kMostOfferPause)(random_);
}

std::optional<Intent> Plan::Card(const engine::View& view) {
    const auto* adverts =
        sdk::Adverts::Exists() ? dynamic_cast<const sdk::OfflineAdverts*>(&sdk::Adverts::Current()) : nullptr;
    if (!adverts || !adverts->Card()) return std::nullopt;
    if (skipAdverts_ && adverts->CloseButton())
        if (const auto point = Finger::TapPoint(*adverts->CloseButton(), view))
            return Tap(*point, "closing an advert at once");
    return Intent{.what = "watching an advert"};
}

std::optional<Intent> Plan::StartOffer(const engine::View& view) {
    // Each candidate is a kind of offer; the HUD's boosts and coins count as one.
    const auto hud = ShownOffers(kHudOffers, view);
    std::vector<int> kinds;
    if (!hud.empty()) kinds.push_back(0);
    if (HelperPad()) kinds.push_back(1);
    if (TruckPad() && truckLevel_ != GameController::Level) kinds.push_back(2);
    if (!UpgradesForSale(true).empty() && errand_ == Errand::None) kinds.push_back(3);
    if (kinds.empty()) return std::nullopt;
    switch (kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random_)]) {
        case 0: {
            const auto& [type, point] = hud[std::uniform_int_distribution<std::size_t>(0, hud.size() - 1)(random_)];
            tried_.insert(type);
            return Tap(point, "taking a video offer");
        }
        case 1: offer_ = Offer::HelperPad, offerPad_ = HelperPad(); break;
        case 2:
            offer_ = Offer::TruckPad, offerPad_ = TruckPad();
            truckLevel_ = GameController::Level;
            break;
        default:
            errand_ = Errand::Upgrade;
            errandVideo_ = true;
            errandButton_ = {};
            errandClock_ = 0;
            errandBought_ = false;
            return std::nullopt;
    }
    offerClock_ = 0;
    arrived_ = false;
    return std::nullopt;
}

std::optional<Intent> Plan::Offers(float frameTime, const engine::View& view) {
    if (offer_ == Offer::None) {
        if (errand_ != Errand::None || tapPause_ > 0) return std::nullopt;
        offerWait_ -= frameTime;
        // A HUD offer not tried yet is tried soon, as a new player tries each new button once.
        if ((curiousLook_ -= frameTime) <= 0) {
            curiousLook_ = kCuriousPause;
            std::vector<std::pair<RVButtonType, engine::Vector2>> untried = ShownOffers(kHudOffers, view);
            std::erase_if(untried, [&](const auto& offer) { return tried_.contains(offer.first); });
            if (!untried.empty()) {
                const auto& [type, point] =
                    untried[std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_)];
                tried_.insert(type);
                return Tap(point, "trying a video offer");
            }
        }
        if (offerWait_ > 0) return std::nullopt;
        offerWait_ = std::uniform_real_distribution<float>(kLeastOfferPause, kMostOfferPause)(random_);
        if (std::optional<Intent> tap = StartOffer(view)) return tap;
        if (offer_ == Offer::None) return std::nullopt;
    }
    offerClock_ += frameTime;
    const bool truck = offer_ == Offer::TruckPad;
    // The helper's pad stays until the helper is hired, the truck's until the truck is called.
    if (!offerPad_ || !offerPad_->IsActive() || offerClock_ > kOfferTime ||
        (truck && !offerPad_->Get<engine::SphereCollider>()->IsEnabled())) {
        offer_ = Offer::None;
        task_ = Task::None;
        return std::nullopt;
    }
    const Vector3 at = A::Player()->Owner()->Position();
    const Vector3 goal = offerPad_->Position();
    if (engine::Length(engine::Vector2{at.x - goal.x, at.z - goal.z}) > kPadReach + 0.1f) {
        Intent walk = Walk(goal, offerPad_, truck ? "stepping on the truck's pad" : "stepping on the helper's pad");
        walk.reach = kPadReach;
        return walk;
    }
    if (!arrived_) {
        arrived_ = true;
        offerClock_ = kOfferTime - kPadStay;
    }
    return Intent{.what = truck ? "standing on the truck's pad" : "standing on the helper's pad"};
}

bool Plan::NeedsPicture() const {
    return IsReady() && (A::LS()->isSaleRunning || errand_ == Errand::Worker || errand_ == Errand::Carrier ||
                         engine::Scenes::IsOpen(NewMeta::kScene));
}

void Plan::StartErrand() {
    for (int tried = 0; tried < 3; ++tried) {
        const int kind = (errandTurn_ + tried) % 3;
        Ref<engine::Button> button;
        if (kind == 0 && !UpgradesForSale().empty()) {
            errand_ = Errand::Upgrade;
        } else if (kind == 1 && (button = WorkerForSale())) {
            errand_ = Errand::Worker;
        } else if (kind == 2 && (button = CarrierForSale())) {
            errand_ = Errand::Carrier;
        } else {
            continue;
        }
        errandTurn_ = kind + 1;
        errandButton_ = button;
        errandClock_ = 0;
        errandBought_ = false;
        return;
    }
}

void Plan::EndErrand() {
    errand_ = Errand::None;
    errandVideo_ = false;
    errandButton_ = {};
    shopWait_ = kShopPause;
    // Whatever was under way is chosen afresh from where the errand left the player.
    task_ = Task::None;
}

std::optional<Intent> Plan::RunErrand(float frameTime, const engine::View& view) {
    errandClock_ += frameTime;
    if (tapPause_ > 0) return Intent{.what = "shopping"};
    if (errand_ == Errand::Upgrade) {
        const Ref<PlayerUpgradeUI> drawer = A::CC()->playerUpgradeUI;
        const auto toggle = [&](std::string what) -> std::optional<Intent> {
            for (const Ref<engine::Button>& tab : {drawer->openBtnSmall, drawer->openBtn})
                if (tab)
                    if (const auto point = Finger::TapPoint(*tab, view)) return Tap(*point, std::move(what));
            return std::nullopt;
        };
        if (errandClock_ > kErrandTime) {
            EndErrand();
            return std::nullopt;
        }
        if (errandBought_) {
            // The drawer is closed again, so that it leaves the view clear.
            if (drawer->isOpen)
                if (std::optional<Intent> tap = toggle("closing the upgrade drawer")) return tap;
            EndErrand();
            return std::nullopt;
        }
        if (!drawer->isOpen) {
            if (std::optional<Intent> tap = toggle("opening the upgrade drawer")) return tap;
            EndErrand();
            return std::nullopt;
        }
        // The row to buy is drawn once the drawer is open; with nothing left to buy, the drawer is closed.
        if (!errandButton_) {
            const std::vector<Ref<engine::Button>> rows = UpgradesForSale(errandVideo_);
            if (rows.empty()) {
                errandBought_ = true;
                return Intent{.what = "closing the upgrade drawer"};
            }
            errandButton_ = rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random_)];
        }
        // The drawer slides up first; its button takes taps once it is in place.
        if (const auto point = Finger::TapPoint(*errandButton_, view); point && errandClock_ > 0.5f) {
            errandBought_ = true;
            return Tap(*point, errandVideo_ ? "asking for a free upgrade" : "buying a player upgrade");
        }
        return Intent{.what = "waiting for the upgrade drawer"};
    }

    if (errandBought_ || errandClock_ > kErrandTime || !errandButton_ || !errandButton_->Owner()->IsActive()) {
        EndErrand();
        return std::nullopt;
    }
    const std::string what = errand_ == Errand::Worker ? "hiring a machine worker" : "hiring a carrier";
    const Ref<Object> panel = errandButton_->Owner();
    const Vector3 under = panel->Position();
    const Vector3 at = A::Player()->Owner()->Position();
    if (engine::Length(engine::Vector2{at.x - under.x, at.z - under.z}) > kPanelReach) {
        Intent walk = Walk({under.x, at.y, under.z}, {}, "walking to " + what);
        walk.reach = kPanelReach * 0.7f;
        return walk;
    }
    // The camera catches up with the player before the button is where the last picture shows it.
    if (errandClock_ > 1)
        if (const auto point = Finger::TapPoint(*errandButton_, view)) {
            errandBought_ = true;
            return Tap(*point, what);
        }
    return Intent{.what = what};
}

Intent Plan::Tap(engine::Vector2 point, std::string what) {
    tapPause_ = kTapPause;
    return {.kind = Intent::Kind::Tap, .what = std::move(what), .point = point};
}

Intent Plan::Walk(Vector3 goal, Ref<Object> destination, std::string what) const {
    return {.kind = Intent::Kind::Walk, .what = std::move(what), .goal = goal, .destination = std::move(destination)};
}

Intent Plan::OnScreen(std::initializer_list<std::string_view> names, const engine::View& view, std::string what) {
    if (tapPause_ > 0) return {.what = std::move(what)};
    for (const std::string_view name : names) {
        if (const Ref<engine::Button> button = Finger::FindShown(name, view)) {
            if (name == "Video") videoTapped_ = true, videoWait_ = 0;
            return Tap(*Finger::TapPoint(*button, view), "tapping " + std::string(name));
        }
    }
    return {.what = std::move(what)};
}

Intent Plan::Next(float frameTime, const engine::View& view) {
    tapPause_ = std::max(0.0f, tapPause_ - frameTime);
    if (std::optional<Intent> card = Card(view)) return *std::move(card);
    if (!IsReady()) return {.what = "waiting for the game to boot"};
    if (engine::Scenes::IsOpen(NewMeta::kScene)) return CityMap(frameTime, view);
    mapOpen_ = false;
    building_ = false;
    switch (GameController::State) {
        case GameState::Starting: return OnScreen({"Play"}, view, "looking for the play button");
        case GameState::Pause:
            if (replay_) {
                Intent tap = OnScreen({"Replay"}, view, "looking for the replay button");
                if (tap.kind == Intent::Kind::Tap) replay_ = false;
                return tap;
            }
            return OnScreen({"Resume"}, view, "looking for the resume button");
        case GameState::LevelCompleted:
            task_ = Task::None;
            offer_ = Offer::None;
            // Sometimes the video multiplies the winnings once, and its end brings the next button. The world rank
            // that follows is left at once.
            if (!takeWinnings_) takeWinnings_ = std::uniform_int_distribution<int>(0, kWinningsOneIn - 1)(random_) == 0;
            if (*takeWinnings_ && !videoTapped_)
                return OnScreen({"Continue", "Next", "Video", "NoThanks"}, view, "looking for the next button");
            if (videoTapped_ && (videoWait_ += frameTime) < kVideoWait)
                return OnScreen({"Continue", "Next"}, view, "watching the video for the next button");
            return OnScreen({"Continue", "Next", "NoThanks"}, view, "looking for the next button");
        case GameState::Playing: break;
        default: return {.what = "waiting in game state " + std::string(NameOf(GameController::State))};
    }
    videoTapped_ = false;
    takeWinnings_.reset();
    if (replay_) return OnScreen({"Pause"}, view, "looking for the pause button to replay");
    const Ref<LevelSpawner> spawner = A::LS();
    if (spawner->isNext) {
        task_ = Task::None;
        return {.what = "walking to the next plot"};
    }
    if (spawner->isSaleRunning) {
        task_ = Task::None;
        return Sale(view);
    }
    return Play(frameTime, view);
}

bool Plan::MapWanted() const {
    if (Variant() == 0 || NewMeta::ShopLevel() > 0) return false;
    const bool anyBought = Bought(1) || Bought(2) || Bought(3);
    if (anyBought && !coinSeen_) return true;
    if (Variant() != 2) return false;
    const bool ready = std::ranges::any_of(std::array{1, 2, 3}, [](int shop) {
        return !Bought(shop) && A::GC()->GetMetaData(2 * shop - 1) >= content::CityMapScene::kHammerCosts[shop - 1];
    });
    return ready || (I(Data::Hammer) > 0 && I(Data::Hammer) != mapHammers_ && ShopToFill() > 0);
}

Intent Plan::CityMap(float frameTime, const engine::View& view) {
    if (!mapOpen_) {
        mapOpen_ = true;
        mapCoins_ = I(Data::Coin);
        mapClock_ = 0;
        videoTapped_ = false;
    }
    mapClock_ += frameTime;
    // The map is looked at before it is touched: its buttons are where a picture of it shows them.
    if (tapPause_ > 0 || mapClock_ < kMapLook) return {.what = "looking at the city map"};
    if (videoTapped_ && (videoWait_ += frameTime) < kVideoWait && !Finger::FindShown("Spend", view))
        return {.what = "watching the video for hammers"};
    if (Finger::FindShown("Continue", view)) return OnScreen({"Continue"}, view, "leaving the map for a new plot");
    // The camera flies to the shop, and the shop level follows.
    if (building_) return {.what = "waiting for the shop level"};
    if (Finger::FindShown("Build", view)) {
        building_ = true;
        return OnScreen({"Build"}, view, "building a shop");
    }
    if (I(Data::Hammer) > 0 && ShopToFill() > 0) return OnScreen({"Spend"}, view, "spending hammers on a shop");
    if (!skipAdverts_ && ShopToFill() > 0 && Finger::FindShown("HammerOffer", view) && !videoTapped_) {
        videoTapped_ = true, videoWait_ = 0;
        return OnScreen({"HammerOffer"}, view, "watching a video for hammers");
    }
    const bool anyBought = Bought(1) || Bought(2) || Bought(3);
    if (anyBought && !coinSeen_) {
        if (I(Data::Coin) <= mapCoins_ && mapClock_ < kCoinWait) return {.what = "waiting for a citizen's coin"};
        coinSeen_ = true;
    }
    mapHammers_ = I(Data::Hammer);
    return OnScreen({"Back"}, view, "leaving the map for the plot");
}

Intent Plan::Sale(const engine::View& view) {
    const std::vector<Ref<BotBuy>> groups = A::FOsOT<BotBuy>();
    const auto selling = std::ranges::find_if(groups, [](const Ref<BotBuy>& group) { return group->selling; });
    if (selling == groups.end() || (*selling)->accepted) return {.what = "waiting for the buyers"};
    const Ref<BotBuy> buy = *selling;
    if (tapPause_ > 0) return {.what = "waiting for the next offer"};
    const Ref<engine::Button> accept = Finger::FindShown("Accept", view);
    if (!accept) return {.what = "waiting for the buyers' offer"};
    if (decidedFor_ != buy || decidedBuyer_ != buy->currentBotIndex) {
        decidedFor_ = buy;
        decidedBuyer_ = buy->currentBotIndex;
        const bool last = buy->currentBotIndex >= BotBuy::kBuyers - 1;
        const bool decline = !last && std::uniform_int_distribution<int>(0, kDeclineOneIn - 1)(random_) == 0;
        const bool best = std::uniform_int_distribution<int>(0, kBestOfferOneIn - 1)(random_) == 0;
        if (const auto shown = ShownOffers({RVButtonType::Best_Offer}, view); best && !shown.empty())
            return Tap(shown.front().second, "selling at the best offer");
        if (decline) {
            if (const Ref<engine::Button> no = Finger::FindShown("Decline", view))
                return Tap(*Finger::TapPoint(*no, view), "declining an offer");
        }
    }
    return Tap(*Finger::TapPoint(*accept, view), "accepting an offer");
}

void Plan::Choose() {
    const Ref<Player> player = A::Player();
    const std::map<std::string, int> carried = Carried(*player);
    const auto has = [&](const std::string& material) {
        const auto found = carried.find(material);
        return found != carried.end() && found->second > 0;
    };
    task_ = Task::None;
    arrived_ = false;
    idle_ = 0;
    lastCarried_ = CarriedCount(*player);

    std::string needed;
    for (const Ref<House>& house : A::LS()->houses) {
        if (!IsOpen(*house)) continue;
        const std::string material = NeededNow(*house);
        if (has(material)) {
            task_ = Task::Build, house_ = house, place_ = house->buildZoneTf, material_ = material;
            return;
        }
        if (needed.empty()) needed = material;
    }
    if (needed.empty()) return;

    // A missing machine is bought with what another machine makes, which may itself be missing: follow the pads
    // back to a machine that stands.
    std::string source = needed;
    int amount = std::max(Missing(needed, true), 1);
    for (int depth = 0; !MachineFor(source); ++depth) {
        const Ref<Object> pad = PadFor(source);
        if (!pad || depth > static_cast<int>(MachineType::Glass2)) return;
        const Ref<MachineSlot> slot = pad->Get<MachineSlot>();
        source = TagOf(NameOf(slot->priceType));
        if (has(source)) {
            task_ = Task::Pay, place_ = pad, material_ = source;
            return;
        }
        amount = slot->Price;
    }
    const bool full = !player->inventory->HasCapacity(player->Capacity());
    // A full stack that no house, pad or sell point takes now: replaying the level empties it.
    if (full && !SellZone()) {
        replay_ = true;
        return;
    }
    // Pieces that nothing needs now only fill the stack: they are sold when they keep the needed ones out.
    bool useless = !carried.empty();
    for (const auto& [material, count] : carried)
        if (material == source || Missing(material) > 0) useless = false;
    if ((full || useless) && SellZone()) {
        task_ = Task::Sell, place_ = SellZone();
        return;
    }
    // What the truck brought is taken first, whatever its kind, as it comes off the top of the load.
    if (const Ref<Object> load = TruckLoad(); load && !full) {
        task_ = Task::Take, place_ = load, material_.clear();
        return;
    }
    if (const Ref<Object> machine = MachineFor(source)) {
        task_ = Task::Take, place_ = machine->ChildAt(content::Machines::kOutputZone), material_ = source;
        wanted_ = amount;
    }
}

bool Plan::Done(float frameTime) {
    if (task_ == Task::None || !place_ || !place_->IsActive()) return true;
    const Ref<Player> player = A::Player();
    const int count = CarriedCount(*player);
    if (!arrived_) {
        const Vector3 at = player->Owner()->Position();
        const Vector3 goal = place_->Position();
        // Measured on the ground, a little beyond where the walk stops.
        if (engine::Length(engine::Vector2{at.x - goal.x, at.z - goal.z}) > Intent{}.reach + 0.1f) return false;
        arrived_ = true;
        idle_ = 0;
        lastCarried_ = count;
    }
    if (count != lastCarried_) {
        idle_ = 0;
        lastCarried_ = count;
    } else {
        idle_ += frameTime;
    }
    const std::map<std::string, int> carried = Carried(*player);
    const int material = carried.contains(material_) ? carried.at(material_) : 0;
    switch (task_) {
        case Task::Take:
            if (material_.empty()) return !player->inventory->HasCapacity(player->Capacity()) || idle_ > kTakeWait;
            return !player->inventory->HasCapacity(player->Capacity()) || material >= wanted_ ||
                   (idle_ > kTakeWait && material > 0);
        case Task::Build: return !IsOpen(*house_) || material == 0 || idle_ > kGiveWait;
        case Task::Pay: return place_->Get<MachineSlot>()->Price <= 0 || material == 0 || idle_ > kGiveWait * 2;
        case Task::Sell: return count == 0 || idle_ > kGiveWait * 2;
        case Task::None: return true;
    }
    return true;
}

std::optional<Intent> Plan::Demolish() const {
    const std::vector<Ref<BombSlot>> racks = engine::FindAll<BombSlot>();
    if (std::ranges::all_of(racks, [](const Ref<BombSlot>& rack) { return rack->once; })) return std::nullopt;
    const Ref<Player> player = A::Player();
    const Vector3 at = player->Owner()->Position();
    const auto nearest = [&](const auto& candidates) {
        Ref<Object> best;
        for (const Ref<Object>& candidate : candidates)
            if (!best || engine::Length(candidate->Position() - at) < engine::Length(best->Position() - at))
                best = candidate;
        return best;
    };
    std::vector<Ref<Object>> open;
    for (const Ref<BombSlot>& rack : racks)
        if (!rack->slotFull) open.push_back(rack->Owner());
    if (open.empty()) {
        const Ref<DetonateButton> button = engine::FindFirst<DetonateButton>();
        if (!button) return Intent{.what = "waiting for the demolition button"};
        return Walk(button->Owner()->Position(), button->Owner(), "stepping on the demolition button");
    }
    if (Carried(*player).contains("Dynamite")) {
        const Ref<Object> rack = nearest(open);
        return Walk(rack->Position(), rack, "loading a bomb rack");
    }
    // The sticks still lying on the site's pile.
    const Ref<Object> pile = racks.front()->Owner()->Parent()->FindChild("Dynamite");
    std::vector<Ref<Object>> loose;
    for (const Ref<Object>& piece : pile ? pile->Children() : std::vector<Ref<Object>>{})
        if (piece->HasTag("Dynamite")) loose.push_back(piece);
    if (loose.empty()) return Intent{.what = "looking for dynamite"};
    // A stick is taken when the player touches it, and a stick is small: walk right onto it.
    const Ref<Object> stick = nearest(loose);
    Intent walk = Walk(stick->Position(), stick, "taking dynamite");
    walk.reach = kOntoReach;
    return walk;
}

Intent Plan::Play(float frameTime, const engine::View& view) {
    if (std::optional<Intent> demolition = Demolish()) {
        task_ = Task::None;
        return *std::move(demolition);
    }
    if (std::optional<Intent> offer = Offers(frameTime, view)) {
        task_ = Task::None;
        return *std::move(offer);
    }
    if (errand_ == Errand::None && (shopWait_ -= frameTime) <= 0) {
        // Looked at again a second later, unless an errand starts now.
        shopWait_ = 1;
        if (I(Data::Coin) > spendAbove_) StartErrand();
    }
    if (errand_ != Errand::None)
        if (std::optional<Intent> step = RunErrand(frameTime, view)) return *std::move(step);
    if (tapPause_ <= 0 && MapWanted() && Finger::FindShown("CityMap", view)) {
        task_ = Task::None;
        return OnScreen({"CityMap"}, view, "opening the city map");
    }
    if (Done(frameTime)) Choose();
    switch (task_) {
        case Task::Take:
            if (material_.empty()) return Walk(place_->Position(), place_, "taking what the supply truck brought");
            return Walk(place_->Position(), place_, "taking " + material_ + " from its machine");
        case Task::Build: return Walk(place_->Position(), place_, "building a house with " + material_);
        case Task::Pay: return Walk(place_->Position(), place_, "paying a machine pad with " + material_);
        case Task::Sell: return Walk(place_->Position(), A::LS()->Sell, "selling leftovers");
        case Task::None: break;
    }
    return {.what = "finding nothing to do"};
}

}  // namespace playtest
