/*
 * Tests the offline publisher: its start-up events, remote values, level notices and privacy page,
 * and the cross-promotion tile. Most answers are due on a later frame, so the tests check that
 * nothing has happened right after a call, step the host and check again. Fixtures differ only in
 * the settings and the save folder that they pass to SdkTest.
 */
#include "Sdk/OfflinePublisher.h"

#include <filesystem>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Sdk/CrossPromotion.h"
#include "Sdk/Overlay.h"
#include "SdkTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using OfflinePublisherTest = SdkTest;

TEST_F(OfflinePublisherTest, InitialisingLoadsThenReadiesOnceOnALaterFrame) {
    std::vector<std::string> events;
    sdk.publisher.loaded.Add([&](bool success, const sdk::Error&) { events.push_back(Concat("loaded ", success)); });
    sdk.publisher.ready.Add([&] { events.emplace_back("ready"); });
    sdk.publisher.Initialise();
    // The second call must not raise the events again.
    sdk.publisher.Initialise();
    EXPECT_THAT(events, IsEmpty());
    host.Step(3);
    EXPECT_THAT(events, ElementsAre("loaded True", "ready"));
}

class RemoteValuesTest : public SdkTest {
protected:
    RemoteValuesTest() : SdkTest({.ads = sdk::AdsMode::Off, .remoteValues = {{"NewMeta", 2}, {"RV7Min", -3}}}) {}
};

TEST_F(RemoteValuesTest, RemoteValuesComeFromTheSettingsAndOtherwiseTheFallback) {
    EXPECT_EQ(sdk.publisher.RemoteValue("NewMeta", 0), 2);
    EXPECT_EQ(sdk.publisher.RemoteValue("RV7Min", 0), -3);
    // A name missing from the settings returns the caller's fallback, here 20, while a stored
    // negative such as -3 is returned as it is.
    EXPECT_EQ(sdk.publisher.RemoteValue("InterstitialsTimer", 20), 20);
    EXPECT_FALSE(sdk.publisher.IsInterstitialAllowed());
    // The settings are consulted at each call, so a change of mode takes effect at once.
    sdk.settings.ads = sdk::AdsMode::Watch;
    EXPECT_TRUE(sdk.publisher.IsInterstitialAllowed());
}

/// Reports the level it is given and notes when the completion notice has been taken.
class LevelReporter : public Component {
public:
    Routine Complete(std::int64_t level) {
        sdk::Publisher::Current().LevelStarted(level);
        co_await sdk::Publisher::Current().LevelCompleted(level);
        done = true;
    }
    bool done = false;
};

TEST_F(OfflinePublisherTest, LevelNoticesGoToTheLogAndTheCompletionEndsOnALaterFrame) {
    const Ref<LevelReporter> reporter = NewObject("Reporter")->Add<LevelReporter>();
    reporter->StartRoutine(reporter->Complete(1003));
    // The routine runs at once up to its co_await, so both notices are logged before any step
    // while done is still false.
    EXPECT_FALSE(reporter->done);
    EXPECT_THAT(TakeLog(), ElementsAre("Publisher: level 1003 started", "Publisher: level 1003 completed"));
    host.Step();
    EXPECT_TRUE(reporter->done);
}

class PrivacyPageTest : public SdkTest {
protected:
    // Folder is static because it is called before the base, and so the fixture, has been
    // constructed.
    PrivacyPageTest() : SdkTest({}, Folder()) {}
    ~PrivacyPageTest() override { std::filesystem::remove_all(Folder()); }

    static std::string Folder() { return std::filesystem::temp_directory_path() / "sdk-privacy-page-test"; }
};

TEST_F(PrivacyPageTest, ThePageSaysWhatIsKeptAndWhereAndItsCloseButtonRunsTheCallback) {
    int closed = 0;
    sdk.publisher.OpenPrivacyPage([&closed] { ++closed; });
    // Ignored while the page is open: had this callback run, closed would end at 10 or 11 instead
    // of 1.
    sdk.publisher.OpenPrivacyPage([&closed] { closed += 10; });
    host.Step();
    ASSERT_TRUE(sdk.publisher.PrivacyPage());
    std::string text;
    for (const Ref<Text>& label : sdk.publisher.PrivacyPage()->Owner()->GetAllInChildren<Text>()) text += label->text;
    EXPECT_THAT(text, HasSubstr("prefs.db"));
    EXPECT_THAT(text, HasSubstr(Folder()));
    EXPECT_THAT(text, HasSubstr("coins"));
    EXPECT_THAT(text, HasSubstr("Nothing leaves this machine"));

    // Press and release fall on separate frames, and the callback then needs one more step after
    // the release has been handled.
    host.Press(Center(*sdk.publisher.PrivacyCloseButton()->Owner()));
    host.Step();
    host.Release();
    host.Step();
    EXPECT_EQ(closed, 0) << "the callback comes on a later frame";
    host.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sdk.publisher.PrivacyPage());
    EXPECT_THAT(FindAll<sdk::Overlay>(), IsEmpty());
}

TEST_F(OfflinePublisherTest, TheCrossPromotionTileShowsWithItsObjectAndOnlyLogsATap) {
    const Ref<Object> menu = NewObject("Menu");
    menu->Add<Canvas>();
    const Ref<Object> widget = menu->AddChild("CrossPromo");
    const Ref<sdk::CrossPromotion> promotion = widget->Add<sdk::CrossPromotion>();
    host.Step();
    host.Tap(Center(*widget));
    EXPECT_EQ(promotion->Taps(), 1);
    EXPECT_THAT(TakeLog(), Contains("Cross promotion: More games tapped"));

    widget->SetActive(false);
    // An inactive tile takes no taps, so the count stays at 1.
    host.Tap(Center(*widget));
    EXPECT_EQ(promotion->Taps(), 1);

    widget->SetActive(true);
    const Ref<Object> copy = Copy(widget, menu);
    // The copy must hold one tile, not the copied one plus another of its own.
    EXPECT_EQ(copy->ChildCount(), 1);
    host.Step();
    copy->Get<sdk::CrossPromotion>()->Tapped();
    // The copy counts its own taps and leaves the original's count alone.
    EXPECT_EQ(promotion->Taps(), 1);
}

}  // namespace
}  // namespace tests
