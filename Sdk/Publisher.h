#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Routine.h"
#include "Sdk/Error.h"

namespace sdk {

/// The publisher's SDK: start-up, remote values, level progress, the pacing of end-of-level interstitials and the
/// privacy page. Its events arrive at the start of a later frame than the call that caused them.
class Publisher : public engine::Service<Publisher> {
public:
    virtual ~Publisher();

    /// After `Initialise`: whether the remote configuration came, and if not, why.
    engine::Event<bool, const Error&> loaded;
    /// Once, after `Initialise`, when remote values can be read.
    engine::Event<> ready;

    /// Leads to `loaded`, then `ready`. Later calls do nothing.
    virtual void Initialise() = 0;
    /// The remote value of `key`, or `fallback` when the configuration has none.
    virtual int RemoteValue(std::string_view key, int fallback) const = 0;
    /// Once per level, when its play begins.
    virtual void LevelStarted(std::int64_t level) = 0;
    /// The routine ends once the notice has been taken; `co_await` it.
    virtual engine::Routine LevelCompleted(std::int64_t level) = 0;
    /// Whether an end-of-level interstitial may be shown now.
    virtual bool IsInterstitialAllowed() const = 0;
    /// Shows the privacy page over everything; `onClosed` runs on a later frame, once the page has gone.
    virtual void OpenPrivacyPage(std::function<void()> onClosed) = 0;

protected:
    Publisher() = default;
};

}  // namespace sdk
