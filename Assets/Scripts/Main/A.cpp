/*
 * Gives the game short static calls to its managers, the phase of play and vibration. The
 * accessors ask for their object on each call and keep nothing here. The shortcuts built on them,
 * such as the character list or the replay, use the result without a null test, so the manager
 * behind them must exist first. Vibration needs no instance: it reads a static switch, then hands
 * the haptics a pattern or a single duration.
 */
#include "Other/Tools/A.h"

#include "Engine/Audio/Haptics.h"
#include "Engine/Graphics/Camera.h"
#include "Main/game/CameraController.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BotSpawner.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"

// The members of the access point that need the game's managers.
using engine::Haptics;

// State is static, so these tests need no controller instance, and at most one of them is true at
// a time.
bool A::IsStarting() { return GameController::State == GameState::Starting; }
bool A::IsPlaying() { return GameController::State == GameState::Playing; }
bool A::IsPause() { return GameController::State == GameState::Pause; }
bool A::IsLevelCompleted() { return GameController::State == GameState::LevelCompleted; }
bool A::IsGameOver() { return GameController::State == GameState::GameOver; }
bool A::IsSettings() { return GameController::State == GameState::Settings; }
bool A::IsShifting() { return GameController::State == GameState::Shifting; }

Ref<GameController> A::GC() { return GameController::Instance(); }
Ref<LevelSpawner> A::LS() { return LevelSpawner::Instance(); }
Ref<EnvSpawner> A::ES() { return EnvSpawner::Instance(); }
Ref<CanvasController> A::CC() { return CanvasController::Instance(); }
Ref<CameraController> A::CM() { return CameraController::Instance(); }
Ref<GameSettings> A::GS() { return GameSettings::Instance(); }
Ref<SerializedDataManager> A::SDM() { return SerializedDataManager::Instance(); }
Ref<BotSpawner> A::BS() { return BotSpawner::Instance(); }

// The leading :: picks the class, since inside A the plain name means this method. Each call
// searches by type, so a caller that needs the player often should keep the result.
Ref<Player> A::Player() { return engine::FindFirst<::Player>(); }
Ref<engine::Camera> A::Cam() { return engine::Camera::Main(); }
// This is the spawner's own list, not a copy: what a caller adds or removes changes it for
// everyone.
std::vector<Ref<Character>>& A::Characters() { return BS()->characters; }
FollowType A::FollowType() { return GC()->followType; }
void A::LevelCompleted() { GC()->LevelCompleted(); }
void A::Replay(float time) { CC()->StartRoutine(CC()->ReplayCor(time)); }

Ref<engine::Object> A::GCTf() { return GC()->Owner(); }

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
        // The last three pass one duration instead of a pattern, so they start without a pause.
        case Vib::Light: return Haptics::Vibrate(std::int64_t{10});
        case Vib::Medium: return Haptics::Vibrate(std::int64_t{15});
        case Vib::Heavy: return Haptics::Vibrate(std::int64_t{20});
    }
}
