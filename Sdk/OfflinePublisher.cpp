/*
 * Answers the game's publisher calls from settings_ and the log. Initialise and the privacy page's
 * close button post their callbacks to queue_, so the game hears back at a delivery and not inside
 * the call or tap that caused it. privacyPage_ is set while a page is open and is what keeps a
 * second one from opening.
 */
#include "Sdk/OfflinePublisher.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Sdk/EventQueue.h"
#include "Sdk/Overlay.h"

namespace sdk {

using namespace engine;

namespace {

Routine NextFrame() { co_await kNextFrame; }

std::string PrivacyText(const std::string& dataFolder) {
    const std::string where =
        dataFolder.empty()
            ? "This run keeps your progress in memory only, and it is gone when the game closes; otherwise it is "
              "kept on this device only, in the file prefs.db in the game's data folder."
            : "Brickstead keeps your progress on this device only, in the file prefs.db in its data folder, " +
                  dataFolder + ".";
    return where +
           "\n\nEach entry there is named after what it holds: the level you have reached, your coins and hammers, "
           "the machines, upgrades and helpers you have bought, the hats and costumes you have unlocked and wear, "
           "your player name, and whether sound and vibration are on."
           "\n\nNothing leaves this machine: no advert is fetched, no analytics are sent, and no account is made.";
}

}  // namespace

OfflinePublisher::OfflinePublisher(const OfflineSettings& settings, EventQueue& queue)
    : settings_(settings), queue_(queue) {}

void OfflinePublisher::Initialise() {
    // Later calls do nothing, so loaded and ready go out once.
    if (initialised_) return;
    initialised_ = true;
    Log::Info("Publisher: started offline with ", settings_.remoteValues.size(), " remote values");
    queue_.Post([this] {
        loaded.Send(true, Error{});
        ready.Send();
    });
}

// A stored 0 is returned as 0; the fallback stands in only for a missing key. The map's
// std::less<> lets find take the string_view without building a string.
int OfflinePublisher::RemoteValue(std::string_view key, int fallback) const {
    const auto found = settings_.remoteValues.find(key);
    return found == settings_.remoteValues.end() ? fallback : found->second;
}

void OfflinePublisher::LevelStarted(std::int64_t level) { Log::Info("Publisher: level ", level, " started"); }

// Not a coroutine itself, so the log line is written at the call; only the returned routine waits
// for a frame.
Routine OfflinePublisher::LevelCompleted(std::int64_t level) {
    Log::Info("Publisher: level ", level, " completed");
    return NextFrame();
}

bool OfflinePublisher::IsInterstitialAllowed() const { return settings_.ads != AdsMode::Off; }

void OfflinePublisher::OpenPrivacyPage(std::function<void()> onClosed) {
    if (privacyPage_) {
        Log::Warning("Publisher: the privacy page is open already");
        return;
    }
    privacyPage_ = Overlay::Open("Privacy", {960, 1500});
    const Ref<Object> card = privacyPage_->Card();
    Overlay::AddLabel(card, "Title", "Privacy", {0, 640}, {860, 120}, 72, Overlay::kInk);
    const Ref<Text> body = Overlay::AddLabel(card, "Body", PrivacyText(Application::Current().settings.dataFolder),
                                             {0, 40}, {840, 1000}, 40, Overlay::kInk);
    // AddLabel centres its text, which suits a title but not these paragraphs.
    body->alignment = TextAnchor::UpperLeft;
    privacyClose_ = Overlay::AddButton(card, "Close", {0, -620}, {400, 130}, [this, onClosed = std::move(onClosed)] {
        // The first tap clears privacyPage_, so a further tap on the same button stops here and
        // onClosed is posted once.
        if (!privacyPage_) return;
        privacyPage_->Close();
        privacyPage_ = nullptr;
        queue_.Post(onClosed);
    });
    Log::Info("Publisher: privacy page opened");
}

}  // namespace sdk
