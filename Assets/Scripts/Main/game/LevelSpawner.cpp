/*
 * Takes the player from plot to plot: layout, building, sale and the walk to the next ground.
 * `SetHouse` creates the houses and `InitHouse` starts them; `CheckLevelCompletion` then finds
 * finished houses and passes them one at a time to `SellAction`. `EnablePlayerControl` ends a sale
 * and offers the next. `NextLevel` moves the ground on and sets `isNext`, which makes
 * `OnLateFrame` walk the player over until `PlayerMove` arrives and calls `InitHouse`.
 * `isSaleRunning` keeps sales from overlapping, and the saved data lets a sale resume after a
 * restart.
 */
#include "Main/game/LevelSpawner.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Main/game/BuildingPainter.h"
#include "Main/game/CameraController.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelCheck.h"
#include "Main/game/LevelSettings.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/game/PlayerWinMovement.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Carrier.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/NewMeta.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/LeaderBoardData.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Main/services/RVButtonManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Without a test manager each test reads as 0, so 0 has to stand for the default behaviour
// wherever this is used.
int AB(int ABTestManager::*value) { return ABTestManager::Instance ? (*ABTestManager::Instance).*value : 0; }

Ref<Object> At(Ref<Object> a, std::span<const int> path) { return detail::Walk(a, path); }

void HideChildren(Ref<Object> parent) {
    for (const Ref<Object>& child : parent->Children()) Hide(child);
}

/// The animator on the player's path, or none when the player has no such child.
Ref<engine::Animator> PlayerAnimator(Ref<Object> player) {
    return player->GetInChildren<engine::Animator>(engine::Search::All);
}

}  // namespace

void LevelSpawner::OnLateFrame() {
    if (isNext) PlayerMove();
}

void LevelSpawner::Init() {
    // The list has to be chosen first: `SetHouse` reads the level data, and `GetLevelIdx` throws
    // while the list is empty.
    SelectLevelData();
    nextLevelDeltaX = 24 + 25;
    if (machineManager) {
        for (const Ref<Object>& child : machineManager->Owner()->Children()) {
            const float x = child->LocalPosition().x;
            // Moves each child one unit away from the middle: 4 becomes 5 and -4 becomes -5. A
            // child at exactly 0 counts as left and goes to -1.
            const float moved = x > 0 ? x + 1 : x - 1;
            TlpX(child, moved);
            child->name += engine::ToText(moved);
        }
    }
    grBorderPf = engine::Templates::Load("Gr");
    player = engine::FindFirst<Player>();
    // The order matters: `SetHouse` fills `houses` and `currentLevelData` for the two calls after
    // it, and `InitHouse` shows the machine parent and makes the truck that `SetDemolishLevel` may
    // have to hide again.
    SetHouse();
    InitHouse(true);
    SetDemolishLevel();
    LeaderBoardData::SetDatas();
}

void LevelSpawner::SelectLevelData() {
    if (!fiveBuildingLevelData)
        fiveBuildingLevelData = std::make_shared<const LevelDataScriptableObject>(LoadLevelList(kLevelList));
    selecetedLevelData = fiveBuildingLevelData->data;
}

LevelDataScriptableObject LevelSpawner::LoadLevelList(std::string_view name) {
    try {
        // The list is returned only when both its form and its materials pass; a
        // `std::runtime_error` from either step leads to the built-in levels.
        LevelDataScriptableObject list = LevelDataScriptableObject::Load(name);
        LevelCheck::Materials(list);
        return list;
    } catch (const std::runtime_error& refusal) {
        // A broken list must not end the game: the player goes on with the first levels and is shown why.
        engine::Log::Error(refusal.what(), "; the game plays its built-in levels");
        return LevelDataScriptableObject::BuiltIn();
    }
}

// The sources are tried in a fixed order: a meta house level of 1 to 3 wins even over a bonus
// level, then comes the level list, and last the bonus types. The one-house levels copy the local
// `house` into their own vector, so the span does not outlive it.
Level LevelSpawner::GetLevelData() {
    const int metaHouse = I(Data::MetaHouseLevel);
    if (metaHouse >= 1 && metaHouse <= 3) {
        // Counts on from `Meta1`: meta house level 1 gives `Meta1` itself, and 3 gives the type
        // two places after it.
        const HouseData house(static_cast<HouseType>(static_cast<int>(HouseType::Meta1) + metaHouse - 1), 1, false);
        return {false, std::span(&house, 1)};
    }
    if (!GameController::IsBonusLevel) return selecetedLevelData.at(GetLevelIdx());
    if (bonusLevelTypes.empty()) throw std::out_of_range("there is no bonus house type");
    const int last = static_cast<int>(bonusLevelTypes.size()) - 1;
    // An index past the end stays on the last type and a negative one on the first: with three
    // types, 7 gives 2 and -1 gives 0.
    const HouseData house(bonusLevelTypes[std::clamp(I(Data::BonusLevelIdx), 0, last)], 1, false);
    return {false, std::span(&house, 1)};
}

int LevelSpawner::GetLevelIdx() {
    const int count = static_cast<int>(selecetedLevelData.size());
    if (count == 0) throw std::out_of_range("the level list is empty");
    // Levels count from 1 and wrap around the list: with 10 entries, level 1 gives 0 and level 11
    // gives 0 again. Adding `count` before the second remainder keeps level 0 in range, as -1
    // becomes 9.
    int idx = ((I(Data::Level) - 1) % count + count) % count;
    // Once the game's level passes the end of the list, the saved draw replaces the wrapped index,
    // so repeated calls keep giving the same plot.
    if (count < GameController::Level) {
        idx = I(Data::LevelIdx);
        // A draw saved for a longer list than this one is drawn again.
        if (idx < 0 || idx >= count) {
            // The draw starts at index 2, leaving out the first two levels, or at the last index
            // when the list is shorter than three.
            idx = engine::Random::Range(std::min(2, count - 1), count);
            Set(Data::LevelIdx, idx);
        }
    }
    // Every reader of the level data asks for the index, several times per plot; the choice is told once per level.
    const int level = I(Data::Level);
    if (level != loggedLevel_ || idx != loggedLevelIdx_) {
        engine::Log::Info("Selected levelDataIdx: ", idx);
        loggedLevel_ = level;
        loggedLevelIdx_ = idx;
    }
    return idx;
}

int LevelSpawner::GetFloorCount() {
    if (GameController::IsBonusLevel) return 1;
    int floors = 0;
    for (const HouseData& house : GetLevelData().houseDatas) floors += house.floors;
    return floors;
}

void LevelSpawner::SetHouse() {
    // These two run before the houses are created, so the paint flag, the painter and the
    // materials already belong to the new plot.
    CheckPaintLevel();
    PickMaterials();
    currentLevelData = GetLevelData();
    // Takes the previous houses out from under the house manager, whose children must be the
    // current houses in house order. On the way from `NextLevel` they are also kept in
    // `finishedHouses`, so clearing the list does not lose them.
    for (const Ref<House>& house : houses)
        if (house) house->Owner()->SetParent({});
    houses.clear();
    const std::size_t count = currentLevelData.houseDatas.size();
    const Ref<SerializedDataManager> records = A::SDM();
    // The length of the wood record is the one tested; buildings are added until it has an entry
    // for every house of the plot.
    while (records->GetMachineData(MachineType::Wood)->buildingProgresses.size() < count)
        records->IncreaseBuildingCount();
    houses = houseManager->Initialize(currentLevelData, GameController::IsBonusLevel);
    // The flag is true just for a plot with a single house.
    for (const Ref<House>& house : houses) house->SetZone(count < 2);
    if (keepBuildingTf) Hide(keepBuildingTf);
    Hide(At(mainGround, kGroundCover));
}

void LevelSpawner::InitHouse(bool onStart) {
    Show(MachineParent);
    Gc<::Sell>(Sell)->Init();
    rvTruckGo = RVTruckPref ? engine::Copy(RVTruckPref, RVTruckMaker) : Ref<Object>();
    Tlp(Sell, 2, 0, -8.5f);
    HideChildren(MachineParent);
    if (GameController::IsBonusLevel) {
        // The houses laid out before this point were never initialised; left standing, their build zones would take
        // material for good.
        for (const Ref<House>& house : houses) {
            if (!house) continue;
            // Detached before it is destroyed, so that the manager's children hold none of the old
            // houses when `SetHouse` adds the new ones.
            house->Owner()->SetParent({});
            engine::Destroy(house->Owner());
        }
        houses.clear();
        SetHouse();
    }
    const Level level = GetLevelData();
    // Each house takes its data by its own index, so the level must be the one the houses were
    // laid out from; an index beyond it throws.
    for (const Ref<House>& house : houses) house->Init(level.houseDatas.at(house->idx));
    machineManager->Init(level);
    // Counting finished houses reads their models and points, so it follows their set-up. It may
    // start a sale at once.
    CheckLevelCompletion(onStart);
    if (static_cast<int>(houses.size()) > housePerRow) {
        // Only a plot laid out at start-up has the player standing where the houses go; on arrival the walk already
        // ended clear of them.
        if (onStart) PlayerObject()->Translate({0, 0, -10});
        A::ES()->ExtendEnv();
    }
}

void LevelSpawner::SetDemolishLevel() {
    // The saved flag keeps a building that is already blown up from coming back after a restart.
    if (GameController::IsBonusLevel || !currentLevelData.isDemolish || B(Data::DemolishedOldBuilding)) return;
    InsDestroyAbleBuilding();
    HideBeforeDemolish();
}

void LevelSpawner::InsDestroyAbleBuilding() { engine::Copy(DestroyAbleBuilding, mainGround->Position(), {}); }

void LevelSpawner::HideBeforeDemolish() {
    for (const Ref<House>& house : houses) Hide(house->buildZoneTf);
    Hide(MachineParent);
    Hide(Sell);
    if (rvTruckGo) Hide(rvTruckGo);
    for (const Ref<Object>& machine : Machines)
        if (machine) Hide(machine);
}

// Reverses `HideBeforeDemolish` item by item, then saves the flag that `SetDemolishLevel` tests.
void LevelSpawner::ShowAfterDemolish() {
    for (const Ref<House>& house : houses) Show(house->buildZoneTf);
    Show(MachineParent);
    Show(Sell);
    if (rvTruckGo) Show(rvTruckGo);
    for (const Ref<Object>& machine : Machines)
        if (machine) Show(machine);
    Set(Data::DemolishedOldBuilding, true);
}

void LevelSpawner::PickMaterials() {
    const int count = static_cast<int>(materials.size());
    if (count == 0) return;
    const int level = I(Data::Level);
    // Each kind takes its material at a fixed offset from the level, wrapped around the list. With
    // 12 materials at level 9, the offsets 0, 1, 5, 10 and 2 give 9, 10, 2, 7 and 11. Kinds share
    // a material when their offsets differ by a multiple of the count, as 0, 5 and 10 do with 5
    // materials.
    const auto pick = [&](int offset) { return ((level + offset) % count + count) % count; };
    materialIndex = pick(0);
    brickMatIndex = pick(1);
    blockMatIndex = pick(5);
    glassMatIndex = pick(10);
    paintMatIndex = pick(2);
    currentMaterial = materials[materialIndex];
    brickMaterial = materials[brickMatIndex];
    blockMaterial = materials[blockMatIndex];
    glassMaterial = materials[glassMatIndex];
    paintMaterial = materials[paintMatIndex];
    engine::Log::Info("PaintDB=>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    engine::Log::Info("PaintDB=>  blockID: ", blockMatIndex, ", brickID: ", brickMatIndex);
}

// The colours come from the materials of the last `PickMaterials`, so they change with the level;
// an unset material throws instead of yielding a default colour.
engine::Color LevelSpawner::GetColorByType(MachineType type) {
    const auto colorOf = [](const engine::MaterialPtr& material) {
        if (!material) throw engine::EmptyReference();
        return material->GetColor();
    };
    switch (type) {
        case MachineType::Brick: return colorOf(brickMaterial);
        case MachineType::Block: return colorOf(blockMaterial);
        case MachineType::Glass: return colorOf(glassMaterial);
        case MachineType::Paint: return colorOf(paintMaterial);
        case MachineType::Brick1_1:
        case MachineType::Brick1_2:
        case MachineType::Brick1_3:
        case MachineType::Brick2_1:
        case MachineType::Brick2_2:
        case MachineType::Brick3_1:
        case MachineType::Brick3_2:
            // The index is the distance from `Brick1_1`, so `MetaLevelColor` must follow the
            // enum's order; a table that is too short throws.
            return MetaLevelColor.at(static_cast<int>(type) - static_cast<int>(MachineType::Brick1_1));
        default: return colorOf(currentMaterial);
    }
}

void LevelSpawner::CheckPaintLevel() {
    const Level level = GetLevelData();
    isPaintLevel = std::ranges::any_of(level.houseDatas, &HouseData::paintable);
    // One painter is created at the first paint level and kept for later ones. Without a template
    // it stays empty, and the next paint level tries again.
    if (isPaintLevel && !painter) {
        if (const Ref<engine::Object> pf = engine::Templates::Load("BuildingPainter"))
            painter = engine::Copy(pf)->Get<BuildingPainter>();
    }
}

bool LevelSpawner::IsRVCarrierOn() {
    const int minutes = AB(&ABTestManager::RV7Min);
    // 0 is also what a missing test manager gives, so the carrier is on by default.
    return minutes == 0 || minutes == 3 || minutes == 4;
}

int LevelSpawner::CountCompletedBuildings(bool onStart) {
    int completed = 0;
    const int paid = I(Data::PaidHouses);
    for (const Ref<House>& house : houses) {
        const int parts = house->GetHouseModel()->ChildCount();
        // A house is complete when its points equal the number of parts in its model. A model
        // without parts is skipped, or 0 points would count as finished.
        if (parts == 0 || parts != house->point) continue;
        if (!house->won) {
            if (onStart) {
                // A house finished in an earlier run was paid for only if its sale saved its mark; else it is offered.
                house->sold = house->idx >= 0 && house->idx < 31 && (paid & 1 << house->idx) != 0;
            } else if (!isSaleRunning) {
                Set(Data::CurrentlySellingHouseIdx, house->idx);
            }
            engine::Log::Info("SellDB=> completed: ", I(Data::CurrentlySellingHouseIdx));
        }
        // Set on every pass but tested above, so the start-up mark and the saved index are handled
        // once per house.
        house->won = true;
        house->HideZone();
        ++completed;
    }
    return completed;
}

void LevelSpawner::CheckLevelCompletion(bool onStart) {
    const int completed = CountCompletedBuildings(onStart);
    if (completed > 0 && I(Data::MetaHouseLevel) == 0) {
        if (const Ref<RVButtonManager> offers = A::CC()->rVButtonManager) offers->EnableButton();
    }
    if (I(Data::MetaHouseLevel) > 0) {
        if (completed == 1)
            StartRoutine(MetaHouseCompletion(1));
        else
            engine::Log::Info("test meta lvl un");
        return;
    }
    const int count = static_cast<int>(GetLevelData().houseDatas.size());
    // Finished houses are sold one by one, so an unfinished plot may still have a sale to offer.
    if (completed != count) {
        engine::Log::Info("CD=> houseDatas.Count: ", count);
        engine::Log::Info("CD=> Completed buildings: ", completed);
        OfferPendingSale();
        return;
    }
    engine::Log::Info("Completed all buildings");
    // From here the whole plot is complete: the shop, the carriers and the machines are put away
    // and the camera is set for the closing view.
    for (const Ref<House>& house : houses) house->DisableFloorCollider();
    if (RVCarrier && RVCarrier->ChildCount() > 0)
        if (const Ref<Carrier> temporary = RVCarrier->ChildAt(0)->Get<Carrier>()) temporary->ResetRVCarrier();
    engine::NavMesh::RemoveAll();
    if (Shop) Hide(Shop);
    if (RVCarrier) Hide(RVCarrier);
    const Ref<CameraController> camera = A::CM();
    if (AB(&ABTestManager::NewAdditions) == 2) {
        if (camera->WinCam) camera->WinCam->SetEulerAngles({45, 30, 0});
    } else {
        camera->offset = {-0.7f, 15, -16.5f};
        if (camera->WinCam) camera->WinCam->SetEulerAngles({25, 0, 0});
    }
    camera->isSmooth = true;
    Hide(MachineParent);
    // Every house paid for before a restart leaves nothing to sell: the level is complete, once play goes on.
    if (!OfferPendingSale() && onStart) A::LevelCompleted();
}

// Waits `time` seconds by counting down frame times. The records are changed and saved before the
// scene is loaded, so the reset progress is already stored by then.
engine::Routine LevelSpawner::MetaHouseCompletion(float time) {
    while (time > 0) {
        time -= A::DT();
        co_await engine::kNextFrame;
    }
    const Ref<SerializedDataManager> records = A::SDM();
    records->GetMachineData(MachineType::Glass2)->buildingProgresses.at(0) = 0;
    records->SaveData();
    GameController::isMetaBuildingCompleted = true;
    // The first argument is even for every meta level: 1 gives 0, 2 gives 2 and 3 gives 4.
    A::GC()->SaveMetaData(2 * I(Data::MetaHouseLevel) - 2, 1);
    if (meta) meta->LoadScene();
}

// Returns true when a sale is running or has just been started, and false when no finished house
// is left unsold. The saved house goes first, otherwise the first one in house order: with 1 and 3
// waiting, a saved 3 gives 3 and a saved 0 gives 1.
bool LevelSpawner::OfferPendingSale() {
    if (isSaleRunning) return true;
    const int saved = I(Data::CurrentlySellingHouseIdx);
    int pending = -1;
    for (const Ref<House>& house : houses) {
        if (!house->won || house->sold) continue;
        if (house->idx == saved) {
            pending = saved;
            break;
        }
        if (pending < 0) pending = house->idx;
    }
    if (pending < 0) return false;
    engine::Log::Info("SellDB=> ", pending);
    SellAction(pending);
    return true;
}

void LevelSpawner::SellAction(int index) {
    const Ref<House> house = houses.at(index);
    const Vector3 p = house->Owner()->Position();
    Tp(Cube, p.x, Cube->Position().y, p.z);
    Tp(BotFollowCube, p.x + 0.2f, BotFollowCube->Position().y, p.z);
    Tp(BotTarget, p.x, BotTarget->Position().y, p.z + 3);
    const int last = static_cast<int>(houses.size()) - 1;
    // On a plot with more houses than one row takes, the buyers' target at the first and last
    // house is drawn up to 2 units towards the house model.
    if (last + 1 > housePerRow && (index == 0 || index == last))
        BotTarget->SetPosition(engine::MoveTowards(BotTarget->Position(), house->GetHouseModel()->Position(), 2));
    DisablePlayerControl();

    const Ref<Object> buyers = engine::Copy(Bots);
    const Ref<BotBuy> buy = Gc<BotBuy>(buyers);
    buy->Target = BotTarget;
    buy->houseIdx = index;
    const Vector3 cube = Cube->Position();
    buyers->SetPosition({cube.x + 5, cube.y - 0.5f, cube.z});
    for (int buyer = 0; buyer < BotBuy::kBuyers; ++buyer) Show(Child(buyers, buyer));

    for (const Ref<Object>& border : grBorders)
        if (border) engine::Destroy(border);
    if (BarilgaZone) Hide(BarilgaZone);
    // This component moves the player for the sale; `EnablePlayerControl` removes it again.
    PlayerObject()->Add<PlayerWinMovement>()->Cube = Cube;

    // From here `OfferPendingSale` starts no second sale until `EnablePlayerControl` or
    // `NextLevel` clears the flag.
    isSaleRunning = true;
    // Saved so that a restart during the sale offers this house again.
    Set(Data::CurrentlySellingHouseIdx, index);
}

void LevelSpawner::DisablePlayerControl() {
    const Ref<Object> body = PlayerObject();
    if (const auto steering = body->Get<PlayerHoleIoController>()) steering->SetEnabled(false);
    // Switching off the steering does not take away speed the body already has, so the velocity is
    // cleared as well.
    if (const auto rigidbody = body->Get<engine::Rigidbody>()) rigidbody->SetVelocity({});
    if (const auto animator = PlayerAnimator(body)) animator->SetInteger("State", 1);
}

void LevelSpawner::EnablePlayerControl() {
    const Ref<Object> body = PlayerObject();
    if (const auto animator = PlayerAnimator(body)) animator->SetInteger("State", 0);
    // `PlayerMove` switches this collider off for the walk, and this is where it comes back on.
    if (const auto collider = body->GetInChildren<engine::Collider>(engine::Search::All)) collider->SetEnabled(true);
    if (const auto walk = body->Get<PlayerWinMovement>()) engine::Destroy(walk);
    if (const auto steering = body->Get<PlayerHoleIoController>()) steering->SetEnabled(true);
    // Cleared before the next offer, which would otherwise return at once. During the walk nothing
    // is offered here: `PlayerMove` calls this while `isNext` is still set, after `InitHouse` has
    // looked for sales.
    isSaleRunning = false;
    if (!isNext) OfferPendingSale();
}

void LevelSpawner::NextLevel() {
    const Ref<Object> body = PlayerObject();
    if (player && player->inventory) player->inventory->EmptyInventory();
    for (const Ref<Object>& machine : Machines) {
        if (!machine) continue;
        engine::Log::Info("destroy ", engine::ToText(machine));
        engine::Destroy(machine);
    }
    Machines.clear();
    for (const Ref<Object>& pad : MachineSlots) {
        Show(pad);
        Gc<MachineSlot>(pad)->SetPrice(10);
    }
    Set(Data::NumberOfMachines, 0);
    Set(Data::CarrierNumber, 0);
    if (Shop) Hide(Shop);
    HideChildren(MachineParent);

    GameController::State = GameState::Playing;
    if (player) player->MouseButtonDown();
    const Ref<CanvasController> cc = A::CC();
    cc->ShowHud();
    if (cc->levelCompleted) Hide(cc->levelCompleted->Owner());

    // The saved value is set first, so that `Init` runs with the new plot's value in place.
    Set(Data::Sell, 50);
    Gc<::Sell>(Sell)->Init();

    isSaleRunning = false;
    for (const Ref<House>& house : houses) {
        if (!house) continue;
        house->Owner()->SetParent({});
        // Nothing meets an old plot's houses again, as nothing meets its ground; left in the simulation, they would
        // lengthen every cast along the street.
        for (const auto& collider : house->Owner()->GetAllInChildren<engine::Collider>(engine::Search::All))
            collider->SetEnabled(false);
    }
    // The list grows with every plot, and the loop below goes over the older houses again, which
    // changes nothing for them.
    finishedHouses.insert(finishedHouses.end(), houses.begin(), houses.end());
    for (const Ref<House>& house : finishedHouses) {
        if (!house) continue;
        house->HideZone();
        house->SetEnabled(false);
    }
    for (const Ref<Object>& truck : RVTruckMaker->Children()) engine::Destroy(truck);
    cc->HudPlayerUpgrade();
    if (cc->playerUpgradeUI) cc->playerUpgradeUI->Open();

    // The copy stays behind as the old plot while `mainGround` itself moves on, so references to
    // the ground keep pointing at the current plot.
    const Ref<Object> old = engine::Copy(mainGround);
    if (const auto settings = old->Get<LevelSettings>()) engine::Destroy(settings);
    isNext = true;
    old->SetPosition(mainGround->Position());
    for (const auto& collider : old->GetAllInChildren<engine::Collider>(engine::Search::All))
        collider->SetEnabled(false);
    // The ground and everything that moves with it advance by the same step, so that they stay fitted.
    TpX(mainGround, old->Position().x + nextLevelDeltaX);
    Hide(Child(old, 1));
    Hide(At(old, kGroundOldHidden));
    // Leaves just the first child of the old ground showing.
    for (int child = 1; child < old->ChildCount(); ++child) Hide(Child(old, child));
    A::ES()->PrepareNextLevel();
    const Ref<Object> pieces = At(old, kGroundPieces);
    const Ref<Object> aside = Child(pieces, pieces->ChildCount() - 1);
    aside->SetPosition(aside->Position() - Vector3{11, 0, 0});
    previousGr = old;

    A::GC()->OnPlayStarted();
    engine::Log::Info("CALL=> NextLevel()");
    // The ad is left out when there is no ad manager, or in group 4 of `GameChanges` while the
    // saved level is below 4.
    if (const Ref<AdManager> ads = A::GC()->adManager;
        ads && !(AB(&ABTestManager::GameChanges) == 4 && I(Data::Level) < 4))
        ads->ShowInterstitialAd(false);
    if (AB(&ABTestManager::NewMeta) == 2 && I(Data::HammerPoint) == 3 && meta) meta->LoadScene();
    if (AB(&ABTestManager::NewMeta) == 1 && I(Data::MetaHouseLevel) > 0) A::Replay(0);

    currentLevelData = GetLevelData();
    SetHouse();
    SetDemolishLevel();
    // Worked out last, because `ClearOfPlot` needs the ground in its new place and the new houses
    // with their level data.
    walkGoal = ClearOfPlot({mainGround->Position().x, body->Position().y, body->Position().z});
}

void LevelSpawner::PlayerMove() {
    const Ref<Object> body = PlayerObject();
    const Ref<CameraController> camera = A::CM();
    if (AB(&ABTestManager::NewAdditions) != 2) {
        camera->offset = {0, 20.66f, -15.97f};
        if (camera->WinCam) camera->WinCam->SetEulerAngles({45, 0, 0});
    }
    // The goal takes the body's own height, so the distance is purely horizontal and a difference
    // in height cannot keep the walk from ending.
    const Vector3 goal{walkGoal.x, body->Position().y, walkGoal.z};
    if (engine::Distance(body->Position(), goal) > 0.1f) {
        speed = 10;
        body->LookAt(goal);
        // The step is scaled by frame time: at speed 10, the 49 units between plots take about 4.9
        // seconds at any frame rate.
        body->SetPosition(engine::MoveTowards(body->Position(), goal, speed * A::DT()));
        if (const auto collider = body->GetInChildren<engine::Collider>(engine::Search::All))
            collider->SetEnabled(false);
        if (const auto animator = PlayerAnimator(body))
            animator->SetInteger("State", player && player->IsCarryAnimation() ? 2 : 1);
        // The camera catches up faster the longer the walk lasts, by 3 per second; arrival sets
        // the value back to 12.
        camera->smoothSpeed += 3 * A::DT();
        return;
    }
    engine::Log::Info("CALL=> REACHED nextDis");
    // Houses and machines are set up before control returns, and `isNext` is cleared after that,
    // which stops further calls from `OnLateFrame`.
    InitHouse(false);
    speed = 0;
    Show(At(mainGround, kGroundArrival));
    EnablePlayerControl();
    isNext = false;
    camera->isSmooth = false;
    camera->smoothSpeed = 12;
    // `NextLevel` already hid these, but `InitHouse` has since shown the machine parent and made a
    // new truck, so they are hidden again.
    if (currentLevelData.isDemolish && !GameController::IsBonusLevel) HideBeforeDemolish();
}

void LevelSpawner::ResetAllData() { A::SDM()->ResetData(); }

void LevelSpawner::InsBorder(bool isLeft, float xPos) {
    const Ref<Object> border = engine::Copy(grBorderPf, {xPos, 0, 0}, {});
    // The border template carries both sides as its first two children; a left border hides child
    // 1 and a right one child 0.
    Hide(Child(border, isLeft ? 1 : 0));
    grBorders.push_back(border);
}

Ref<Object> LevelSpawner::PlayerObject() {
    // Looked up again whenever the reference is empty, so this works before `Init` too, provided
    // the scene has a player.
    if (!player) player = engine::FindFirst<Player>();
    return player->Owner();
}

// Moves the walk's goal along z alone until it lies outside the square around every house and
// machine pad. A Wood house blocks 3.5 + 1 = 4.5 units to each side of its centre, and a pad
// blocks 3.5.
Vector3 LevelSpawner::ClearOfPlot(Vector3 goal) {
    // Half the side of the square that a machine pad, and the machine on it, takes.
    constexpr float kPadHalf = 2.5f;
    // Room between the player and a wall.
    constexpr float kClearance = 1;
    const auto blocked = [&](Vector3 at) {
        for (const Ref<House>& house : houses) {
            const Vector3 p = house->Owner()->Position();
            const float half = HouseManager::GetHalfsizeByType(currentLevelData.houseDatas.at(house->idx).type);
            if (std::abs(at.x - p.x) < half + kClearance && std::abs(at.z - p.z) < half + kClearance) return true;
        }
        for (const Ref<Object>& pad : MachineSlots) {
            if (!pad) continue;
            const Vector3 p = pad->Position();
            if (std::abs(at.x - p.x) < kPadHalf + kClearance && std::abs(at.z - p.z) < kPadHalf + kClearance)
                return true;
        }
        return false;
    };
    // Step 60 gives +15 and step 59 gives -15, so the search covers 15 units either way and is
    // sure to end.
    for (int step = 0; step <= 60; ++step) {
        // 0, -0.5, +0.5, -1, ...: the nearest free point, the front of the plot first.
        const float dz = (step % 2 == 1 ? -0.5f : 0.5f) * static_cast<float>((step + 1) / 2);
        const Vector3 at = goal + Vector3{0, 0, dz};
        if (!blocked(at)) return at;
    }
    // With no free point in that range, the goal is returned unchanged, even though it is blocked.
    return goal;
}
