/*
 * Continues from the offset the material starts with, then each physics step adds to x and
 * subtracts from y, scaled by the elapsed time.
 */
#include "Main/game/Water.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Renderer.h"

void Water::OnStart() {
    _renderer = Owner()->Get<engine::Renderer>();
    const engine::Vector2 offset = _renderer->Material()->MainTextureOffset();
    CurrX = offset.x;
    CurrY = offset.y;
}

void Water::OnPhysicsStep() {
    CurrX += engine::Time::Delta() * SpeedX;
    CurrY -= engine::Time::Delta() * SpeedY;
    _renderer->Material()->SetMainTextureOffset({CurrX, CurrY});
}
