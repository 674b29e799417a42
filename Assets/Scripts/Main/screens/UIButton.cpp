/*
 * Turns a button's kind into one call on the screen controller, the level spawner, the game
 * settings or the replay helper. The button keeps no state of its own, and a new kind needs its
 * own case here.
 */
#include "Main/screens/UIButton.h"

#include "Main/game/GameSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/screens/CanvasController.h"

void UIButton::Click() {
    switch (type) {
        case UIButtonType::Pause: return A::CC()->Pause(0);
        case UIButtonType::Replay: return A::Replay(0);
        case UIButtonType::Resume: return A::CC()->Resume(0);
        case UIButtonType::Play: return A::CC()->Play();
        case UIButtonType::Next: return A::LS()->NextLevel();
        case UIButtonType::Settings: return A::GS()->Settings();
        case UIButtonType::Save: return A::GS()->Save();
        case UIButtonType::Done: return A::GS()->Done();
        case UIButtonType::Clear: return A::GS()->Clear();
    }
}
