#pragma once

#include <vector>

#include "Other/Tools/Singleton.h"

class Bot;
class Character;

/// Holds the scene's characters, the player's included. Reached as `A::BS()`.
class BotSpawner : public Singleton<BotSpawner> {
public:
    /// Filled in the scene; read through `A::Characters()`.
    std::vector<Ref<Character>> characters;
    /// Loaded from "Main/Bot" when the spawner is created.
    Ref<engine::Object> botPf;

    void OnCreate() override;

    void CreateBots(int n);
    /// A copy of `botPf` under the spawner, at `pos` with Euler angles `rot`, added to `characters`.
    void Create(engine::Vector3 pos, engine::Vector3 rot);
    void UpdatePlace();
    Ref<Character> GetCharacter();
};
