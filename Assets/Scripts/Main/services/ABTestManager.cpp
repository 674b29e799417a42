/*
 * Holds one process-wide record of remote test values, driven by a table that ties each key to its
 * default and its field. The first record created claims `Instance` and outlives scene changes;
 * `Init` then walks the table to fill the fields, and walks it again to log them.
 */
#include "Main/services/ABTestManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Sdk/Analytics.h"
#include "Sdk/Publisher.h"

using engine::Log::Info;

// clang-format off
const std::array<ABTestManager::Key, 15> ABTestManager::Keys = {{
    {"InterstitialsTimer", 20, &ABTestManager::InterstitialsTimer},
    {"InterstitialsLevels", 1, &ABTestManager::InterstitialsLevels},
    {"NewContent", 0, &ABTestManager::NewContent},
    {"NewContent2", 0, &ABTestManager::NewContent2},
    {"GameChanges", 0, &ABTestManager::GameChanges},
    {"NewAdditions", 0, &ABTestManager::NewAdditions},
    {"NewAdditionsV2", 0, &ABTestManager::NewAdditionsV2},
    {"NewAdditionsV3", 0, &ABTestManager::NewAdditionsV3},
    {"NewAdditionsV4", 0, &ABTestManager::NewAdditionsV4},
    {"RV5Min", 0, &ABTestManager::RV5Min},
    {"NoTouchInterstitials", 0, &ABTestManager::NoTouchInterstitials},
    {"RV7Min", 0, &ABTestManager::RV7Min},
    {"MoreBuildings", 0, &ABTestManager::MoreBuildings},
    {"RV7Min2", 0, &ABTestManager::RV7Min2},
    {"NewMeta", 0, &ABTestManager::NewMeta},
}};
// clang-format on

void ABTestManager::OnCreate() {
    if (Instance) {
        engine::Destroy(go());
        // Leaves before claiming `Instance`, so the values already read stay reachable.
        return;
    }
    Instance = this;
    engine::KeepAcrossScenes(go());
}

void ABTestManager::Init() {
    Info("MWDebug=> ABTEST INIT");
    sdk::Publisher& publisher = sdk::Publisher::Current();
    // The member pointer selects the field to fill. Without a remote value, `InterstitialsTimer`
    // becomes 20.
    for (const Key& key : Keys) this->*key.value = publisher.RemoteValue(key.name, key.defaultValue);
    for (const Key& key : Keys) Info("ABTest=> ", key.name, ": ", this->*key.value);
    // Must follow the reading, as `NewContent` is 0 before it. Any value other than 1 is tagged
    // "LevelDesign1".
    sdk::Analytics::Current().SetCustomDimension(1, NewContent == 1 ? "LevelDesign2" : "LevelDesign1");
}
