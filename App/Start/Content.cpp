/*
 * Supplies the option names the command line accepts and starts the content: the SDKs come first,
 * then the scenes are registered, then scene 0 is loaded.
 */
#include "App/Start/Content.h"

#include <optional>

#include "Content/Scenes/Scenes.h"
#include "Engine/Scene/Scene.h"
#include "Main/services/ABTestManager.h"
#include "Sdk/OfflineSdk.h"

namespace app {

std::vector<std::string> AdsModes() { return {sdk::kAdsModeNames.begin(), sdk::kAdsModeNames.end()}; }

std::vector<std::string> RemoteKeys() {
    std::vector<std::string> keys;
    keys.reserve(ABTestManager::Keys.size());
    for (const ABTestManager::Key& key : ABTestManager::Keys) keys.emplace_back(key.name);
    return keys;
}

sdk::OfflineSettings& StartContent(std::string_view ads, const std::map<std::string, int, std::less<>>& remoteValues) {
    // The SDKs may outlive the runtime, and so serve every component until the last one has closed.
    static std::optional<sdk::OfflineSdk> sdks;
    // A further call destroys the previous SDKs here, so a settings reference returned earlier
    // must not be used afterwards.
    sdks.reset();
    // A mode name that does not parse falls back to `Watch`.
    sdks.emplace(sdk::OfflineSettings{.ads = sdk::ParseAdsMode(ads).value_or(sdk::AdsMode::Watch),
                                      .remoteValues = remoteValues});

    content::RegisterScenes();
    engine::Scenes::Load(0);
    return sdks->settings;
}

}  // namespace app
