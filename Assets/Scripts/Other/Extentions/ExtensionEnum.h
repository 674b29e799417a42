// clang-format off
// Written by the enumeration generator (IO::ExtensionEnum, run by the generate program) from Main/Enum.h: change that, not this file.
#pragma once

#include "Main/Enum.h"

// Whether a value of one of the shared enumerations is the member named.

/// GameState нь Starting байна уу шалгана
inline bool IsStarting(GameState a) {
    return a == GameState::Starting;
}

/// GameState нь Playing байна уу шалгана
inline bool IsPlaying(GameState a) {
    return a == GameState::Playing;
}

/// GameState нь Pause байна уу шалгана
inline bool IsPause(GameState a) {
    return a == GameState::Pause;
}

/// GameState нь LevelCompleted байна уу шалгана
inline bool IsLevelCompleted(GameState a) {
    return a == GameState::LevelCompleted;
}

/// GameState нь GameOver байна уу шалгана
inline bool IsGameOver(GameState a) {
    return a == GameState::GameOver;
}

/// GameState нь Settings байна уу шалгана
inline bool IsSettings(GameState a) {
    return a == GameState::Settings;
}

/// GameState нь Shifting байна уу шалгана
inline bool IsShifting(GameState a) {
    return a == GameState::Shifting;
}

/// Data нь IsWin байна уу шалгана
inline bool IsIsWin(Data a) {
    return a == Data::IsWin;
}

/// Data нь Score байна уу шалгана
inline bool IsScore(Data a) {
    return a == Data::Score;
}

/// Data нь Best байна уу шалгана
inline bool IsBest(Data a) {
    return a == Data::Best;
}

/// Data нь Level байна уу шалгана
inline bool IsLevel(Data a) {
    return a == Data::Level;
}

/// Data нь Diamond байна уу шалгана
inline bool IsDiamond(Data a) {
    return a == Data::Diamond;
}

/// Data нь Coin байна уу шалгана
inline bool IsCoin(Data a) {
    return a == Data::Coin;
}

/// Data нь PlayerName байна уу шалгана
inline bool IsPlayerName(Data a) {
    return a == Data::PlayerName;
}

/// Data нь IsVibration байна уу шалгана
inline bool IsIsVibration(Data a) {
    return a == Data::IsVibration;
}

/// Data нь PlayerSkinIdx байна уу шалгана
inline bool IsPlayerSkinIdx(Data a) {
    return a == Data::PlayerSkinIdx;
}

/// Data нь LevelIdx байна уу шалгана
inline bool IsLevelIdx(Data a) {
    return a == Data::LevelIdx;
}

/// Data нь MachineLevel байна уу шалгана
inline bool IsMachineLevel(Data a) {
    return a == Data::MachineLevel;
}

/// Data нь MachineSpeed байна уу шалгана
inline bool IsMachineSpeed(Data a) {
    return a == Data::MachineSpeed;
}

/// Data нь GameProgress байна уу шалгана
inline bool IsGameProgress(Data a) {
    return a == Data::GameProgress;
}

/// Data нь GameProgress2 байна уу шалгана
inline bool IsGameProgress2(Data a) {
    return a == Data::GameProgress2;
}

/// Data нь MachineCap байна уу шалгана
inline bool IsMachineCap(Data a) {
    return a == Data::MachineCap;
}

/// Data нь PlayerCap байна уу шалгана
inline bool IsPlayerCap(Data a) {
    return a == Data::PlayerCap;
}

/// Data нь PlayerSpeedLvl байна уу шалгана
inline bool IsPlayerSpeedLvl(Data a) {
    return a == Data::PlayerSpeedLvl;
}

/// Data нь FloorIdx байна уу шалгана
inline bool IsFloorIdx(Data a) {
    return a == Data::FloorIdx;
}

/// Data нь AssetType байна уу шалгана
inline bool IsAssetType(Data a) {
    return a == Data::AssetType;
}

/// Data нь NumberOfMachines байна уу шалгана
inline bool IsNumberOfMachines(Data a) {
    return a == Data::NumberOfMachines;
}

/// Data нь IsBonusLevel байна уу шалгана
inline bool IsIsBonusLevel(Data a) {
    return a == Data::IsBonusLevel;
}

/// Data нь BonusLevelIdx байна уу шалгана
inline bool IsBonusLevelIdx(Data a) {
    return a == Data::BonusLevelIdx;
}

/// Data нь BonusLevel байна уу шалгана
inline bool IsBonusLevel(Data a) {
    return a == Data::BonusLevel;
}

/// Data нь HouseValue байна уу шалгана
inline bool IsHouseValue(Data a) {
    return a == Data::HouseValue;
}

/// Data нь IsSoundOn байна уу шалгана
inline bool IsIsSoundOn(Data a) {
    return a == Data::IsSoundOn;
}

/// Data нь PlayerRank байна уу шалгана
inline bool IsPlayerRank(Data a) {
    return a == Data::PlayerRank;
}

/// Data нь AllIncome байна уу шалгана
inline bool IsAllIncome(Data a) {
    return a == Data::AllIncome;
}

/// Data нь PlayerSpeedRVLevel байна уу шалгана
inline bool IsPlayerSpeedRVLevel(Data a) {
    return a == Data::PlayerSpeedRVLevel;
}

/// Data нь PlayerCapRVLevel байна уу шалгана
inline bool IsPlayerCapRVLevel(Data a) {
    return a == Data::PlayerCapRVLevel;
}

/// Data нь BotValue1 байна уу шалгана
inline bool IsBotValue1(Data a) {
    return a == Data::BotValue1;
}

/// Data нь BotValue2 байна уу шалгана
inline bool IsBotValue2(Data a) {
    return a == Data::BotValue2;
}

/// Data нь BotValue3 байна уу шалгана
inline bool IsBotValue3(Data a) {
    return a == Data::BotValue3;
}

/// Data нь BotMaxValue байна уу шалгана
inline bool IsBotMaxValue(Data a) {
    return a == Data::BotMaxValue;
}

/// Data нь Sell байна уу шалгана
inline bool IsSell(Data a) {
    return a == Data::Sell;
}

/// Data нь MachineDatas байна уу шалгана
inline bool IsMachineDatas(Data a) {
    return a == Data::MachineDatas;
}

/// Data нь UnlockedHatSkins байна уу шалгана
inline bool IsUnlockedHatSkins(Data a) {
    return a == Data::UnlockedHatSkins;
}

/// Data нь UnlockedCostumeSkins байна уу шалгана
inline bool IsUnlockedCostumeSkins(Data a) {
    return a == Data::UnlockedCostumeSkins;
}

/// Data нь SelectedHatSkin байна уу шалгана
inline bool IsSelectedHatSkin(Data a) {
    return a == Data::SelectedHatSkin;
}

/// Data нь SelectedCostumeSkin байна уу шалгана
inline bool IsSelectedCostumeSkin(Data a) {
    return a == Data::SelectedCostumeSkin;
}

/// Data нь GotFreeRVTruck байна уу шалгана
inline bool IsGotFreeRVTruck(Data a) {
    return a == Data::GotFreeRVTruck;
}

/// Data нь CarrierNumber байна уу шалгана
inline bool IsCarrierNumber(Data a) {
    return a == Data::CarrierNumber;
}

/// Data нь MaxEverything байна уу шалгана
inline bool IsMaxEverything(Data a) {
    return a == Data::MaxEverything;
}

/// Data нь UnlockedGridSlots байна уу шалгана
inline bool IsUnlockedGridSlots(Data a) {
    return a == Data::UnlockedGridSlots;
}

/// Data нь DemolishedOldBuilding байна уу шалгана
inline bool IsDemolishedOldBuilding(Data a) {
    return a == Data::DemolishedOldBuilding;
}

/// Data нь CurrentlySellingHouseIdx байна уу шалгана
inline bool IsCurrentlySellingHouseIdx(Data a) {
    return a == Data::CurrentlySellingHouseIdx;
}

/// Data нь NewMetaData байна уу шалгана
inline bool IsNewMetaData(Data a) {
    return a == Data::NewMetaData;
}

/// Data нь Hammer байна уу шалгана
inline bool IsHammer(Data a) {
    return a == Data::Hammer;
}

/// Data нь MetaHouseLevel байна уу шалгана
inline bool IsMetaHouseLevel(Data a) {
    return a == Data::MetaHouseLevel;
}

/// Data нь HammerPoint байна уу шалгана
inline bool IsHammerPoint(Data a) {
    return a == Data::HammerPoint;
}

/// Data нь PaidHouses байна уу шалгана
inline bool IsPaidHouses(Data a) {
    return a == Data::PaidHouses;
}

/// Data нь MetaPlotKept байна уу шалгана
inline bool IsMetaPlotKept(Data a) {
    return a == Data::MetaPlotKept;
}

/// MachineType нь Wood байна уу шалгана
inline bool IsWood(MachineType a) {
    return a == MachineType::Wood;
}

/// MachineType нь Brick байна уу шалгана
inline bool IsBrick(MachineType a) {
    return a == MachineType::Brick;
}

/// MachineType нь Block байна уу шалгана
inline bool IsBlock(MachineType a) {
    return a == MachineType::Block;
}

/// MachineType нь Glass байна уу шалгана
inline bool IsGlass(MachineType a) {
    return a == MachineType::Glass;
}

/// MachineType нь Metal байна уу шалгана
inline bool IsMetal(MachineType a) {
    return a == MachineType::Metal;
}

/// MachineType нь Stone байна уу шалгана
inline bool IsStone(MachineType a) {
    return a == MachineType::Stone;
}

/// MachineType нь Paint байна уу шалгана
inline bool IsPaint(MachineType a) {
    return a == MachineType::Paint;
}

/// MachineType нь Furniture байна уу шалгана
inline bool IsFurniture(MachineType a) {
    return a == MachineType::Furniture;
}

/// MachineType нь Cement байна уу шалгана
inline bool IsCement(MachineType a) {
    return a == MachineType::Cement;
}

/// MachineType нь Brick1_1 байна уу шалгана
inline bool IsBrick1_1(MachineType a) {
    return a == MachineType::Brick1_1;
}

/// MachineType нь Brick1_2 байна уу шалгана
inline bool IsBrick1_2(MachineType a) {
    return a == MachineType::Brick1_2;
}

/// MachineType нь Brick1_3 байна уу шалгана
inline bool IsBrick1_3(MachineType a) {
    return a == MachineType::Brick1_3;
}

/// MachineType нь Brick2_1 байна уу шалгана
inline bool IsBrick2_1(MachineType a) {
    return a == MachineType::Brick2_1;
}

/// MachineType нь Brick2_2 байна уу шалгана
inline bool IsBrick2_2(MachineType a) {
    return a == MachineType::Brick2_2;
}

/// MachineType нь Brick3_1 байна уу шалгана
inline bool IsBrick3_1(MachineType a) {
    return a == MachineType::Brick3_1;
}

/// MachineType нь Brick3_2 байна уу шалгана
inline bool IsBrick3_2(MachineType a) {
    return a == MachineType::Brick3_2;
}

/// MachineType нь Glass2 байна уу шалгана
inline bool IsGlass2(MachineType a) {
    return a == MachineType::Glass2;
}

/// HouseType нь Wood байна уу шалгана
inline bool IsWood(HouseType a) {
    return a == HouseType::Wood;
}

/// HouseType нь Glass байна уу шалгана
inline bool IsGlass(HouseType a) {
    return a == HouseType::Glass;
}

/// HouseType нь Brick байна уу шалгана
inline bool IsBrick(HouseType a) {
    return a == HouseType::Brick;
}

/// HouseType нь Block байна уу шалгана
inline bool IsBlock(HouseType a) {
    return a == HouseType::Block;
}

/// HouseType нь Wood2x байна уу шалгана
inline bool IsWood2x(HouseType a) {
    return a == HouseType::Wood2x;
}

/// HouseType нь Brick2x байна уу шалгана
inline bool IsBrick2x(HouseType a) {
    return a == HouseType::Brick2x;
}

/// HouseType нь Glass2x байна уу шалгана
inline bool IsGlass2x(HouseType a) {
    return a == HouseType::Glass2x;
}

/// HouseType нь Block2x байна уу шалгана
inline bool IsBlock2x(HouseType a) {
    return a == HouseType::Block2x;
}

/// HouseType нь BrickGlass байна уу шалгана
inline bool IsBrickGlass(HouseType a) {
    return a == HouseType::BrickGlass;
}

/// HouseType нь EuropeanHouse байна уу шалгана
inline bool IsEuropeanHouse(HouseType a) {
    return a == HouseType::EuropeanHouse;
}

/// HouseType нь BigBen байна уу шалгана
inline bool IsBigBen(HouseType a) {
    return a == HouseType::BigBen;
}

/// HouseType нь Pisa байна уу шалгана
inline bool IsPisa(HouseType a) {
    return a == HouseType::Pisa;
}

/// HouseType нь Eiffel байна уу шалгана
inline bool IsEiffel(HouseType a) {
    return a == HouseType::Eiffel;
}

/// HouseType нь Meta1 байна уу шалгана
inline bool IsMeta1(HouseType a) {
    return a == HouseType::Meta1;
}

/// HouseType нь Meta2 байна уу шалгана
inline bool IsMeta2(HouseType a) {
    return a == HouseType::Meta2;
}

/// HouseType нь Meta3 байна уу шалгана
inline bool IsMeta3(HouseType a) {
    return a == HouseType::Meta3;
}

/// RVButtonType нь End_Level_Winnings байна уу шалгана
inline bool IsEnd_Level_Winnings(RVButtonType a) {
    return a == RVButtonType::End_Level_Winnings;
}

/// RVButtonType нь Best_Offer байна уу шалгана
inline bool IsBest_Offer(RVButtonType a) {
    return a == RVButtonType::Best_Offer;
}

/// RVButtonType нь Shop_Skin байна уу шалгана
inline bool IsShop_Skin(RVButtonType a) {
    return a == RVButtonType::Shop_Skin;
}

/// RVButtonType нь Shop_Money байна уу шалгана
inline bool IsShop_Money(RVButtonType a) {
    return a == RVButtonType::Shop_Money;
}

/// RVButtonType нь SpeedUpgrade байна уу шалгана
inline bool IsSpeedUpgrade(RVButtonType a) {
    return a == RVButtonType::SpeedUpgrade;
}

/// RVButtonType нь CapacityUpgrade байна уу шалгана
inline bool IsCapacityUpgrade(RVButtonType a) {
    return a == RVButtonType::CapacityUpgrade;
}

/// RVButtonType нь RVTruck байна уу шалгана
inline bool IsRVTruck(RVButtonType a) {
    return a == RVButtonType::RVTruck;
}

/// RVButtonType нь SpeedBoost1 байна уу шалгана
inline bool IsSpeedBoost1(RVButtonType a) {
    return a == RVButtonType::SpeedBoost1;
}

/// RVButtonType нь SpeedBoost2 байна уу шалгана
inline bool IsSpeedBoost2(RVButtonType a) {
    return a == RVButtonType::SpeedBoost2;
}

/// RVButtonType нь StackBoost байна уу шалгана
inline bool IsStackBoost(RVButtonType a) {
    return a == RVButtonType::StackBoost;
}

/// RVButtonType нь MachineBoost байна уу шалгана
inline bool IsMachineBoost(RVButtonType a) {
    return a == RVButtonType::MachineBoost;
}

/// RVButtonType нь BuilderBoost байна уу шалгана
inline bool IsBuilderBoost(RVButtonType a) {
    return a == RVButtonType::BuilderBoost;
}

/// RVButtonType нь Get_Hammers байна уу шалгана
inline bool IsGet_Hammers(RVButtonType a) {
    return a == RVButtonType::Get_Hammers;
}

/// AudioType нь Collect байна уу шалгана
inline bool IsCollect(AudioType a) {
    return a == AudioType::Collect;
}

/// AudioType нь Build байна уу шалгана
inline bool IsBuild(AudioType a) {
    return a == AudioType::Build;
}

/// AudioType нь Build2 байна уу шалгана
inline bool IsBuild2(AudioType a) {
    return a == AudioType::Build2;
}

/// AudioType нь Swallow байна уу шалгана
inline bool IsSwallow(AudioType a) {
    return a == AudioType::Swallow;
}

/// AudioType нь CollectMoney байна уу шалгана
inline bool IsCollectMoney(AudioType a) {
    return a == AudioType::CollectMoney;
}

/// AudioType нь SellHouse байна уу шалгана
inline bool IsSellHouse(AudioType a) {
    return a == AudioType::SellHouse;
}

/// AudioType нь Explosion байна уу шалгана
inline bool IsExplosion(AudioType a) {
    return a == AudioType::Explosion;
}

/// AudioType нь Walk байна уу шалгана
inline bool IsWalk(AudioType a) {
    return a == AudioType::Walk;
}

/// AudioType нь LevelCompleted байна уу шалгана
inline bool IsLevelCompleted(AudioType a) {
    return a == AudioType::LevelCompleted;
}

/// AudioType нь BuildCompleted байна уу шалгана
inline bool IsBuildCompleted(AudioType a) {
    return a == AudioType::BuildCompleted;
}

/// SkinType нь Hat байна уу шалгана
inline bool IsHat(SkinType a) {
    return a == SkinType::Hat;
}

/// SkinType нь Costume байна уу шалгана
inline bool IsCostume(SkinType a) {
    return a == SkinType::Costume;
}

/// FollowType нь None байна уу шалгана
inline bool IsNone(FollowType a) {
    return a == FollowType::None;
}

/// FollowType нь Hud байна уу шалгана
inline bool IsHud(FollowType a) {
    return a == FollowType::Hud;
}

/// FollowType нь HudPointer байна уу шалгана
inline bool IsHudPointer(FollowType a) {
    return a == FollowType::HudPointer;
}

/// FollowType нь HudPointerOff байна уу шалгана
inline bool IsHudPointerOff(FollowType a) {
    return a == FollowType::HudPointerOff;
}

/// FollowType нь Follow байна уу шалгана
inline bool IsFollow(FollowType a) {
    return a == FollowType::Follow;
}

/// FollowType нь FollowPointer байна уу шалгана
inline bool IsFollowPointer(FollowType a) {
    return a == FollowType::FollowPointer;
}

/// FollowType нь FollowPointerOff байна уу шалгана
inline bool IsFollowPointerOff(FollowType a) {
    return a == FollowType::FollowPointerOff;
}

/// Vib нь Success байна уу шалгана
inline bool IsSuccess(Vib a) {
    return a == Vib::Success;
}

/// Vib нь Warning байна уу шалгана
inline bool IsWarning(Vib a) {
    return a == Vib::Warning;
}

/// Vib нь Error байна уу шалгана
inline bool IsError(Vib a) {
    return a == Vib::Error;
}

/// Vib нь Light байна уу шалгана
inline bool IsLight(Vib a) {
    return a == Vib::Light;
}

/// Vib нь Medium байна уу шалгана
inline bool IsMedium(Vib a) {
    return a == Vib::Medium;
}

/// Vib нь Heavy байна уу шалгана
inline bool IsHeavy(Vib a) {
    return a == Vib::Heavy;
}

