/*
 * Moves a timer back and forth over `duration`, starting full, and writes its fraction as alpha.
 */
#include "Main/screens/BlinkText.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"

void BlinkText::OnStart() {
    t = duration;
    text = Owner()->Get<engine::Text>();
}

void BlinkText::OnFrame() {
    t += isAlphaDown ? -DT() : DT();
    if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
    if (text) text->color.a = t / duration;
}
