/*
 * Adds citizens on a timer once spawning has started and a bought shop is registered. Shops
 * register themselves, and the same list supplies each citizen's destinations.
 */
#include "Main/production/MetaMapBotManager.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/production/MetaHouseManager.h"
#include "Main/production/MetaMapBot.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace {

// An empty list gives an empty reference, which lets callers test the result.
template <class T>
T Draw(const std::vector<T>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void MetaMapBotManager::OnCreate() { A::CC()->isMetaLoading = false; }

void MetaMapBotManager::OnFrame() {
    if (!isSpawnStarted || availableShops.empty()) return;
    spawnTimer += A::DT();
    if (spawnTimer <= spawnInterval) return;
    spawnTimer = 0;
    // The count is tested before the spawn, so a limit of 5 still admits a sixth citizen.
    if (botCount <= peoplePerShop * A::GC()->GetMetaCount()) Spawn();
}

void MetaMapBotManager::AddShop(Ref<MetaHouseManager> shop) {
    // A repeated entry would make its shop more likely to be drawn.
    if (std::ranges::find(availableShops, shop) == availableShops.end()) availableShops.push_back(shop);
}

Ref<MetaHouseManager> MetaMapBotManager::GetRandomShop() const { return Draw(availableShops); }

Ref<engine::Object> MetaMapBotManager::GetSpawnSpot() const { return Draw(spawnSpots); }

void MetaMapBotManager::Spawn() {
    const Ref<engine::Object> spot = GetSpawnSpot();
    // Without spawn spots the citizen appears at the manager's own position.
    const engine::Vector3 at = spot ? spot->Position() : Owner()->Position();
    const Ref<engine::Object> citizen = engine::Copy(prefab, at, {}, Child(go(), 0));
    citizen->Get<MetaMapBot>()->SetShop(GetRandomShop());
    ++botCount;
}
