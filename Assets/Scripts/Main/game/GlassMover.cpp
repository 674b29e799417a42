/*
 * Places the object between its starting x and dis beyond it from the current time, so no progress
 * is kept between frames.
 */
#include "Main/game/GlassMover.h"

#include "Engine/Core/Time.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/A.h"
#include "Other/Tools/M.h"

void GlassMover::OnStart() {
    x = Tp(this).x;
    nextX = x + dis;
}

void GlassMover::OnFrame() {
    if (!A::IsPlaying()) return;
    const float phase = M::PingPong(static_cast<float>(engine::Time::Now()) * speed, 1);
    TpX(this, M::Lerp(x, nextX, phase));
}
