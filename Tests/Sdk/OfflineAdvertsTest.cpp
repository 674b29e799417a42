/*
 * Drives the offline adverts frame by frame and compares the events they raise, in order, with the
 * expected list. The fixture subscribes to the video, interstitial and banner events and writes
 * each as a line in a journal; a test makes a request, steps the host and empties the journal with
 * Take. Since requests are answered on later frames, the steps between a request and its check are
 * part of what is tested. Derived fixtures run the same journal under other settings, where videos
 * are skipped, adverts are off, or loads or shows fail.
 */
#include "Sdk/OfflineAdverts.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Sdk/Overlay.h"
#include "SdkTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes every advert event to a journal, as the game would listen.
class OfflineAdvertsTest : public SdkTest {
protected:
    // Derived fixtures choose the advert mode through the settings, which are handed on before any
    // listener is added.
    explicit OfflineAdvertsTest(sdk::OfflineSettings settings = {}) : SdkTest(std::move(settings)) {
        sdk::Adverts::RewardedVideoEvents& video = adverts.rewardedVideo;
        video.opened.Add([this] { journal.emplace_back("video opened"); });
        video.closed.Add([this] { journal.emplace_back("video closed"); });
        // Concat writes a bool as True or False, hence the capitals in the expected lines.
        video.availabilityChanged.Add([this](bool on) { journal.push_back(Concat("available ", on)); });
        video.started.Add([this] { journal.emplace_back("video started"); });
        video.ended.Add([this] { journal.emplace_back("video ended"); });
        video.rewarded.Add([this](const sdk::Placement& p) { journal.push_back("rewarded " + p.name); });
        video.showFailed.Add([this](const sdk::Error& e) { journal.push_back(Concat("video failed ", e.code)); });
        sdk::Adverts::InterstitialEvents& card = adverts.interstitial;
        card.ready.Add([this] { journal.emplace_back("interstitial ready"); });
        card.loadFailed.Add([this](const sdk::Error& e) { journal.push_back(Concat("load failed ", e.code)); });
        card.showSucceeded.Add([this] { journal.emplace_back("interstitial shown"); });
        card.showFailed.Add([this](const sdk::Error& e) { journal.push_back(Concat("show failed ", e.code)); });
        card.clicked.Add([this] { journal.emplace_back("interstitial clicked"); });
        card.opened.Add([this] { journal.emplace_back("interstitial opened"); });
        card.closed.Add([this] { journal.emplace_back("interstitial closed"); });
        adverts.banner.loaded.Add([this] { journal.emplace_back("banner loaded"); });
        adverts.banner.loadFailed.Add(
            [this](const sdk::Error& e) { journal.push_back(Concat("banner failed ", e.code)); });
        adverts.banner.clicked.Add([this] { journal.emplace_back("banner clicked"); });
    }

    // Empties the journal as it returns it, so each check sees only the events since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared in the class, so it is bound before the constructor's body uses it to subscribe.
    sdk::OfflineAdverts& adverts = sdk.adverts;
    std::vector<std::string> journal;
};

TEST_F(OfflineAdvertsTest, AVideoPaysOnlyWhenWatchedToTheEndWhileTheGameStandsStill) {
    // Availability is itself an event of the first frame, so nothing can be watched before one
    // step.
    EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("available True"));

    adverts.ShowRewardedVideo("Speed_1");
    EXPECT_THAT(Take(), IsEmpty()) << "events come on a later frame";
    // Game time is noted before the card opens; it must read the same while the video plays and
    // move again only after the close.
    const double shownAt = Time::Now();
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("video opened", "available False", "video started"));
    host.StepSeconds(2.5f);
    EXPECT_DOUBLE_EQ(Time::Now(), shownAt);
    EXPECT_THAT(Take(), IsEmpty());
    // The two waits add up to 3.1 seconds, so the video ends somewhere after the first 2.5. The
    // reward must come before the close, and availability returns last.
    host.StepSeconds(0.6f);
    EXPECT_THAT(Take(), ElementsAre("video ended", "rewarded Speed_1", "video closed", "available True"));
    host.Step();
    EXPECT_GT(Time::Now(), shownAt);
    EXPECT_FALSE(adverts.Card());

    // Closed early, it pays nothing.
    adverts.ShowRewardedVideo("Shop_Money");
    host.StepSeconds(1);
    // Drops the opening events so that the next check holds only what the early close raises:
    // neither an end nor a reward.
    Take();
    host.Tap(Center(*adverts.CloseButton()->Owner()));
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("video closed", "available True"));
}

TEST_F(OfflineAdvertsTest, AnInterstitialClosesAtATapOrByItselfAfterTwoRealSeconds) {
    adverts.ShowInterstitial();
    // Nothing was loaded, so the show fails with code 3. The availability line belongs to the
    // video and appears because this is the first frame.
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("show failed 3", "available True"));

    adverts.LoadInterstitial();
    EXPECT_FALSE(adverts.IsInterstitialReady());
    host.Step();
    EXPECT_TRUE(adverts.IsInterstitialReady());
    adverts.ShowInterstitial();
    host.Step(2);
    EXPECT_THAT(Take(), ElementsAre("interstitial ready", "interstitial opened", "interstitial shown"));
    // The game stops its own time beneath an interstitial; the card's clock runs on.
    Time::SetScale(0);
    // 1.9 seconds leave the card open and 0.2 more, 2.1 in all, close it, even though the game's
    // time scale is 0.
    host.StepSeconds(1.9f);
    EXPECT_THAT(Take(), IsEmpty());
    host.StepSeconds(0.2f);
    EXPECT_THAT(Take(), ElementsAre("interstitial closed"));
    // Puts the game's clock back for the rest of the test.
    Time::SetScale(1);

    adverts.LoadInterstitial();
    host.Step();
    adverts.ShowInterstitial();
    host.Step();
    // Clears the opening events; the tap that follows comes well before the two seconds are up, so
    // the close is due to the button.
    Take();
    host.Tap(Center(*adverts.CloseButton()->Owner()));
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("interstitial closed"));
    // Showing uses up the loaded interstitial, and another needs a new load.
    EXPECT_FALSE(adverts.IsInterstitialReady());
}

TEST_F(OfflineAdvertsTest, ACardTakesEveryTapFromTheGameBeneathIt) {
    const Ref<Object> screen = NewObject("Game");
    // The game's button fills the screen, so a tap that passed through the card anywhere would be
    // counted.
    screen->Add<Canvas>()->sortOrder = 100;
    const Ref<Object> face = sdk::Overlay::AddFill(screen, "Everywhere")->Owner();
    face->Add<Image>();
    int gameTaps = 0;
    face->Add<Button>()->onClick.Add([&gameTaps] { ++gameTaps; });
    adverts.LoadInterstitial();
    host.Step();
    adverts.ShowInterstitial();
    host.Step();

    host.Press({540, 1300});
    host.Step();
    // The game must not see the finger as held either, or it could steer by a press meant for the
    // card.
    EXPECT_FALSE(Input::IsHeld());
    host.Release();
    host.Step(2);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_THAT(Take(), testing::Contains("interstitial clicked"));

    host.Tap(Center(*adverts.CloseButton()->Owner()));
    host.Step();
    // The same point now reaches the game, which proves that the card, and not a badly chosen
    // position, stopped the earlier tap.
    host.Tap({540, 1300});
    EXPECT_EQ(gameTaps, 1);
    host.Press({540, 1300});
    host.Step();
    EXPECT_TRUE(Input::IsHeld());
}

TEST_F(OfflineAdvertsTest, TheBannerStaysAcrossScenesAndReportsItsTaps) {
    Scenes::Register("Next", [](SceneBuilder&) {});
    adverts.LoadBanner(sdk::BannerSize::Smart, sdk::BannerPosition::Bottom);
    // A second request before the first frame must still give one banner and one loaded event.
    adverts.LoadBanner(sdk::BannerSize::Smart, sdk::BannerPosition::Top);
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("available True", "banner loaded"));
    Scenes::Load("Next");
    host.Step(2);
    ASSERT_TRUE(adverts.Banner());
    // The next scene is built empty, so the single canvas found is the banner's own.
    EXPECT_EQ(FindAll<Canvas>().size(), 1u);

    const Vector2 center = Center(*adverts.Banner());
    EXPECT_NEAR(center.y, sdk::OfflineAdverts::kBannerHeight / 2, 1);
    host.Tap(center);
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("banner clicked"));
}

class SkippedAdvertsTest : public OfflineAdvertsTest {
protected:
    SkippedAdvertsTest() : OfflineAdvertsTest({.ads = sdk::AdsMode::Skip}) {}
};

TEST_F(SkippedAdvertsTest, AVideoClosesAtOnceWithoutAReward) {
    host.Step();
    adverts.ShowRewardedVideo("Speed_1");
    host.Step();
    // The whole video passes in one step. It opens and closes without the started, ended or
    // rewarded events, so listeners still get a matching pair.
    EXPECT_THAT(Take(),
                ElementsAre("available True", "video opened", "available False", "video closed", "available True"));
    EXPECT_FALSE(adverts.Card());
}

// One way of failing, with the journal expected after the loads and then after the shows.
struct FailureCase {
    const char* name;
    sdk::OfflineSettings settings;
    std::vector<std::string> afterStart;
    std::vector<std::string> afterShows;
};

class OfflineAdvertFailuresTest : public OfflineAdvertsTest, public testing::WithParamInterface<FailureCase> {
protected:
    // GetParam is static, so it can be read here while the bases are still being constructed.
    OfflineAdvertFailuresTest() : OfflineAdvertsTest(GetParam().settings) {}
};

TEST_P(OfflineAdvertFailuresTest, FailuresAreEventsAndShowRequestsDoNoHarm) {
    adverts.LoadBanner(sdk::BannerSize::Smart, sdk::BannerPosition::Bottom);
    adverts.LoadInterstitial();
    host.Step();
    // The interstitial's result comes before the banner's, although the banner was requested
    // first.
    EXPECT_EQ(Take(), GetParam().afterStart);
    adverts.ShowRewardedVideo("Best_Offer");
    adverts.ShowInterstitial();
    host.Step(2);
    EXPECT_EQ(Take(), GetParam().afterShows);
    EXPECT_FALSE(adverts.Card());
}

// Code 3 stands where nothing had been loaded to show; with failShows the loads succeed and the
// shows then fail with code 4. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, OfflineAdvertFailuresTest,
                         testing::Values(FailureCase{"Off",
                                                     {.ads = sdk::AdsMode::Off},
                                                     {"load failed 1", "banner failed 1"},
                                                     {"video failed 3", "show failed 3"}},
                                         FailureCase{"FailedLoads",
                                                     {.failLoads = true},
                                                     {"load failed 1", "banner failed 1"},
                                                     {"video failed 3", "show failed 3"}},
                                         FailureCase{"FailedShows",
                                                     {.failShows = true},
                                                     {"available True", "interstitial ready", "banner loaded"},
                                                     {"video failed 4", "show failed 4"}}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tests
