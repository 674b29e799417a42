#include "Main/screens/UIButton.h"

#include "Main/game/LevelSpawner.h"
#include "Main/screens/CanvasController.h"

void UIButton::Click() {
    switch (type) {
        case UIButtonType::Pause: return A::CC()->Pause(0);
        case UIButtonType::Replay: return A::Replay(0);
        case UIButtonType::Resume: return A::CC()->Resume(0);
        case UIButtonType::Play: return A::CC()->Play();
        case UIButtonType::Next: return A::LS()->NextLevel();
        // The debug data panel that these four drive is not part of the game yet.
        case UIButtonType::Settings:
        case UIButtonType::Save:
        case UIButtonType::Done:
        case UIButtonType::Clear: return;
    }
}
