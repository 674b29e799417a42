#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// How the offline adverts behave.
enum class AdsMode {
    /// As a phone with a network: videos play to their end and pay.
    Watch,
    /// A video closes as soon as it opens, without a reward.
    Skip,
    /// Nothing to show: videos never available, interstitials and banners never load.
    Off,
};

/// The names of the modes, in the order of the enumeration, as the command line spells them.
inline constexpr std::array<std::string_view, 3> kAdsModeNames{"watch", "skip", "off"};

std::string_view NameOf(AdsMode mode);
/// Empty for a name that is none of `kAdsModeNames`.
std::optional<AdsMode> ParseAdsMode(std::string_view name);

/// What the offline SDKs answer and how they fail. They read it at every call, so a test may change it at any time.
struct OfflineSettings {
    AdsMode ads = AdsMode::Watch;
    /// Every advert load fails, as without a network.
    bool failLoads = false;
    /// Every request to show an advert fails, even when one is loaded.
    bool failShows = false;
    /// Every review flow request completes with an error.
    bool failReviews = false;
    /// The publisher's remote configuration; a key that is missing here has no remote value.
    std::map<std::string, int, std::less<>> remoteValues;
};

}  // namespace sdk
