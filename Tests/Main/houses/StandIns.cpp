// Test-only definitions of operations that the houses call on other parts of the game, which are built elsewhere.
// Each does what its declaration promises and no more; delete this file once those parts are in.
#include "Main/game/LevelSpawner.h"
#include "Main/production/Inventory.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/ResourceCounterUI.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

void Inventory::OnFrame() { size = Owner()->ChildCount(); }

Ref<engine::Object> Inventory::BuildInventory(std::string_view tag) {
    for (int i = Owner()->ChildCount() - 1; i >= 0; --i)
        if (Owner()->ChildAt(i)->HasTag(tag)) return matTf = Owner()->ChildAt(i);
    return nullptr;
}

void Inventory::RefreshPos() {}

SerializableMachineData* SerializedDataManager::GetMachineData(MachineType type) {
    if (!machineData) {
        machineData.emplace();
        for (const std::string_view name :
             {WOOD_MACHINE_NAME, BRICK_MACHINE_NAME, BLOCK_MACHINE_NAME, STEEL_MACHINE_NAME, GLASS_MACHINE_NAME,
              STONE_MACHINE_NAME, FURNITURE_MACHINE_NAME, GLASS2_MACHINE_NAME})
            machineData->items.push_back({.name = std::string(name)});
    }
    const std::string_view name = type == MachineType::Wood        ? WOOD_MACHINE_NAME
                                  : type == MachineType::Brick     ? BRICK_MACHINE_NAME
                                  : type == MachineType::Block     ? BLOCK_MACHINE_NAME
                                  : type == MachineType::Metal     ? STEEL_MACHINE_NAME
                                  : type == MachineType::Glass     ? GLASS_MACHINE_NAME
                                  : type == MachineType::Furniture ? FURNITURE_MACHINE_NAME
                                  : type == MachineType::Glass2    ? GLASS2_MACHINE_NAME
                                                                   : STONE_MACHINE_NAME;
    for (SerializableMachineData& record : machineData->items)
        if (record.name == name) return &record;
    return nullptr;
}

void SerializedDataManager::SaveData() {}

void LevelSpawner::PickMaterials() {
    const int n = static_cast<int>(materials.size());
    const int level = 1;
    materialIndex = level % n;
    brickMatIndex = (level + 1) % n;
    blockMatIndex = (level + 5) % n;
    glassMatIndex = (level + 10) % n;
    paintMatIndex = (level + 2) % n;
    currentMaterial = materials[materialIndex];
    brickMaterial = materials[brickMatIndex];
    blockMaterial = materials[blockMatIndex];
    glassMaterial = materials[glassMatIndex];
    paintMaterial = materials[paintMatIndex];
}

// The houses' tests never reach these: they build no counter row, sound player or current plot.
void LevelSpawner::CheckLevelCompletion(bool /*onStart*/) {}
engine::Color LevelSpawner::GetColorByType(MachineType /*type*/) { return {}; }
void ResourceCounterUI::Add(MachineType /*Type*/, Ref<MaterialStatus> /*Main*/, Ref<MaterialStatus> /*Second*/,
                            engine::Color /*MaterialColor*/) {}
void AudioManager::OnStart() {}
void AudioManager::Play(AudioType /*type*/) {}
void ResourceCounterUI::OnEnable() {}
void ResourceCounterUI::OnFrame() {}
