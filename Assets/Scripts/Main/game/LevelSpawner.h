#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Main/game/Level.h"
#include "Other/Tools/Singleton.h"

namespace engine {
class Material;
using MaterialPtr = std::shared_ptr<Material>;
class ParticleSystem;
}  // namespace engine

class BuildingPainter;
class House;
class HouseManager;
class MachineDataScriptAble;
class MachineManager;
class NewMeta;
class Player;

/// Chooses the level, lays out each plot (houses, machine pads, sell point, supply truck), checks completion, starts
/// the sale and walks the player to the next plot. Reached as `A::LS()`.
class LevelSpawner : public Singleton<LevelSpawner> {
public:
    /// From the wood machine's object: the holder of its upgrade panel.
    static constexpr int kWoodMachinePanel[] = {5};
    /// From the sell point's object: where sold pieces fly.
    static constexpr int kSellShopPoint[] = {1, 2};
    /// From the carrier shop's object: what the camera flies to.
    static constexpr int kShopFocus[] = {1};
    /// From the ground: what every house set-up hides.
    static constexpr int kGroundCover[] = {0};
    /// From the ground: what the arrival at a new plot shows.
    static constexpr int kGroundArrival[] = {0, 1};
    /// From the ground: the holder whose last child the copy of an old plot moves aside.
    static constexpr int kGroundPieces[] = {0, 0};
    /// From the ground: a part that the copy of an old plot hides, beside every child but the first.
    static constexpr int kGroundOldHidden[] = {2, 1};
    /// The level list shipped beside the program, used when the scene sets none.
    static constexpr std::string_view kLevelList = "Levels.json";

    std::shared_ptr<const LevelDataScriptableObject> defaultLevelData;
    std::shared_ptr<const LevelDataScriptableObject> alwaysLongLevelData;
    std::shared_ptr<const LevelDataScriptableObject> longLevelsAfterLevel10Data;
    /// The one list the game plays.
    std::shared_ptr<const LevelDataScriptableObject> fiveBuildingLevelData;
    std::shared_ptr<const LevelDataScriptableObject> sixBuildingLevelData;
    /// The bonus landmarks, in turn.
    std::vector<HouseType> bonusLevelTypes{HouseType::BigBen, HouseType::Pisa, HouseType::Eiffel};
    /// The active level list.
    std::vector<Level> selecetedLevelData;
    /// The level of the current plot.
    Level currentLevelData;
    /// The machines bought on the plot, added by the machine pads.
    std::vector<Ref<engine::Object>> Machines;
    Ref<engine::Object> WoodMachine;
    std::vector<std::shared_ptr<MachineDataScriptAble>> machineDatas;
    std::vector<Ref<engine::Object>> grounds;
    /// The plot's machine pads.
    std::vector<Ref<engine::Object>> MachineSlots;
    /// The current plot's ground, root of the plot.
    Ref<engine::Object> mainGround;
    Ref<engine::Object> MachineParent;
    Ref<engine::Object> blockPf;
    /// The old building of a demolition plot.
    Ref<engine::Object> DestroyAbleBuilding;
    /// The carrier shop.
    Ref<engine::Object> Shop;
    /// Walking speed to the next plot, units per second.
    float speed = 10;
    /// The sell point's object, which carries `::Sell`.
    Ref<engine::Object> Sell;
    /// Loaded by `Init`.
    Ref<engine::Object> grBorderPf;
    Ref<MachineManager> machineManager;
    std::vector<Ref<engine::Object>> grBorders;
    /// The current plot's houses; a house's place here is its `idx`.
    std::vector<Ref<House>> houses;
    /// The houses of earlier plots.
    std::vector<Ref<House>> finishedHouses;
    /// The x distance from one plot to the next; `Init` makes it 49.
    float nextLevelDeltaX = 22.25f;
    /// Found by `Init`.
    Ref<Player> player;
    /// The player is walking to the next plot.
    bool isNext = false;
    float x = 4.36f;
    float z = 1.8f;
    float y = 0;
    /// Hidden by every house set-up.
    Ref<engine::Object> keepBuildingTf;
    /// The old-plot copy made by the last next level; empty before.
    Ref<engine::Object> previousGr;
    /// The supply truck made for the plot; empty before.
    Ref<engine::Object> rvTruckGo;
    Ref<HouseManager> houseManager;
    bool isInDemolishMode = false;
    Ref<engine::Object> BarilgaZone;
    /// The buyer-group template.
    Ref<engine::Object> Bots;
    /// The sale marker.
    Ref<engine::Object> Cube;
    Ref<engine::Object> BotFollowCube;
    /// Where the accepting buyer walks.
    Ref<engine::Object> BotTarget;
    engine::Sprite BrickSprite;
    engine::Sprite SpecialBrickSprite;
    /// The supply truck's parent.
    Ref<engine::Object> RVTruckMaker;
    /// The supply truck template.
    Ref<engine::Object> RVTruckPref;
    /// More houses than this extend the plot's environment.
    int housePerRow = 4;
    // The level's materials, picked by `PickMaterials` from `materials`; any may be empty before.
    engine::MaterialPtr currentMaterial;
    engine::MaterialPtr brickMaterial;
    engine::MaterialPtr blockMaterial;
    engine::MaterialPtr glassMaterial;
    engine::MaterialPtr paintMaterial;
    /// The palette.
    std::vector<engine::MaterialPtr> materials;
    int materialIndex = 0;
    int brickMatIndex = 0;
    int blockMatIndex = 0;
    int glassMatIndex = 0;
    int paintMatIndex = 0;
    /// Textures of paintable parts.
    std::vector<engine::TexturePtr> paintableTextures;
    /// Some house of the level is paintable.
    bool isPaintLevel = false;
    /// The house painter, made from the "BuildingPainter" template on the first paint level; empty before.
    Ref<BuildingPainter> painter;
    /// The dust that houses puff where their pieces land, moved to each; may be empty.
    Ref<engine::ParticleSystem> landingDust;
    engine::MaterialPtr paintableMat01;
    engine::MaterialPtr paintableMat02;
    engine::MaterialPtr whitePaintableMat;
    /// The machine pads' white material.
    engine::MaterialPtr whiteMat;
    /// The rewarded carrier's station; child 0 carries its carrier.
    Ref<engine::Object> RVCarrier;
    /// The colours of the material types `Brick1_1` to `Brick3_2`, in order.
    std::vector<engine::Color> MetaLevelColor;
    /// A house is on sale: its buyers are out and the player waits by it. One sale runs at a time.
    bool isSaleRunning = false;
    /// The play scene's city-map controls; empty where the scene has none.
    Ref<NewMeta> meta;
    /// Where the walk to the next plot ends: off every house and machine pad of the new plot.
    engine::Vector3 walkGoal;

    /// Walks the player to the next plot while `isNext`.
    void OnLateFrame() override;

    /// Chooses the level and lays out the first plot; by the game controller before the first frame.
    void Init();
    void SelectLevelData();
    /// The list shipped as `name` once it passes its checks; else, with the refusal logged as an error, the built-in
    /// list.
    static LevelDataScriptableObject LoadLevelList(std::string_view name);
    /// The level being played; on a city-map house level, a level of that one house.
    Level GetLevelData();
    int GetLevelIdx();
    int GetFloorCount();
    /// Lays out the plot's houses, growing the saved build counters first to one per house.
    void SetHouse();
    /// Prepares pads, sell point, supply truck and houses, then the machine manager; `onStart` at the game's start.
    void InitHouse(bool onStart);
    void SetDemolishLevel();
    void InsDestroyAbleBuilding();
    void HideBeforeDemolish();
    /// Picks the level's materials from the palette by the level number.
    void PickMaterials();
    /// The level's colour for a material.
    engine::Color GetColorByType(MachineType type);
    void CheckPaintLevel();
    int CountBonusLevelTypes() const { return static_cast<int>(bonusLevelTypes.size()); }
    static bool HasExtraWorker() { return true; }
    static bool IsLongMode() { return true; }
    static bool IsFurnitureLevel() { return true; }
    static bool IsMoreBuildings() { return true; }
    /// The A/B value `RV7Min` is 0, 3 or 4.
    static bool IsRVCarrierOn();

    /// Marks finished houses and offers the next unsold one when no sale runs; `onStart` while the plot is restored,
    /// which also completes a level whose houses were all paid for before.
    void CheckLevelCompletion(bool onStart);
    /// Houses whose every part group is full; a house whose model is not built is not finished. Newly finished ones
    /// become won; unless `onStart` or a sale runs, the first becomes the saved house on sale. On start, a finished
    /// house counts as sold only when the saved `PaidHouses` mark says it was paid for.
    int CountCompletedBuildings(bool onStart);
    /// Starts the sale of house `index` and saves it as the house on sale; throws `std::out_of_range` for an index
    /// outside `houses`.
    void SellAction(int index);
    /// Unless a sale runs, starts the sale of a finished unsold house: the saved one on sale first, else the first
    /// in house order. False when no house waits for a buyer.
    bool OfferPendingSale();
    void DisablePlayerControl();
    /// Ends the sale; unless the player is on the way to the next plot, the next house waiting for a buyer goes on
    /// sale.
    void EnablePlayerControl();
    /// Clears the finished plot and lays out the next one; by the level-completed screen and the level-end widget.
    void NextLevel();
    void PlayerMove();
    /// Every machine save record back to its defaults.
    void ResetAllData();
    void ShowAfterDemolish();
    void InsBorder(bool isLeft, float xPos);

private:
    engine::Routine MetaHouseCompletion(float time);
    Ref<engine::Object> PlayerObject();
    /// The nearest point to `goal`, along z, that stands clear of the new plot's houses and machine pads.
    engine::Vector3 ClearOfPlot(engine::Vector3 goal);

    /// The level and index of the last level choice written to the log.
    int loggedLevel_ = 0;
    int loggedLevelIdx_ = -1;
};
