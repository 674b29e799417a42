/*
 * Writes a time, formatted by `A::TimeStr`, into the timer text when one is bound.
 */
#include "Main/screens/HudTime.h"

#include "Engine/UI/Text.h"

void HudTime::Data(float data) {
    if (txt) txt->text = A::TimeStr(data);
}
