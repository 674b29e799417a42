#include "Main/game/GameController.h"

#include <stdexcept>
#include <string>

#include "Other/Extentions/ExtensionData.h"

namespace {

std::string RepeatedEntry(std::string_view entry, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += entry;
    return text;
}

int ReadEntry(std::string_view text, int index) {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    if (index < 0 || at + 1 >= text.size()) return 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(text[at]) || !digit(text[at + 1])) return 0;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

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
};
// clang-format on

const SavedValue* DefaultOf(Data key) {
    const auto entry = GameController::Datas.find(key);
    return entry == GameController::Datas.end() ? nullptr : &entry->second;
}

int GameController::GetMetaData(int index) const { return ReadEntry(Str(Data::NewMetaData), index); }

void GameController::SaveMetaData(int index, int value) {
    if (index < 0) throw std::out_of_range("a city-map entry index cannot be negative");
    if (value < 0 || value > 99)
        throw std::out_of_range("a city-map entry holds 0 to 99, not " + std::to_string(value));
    const std::string old = Str(Data::NewMetaData);
    std::string text;
    text.reserve(kMetaEntries * 3);
    for (int entry = 0; entry < kMetaEntries; ++entry) {
        const int kept = entry == index ? value : ReadEntry(old, entry);
        text += static_cast<char>('0' + kept / 10);
        text += static_cast<char>('0' + kept % 10);
        text += ',';
    }
    Set(Data::NewMetaData, text);
}

int GameController::GetMetaCount() const {
    const std::string text = Str(Data::NewMetaData);
    int bought = 0;
    for (int entry = 0; entry < 20; entry += 2) bought += ReadEntry(text, entry) == 1;
    return bought;
}

// The steps and flows below are placeholders that let the access point link; their rules come with the game flow.
void GameController::OnCreate() {}
void GameController::OnStart() {}
void GameController::OnFrame() {}
void GameController::OnQuit() {}
void GameController::GameOver(bool /*isComplete*/) {}
void GameController::LevelCompleted() {}
