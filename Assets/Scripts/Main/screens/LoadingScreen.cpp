/*
 * Looks up one text on creation and sets its alpha from the clock every frame; without a text the
 * frame does nothing.
 */
#include "Main/screens/LoadingScreen.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

void LoadingScreen::OnCreate() { loadingText = Owner()->GetInChildren<engine::Text>(engine::Search::All); }

void LoadingScreen::OnFrame() {
    if (!loadingText) return;
    // At speed 1, a time of 0.5 s gives alpha 0.5 on the way up, and 1.5 s gives phase 1.5 and
    // alpha 0.5 on the way down.
    const auto phase = static_cast<float>(std::fmod(engine::Time::Now() * speed, 2.0));
    const float alpha = phase <= 1 ? phase : 2 - phase;
    loadingText->color.a = std::fabs(alpha);
}
