#pragma once

#include <vector>

#include "Other/Tools/Singleton.h"

class MetaHouseManager;

/// Spawns the city map's citizens and keeps the list of bought shops. Lives in the city map scene; citizens go with
/// it.
class MetaMapBotManager : public Singleton<MetaMapBotManager> {
public:
    /// The citizen.
    Ref<engine::Object> prefab;
    /// Bought shops, each once.
    std::vector<Ref<MetaHouseManager>> availableShops;
    bool isSpawnStarted = false;
    /// Where citizens appear and rest.
    std::vector<Ref<engine::Object>> spawnSpots;
    int botCount = 0;
    int peoplePerShop = 5;
    /// Seconds between spawns.
    float spawnInterval = 2;
    float spawnTimer = 0;

    /// Ends the loading screen that opening the map put up.
    void OnCreate() override;
    void OnFrame() override;

    void StartSpawn() { isSpawnStarted = true; }
    void AddShop(Ref<MetaHouseManager> shop);
    /// Uniformly drawn; empty while the list is.
    Ref<MetaHouseManager> GetRandomShop() const;
    Ref<engine::Object> GetSpawnSpot() const;
    void Spawn();
};
