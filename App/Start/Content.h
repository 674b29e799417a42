#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {
struct OfflineSettings;
}

namespace app {

/// The names that the command line lets `--ads` and `--ab` take.
std::vector<std::string> AdsModes();
std::vector<std::string> RemoteKeys();

/// Starts the offline SDKs with the adverts' mode (one of `AdsModes`) and the remote values, then registers the
/// game's scenes and templates and asks for the scene that it opens with. The SDKs stay until the process ends, and
/// read the settings returned at every call, so these may be changed at any time.
sdk::OfflineSettings& StartContent(std::string_view ads, const std::map<std::string, int, std::less<>>& remoteValues);

}  // namespace app
