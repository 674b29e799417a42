/*
 * Drives the game from start through play to game over or level completion, and holds the tables
 * of defaults, limits and mendings for the saved keys. OnStart copies saved values into static
 * mirrors, fills the HUD from them and lays out the plot; a tap then leads through Play to
 * OnPlayStarted. Play ends in GameOver, or in LevelCompleted, whose routine waits out a pause
 * before it changes any saved progress. City-map progress is one saved text of two-digit entries,
 * which is read by position and rewritten whole.
 */
#include "Main/game/GameController.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Main/Saturated.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/CarrierShop.h"
#include "Main/production/NewMeta.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/LeaderBoardData.h"
#include "Main/screens/SkinManager.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Main/services/IAReviewManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/Publisher.h"

namespace {

// Builds the default city-map text: 75 times "00," gives 225 characters, so every entry is present
// and reads as 0.
std::string RepeatedEntry(std::string_view entry, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += entry;
    return text;
}

// An entry starts at three times its index: in "00,07," index 1 starts at character 3 and reads as
// 7. Anything that is not two digits there gives 0, so damaged or short text needs no handling by
// the callers.
int ReadEntry(std::string_view text, int index) {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    // A negative index wraps to a huge offset above, so it is refused here before the offset is
    // used. Only the two digits must lie inside the text; a missing last comma does no harm.
    if (index < 0 || at + 1 >= text.size()) return 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(text[at]) || !digit(text[at + 1])) return 0;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

/// The city-map text written afresh from `text`, with entry `index` (if any) set to `value` of 0 to 99 and every
/// entry that cannot be read, or is missing, as 0.
std::string WithEntry(std::string_view text, int index, int value) {
    std::string written;
    written.reserve(GameController::kMetaEntries * 3);
    for (int entry = 0; entry < GameController::kMetaEntries; ++entry) {
        // An index of -1, or one past the last entry, matches no entry, so the text is only
        // normalised.
        const int kept = entry == index ? value : ReadEntry(text, entry);
        written += static_cast<char>('0' + kept / 10);
        written += static_cast<char>('0' + kept % 10);
        written += ',';
    }
    return written;
}

/// An A/B value; 0 before the record exists.
int AB(int ABTestManager::*value) { return ABTestManager::Instance ? (*ABTestManager::Instance).*value : 0; }

}  // namespace

// clang-format off
const std::map<Data, SavedValue> GameController::Datas = {
    {Data::IsWin, true},
    {Data::Score, 0.0f},
    {Data::Best, 0.0f},
    {Data::Level, 1},
    {Data::Diamond, 0},
    {Data::Coin, 50},
    {Data::PlayerName, "Player"},
    {Data::IsVibration, true},
    {Data::PlayerSkinIdx, 0},
    {Data::LevelIdx, -1},
    {Data::MachineLevel, 1},
    {Data::MachineSpeed, 0},
    {Data::GameProgress, 0},
    {Data::GameProgress2, 0},
    {Data::MachineCap, 0},
    {Data::PlayerCap, 0},
    {Data::PlayerSpeedLvl, 1},
    {Data::FloorIdx, 1},
    {Data::AssetType, 0},
    {Data::NumberOfMachines, 0},
    {Data::IsBonusLevel, false},
    {Data::BonusLevelIdx, 0},
    {Data::BonusLevel, 1},
    {Data::HouseValue, 0},
    {Data::IsSoundOn, true},
    {Data::PlayerRank, 103000},
    {Data::AllIncome, 0},
    {Data::PlayerSpeedRVLevel, 1},
    {Data::PlayerCapRVLevel, 1},
    {Data::BotValue1, 0},
    {Data::BotValue2, 0},
    {Data::BotValue3, 0},
    {Data::BotMaxValue, 0},
    {Data::Sell, 50},
    {Data::MachineDatas, ""},
    {Data::UnlockedHatSkins, "0"},
    {Data::UnlockedCostumeSkins, "0"},
    {Data::SelectedHatSkin, 0},
    {Data::SelectedCostumeSkin, 0},
    {Data::GotFreeRVTruck, 0},
    {Data::CarrierNumber, 0},
    {Data::MaxEverything, false},
    {Data::UnlockedGridSlots, 1},
    {Data::DemolishedOldBuilding, false},
    {Data::CurrentlySellingHouseIdx, 0},
    {Data::NewMetaData, RepeatedEntry("00,", kMetaEntries)},
    {Data::Hammer, 0},
    {Data::MetaHouseLevel, 0},
    {Data::HammerPoint, 0},
    {Data::PaidHouses, 0},
    {Data::MetaPlotKept, ""},
};
// clang-format on

namespace {

// A double holds every int exactly, whereas a float would round this limit up to a number that no
// int can hold.
constexpr double kMost = std::numeric_limits<int>::max();
/// Far beyond any level a player reaches, and low enough that prices grown from the level number stay in an int.
constexpr double kHighestLevel = 1'000'000;
/// As many characters as the menu's name field takes.
constexpr std::size_t kLongestName = 14;

/// The name without control characters and surrounding blanks, cut to its first `kLongestName` characters; none
/// when nothing is left.
std::optional<std::string> MendName(std::string_view text) {
    std::string name;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes are dropped before counting, so they take up none of the allowed
        // characters.
        if (byte < 0x20 || byte == 0x7f) continue;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // A two-byte letter thus counts once, and the cut falls between characters, never inside
        // one.
        const bool starts = (byte & 0xc0) != 0x80;
        if (starts && ++characters > kLongestName) break;
        name += c;
    }
    // Only spaces are trimmed, and only after the cut, so leading spaces do use up some of the
    // allowed characters.
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

/// The ids that read as numbers, in their order; none when no id does.
std::optional<std::string> MendIds(std::string_view text) {
    const std::vector<int> ids = SkinManager::ReadIds(text);
    if (ids.empty()) return std::nullopt;
    return SkinManager::JoinIds(ids);
}

/// The city-map text with all its entries, each one that cannot be read, or is missing, as 0.
std::optional<std::string> MendMetaData(std::string_view text) { return WithEntry(text, -1, 0); }

// Every key that takes less than every value of its kind: its least and greatest value, or its mending. The bools
// need no row, since only 0 and 1 are bools. The indices, choices and marks read as their defaults when out of range.
// clang-format off
const std::map<Data, SavedLimits> Limits = {
    {Data::Score, {0, std::numeric_limits<float>::max()}},
    {Data::Best, {0, std::numeric_limits<float>::max()}},
    {Data::Level, {1, kHighestLevel}},
    {Data::Diamond, {0, kMost}},
    {Data::Coin, {0, kMost}},
    {Data::PlayerName, {.mend = MendName}},
    {Data::PlayerSkinIdx, {.low = 0, .high = kMost, .nearest = false}},
    {Data::LevelIdx, {.low = -1, .high = kMost, .nearest = false}},
    {Data::MachineLevel, {1, 3}},
    {Data::MachineSpeed, {0, 4}},
    {Data::GameProgress, {0, kMost}},
    {Data::GameProgress2, {0, kMost}},
    {Data::MachineCap, {0, 150}},
    {Data::PlayerCap, {0, 50}},
    {Data::PlayerSpeedLvl, {1, 10}},
    {Data::FloorIdx, {0, kMost}},
    {Data::AssetType, {0, kMost}},
    {Data::NumberOfMachines, {0, static_cast<int>(MachineType::Glass2) + 1}},
    {Data::BonusLevelIdx, {.low = 0, .high = kMost, .nearest = false}},
    {Data::BonusLevel, {1, kHighestLevel}},
    {Data::HouseValue, {0, kMost}},
    {Data::PlayerRank, {1, kMost}},
    {Data::AllIncome, {0, kMost}},
    {Data::PlayerSpeedRVLevel, {1, kHighestLevel}},
    {Data::PlayerCapRVLevel, {1, kHighestLevel}},
    {Data::BotValue1, {0, kMost}},
    {Data::BotValue2, {0, kMost}},
    {Data::BotValue3, {0, kMost}},
    {Data::BotMaxValue, {0, kMost}},
    {Data::Sell, {-1, 50}},
    {Data::UnlockedHatSkins, {.mend = MendIds}},
    {Data::UnlockedCostumeSkins, {.mend = MendIds}},
    {Data::SelectedHatSkin, {.low = 0, .high = kMost, .nearest = false}},
    {Data::SelectedCostumeSkin, {.low = 0, .high = kMost, .nearest = false}},
    {Data::GotFreeRVTruck, {0, 1}},
    {Data::CarrierNumber, {0, CarrierShop::kMostCarriers}},
    {Data::UnlockedGridSlots, {1, kMost}},
    {Data::CurrentlySellingHouseIdx, {.low = 0, .high = LevelDataScriptableObject::kMostHouses, .nearest = false}},
    {Data::NewMetaData, {.mend = MendMetaData}},
    {Data::Hammer, {0, kMost}},
    {Data::MetaHouseLevel, {.low = 0, .high = 3, .nearest = false}},
    {Data::HammerPoint, {0, kMost}},
    {Data::PaidHouses, {.low = 0, .high = (1 << LevelDataScriptableObject::kMostHouses) - 1, .nearest = false}},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so callers may keep it but do not own it. Null means
// that the key has no default.
const SavedValue* DefaultOf(Data key) {
    const auto entry = GameController::Datas.find(key);
    return entry == GameController::Datas.end() ? nullptr : &entry->second;
}

// Null means that the key has no row, as with the bools and with MachineDatas, so callers must
// check before using it.
const SavedLimits* LimitsOf(Data key) {
    const auto entry = Limits.find(key);
    return entry == Limits.end() ? nullptr : &entry->second;
}

int GameController::GetMetaData(int index) const { return ReadMetaData(index); }

// Reads the saved text and not the NewMetaData mirror, which this class refreshes only in OnStart,
// so a value written by SaveMetaData is seen at once.
int GameController::ReadMetaData(int index) { return ReadEntry(Str(Data::NewMetaData), index); }

void GameController::SaveMetaData(int index, int value) {
    // WithEntry takes a negative index to mean that no entry changes, so without this check the
    // value would be dropped silently.
    if (index < 0) throw std::out_of_range("a city-map entry index cannot be negative");
    // The range is what two digits can hold. A value of 100 would write the character after '9' as
    // its first digit, and the entry would then read back as 0.
    if (value < 0 || value > 99)
        throw std::out_of_range("a city-map entry holds 0 to 99, not " + std::to_string(value));
    Set(Data::NewMetaData, WithEntry(Str(Data::NewMetaData), index, value));
}

int GameController::GetMetaCount() const {
    const std::string text = Str(Data::NewMetaData);
    int bought = 0;
    // The step of 2 visits the ten even entries up to 18. An entry with any other value than 1
    // adds nothing.
    for (int entry = 0; entry < 20; entry += 2) bought += ReadEntry(text, entry) == 1;
    return bought;
}

void GameController::OnCreate() {
    engine::Application& application = engine::Application::Current();
    application.targetFrameRate = 60;
    application.verticalSyncCount = 0;
    if (engine::Application::IsEditor()) {
        A::SetGameViewScale();
        application.editorStartUp.Send();
    }
}

void GameController::OnStart() {
    // The state is static and outlives the scene, so without this a reloaded scene would begin in
    // the state the last one ended in, such as LevelCompleted.
    State = GameState::Starting;
    GameTime = gameTime;

    // The mirrors are loaded before the HUD calls below, which take their values from them.
    Score = F(Data::Score);
    Coin = I(Data::Coin);
    Diamond = I(Data::Diamond);
    Level = I(Data::Level);
    IsVibration = B(Data::IsVibration);
    PlayerSkinIdx = I(Data::PlayerSkinIdx);
    PlayerRank = I(Data::PlayerRank);
    PlayerName = Str(Data::PlayerName);
    Kills = 0;
    Life = 1;
    MachineLevel = I(Data::MachineLevel);
    MachineSpeed = I(Data::MachineSpeed);
    GameProgress = I(Data::GameProgress);
    GameProgress2 = I(Data::GameProgress2);
    MachineCap = I(Data::MachineCap);
    PlayerSpeedLvl = I(Data::PlayerSpeedLvl);
    PlayerCap = I(Data::PlayerCap);
    AssetType = I(Data::AssetType);
    FloorIdx = I(Data::FloorIdx);
    IsBonusLevel = B(Data::IsBonusLevel);
    BonusLevel = I(Data::BonusLevel);
    HouseValue = I(Data::HouseValue);
    BotValue1 = I(Data::BotValue1);
    BotValue2 = I(Data::BotValue2);
    BotValue3 = I(Data::BotValue3);
    BotMaxValue = I(Data::BotMaxValue);
    GotFreeRVTruck = I(Data::GotFreeRVTruck);
    CarrierNumber = I(Data::CarrierNumber);
    MaxEverything = B(Data::MaxEverything);
    NewMetaData = Str(Data::NewMetaData);
    Hammer = I(Data::Hammer);
    MetaHouseLevel = I(Data::MetaHouseLevel);
    HammerPoint = I(Data::HammerPoint);

    const Ref<CanvasController> cc = A::CC();
    cc->HudScore(Score);
    cc->HudBest(F(Data::Best));
    cc->HudCoin(Coin);
    cc->HudDiamond(Diamond);
    cc->HudKills(Kills);
    cc->HudLife(Life);
    cc->HudLevelBar(Level, 0, 0, "", 1);
    cc->HudHammer();
    cc->HudPlayerUpgrade();

    // Comes last, so that the plot is laid out with the mirrors already holding this start's
    // values.
    A::LS()->Init();
}

void GameController::OnFrame() {
    if (IsStarting() && !isStartButton && IsDown()) Play();
    if (IsPause() && !isPauseButton && IsDown()) A::CC()->Resume(0);
    A::CC()->HudLevelBar(Level, 0, 0, "", 1);
}

std::span<const engine::Field> GameController::Fields() const {
    // The entries point at static members, so one table, built on the first call, serves every
    // controller and its pointers stay valid.
    static const engine::Field fields[] = {
        {"Score", &Score},
        {"Level", &Level},
        {"Diamond", &Diamond},
        {"Coin", &Coin},
        {"PlayerSkinIdx", &PlayerSkinIdx},
        {"AssetType", &AssetType},
        {"FloorIdx", &FloorIdx},
        {"BonusLevelIdx", &BonusLevelIdx},
        {"BonusLevel", &BonusLevel},
        {"Hammer", &Hammer},
        {"HammerPoint", &HammerPoint},
        {"MetaHouseLevel", &MetaHouseLevel},
        {"PlayerName", &PlayerName},
        {"NewMetaData", &NewMetaData},
        {"IsVibration", &IsVibration},
        {"IsBonusLevel", &IsBonusLevel},
        {"MachineLevel", &MachineLevel},
        {"MachineSpeed", &MachineSpeed},
        {"MachineCap", &MachineCap},
        {"PlayerCap", &PlayerCap},
        {"PlayerSpeedLvl", &PlayerSpeedLvl},
        {"PlayerRank", &PlayerRank},
        {"GameProgress", &GameProgress},
        {"GameProgress2", &GameProgress2},
        {"HouseValue", &HouseValue},
        {"BotValue1", &BotValue1},
        {"BotValue2", &BotValue2},
        {"BotValue3", &BotValue3},
        {"BotMaxValue", &BotMaxValue},
        {"GotFreeRVTruck", &GotFreeRVTruck},
        {"CarrierNumber", &CarrierNumber},
        {"NumberOfMachines", &NumberOfMachines},
        {"Sell", &Sell},
        {"MaxEverything", &MaxEverything},
    };
    return fields;
}

void GameController::OnQuit() {
    engine::Time::SetScale(1);
    // The saved score carries over from a completed level to the next start, so quitting has to
    // clear it or the next session would begin with the old score.
    Set(Data::Score, 0.0f);
}

void GameController::Play() {
    State = GameState::Playing;
    // The player may be absent, and play still starts then.
    if (const Ref<::Player> player = A::Player()) player->MouseButtonDown();
    A::CC()->ShowHud();
    OnPlayStarted();
    if (adManager) adManager->isOnMenu = false;
}

void GameController::OnPlayStarted() {
    // Play can be entered more than once in a level, for instance again after the city map. The
    // flag keeps the notice to one, until LevelCompletedCor clears it for the next level.
    if (onPlayStartedCalled) return;
    onPlayStartedCalled = true;
    // Bonus levels are numbered from 1000 up to keep them apart from ordinary ones: bonus level 2
    // is sent as 1002. The sum is made in 64 bits so that it cannot overflow.
    const std::int64_t level = B(Data::IsBonusLevel) ? std::int64_t{BonusLevel} + 1000 : Level;
    if (sdk::Publisher::Exists()) sdk::Publisher::Current().LevelStarted(level);
}

// The records are collected before the other overload runs, and so before it clears the
// characters' names.
void GameController::GameOver(bool isComplete) { GameOver(isComplete, LeaderBoardData::GetDatas()); }

void GameController::GameOver(bool isComplete, std::vector<LeaderBoardData> datas) {
    // The state changes just below, so a second call for the same ending stops here.
    if (!IsPlaying()) return;
    LeaderBoardData::RemoveNames();
    State = GameState::GameOver;
    Set(Data::IsWin, false);
    // Only the saved score is cleared. The mirror keeps its value for the comparison and the
    // screens below.
    Set(Data::Score, 0.0f);
    const Ref<CanvasController> cc = A::CC();
    if (F(Data::Best) < Score) {
        // Saved before either screen is chosen: with a best of 40 and a score of 55, the game-over
        // screen shown when isNewBest is off already gets 55 as the best. An equal score does not
        // count as a new best.
        Set(Data::Best, Score);
        if (isNewBest) {
            cc->NewBest(gameOverWaitTime, Score, Level, std::move(datas));
            // The records have been moved into the new-best screen, so the code must not go on to
            // the game-over screen.
            return;
        }
    }
    cc->GameOver(gameOverWaitTime, Score, F(Data::Best), Level, std::move(datas), isComplete);
}

void GameController::LevelCompleted() {
    if (isCompleting_) return;
    // Set before the routine starts, because the routine may wait many frames for play to go on
    // and further calls in that time must not complete the level twice.
    isCompleting_ = true;
    StartRoutine(LevelCompletedCor());
}

engine::Routine GameController::LevelCompletedCor() {
    // A completion that comes while paused keeps the plot as it is until play goes on; resetting the machine records
    // before that would lose the plot's progress if the game were left there.
    while (!IsPlaying()) co_await engine::kNextFrame;
    A::Vibrate(Vib::Medium);
    A::LS()->ResetAllData();
    // Cleared in the frame that raises the level, so that a restart before it still knows which houses were paid.
    Set(Data::PaidHouses, 0);

    onPlayStartedCalled = false;
    State = GameState::LevelCompleted;
    Set(Data::IsWin, true);
    // Keeps the score for the next level, whose OnStart reads it back.
    Set(Data::Score, Score);

    const Ref<EndOfLevel> endOfLevel = A::CC()->endOfLevel;
    // Remembered now because the flag changes below, while the closing notice still needs to know
    // which kind of level was finished.
    const bool finishedBonus = IsBonusLevel;
    if (finishedBonus) {
        IsBonusLevel = false;
        Set(Data::IsBonusLevel, false);
        const int next = I(Data::BonusLevelIdx) + 1;
        // Goes round the bonus level types: with 3 of them, index 2 is followed by 0.
        Set(Data::BonusLevelIdx, next < A::LS()->CountBonusLevelTypes() ? next : 0);
        if (endOfLevel) endOfLevel->justFinishedBonus = true;
        // Widened to 64 bits first, so that the addition cannot overflow before the result is
        // narrowed to an int.
        BonusLevel = Saturated(std::int64_t{BonusLevel} + 1);
        Set(Data::BonusLevel, BonusLevel);
    } else {
        // Level is still the one just finished. Finishing level 5 makes a bonus level next and
        // raises Level to 6; the bonus level leaves Level alone, so 6 is played after it.
        if (Level % 5 == 0) {
            IsBonusLevel = true;
            Set(Data::IsBonusLevel, true);
        }
        if (Level == 3 || Level == 20) IAReviewManager::Instance()->RequestReview();
        Level = Saturated(std::int64_t{Level} + 1);
        if (endOfLevel) endOfLevel->justFinishedBonus = false;
    }

    Set(Data::Level, Level);
    // From here to Sell the keys go back to their defaults in Datas, except the two RV levels,
    // which follow the new Level. Their mirrors are not touched and keep the old values until the
    // next OnStart.
    Set(Data::LevelIdx, -1);
    Set(Data::PlayerSpeedRVLevel, Level);
    Set(Data::PlayerCapRVLevel, Level);
    Set(Data::GameProgress, 0);
    Set(Data::GameProgress2, 0);
    Set(Data::UnlockedGridSlots, 1);
    Set(Data::DemolishedOldBuilding, false);
    // The plot's purchases end with it, also when the game is left on the level-completed screen.
    Set(Data::NumberOfMachines, 0);
    Set(Data::CarrierNumber, 0);
    Set(Data::Sell, 50);

    // What the level earns on the city map is saved in the frame that saves the level, so that no kill between the
    // two frames can lose it.
    if (AB(&ABTestManager::NewMeta) == 2) {
        // At test value 2 a level earns a hammer and a point; at value 1, below, it earns a point
        // only. With any other value it earns neither.
        Set(Data::Hammer, Saturated(std::int64_t{I(Data::Hammer)} + 1));
        Set(Data::HammerPoint, Saturated(std::int64_t{I(Data::HammerPoint)} + 1));
        engine::Log::Info(I(Data::HammerPoint));
        A::CC()->HudHammer();
    }
    if (AB(&ABTestManager::NewMeta) == 1) {
        const int points = Saturated(std::int64_t{I(Data::HammerPoint)} + 1);
        Set(Data::HammerPoint, points);
        engine::Log::Info(points);
        // The points rise by one per level here, so comparing for equality acts once at each of 3,
        // 6 and 9, and not at the totals between or beyond them.
        if (points == 3) NewMeta::ChooseShopLevel(1);
        if (points == 6) NewMeta::ChooseShopLevel(2);
        if (points == 9) NewMeta::ChooseShopLevel(3);
    }

    // The last ordinary level finished: after level 5 Level is 6 and 5 is shown. After the bonus
    // level that follows it is still 5, since a bonus level does not raise Level.
    A::CC()->LevelCompleted(levelCompletedWaitTime, Level - 1);

    // The bonus counter has already moved on, so the finished bonus level is the counter's previous value + 1000.
    const std::int64_t finished = finishedBonus ? std::int64_t{BonusLevel} + 999 : Level - 1;
    // The number matches the one sent at the start: bonus level 2 began as 1002, and with the
    // counter now at 3 the sum 3 + 999 is 1002 again.
    if (sdk::Publisher::Exists()) co_await sdk::Publisher::Current().LevelCompleted(finished);

    // Cleared only after the notice has been awaited, so calls to LevelCompleted are ignored until
    // then.
    isCompleting_ = false;
}

void GameController::EnterPause() {
    // Without this check a second pause would remember Pause itself, and LeavePause could then
    // never bring play back.
    if (State != GameState::Pause) StateBeforePause = State;
    State = GameState::Pause;
}

void GameController::LeavePause() {
    // If something else has changed the state during the pause, that newer state stands and the
    // remembered one is not restored.
    if (State == GameState::Pause) State = StateBeforePause;
}
