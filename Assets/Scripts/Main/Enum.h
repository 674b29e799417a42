/*
 * Fixes the sets of choices that the game passes around, such as its phases, machine and house
 * kinds and vibration strengths. No name is given a number, so each set counts from 0 in the
 * written order, and a name inserted in the middle renumbers those after it.
 */
#pragma once

// The enumerations that the toolkit and every part of the game share. Each stays on one line.
// clang-format off
enum class GameState { Starting, Playing, Pause, LevelCompleted, GameOver, Settings, Shifting };
enum class Data { IsWin, Score, Best, Level, Diamond, Coin, PlayerName, IsVibration, PlayerSkinIdx, LevelIdx, MachineLevel, MachineSpeed, GameProgress, GameProgress2, MachineCap, PlayerCap, PlayerSpeedLvl, FloorIdx, AssetType, NumberOfMachines, IsBonusLevel, BonusLevelIdx, BonusLevel, HouseValue, IsSoundOn, PlayerRank, AllIncome, PlayerSpeedRVLevel, PlayerCapRVLevel, BotValue1, BotValue2, BotValue3, BotMaxValue, Sell, MachineDatas, UnlockedHatSkins, UnlockedCostumeSkins, SelectedHatSkin, SelectedCostumeSkin, GotFreeRVTruck, CarrierNumber, MaxEverything, UnlockedGridSlots, DemolishedOldBuilding, CurrentlySellingHouseIdx, NewMetaData, Hammer, MetaHouseLevel, HammerPoint, PaidHouses, MetaPlotKept };
enum class MachineType { Wood, Brick, Block, Glass, Metal, Stone, Paint, Furniture, Cement, Brick1_1, Brick1_2, Brick1_3, Brick2_1, Brick2_2, Brick3_1, Brick3_2, Glass2 };
// The doubled kinds do not follow the order of the plain ones: Glass is 1 and Brick 2, but Brick2x
// is 5 and Glass2x 6, so no fixed offset leads from one to the other.
enum class HouseType { Wood, Glass, Brick, Block, Wood2x, Brick2x, Glass2x, Block2x, BrickGlass, EuropeanHouse, BigBen, Pisa, Eiffel, Meta1, Meta2, Meta3 };
enum class RVButtonType { End_Level_Winnings, Best_Offer, Shop_Skin, Shop_Money, SpeedUpgrade, CapacityUpgrade, RVTruck, SpeedBoost1, SpeedBoost2, StackBoost, MachineBoost, BuilderBoost, Get_Hammers };
enum class AudioType { Collect, Build, Build2, Swallow, CollectMoney, SellHouse, Explosion, Walk, LevelCompleted, BuildCompleted };
enum class SkinType { Hat, Costume };
enum class FollowType { None, Hud, HudPointer, HudPointerOff, Follow, FollowPointer, FollowPointerOff };
// A::Vibrate has a case for each; a new strength stays silent until it gets one.
enum class Vib { Success, Warning, Error, Light, Medium, Heavy };
// clang-format on
