#include "Playtest.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "App/Start/Content.h"
#include "Content/Scenes/CityMapScene.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/Button.h"
#include "Finger.h"
#include "Host/DataFolderLock.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/BombSlot.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/NewMeta.h"
#include "Main/production/SerializableData.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/BottomUI.h"
#include "Main/screens/HUDBottomUI.h"
#include "Monkey.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/Enums.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Plan.h"
#include "Report.h"
#include "Rewards.h"
#include "Route.h"
#include "Sdk/OfflineAdverts.h"
#include "Sdk/OfflineSettings.h"
#include "Sdk/Overlay.h"
#include "Tests/Support/TestHost.h"

namespace playtest {

using engine::Vector3;

namespace {

/// Game seconds from the blast to the picture of the old building falling.
constexpr float kFallingShot = 0.6f;
/// Game seconds without progress that count as stuck.
constexpr float kStall = 120;
/// The picture's size in pixels, the game's own window size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A drag that moves the player less than this in a second is blocked, and side-steps for a moment.
constexpr float kBlocked = 0.3f;
constexpr float kSideStep = 0.6f;
/// How far a drawer has risen before its picture is taken: all but the last of its pop.
constexpr float kDrawerRisen = 0.99f;
/// Game seconds of a burst of wild input, and of the tester's own play between two bursts.
constexpr float kLeastBurst = 5;
constexpr float kMostBurst = 40;
constexpr float kLeastStretch = 10;
constexpr float kMostStretch = 90;

/// `capture` smaller by `factor` on each side, each pixel the average of the square of pixels it covers.
host::Capture Shrunk(const host::Capture& capture, int factor) {
    if (factor <= 1) return capture;
    host::Capture small{.width = capture.width / factor, .height = capture.height / factor, .rgba = {}};
    small.rgba.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    const auto at = [](const host::Capture& image, int x, int y) {
        return (static_cast<std::size_t>(y) * image.width + x) * 4;
    };
    const int area = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += capture.rgba[at(capture, x * factor + dx, y * factor + dy) + channel];
                small.rgba[at(small, x, y) + channel] = static_cast<std::uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return small;
}

std::optional<Data> DataKey(std::string_view name) {
    for (const Data key : kMembers<Data>)
        if (NameOf(key) == name) return key;
    return std::nullopt;
}

std::optional<SavedValue> SavedValueOf(Data key, const std::string& text) {
    const SavedValue* fallback = DefaultOf(key);
    if (!fallback) return std::nullopt;
    const auto whole = [&]() -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    switch (fallback->GetKind()) {
        case SavedValue::Kind::Bool:
            if (text == "true" || text == "1") return SavedValue(true);
            if (text == "false" || text == "0") return SavedValue(false);
            return std::nullopt;
        case SavedValue::Kind::Int:
            if (const auto value = whole()) return SavedValue(*value);
            return std::nullopt;
        case SavedValue::Kind::Float: {
            float value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return SavedValue(value);
        }
        case SavedValue::Kind::Text: return SavedValue(text);
        default: return std::nullopt;
    }
}

/// Everything that counts as progress: pieces taken, pads paid, slots built, coins, sales and the game's state.
struct Progress {
    int taken = 0;
    int owed = 0;
    int built = 0;
    int coins = 0;
    int houseValue = 0;
    int level = 0;
    GameState state = GameState::Starting;
    bool walking = false;

    bool operator==(const Progress&) const = default;
};

/// What coins have bought so far, as the saved values count it: the plot's carriers and the machines' workers are
/// counted anew on every plot.
struct Owned {
    int speed = 0;
    int capacity = 0;
    int workers = 0;
    int carriers = 0;

    static Owned Now() {
        Owned owned{
            .speed = I(Data::PlayerSpeedLvl), .capacity = I(Data::PlayerCap), .carriers = I(Data::CarrierNumber)};
        std::set<const SerializableMachineData*> records;
        for (const MachineType type : kMembers<MachineType>) records.insert(A::SDM()->GetMachineData(type));
        for (const SerializableMachineData* record : records) owned.workers += record->workers;
        return owned;
    }
};

class Playtest {
public:
    explicit Playtest(const Options& options);
    int Run();

private:
    /// Steps one frame, drawn when a picture is wanted, and notes what changed.
    void Frame();
    void Track();
    /// The videos that ended in the frame: counted, checked, and a picture of the first card and reward of a kind.
    void TrackVideos();
    void Moment(const std::string& text, const std::string& shot = {});
    void WriteReport() const;
    void Act(const Intent& intent);
    /// The hat shop drawer: tapped open once play begins, pictured once it has risen. True while this takes the
    /// frame, so that the plan waits.
    bool LookAtSkins();
    /// Whether the wild input has this frame, in a burst; it hands the game back to a fresh plan between bursts and
    /// for good once its seconds are over.
    bool Wild();
    void HandBack();
    /// What covers the play now, such as "pause" or "sale"; empty for the plot alone.
    static std::string Screen();
    /// Lifts the finger and forgets the walk.
    void Stop();
    Vector3 PlayerPosition() const { return A::Player()->Owner()->Position(); }
    std::string Where() const;

    const Options& options_;
    const float frameTime_;
    tests::TestHost host_;
    Finger finger_;
    Plan plan_;
    Route route_;
    engine::DrawList picture_;
    std::unique_ptr<host::GlContext> context_;
    std::unique_ptr<host::Renderer> renderer_;
    std::string pendingShot_;
    int shotCount_ = 0;
    /// The picture that `until` names was written.
    bool reached_ = false;
    enum class Skins { Closed, Tapped, Done } skins_ = Skins::Closed;

    Report report_;
    engine::LogListener warnings_;
    /// Made once the SDKs run.
    std::unique_ptr<Rewards> rewards_;
    /// While there is wild input to come.
    std::unique_ptr<Monkey> monkey_;
    std::mt19937_64 bursts_;
    bool wilding_ = false;
    /// The next frame is pictured, whatever the plan needs.
    bool redraw_ = false;
    /// What `Screen` said at the last frame.
    std::string screen_;
    /// Game seconds left of the burst or the stretch of play under way, and how many plans have played so far.
    float stretch_ = 0;
    std::uint64_t plans_ = 0;
    /// The kinds of card and the rewards already pictured.
    std::set<std::string> pictured_;
    Progress progress_;
    float gameSeconds_ = 0;
    float lastProgress_ = 0;
    float levelSeconds_ = 0;
    int completed_ = 0;
    std::vector<int> sales_;
    /// The saved sum of sales at the last frame; -1 before the first.
    int houseValue_ = -1;
    int playedLevel_ = 0;
    bool playedBonus_ = false;
    int playedHouses_ = 0;
    bool menuSeen_ = false;
    /// The city map was open at the last frame, and how often it opened.
    bool mapSeen_ = false;
    int mapVisits_ = 0;
    bool citizenCoin_ = false;
    /// The shops built at the last frame; empty before the first.
    std::optional<std::set<int>> shops_;
    bool firstTaken_ = false;
    int lastCarried_ = 0;
    std::optional<Owned> owned_;
    std::set<int> startedHouses_;
    std::set<int> halfHouses_;
    /// Game seconds since the old building of this plot went off; below 0 until it does.
    float sinceBlast_ = -1;
    std::set<int> blownUp_;
    /// The buyer whose offer was last announced.
    Ref<BotBuy> offerFrom_;
    int offerBuyer_ = -1;
    std::string failure_;

    Vector3 blockedFrom_;
    float blockedClock_ = 0;
    float sideStep_ = 0;
    float side_ = 1;
};

Playtest::Playtest(const Options& options)
    : options_(options),
      frameTime_(1.0f / static_cast<float>(options.fps)),
      host_({.dataFolder = options.dataFolder, .screen = {kWidth, kHeight}, .seed = options.seed}),
      finger_(host_),
      plan_(options.seed, options.ads),
      warnings_([this](const engine::LogMessage& message) {
          if (message.type == engine::LogType::Warning) ++report_.warnings[message.text];
      }),
      bursts_(options.seed) {
    host_.input.elapsed = frameTime_;
    picture_.view.screen = {kWidth, kHeight};
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        context_ = std::make_unique<host::GlContext>(kWidth, kHeight);
        renderer_ = std::make_unique<host::Renderer>();
    }
}

std::string Playtest::Where() const {
    if (!A::Player()) return "before the player appeared";
    const Vector3 at = PlayerPosition();
    return "the player at (" + std::to_string(static_cast<int>(std::lround(at.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(at.z))) + ")";
}

void Playtest::Moment(const std::string& text, const std::string& shot) {
    std::cout << "level " << GameController::Level << ": " << text << " after "
              << std::lround(levelSeconds_ * 10) / 10.0 << " game seconds" << std::endl;
    if (!shot.empty() && renderer_) pendingShot_ = shot;
    WriteReport();
}

void Playtest::WriteReport() const {
    if (!options_.report.empty()) report_.Write(options_.report);
}

void Playtest::Frame() {
    const std::string shot = std::exchange(pendingShot_, {});
    // Wild taps on world canvases land where the last picture shows their buttons.
    if (!shot.empty() || plan_.NeedsPicture() || wilding_ || std::exchange(redraw_, false)) {
        host_.Draw(picture_);
    } else {
        host_.Step();
    }
    if (!shot.empty()) {
        renderer_->Draw(picture_, {0, 0, kWidth, kHeight});
        context_->Finish();
        char number[16];
        std::snprintf(number, sizeof number, "%02d-", ++shotCount_);
        Shrunk(renderer_->Read({0, 0, kWidth, kHeight}), options_.shrink)
            .WritePng(options_.shots + "/" + number + shot + ".png");
        if (!options_.until.empty() && shot.starts_with(options_.until)) reached_ = true;
    }
    ++report_.frames;
    gameSeconds_ += engine::Time::UnscaledDelta();
    if (wilding_) report_.wild.seconds += engine::Time::UnscaledDelta();
    for (std::string& error : host_.TakeErrors()) report_.errors.push_back(std::move(error));
    TrackVideos();
    Track();
}

void Playtest::TrackVideos() {
    if (!rewards_) return;
    const auto* adverts = dynamic_cast<const sdk::OfflineAdverts*>(&sdk::Adverts::Current());
    if (const Ref<sdk::Overlay> card = adverts ? adverts->Card() : Ref<sdk::Overlay>())
        if (pictured_.insert("card-" + card->Owner()->name).second)
            Moment(card->Owner()->name + " card shown", "card-" + card->Owner()->name);
    const std::map<std::string, int> watched = rewards_->Watched(), skipped = rewards_->Skipped();
    for (std::string& fault : rewards_->Check()) report_.errors.push_back(std::move(fault));
    for (const auto& [placement, count] : rewards_->Watched()) {
        if (count == (watched.contains(placement) ? watched.at(placement) : 0)) continue;
        const bool first = pictured_.insert("reward-" + placement).second;
        Moment("video " + placement + " watched", first ? "reward-" + placement : "");
    }
    for (const auto& [placement, count] : rewards_->Skipped())
        if (count != (skipped.contains(placement) ? skipped.at(placement) : 0))
            Moment("video " + placement + " closed without a reward");
    report_.videos = {.watched = rewards_->Watched(), .skipped = rewards_->Skipped()};
}

void Playtest::Track() {
    if (!IsReady()) return;
    const Ref<LevelSpawner> spawner = A::LS();
    const Ref<Player> player = A::Player();

    Progress now{.coins = I(Data::Coin),
                 .houseValue = I(Data::HouseValue),
                 .level = I(Data::Level),
                 .state = GameController::State,
                 .walking = spawner->isNext};
    const int carried = player->inventory->Owner()->ChildCount();
    now.taken = progress_.taken + std::max(0, carried - lastCarried_);
    lastCarried_ = carried;
    for (const Ref<MachineSlot>& pad : engine::FindAll<MachineSlot>()) now.owed += pad->Price;
    // Houses are watched while the player is on their plot: the finished ones of the last plot do not count.
    const bool onPlot = now.state == GameState::Playing && !now.walking;
    for (const Ref<House>& house : spawner->houses) {
        int built = 0, slots = 0;
        for (const Ref<engine::Object>& child : house->GetHouseModel()->Children()) {
            if (const Ref<MaterialStatus> group = child->Get<MaterialStatus>()) {
                built += group->size;
                slots += group->maxsize;
            }
        }
        now.built += built;
        if (!onPlot) continue;
        if (built > 0 && startedHouses_.insert(house->idx).second)
            Moment("house " + std::to_string(house->idx + 1) + " started");
        if (slots > 0 && 2 * built >= slots && halfHouses_.insert(house->idx).second)
            Moment("house " + std::to_string(house->idx + 1) + " half built",
                   "house-rising-" + std::to_string(GameController::Level) + "-" + std::to_string(house->idx + 1));
    }
    if (!(now == progress_)) lastProgress_ = gameSeconds_;

    const Owned owned = Owned::Now();
    if (owned_) {
        const auto bought = [&](int was, int is, int& count, const char* what, const char* shot) {
            if (is <= was) return;
            count += is - was;
            Moment(what, std::string(shot) + "-" + std::to_string(GameController::Level) + "-" + std::to_string(count));
        };
        Purchases& purchases = report_.purchases;
        bought(owned_->speed, owned.speed, purchases.speed, "speed upgrade bought", "speed");
        bought(owned_->capacity, owned.capacity, purchases.capacity, "capacity upgrade bought", "capacity");
        bought(owned_->workers, owned.workers, purchases.workers, "machine worker hired", "worker");
        bought(owned_->carriers, owned.carriers, purchases.carriers, "carrier hired", "carrier");
    }
    owned_ = owned;

    // The old building: the moment its last rack goes off, and a picture of it falling a little later.
    const std::vector<Ref<BombSlot>> racks = engine::FindAll<BombSlot>();
    if (!racks.empty() && std::ranges::all_of(racks, [](const Ref<BombSlot>& rack) { return rack->once; }) &&
        blownUp_.insert(GameController::Level).second) {
        sinceBlast_ = 0;
        Moment("old building blown up");
    }
    if (sinceBlast_ >= 0 && (sinceBlast_ += frameTime_) >= kFallingShot) {
        sinceBlast_ = -1;
        Moment("old building falling", "demolition-" + std::to_string(GameController::Level));
    }

    if (now.walking && !progress_.walking) Moment("walking to the next plot");

    const bool onMap = engine::Scenes::IsOpen(NewMeta::kScene);
    if (onMap && !mapSeen_) Moment("city map opened", "city-map-" + std::to_string(++mapVisits_));
    mapSeen_ = onMap;
    if (onMap && now.coins > progress_.coins && !citizenCoin_) {
        citizenCoin_ = true;
        Moment("a citizen earned a coin", "citizen-coin");
    }
    std::set<int> shops;
    for (int shop = 1; shop <= content::CityMapScene::kShops; ++shop)
        if (A::GC()->GetMetaData(2 * shop - 2) == 1) shops.insert(shop);
    if (shops_)
        for (const int shop : shops)
            if (!shops_->contains(shop))
                Moment("shop " + std::to_string(shop) + " built", "shop-" + std::to_string(shop));
    shops_ = shops;

    if (now.state == GameState::Starting && !menuSeen_) {
        menuSeen_ = true;
        Moment("menu", "menu");
    }
    if (now.taken > 0 && !firstTaken_) {
        firstTaken_ = true;
        Moment("first piece taken", "first-piece");
    }
    if (plan_.NeedsPicture() && Finger::FindShown("Accept", picture_.view)) {
        for (const Ref<BotBuy>& buy : engine::FindAll<BotBuy>()) {
            if (!buy->selling || buy->accepted || (buy == offerFrom_ && buy->currentBotIndex == offerBuyer_)) continue;
            offerFrom_ = buy;
            offerBuyer_ = buy->currentBotIndex;
            Moment("offer of " + std::to_string(buy->currentvalue) + " shown",
                   "offer-" + std::to_string(GameController::Level) + "-" + std::to_string(sales_.size() + 1) + "-" +
                       std::to_string(offerBuyer_ + 1));
        }
    }
    if (now.houseValue > houseValue_ && houseValue_ >= 0) {
        sales_.push_back(now.houseValue - houseValue_);
        Moment("house sold for " + std::to_string(sales_.back()),
               "sale-" + std::to_string(GameController::Level) + "-" + std::to_string(sales_.size()));
    }
    houseValue_ = now.houseValue;

    // Game time: it stands still beneath a video or an interstitial and on the pause screen.
    if (onPlot) levelSeconds_ += engine::Time::Delta();
    // A plot whose houses were all paid before a restart completes as soon as play begins, before a frame on it.
    if (now.state != GameState::LevelCompleted && !now.walking) {
        playedLevel_ = GameController::Level;
        playedBonus_ = GameController::IsBonusLevel;
        playedHouses_ = static_cast<int>(spawner->houses.size());
    }
    if (now.state == GameState::LevelCompleted && progress_.state != GameState::LevelCompleted) {
        report_.levels.push_back({.level = playedLevel_,
                                  .bonus = playedBonus_,
                                  .houses = playedHouses_,
                                  .sales = std::exchange(sales_, {}),
                                  .gameSeconds = levelSeconds_});
        ++completed_;
        report_.coins = now.coins;
        // Written before the line, so that whoever reads the line finds the level in the report.
        WriteReport();
        std::cout << "level " << playedLevel_ << ": completed in " << std::lround(levelSeconds_ * 10) / 10.0
                  << " game seconds" << std::endl;
        if (renderer_) pendingShot_ = "level-" + std::to_string(playedLevel_) + "-completed";
        levelSeconds_ = 0;
        startedHouses_.clear();
        halfHouses_.clear();
    }
    // Whatever the input, a purchase never leaves the coins below zero, and a level once reached stays reached.
    if (now.coins < 0 && progress_.coins >= 0)
        report_.errors.push_back("the coins fell to " + std::to_string(now.coins));
    if (now.level < progress_.level)
        report_.errors.push_back("the saved level fell from " + std::to_string(progress_.level) + " to " +
                                 std::to_string(now.level));
    report_.coins = now.coins;
    progress_ = now;
}

void Playtest::Stop() {
    finger_.Lift();
    route_.Reset();
    blockedClock_ = 0;
    sideStep_ = 0;
}

void Playtest::Act(const Intent& intent) {
    switch (intent.kind) {
        case Intent::Kind::Wait: Stop(); return;
        case Intent::Kind::Tap:
            Stop();
            finger_.Press(intent.point);
            Frame();
            finger_.Release();
            return;
        case Intent::Kind::Walk: break;
    }
    const Ref<engine::Object> body = A::Player()->Owner();
    const Vector3 at = body->Position();
    const Vector3 goal{intent.goal.x, at.y, intent.goal.z};
    if (engine::Distance(at, goal) <= intent.reach) {
        Stop();
        return;
    }
    if (!finger_.IsDown()) blockedFrom_ = at;
    Vector3 heading = route_.Waypoint(at, goal, intent.destination, body, frameTime_) - at;
    // A drag that does not move the player means a corner the route did not see, or a press that something else
    // took (a card over the game): the finger lifts and presses again, and a side step frees the corner.
    blockedClock_ += frameTime_;
    if (blockedClock_ >= 1) {
        if (finger_.IsDown() && engine::Distance(at, blockedFrom_) < kBlocked) {
            sideStep_ = kSideStep;
            side_ = -side_;
            finger_.Lift();
        }
        blockedFrom_ = at;
        blockedClock_ = 0;
    }
    if (sideStep_ > 0) {
        sideStep_ -= frameTime_;
        heading = Vector3{-heading.z, 0, heading.x} * side_;
    }
    const Ref<PlayerHoleIoController> steering = body->Get<PlayerHoleIoController>();
    finger_.Steer(heading, steering ? steering->TempAngle : 0);
}

bool Playtest::LookAtSkins() {
    if (!options_.skinShop || skins_ == Skins::Done) return false;
    if (!IsReady() || GameController::State != GameState::Playing || A::LS()->isNext) return false;
    const std::vector<Ref<HUDBottomUI>> controllers = engine::FindAll<HUDBottomUI>();
    const Ref<BottomUI> drawer = controllers.empty() ? Ref<BottomUI>() : controllers.front()->hatShopUI;
    if (!drawer) return false;
    if (skins_ == Skins::Closed) {
        for (const Ref<engine::Button>& button : {drawer->openBtnSmall, drawer->openBtn}) {
            if (const std::optional<engine::Vector2> point =
                    button ? Finger::TapPoint(*button, picture_.view) : std::nullopt) {
                Stop();
                finger_.Press(*point);
                Frame();
                finger_.Release();
                skins_ = Skins::Tapped;
                return true;
            }
        }
        // Play has begun but the tab is not shown yet: the player waits for it.
        return true;
    }
    if (drawer->isOpen && drawer->animVal >= kDrawerRisen) {
        skins_ = Skins::Done;
        Moment("hat shop opened", "skin-shop");
    }
    return true;
}

void Playtest::HandBack() {
    monkey_->Stop();
    wilding_ = false;
    // The wild input may have left the last picture's view at another window size: the tester's taps are aimed by the
    // window the game has now, and the next frame is pictured afresh for the world canvases.
    picture_.view.screen = host_.input.screen;
    redraw_ = true;
    report_.wild.gestures = monkey_->Gestures();
    report_.wild.buttons = monkey_->Buttons();
    // A new player picks the game up, with no memory of what the last one was about.
    Stop();
    plan_ = Plan(options_.seed + ++plans_, options_.ads);
    if (renderer_) pendingShot_ = "wild-" + std::to_string(plans_);
}

std::string Playtest::Screen() {
    const auto* adverts = dynamic_cast<const sdk::OfflineAdverts*>(&sdk::Adverts::Current());
    if (adverts && adverts->Card()) return "advert";
    if (engine::Scenes::IsOpen(NewMeta::kScene)) return "city map";
    if (!IsReady()) return {};
    if (A::LS()->isSaleRunning) return "sale";
    switch (GameController::State) {
        case GameState::Starting: return "menu";
        case GameState::Pause: return "pause";
        case GameState::LevelCompleted: return "level completed";
        default: return {};
    }
}

bool Playtest::Wild() {
    if (!monkey_) return false;
    if (report_.wild.seconds >= options_.wild) {
        HandBack();
        monkey_.reset();
        std::cout << "wild input over after " << std::lround(report_.wild.seconds) << " game seconds" << std::endl;
        // From here the levels count, and stalls, as in any run.
        completed_ = 0;
        lastProgress_ = gameSeconds_;
        return false;
    }
    // A new screen during the tester's play brings a burst sooner, half the time, so that the wild input also meets
    // the screens that the tester leaves at once.
    const std::string screen = Screen();
    if (!wilding_ && screen != screen_ && !screen.empty() && std::bernoulli_distribution(0.5)(bursts_)) stretch_ = 0;
    screen_ = screen;
    if ((stretch_ -= frameTime_) <= 0) {
        if (wilding_) {
            HandBack();
            stretch_ = std::uniform_real_distribution<float>(kLeastStretch, kMostStretch)(bursts_);
        } else {
            Stop();
            wilding_ = true;
            stretch_ = std::uniform_real_distribution<float>(kLeastBurst, kMostBurst)(bursts_);
        }
    }
    if (!wilding_) return false;
    monkey_->Next(frameTime_, picture_.view);
    return true;
}

int Playtest::Run() {
    for (const auto& [name, text] : options_.saved) Set(*DataKey(name), *SavedValueOf(*DataKey(name), text));
    sdk::OfflineSettings& adverts = app::StartContent(options_.ads, options_.remoteValues);
    rewards_ = std::make_unique<Rewards>();
    if (options_.wild > 0) monkey_ = std::make_unique<Monkey>(options_.seed, host_, finger_, adverts);

    std::string trying = "starting";
    while ((monkey_ || completed_ < options_.levels) && !reached_) {
        if (!report_.errors.empty()) {
            failure_ = "an error on level " + std::to_string(GameController::Level) + " while " + trying + ", " +
                       Where() + ": " + report_.errors.front();
            break;
        }
        if (Wild()) {
            trying = "giving wild input";
            Frame();
            continue;
        }
        if (!monkey_ && gameSeconds_ - lastProgress_ > kStall) {
            failure_ = "stuck on level " + std::to_string(GameController::Level) + " " + trying + ", " + Where();
            break;
        }
        if (LookAtSkins()) {
            trying = "looking at the hat shop";
            Frame();
            continue;
        }
        const Intent intent = plan_.Next(frameTime_, picture_.view);
        trying = intent.what;
        Act(intent);
        Frame();
    }
    if (monkey_) {
        report_.wild.gestures = monkey_->Gestures();
        report_.wild.buttons = monkey_->Buttons();
    }
    // The picture of the last moment is taken on the frame after it.
    if (!pendingShot_.empty() && failure_.empty() && !reached_) Frame();
    WriteReport();
    if (!failure_.empty()) {
        // The last picture shows what the player faced.
        if (renderer_) {
            pendingShot_ = "stuck";
            Frame();
        }
        std::cout << failure_ << std::endl;
        return 1;
    }
    if (reached_) {
        std::cout << "pictured " << options_.until << " after " << report_.frames << " frames" << std::endl;
        return 0;
    }
    std::cout << "completed " << completed_ << " levels in " << report_.frames << " frames" << std::endl;
    return 0;
}

}  // namespace

bool ParseSavedValue(const std::string& text, std::pair<std::string, std::string>& parsed, std::string& error) {
    const std::size_t separator = text.find('=');
    if (separator == std::string::npos) {
        error = "expected KEY=VALUE";
        return false;
    }
    parsed = {text.substr(0, separator), text.substr(separator + 1)};
    const std::optional<Data> key = DataKey(parsed.first);
    if (!key || !DefaultOf(*key)) {
        error = "no saved value is called " + parsed.first;
        return false;
    }
    if (!SavedValueOf(*key, parsed.second)) {
        error = parsed.second + " is not a value of " + parsed.first;
        return false;
    }
    return true;
}

int Run(const Options& options) {
    try {
        // Taken before the runtime opens the saved values, as the game does.
        const std::optional<host::DataFolderLock> lock = host::DataFolderLock::TryTake(options.dataFolder);
        if (!lock) {
            std::cout << "another copy is already running on " << options.dataFolder << std::endl;
            return 1;
        }
        return Playtest(options).Run();
    } catch (const std::exception& error) {
        std::cout << "the play tester failed: " << error.what() << std::endl;
        return 1;
    }
}

}  // namespace playtest
