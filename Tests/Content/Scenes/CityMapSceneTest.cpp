#include "Content/Scenes/CityMapScene.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Content/Scenes/Scenes.h"
#include "Content/UI/Theme.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/CameraController.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/MetaHouseManager.h"
#include "Main/production/MetaMapBotManager.h"
#include "Main/production/NewMeta.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "PlaySceneTest.h"
#include "RestartableGameTest.h"
#include "Sdk/OfflineSdk.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// Completes the level in its first frame step, as the last sale does in play.
class CompletesTheLevel : public Component {
public:
    void OnFrame() override {
        if (std::exchange(due, false)) A::LevelCompleted();
    }
    bool due = true;
};

/// The game on a data folder of its own under a city-map variant, which can be killed and started again. Any logged
/// error fails the test.
class CityMapSceneTest : public RestartableGameTest {
protected:
    explicit CityMapSceneTest(int variant = 2, sdk::AdsMode ads = sdk::AdsMode::Off)
        : RestartableGameTest({.ads = ads, .remoteValues = {{"NewMeta", variant}}}) {}

    /// Ends the game as a kill would, after the frame that wrote the last values, and starts it again.
    void Restart() {
        host.Step();
        RestartableGameTest::Restart();
    }

    static Ref<NewMeta> Meta() { return A::LS()->meta; }
    static Ref<Object> Control(int index) { return Meta()->Owner()->ChildAt(index); }

    /// The middle of a rectangle of a screen canvas, in pixels.
    static Vector2 Center(Ref<Object> object) {
        const auto corners = object->Get<RectTransform>()->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2;
        return {middle.x + 540, middle.y + 960};
    }
    /// Taps a rectangle of a world canvas where the running camera shows it, after a picture to aim with.
    void TapInWorld(Ref<Object> object) {
        DrawList picture;
        host.Draw(picture);
        const auto corners = object->Get<RectTransform>()->WorldCorners();
        const Vector3 screen = Camera::Main()->WorldToScreenPoint((corners[0] + corners[2]) / 2);
        host.Tap({screen.x, screen.y});
    }

    /// Opens the city map with the HUD's map button and waits for it to load.
    void OpenMap() {
        host.Tap(Center(Control(NewMeta::kOpenControl)));
        ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(NewMeta::kScene) && FindFirst<MetaMapBotManager>(); }));
        host.Step(2);
        ASSERT_FALSE(A::CC()->isMetaLoading);
    }
    /// Shop `k`, 1 to 3, of the open map.
    static Ref<MetaHouseManager> Shop(int k) {
        for (const Ref<MetaHouseManager>& shop : FindAll<MetaHouseManager>(Search::All))
            if (shop->Number() == k && Scenes::IsOpen(NewMeta::kScene)) return shop;
        return {};
    }
    static Ref<Object> Path(Ref<Object> from, std::span<const int> path) { return ::detail::Walk(from, path); }
    static bool Shown(Ref<MetaHouseManager> shop, std::span<const int> path) {
        return Path(shop->Owner(), path)->IsActiveSelf();
    }
    void SpendOn(int k, int taps) {
        for (int tap = 0; tap < taps; ++tap)
            TapInWorld(Path(Shop(k)->Owner(), MetaHouseManager::kHammerPanel)->ChildAt(0));
    }
    static void Buy(int k) { A::GC()->SaveMetaData(2 * k - 2, 1); }

    /// Completes the level being played and ends the game as a kill would, at the end of the frame that saved the
    /// new level: the hammer point that the level earns, and in the second variant its hammer, are saved with it.
    void KilledAsTheLevelIsSaved(int hammersEarned) {
        const int level = I(Data::Level), hammers = I(Data::Hammer), points = I(Data::HammerPoint);
        NewObject("Last sale")->Add<CompletesTheLevel>();
        host.Step();
        RestartableGameTest::Restart();
        EXPECT_EQ(I(Data::Level), level + 1);
        EXPECT_EQ(I(Data::HammerPoint), points + 1);
        EXPECT_EQ(I(Data::Hammer), hammers + hammersEarned);
    }
};

TEST_F(CityMapSceneTest, HammersFillAShopAndItsBuildButtonShowsOnceTheBarIsFull) {
    Play();
    Set(Data::Hammer, 4);
    host.Step();
    const Ref<Object> hint = A::CC()->tutorialHint;
    ASSERT_TRUE(hint->IsActive()) << "the first level's moving hint is up";
    OpenMap();
    ASSERT_EQ(GameController::State, GameState::Pause);
    EXPECT_FALSE(hint->IsActive()) << "moving means nothing on the map";
    EXPECT_FALSE(Control(NewMeta::kOpenControl)->IsActive());
    EXPECT_TRUE(Control(NewMeta::kBackControl)->IsActive());
    EXPECT_FALSE(A::CM()->Owner()->GetInChildren<Camera>(Search::All)->IsEnabled()) << "the map's camera shows";

    const Ref<MetaHouseManager> shop = Shop(1);
    ASSERT_EQ(shop->hammerCost, 3);
    SpendOn(1, 2);
    shop->onClick(1);
    EXPECT_EQ(I(Data::Hammer), 1);
    EXPECT_EQ(A::GC()->GetMetaData(1), 3);
    EXPECT_EQ(A::CC()->Hammer->text, "1");
    EXPECT_EQ(Path(shop->Owner(), MetaHouseManager::kProgressText)->Get<Text>()->text, "3/3");
    EXPECT_FALSE(Shown(shop, MetaHouseManager::kBuildButton)) << "the bar is still filling";
    host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(shop->progressUI->fillAmount, 1);
    EXPECT_TRUE(Shown(shop, MetaHouseManager::kBuildButton));
    EXPECT_TRUE(Shown(shop, MetaHouseManager::kReadyMarker));
    EXPECT_FALSE(Shown(shop, MetaHouseManager::kHammerPanel));

    // A full shop takes no more, and without hammers no shop takes any.
    shop->onClick(1);
    EXPECT_EQ(I(Data::Hammer), 1);
    Set(Data::Hammer, 0);
    Shop(2)->onClick(2);
    EXPECT_EQ(Shop(2)->hammerProgress, 0);
    EXPECT_EQ(A::GC()->GetMetaData(3), 0);

    // Back on the plot, as it was: same scene, its camera, play going on, the level unchanged.
    const Ref<LevelSpawner> spawner = A::LS();
    host.Tap(Center(Control(NewMeta::kBackControl)));
    host.Step(2);
    EXPECT_FALSE(Scenes::IsOpen(NewMeta::kScene));
    EXPECT_EQ(A::LS(), spawner);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(I(Data::MetaHouseLevel), 0);
    EXPECT_TRUE(A::CM()->Owner()->GetInChildren<Camera>(Search::All)->IsEnabled());
    EXPECT_TRUE(Control(NewMeta::kOpenControl)->IsActive());
    EXPECT_TRUE(hint->IsActive());
}

TEST_F(CityMapSceneTest, AShopLevelAndThePlotLeftForItKeepTheirOwnValuesThroughKills) {
    Play();
    Set(Data::NumberOfMachines, 2);
    Set(Data::CarrierNumber, 1);
    Set(Data::PaidHouses, 2);
    Restart();
    Play();
    constexpr Data kShared[] = {Data::NumberOfMachines, Data::CarrierNumber, Data::CurrentlySellingHouseIdx,
                                Data::MachineDatas,     Data::PaidHouses,    Data::Sell};
    host.Step();
    std::vector<SavedValue> plot;
    for (const Data key : kShared) plot.push_back(Read(key));
    ASSERT_EQ(plot[0], SavedValue(2));

    Set(Data::Hammer, 5);
    OpenMap();
    SpendOn(1, 3);
    host.StepSeconds(0.5f);
    TapInWorld(Path(Shop(1)->Owner(), MetaHouseManager::kBuildButton)->ChildAt(0));
    ASSERT_TRUE(host.StepUntil(
        [] {
            return A::LS() && A::LS()->currentLevelData.houseDatas.size() == 1 &&
                   A::LS()->currentLevelData.houseDatas[0].type == HouseType::Meta1;
        },
        900));
    EXPECT_EQ(I(Data::MetaHouseLevel), 1);
    EXPECT_EQ(I(Data::NumberOfMachines), 0) << "the shop level starts on fresh values";
    EXPECT_EQ(I(Data::PaidHouses), 0);

    // Killed during the shop level: it is played again; the hammers spent stay spent.
    Restart();
    Play();
    EXPECT_EQ(I(Data::MetaHouseLevel), 1);
    EXPECT_EQ(I(Data::Hammer), 2);
    EXPECT_EQ(A::GC()->GetMetaData(1), 3);
    EXPECT_FALSE(Control(NewMeta::kOpenControl)->IsActive()) << "no other shop is started over this one";

    // The shop is finished in an earlier run; on the next start it is bought and the map opens with it popping in.
    for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type)
        if (SerializableMachineData* record = A::SDM()->GetMachineData(static_cast<MachineType>(type)))
            record->buildingProgresses.assign(record->buildingProgresses.size() + 1, 1000);
    A::SDM()->SaveData();
    Restart();
    Boot();
    ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(NewMeta::kScene) && Shop(1); }, 300));
    host.Step(2);
    EXPECT_EQ(A::GC()->GetMetaData(0), 1);
    EXPECT_EQ(I(Data::MetaHouseLevel), 0);
    EXPECT_TRUE(Control(NewMeta::kContinueControl)->IsActive());
    EXPECT_FALSE(Control(NewMeta::kBackControl)->IsActive());
    const Ref<Object> built = Path(Shop(1)->Owner(), MetaHouseManager::kBuilt);
    EXPECT_TRUE(built->IsActive());
    EXPECT_LT(built->LocalScale().x, 0.5f) << "it pops in";
    host.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(built->LocalScale().x, 1);

    // Killed on the map: the plot comes back as it was left, and the shop stays built without popping in again.
    Restart();
    Play();
    for (std::size_t i = 0; i < std::size(kShared); ++i) EXPECT_EQ(Read(kShared[i]), plot[i]) << NameOf(kShared[i]);
    EXPECT_EQ(Str(Data::MetaPlotKept), "");
    EXPECT_EQ(static_cast<int>(A::LS()->houses.size()), static_cast<int>(A::LS()->GetLevelData().houseDatas.size()));
    EXPECT_NE(A::LS()->currentLevelData.houseDatas.at(0).type, HouseType::Meta1);
    OpenMap();
    EXPECT_TRUE(Control(NewMeta::kBackControl)->IsActive());
    EXPECT_FLOAT_EQ(Path(Shop(1)->Owner(), MetaHouseManager::kBuilt)->LocalScale().x, 1);
    EXPECT_FALSE(Shown(Shop(1), MetaHouseManager::kHammerPanel));
    EXPECT_EQ(I(Data::Hammer), 2);
}

TEST_F(CityMapSceneTest, AShopLevelStartedAfterARestartLaysItsPlotOutOnce) {
    Set(Data::MaxEverything, true);
    Play();
    NewMeta::ChooseShopLevel(1);
    Restart();
    Play();
    // The shop level is settled as the scene is made, before its game controller is found: asking for one there
    // made a second, and every machine stood twice on its pad.
    EXPECT_EQ(FindAll<GameController>().size(), 1u);
    const std::vector<Ref<Object>>& machines = A::LS()->Machines;
    ASSERT_FALSE(machines.empty());
    for (std::size_t i = 0; i < machines.size(); ++i)
        for (std::size_t j = i + 1; j < machines.size(); ++j)
            EXPECT_GT(Distance(machines[i]->Position(), machines[j]->Position()), 0.01f)
                << machines[i]->name << " and " << machines[j]->name;
}

TEST_F(CityMapSceneTest, ContinueAfterABuiltShopLeadsToAFreshPlot) {
    Play();
    Buy(1);
    GameController::isMetaBuildingCompleted = true;
    Set(Data::MetaHouseLevel, 1);
    OpenMap();
    ASSERT_TRUE(Control(NewMeta::kContinueControl)->IsActive());
    const Ref<GameController> before = A::GC();
    host.Tap(Center(Control(NewMeta::kContinueControl)));
    ASSERT_TRUE(host.StepUntil([&] { return GameController::Instance() && A::GC() != before; }));
    host.Step(3);
    EXPECT_EQ(I(Data::MetaHouseLevel), 0);
    EXPECT_FALSE(Scenes::IsOpen(NewMeta::kScene));
}

TEST_F(CityMapSceneTest, TheMapOpenedBeforeAPauseShowsStillLoadsLeadsBackAndPausesAfter) {
    Play();
    // The pause screen comes a frame after its button; the map button sends its click in between.
    A::CC()->Pause(0);
    Control(NewMeta::kOpenControl)->GetInChildren<Button>()->onClick.Send();
    ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(NewMeta::kScene) && FindFirst<MetaMapBotManager>(); }));
    host.StepSeconds(3);
    EXPECT_FALSE(A::CC()->loadingScreen->IsActive());
    host.Tap(Center(Control(NewMeta::kBackControl)));
    host.Step(2);
    EXPECT_FALSE(Scenes::IsOpen(NewMeta::kScene));
    EXPECT_EQ(GameController::State, GameState::Playing);
    // Back on the plot, the pause works again.
    A::CC()->Pause(0);
    host.Step(2);
    EXPECT_EQ(GameController::State, GameState::Pause);
}

TEST_F(CityMapSceneTest, AStartSettlesAShopLevelThatIsOverOrNamesNoShop) {
    struct Case {
        int saved;
        bool bought;
        std::string kept;
        int machines;
        /// The kept plot cannot be read, and the plot starts afresh with a warning.
        bool warned;
    };
    const Case cases[] = {
        {7, false, "3,1,0,0,50,1,0\n", 3, false},
        {1, true, "1,0,0,0,50,1,0\n", 1, false},
        {-2, false, "not a kept plot", 0, true},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Set(Data::MetaHouseLevel, c.saved);
        A::GC()->SaveMetaData(0, c.bought ? 1 : 0);
        Set(Data::MetaPlotKept, c.kept);
        int warnings = 0;
        const LogListener listener([&](const LogMessage& message) {
            if (message.type == LogType::Warning && message.text.find("(MetaPlotKept)") != std::string::npos)
                ++warnings;
        });
        Restart();
        Play();
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        EXPECT_EQ(I(Data::MetaHouseLevel), 0);
        EXPECT_EQ(I(Data::NumberOfMachines), c.machines);
        EXPECT_EQ(Str(Data::MetaPlotKept), "");
        EXPECT_NE(A::LS()->currentLevelData.houseDatas.at(0).type, HouseType::Meta1);
    }
}

TEST_F(CityMapSceneTest, CitizensComeForEachBoughtShopUpToItsShareAndEarnCoins) {
    struct Case {
        int shops;
        int citizens;
    };
    for (const Case c : {Case{1, 6}, Case{2, 11}}) {
        SCOPED_TRACE(c.shops);
        Restart();
        Play();
        for (int k = 1; k <= c.shops; ++k) Buy(k);
        const int coins = I(Data::Coin);
        OpenMap();
        host.StepSeconds(45);
        const Ref<MetaMapBotManager> citizens = FindFirst<MetaMapBotManager>();
        EXPECT_EQ(citizens->botCount, c.citizens);
        EXPECT_EQ(citizens->Owner()->ChildAt(0)->ChildCount(), c.citizens);
        EXPECT_GT(I(Data::Coin), coins) << "citizens visited the shops";
        for (const Ref<Object>& citizen : citizens->Owner()->ChildAt(0)->Children()) {
            const Ref<Object> looks = citizen->ChildAt(0);
            const auto shown = std::ranges::count_if(looks->Children(), [](auto& look) { return look->IsActive(); });
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(looks->ChildAt(looks->ChildCount() - 1)->IsActive());
        }
        host.Tap(Center(Control(NewMeta::kBackControl)));
        host.Step(2);
    }
}

/// Where a part of the map stands on the picture, in pixels from the bottom left.
Rect Projected(std::span<const Vector3> points) {
    float left = std::numeric_limits<float>::infinity(), bottom = left, right = -left, top = -left;
    for (const Vector3& point : points) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
        left = std::min(left, screen.x), right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y), top = std::max(top, screen.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

/// A lot with all it can show in any of its states: ground, fence, trees, lock sign, the built shop, the hammer
/// panel with its hint, the build button and the ready marker.
Rect SlotOnScreen(Ref<Object> slot) {
    Rect whole{};
    for (const Ref<Renderer>& part : slot->GetAllInChildren<Renderer>(Search::All)) {
        whole = Union(whole, Projected(part->WorldBounds().Corners()));
    }
    for (const Ref<RectTransform>& rect : slot->GetAllInChildren<RectTransform>(Search::All)) {
        const auto corners = rect->WorldCorners();
        whole = Union(whole, Projected(corners));
    }
    return whole;
}

/// A rectangle of a screen canvas on the picture, read back through the canvas's own mapping.
Rect OnScreen(const RectTransform& rect) {
    const Vector2 origin = *rect.ScreenToLocal({0, 0});
    const Vector2 step = *rect.ScreenToLocal({1, 1}) - origin;
    const Rect local = rect.GetRect();
    return {(local.x - origin.x) / step.x, (local.y - origin.y) / step.y, local.width / step.x, local.height / step.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

std::string Describe(const Rect& r) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
}

TEST_F(CityMapSceneTest, EveryLotStandsOnTheScreenClearOfTheHud) {
    Play();
    // A bought shop brings the hammer offer, a full one its build button and marker, the first its hint.
    Set(Data::HammerPoint, 3);
    Buy(2);
    A::GC()->SaveMetaData(1, 3);
    OpenMap();
    const Ref<Object> slots = Shop(1)->Owner()->Parent();
    ASSERT_EQ(slots->ChildCount(), content::CityMapScene::kShopSlots + 1);
    // From 9:21 to 3:4, through the shapes of phones and tablets between.
    for (const Vector2Int size : {Vector2Int{411, 960}, Vector2Int{540, 960}, Vector2Int{600, 960},
                                  Vector2Int{640, 960}, Vector2Int{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        host.input.screen = size;
        host.Step(2);
        DrawList picture;
        host.Draw(picture);
        // What the screen canvases show over the map, named after their controls, and the strip at the bottom that
        // an advert banner may take.
        const float canvasUnit = static_cast<float>(size.x) / 1080;
        std::vector<std::pair<std::string, Rect>> hud{
            {"the banner", {0, 0, static_cast<float>(size.x), content::Theme::kBannerClearance * canvasUnit}}};
        for (const Ref<Canvas>& canvas : FindAll<Canvas>())
            if (canvas->mode == Canvas::Mode::Screen &&
                !(canvas->Owner()->Parent() && canvas->Owner()->Parent()->GetInParents<Canvas>()))
                for (const Ref<Graphic>& graphic : canvas->Owner()->GetAllInChildren<Graphic>()) {
                    Ref<Object> control = graphic->Owner();
                    while (control->Parent() != canvas->Owner()) control = control->Parent();
                    hud.emplace_back(control->name, OnScreen(*graphic->Rectangle()));
                }
        for (int k = 1; k <= content::CityMapScene::kShopSlots; ++k) {
            const Ref<Object> slot = slots->ChildAt(k);
            const Rect shown = SlotOnScreen(slot);
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= static_cast<float>(size.x) &&
                        shown.y + shown.height <= static_cast<float>(size.y))
                << slot->name << " at " << Describe(shown) << " leaves the screen";
            for (const auto& [name, rect] : hud)
                EXPECT_FALSE(Overlap(shown, rect))
                    << slot->name << " at " << Describe(shown) << " is under " << name << " at " << Describe(rect);
        }
    }
}

/// The first variant: shops open by levels, one every three, each ready to build at once.
class CityMapLevelsTest : public CityMapSceneTest {
protected:
    CityMapLevelsTest() : CityMapSceneTest(1) {}
};

TEST_F(CityMapLevelsTest, ShopKShowsFromThreeKCompletedLevelsReadyToBuild) {
    Boot();
    EXPECT_FALSE(A::CC()->hammerCounterGo->IsActive()) << "hammers mean nothing here";
    for (const int points : {2, 3, 6, 9}) {
        SCOPED_TRACE(points);
        Set(Data::HammerPoint, points);
        Restart();
        Play();
        OpenMap();
        for (int k = 1; k <= content::CityMapScene::kShops; ++k) {
            EXPECT_EQ(Shop(k)->Owner()->IsActiveSelf(), points >= 3 * k) << k;
            EXPECT_TRUE(Shown(Shop(k), MetaHouseManager::kBuildButton)) << k;
        }
    }
}

TEST_F(CityMapSceneTest, AKillAsALevelIsSavedKeepsItsHammer) {
    Play();
    KilledAsTheLevelIsSaved(1);
}

TEST_F(CityMapLevelsTest, AKillAsALevelIsSavedKeepsItsPoint) {
    Play();
    KilledAsTheLevelIsSaved(0);
}

/// The map's hammer offer, under adverts that play out or are skipped.
class CityMapOfferTest : public CityMapSceneTest, public testing::WithParamInterface<sdk::AdsMode> {
protected:
    CityMapOfferTest() : CityMapSceneTest(2, GetParam()) {}
};

TEST_P(CityMapOfferTest, TheHammerOfferPaysTwoOnceForAWatchedVideoOnly) {
    Play();
    Buy(1);
    OpenMap();
    const Ref<Object> offer = Shop(1)->RVButtonTf;
    ASSERT_TRUE(offer->IsActive()) << "offered once a shop stands";
    const int hammers = I(Data::Hammer);
    host.Tap(Center(offer));
    host.StepSeconds(static_cast<float>(sdk::OfflineAdverts::kVideoSeconds) + 1);
    EXPECT_EQ(I(Data::Hammer), hammers + (GetParam() == sdk::AdsMode::Watch ? 2 : 0));
    host.StepSeconds(2);
    EXPECT_EQ(I(Data::Hammer), hammers + (GetParam() == sdk::AdsMode::Watch ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(Adverts, CityMapOfferTest, testing::Values(sdk::AdsMode::Watch, sdk::AdsMode::Skip),
                         [](const auto& info) { return std::string(sdk::NameOf(info.param)); });

}  // namespace
}  // namespace tests
