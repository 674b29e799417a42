#pragma once

#include <any>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Field.h"
#include "Main/Enum.h"
#include "Other/Extentions/SavedValue.h"
#include "Other/Tools/Singleton.h"
#include "Other/Tools/VarTime.h"

class AdManager;
class AudioManager;
struct LeaderBoardData;

/// The manager that owns the running game: its state, the defaults of the saved keys and the city-map progress.
class GameController : public Singleton<GameController> {
public:
    /// The entries of the city-map progress text, three characters each: two digits and a comma.
    static constexpr int kMetaEntries = 75;

    /// The one state of the game, kept across scene loads and never saved; `Starting` until something sets it.
    static inline GameState State = GameState::Starting;
    /// The state that the pause replaced; what `LeavePause` restores.
    static inline GameState StateBeforePause = GameState::Starting;
    static inline bool EnabledAllABTest = false;

    // Mirrors of the saved keys of the same names, read when a controller starts. Those that nothing changes while the
    // game runs keep the value of the last start: read the saved key for the current one.
    static inline float Score = 0;
    /// Seconds of the HUD countdown, copied from `gameTime`.
    static inline float GameTime = 0;
    static inline int Level = 0;
    static inline int Diamond = 0;
    static inline int Coin = 0;
    /// 0 and 1 at every start; not saved.
    static inline int Kills = 0;
    static inline int Life = 0;
    static inline int PlayerSkinIdx = 0;
    static inline int AssetType = 0;
    static inline int FloorIdx = 0;
    static inline int BonusLevelIdx = 0;
    static inline int BonusLevel = 0;
    static inline int Hammer = 0;
    static inline int HammerPoint = 0;
    /// 0 on an ordinary plot, 1 to 3 while a city-map house level is played; stale once the key changes.
    static inline int MetaHouseLevel = 0;
    static inline std::string PlayerName;
    static inline std::string NewMetaData;
    /// The haptics switch, copied from the saved `IsVibration` when the play scene starts.
    static inline bool IsVibration = false;
    /// The level being played, or about to be, is a bonus level.
    static inline bool IsBonusLevel = false;
    /// Characters take parked pieces while standing in an output zone, and carried pieces glide to their slots.
    static inline bool IsAutoCollect = true;
    static inline int MachineLevel = 0;
    static inline int MachineSpeed = 0;
    static inline int MachineCap = 0;
    static inline int PlayerCap = 0;
    static inline int PlayerSpeedLvl = 0;
    static inline int PlayerRank = 0;
    static inline int GameProgress = 0;
    static inline int GameProgress2 = 0;
    static inline int HouseValue = 0;
    static inline int BotValue1 = 0;
    static inline int BotValue2 = 0;
    static inline int BotValue3 = 0;
    static inline int BotMaxValue = 0;
    static inline int GotFreeRVTruck = 0;
    static inline int CarrierNumber = 0;
    static inline int NumberOfMachines = 0;
    static inline int Sell = 0;
    static inline bool MaxEverything = false;
    /// Every key's default, which also fixes the kind in which the key is stored.
    static const std::map<Data, SavedValue> Datas;
    /// The house of a city-map house level was completed; the city map's house clears it.
    static inline bool isMetaBuildingCompleted = false;

    /// A tap does not start play; only the menu's play button does.
    bool isStartButton = false;
    /// On game over, a beaten best shows the new-best screen.
    bool isNewBest = true;
    /// A tap does not resume from pause.
    bool isPauseButton = false;
    /// Seconds of the HUD countdown.
    float gameTime = 120;
    /// Seconds before the game-over and new-best screens.
    float gameOverWaitTime = 0;
    /// Seconds before the level-completed screen.
    float levelCompletedWaitTime = 0;
    bool isLbhBgColConst = true;
    engine::Color LbhPlayerCol = engine::Color::FromBytes(255, 255, 255, 100);
    engine::Color LbhBotCol = engine::Color::FromBytes(0, 0, 0, 100);
    bool isLbgNameUseCol = true;
    engine::Color LbgPlayerCol = engine::Color::FromBytes(255, 255, 255, 100);
    engine::Color LbgBotCol = engine::Color::FromBytes(0, 0, 0, 0);
    int showFollowLive = 3;
    /// Registered by the sound player when it starts; empty before.
    Ref<AudioManager> audioManager;
    /// Registered by the advert manager when it starts; empty before.
    Ref<AdManager> adManager;
    /// How character names are shown; read through `A::FollowType()`.
    FollowType followType = FollowType::None;
    bool isNameUppercase = false;
    /// The player's leaderboard colour.
    engine::Color playerCol = engine::Color::FromBytes(244, 67, 54);
    /// The computer characters' colours, drawn at random per level.
    std::vector<engine::Color> botCols{engine::Color::FromBytes(233, 30, 99),   engine::Color::FromBytes(156, 39, 176),
                                       engine::Color::FromBytes(103, 58, 183),  engine::Color::FromBytes(63, 81, 181),
                                       engine::Color::FromBytes(33, 150, 243),  engine::Color::FromBytes(3, 169, 244),
                                       engine::Color::FromBytes(0, 188, 212),   engine::Color::FromBytes(0, 150, 136),
                                       engine::Color::FromBytes(76, 175, 80),   engine::Color::FromBytes(139, 195, 74),
                                       engine::Color::FromBytes(205, 220, 57),  engine::Color::FromBytes(255, 235, 59),
                                       engine::Color::FromBytes(255, 193, 7),   engine::Color::FromBytes(255, 152, 0),
                                       engine::Color::FromBytes(255, 87, 34),   engine::Color::FromBytes(121, 85, 72),
                                       engine::Color::FromBytes(158, 158, 158), engine::Color::FromBytes(96, 125, 139),
                                       engine::Color::FromBytes(0, 230, 118)};
    std::string companyName = "Marrowind";
    std::string companyWebSite = "marrowind.example";
    std::string productName = "Game Name";
    std::string version = "1.0";
    engine::TexturePtr icon;
    engine::TexturePtr iPhoneLaunchScreen;
    engine::TexturePtr iPadLaunchScreen;
    std::string screenshotName;
    /// The level-started notice was sent for the current level.
    bool onPlayStartedCalled = false;

    /// Fixes the frame rate at 60 with vertical sync off.
    void OnCreate() override;
    /// Enters `Starting`, reads the mirrors, fills the HUD and lays out the plot.
    void OnStart() override;
    /// A tap starts play or resumes; the level bar is refreshed.
    void OnFrame() override;
    void OnQuit() override;
    /// The mirrors of saved keys, by the names of their keys.
    std::span<const engine::Field> Fields() const override;

    /// Starts play: by a tap, the menu's play button and the return from the city map.
    void Play();
    /// Sends the level-started notice, once per level.
    void OnPlayStarted();
    /// The game-over flow with every character's current ranking record.
    void GameOver(bool isComplete);
    /// Nothing unless playing. Clears the characters' names, and shows `datas` on the new-best or game-over screen;
    /// `isComplete` picks the completed game-over screen.
    void GameOver(bool isComplete, std::vector<LeaderBoardData> datas);
    /// Starts `LevelCompletedCor`, unless a completion is already waiting or running; through `A::LevelCompleted()`.
    void LevelCompleted();
    /// The level-completed flow, not started. It waits while the game is not playing (paused, say): the level is
    /// completed, and the plot's records reset, only once play goes on.
    engine::Routine LevelCompletedCor();
    /// Pauses, remembering the state that the pause replaces; pausing again keeps the first state remembered.
    static void EnterPause();
    /// Back to the state before the pause; nothing unless paused.
    static void LeavePause();
    /// Sets the `VarTime` field `name` of `obj` to `value` `time` seconds from now, unless a later request comes first.
    template <class T, class V>
    void VarTimeSet(Ref<T> obj, std::string name, V value, float time);
    template <class T, class V>
    engine::Routine VarTimeSetCor(Ref<T> obj, std::string name, V value, float time);
    void OnGameStarted() {}
    /// The saved `Best`.
    float Best() const;
    /// The saved `IsWin`.
    bool IsWin() const;

    /// Entry `index` of the saved `NewMetaData`: 0..99, or 0 where the text holds no two digits.
    int GetMetaData(int index) const;
    /// The same, for callers that run before the scene's game controller is found: asking `A::GC()` then would
    /// make a second controller, which lays the plot out again.
    static int ReadMetaData(int index);
    /// Sets entry `index` and saves the text whole, every entry that cannot be read written as 0. An index of
    /// `kMetaEntries` or more changes no entry. A negative index or a value outside 0..99 throws `std::out_of_range`.
    void SaveMetaData(int index, int value);
    /// How many of the first ten city-map houses are bought: entries 0, 2, ..., 18 that hold 1.
    int GetMetaCount() const;

private:
    /// A completion waits for play or runs; another is not started.
    bool isCompleting_ = false;
};

template <class T, class V>
void GameController::VarTimeSet(Ref<T> obj, std::string name, V value, float time) {
    StartRoutine(VarTimeSetCor(obj, std::move(name), std::move(value), time));
}

template <class T, class V>
engine::Routine GameController::VarTimeSetCor(Ref<T> obj, std::string name, V value, float time) {
    const auto field = [&]() -> const engine::Field& {
        const engine::Field* found = A::Field(*obj, name);
        if (!found) throw std::invalid_argument("there is no field " + name + " to set later");
        return *found;
    };
    const auto now = [] { return static_cast<float>(engine::Time::Now()); };
    // The stamp marks the latest request; an earlier request's wait ends before the stamp's time has passed.
    field().set(*obj, VarTime<V>(std::any_cast<VarTime<V>>(field().get(*obj)).value, now()));
    co_await engine::Seconds{time + 0.001f};
    const VarTime<V> stamped = std::any_cast<VarTime<V>>(field().get(*obj));
    if (now() >= stamped.time + time) field().set(*obj, VarTime<V>(std::move(value), now()));
}
