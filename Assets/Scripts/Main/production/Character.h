#pragma once

#include "Engine/Core/Color.h"
#include "Other/Tools/MB.h"

namespace engine {
class TextMesh;
}

/// The base of the player and the buyers.
class Character : public MB {
public:
    /// The following 3D name label; may be empty.
    Ref<engine::TextMesh> followTmp;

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
