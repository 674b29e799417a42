#pragma once

#include "Engine/Core/Color.h"
#include "Main/screens/LeaderBoardData.h"
#include "Other/Tools/MB.h"

namespace engine {
class TextMesh;
}

class HWP;

/// The base of the player and the buyers: a ranking record and the name shown for it.
class Character : public MB {
public:
    /// The player's first record, with `isPlayer` set, comes from the scene; every later one from `CreateName`.
    LeaderBoardData data;
    /// The name tag, kept by `CreateName`; empty before, or when the object has none.
    Ref<HWP> hwp;
    /// The following 3D name label; may be empty.
    Ref<engine::TextMesh> followTmp;

    /// Takes `lbd` as the record and, unless names are off, fills the name tag and makes the following label that the
    /// follow type asks for.
    void CreateName(LeaderBoardData lbd);
    /// Empties the name tag and the following label; nothing while names are off.
    void RemoveName();
    /// Parents the character under the bot spawner.
    void Init();
    void UpdatePlace(int /*place*/) {}
    void UpdateColor(engine::Color /*color*/) {}
    void AddScore(engine::Vector3 pos, int dScore, float time);

protected:
    Character() = default;
    Character(const Character&) = default;
};
