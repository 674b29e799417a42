#include "Other/Tools/A.h"

#include "Engine/Audio/Haptics.h"
#include "Main/game/GameController.h"
#include "Main/services/ABTestManager.h"

// The members of the access point that need the game's managers.
using engine::Haptics;

bool A::IsStarting() { return GameController::State == GameState::Starting; }
bool A::IsPlaying() { return GameController::State == GameState::Playing; }
bool A::IsPause() { return GameController::State == GameState::Pause; }
bool A::IsLevelCompleted() { return GameController::State == GameState::LevelCompleted; }
bool A::IsGameOver() { return GameController::State == GameState::GameOver; }
bool A::IsSettings() { return GameController::State == GameState::Settings; }
bool A::IsShifting() { return GameController::State == GameState::Shifting; }

Ref<GameController> A::GC() { return GameController::Instance(); }

Ref<ABTestManager> A::ABTest() { return ABTestManager::Instance; }

void A::Vibrate(Vib v) {
    if (!GameController::IsVibration) return;
    // A pattern starts with a pause: Success is 20 ms still, then a pulse of 20 ms.
    static constexpr std::int64_t kSuccess[] = {20, 20};
    static constexpr std::int64_t kWarning[] = {10, 10};
    static constexpr std::int64_t kError[] = {20, 20, 20};
    switch (v) {
        case Vib::Success: return Haptics::Vibrate(kSuccess);
        case Vib::Warning: return Haptics::Vibrate(kWarning);
        case Vib::Error: return Haptics::Vibrate(kError);
        case Vib::Light: return Haptics::Vibrate(std::int64_t{10});
        case Vib::Medium: return Haptics::Vibrate(std::int64_t{15});
        case Vib::Heavy: return Haptics::Vibrate(std::int64_t{20});
    }
}
