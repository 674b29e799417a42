#include "Content/Scenes/Scenes.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Houses/HouseModels.h"
#include "Content/Scenes/BootScene.h"
#include "Content/Scenes/CityMapScene.h"
#include "Content/Scenes/MainScene.h"
#include "Content/Scenes/PlotAssembly.h"
#include "Content/Templates.h"
#include "Content/UI/AssembleMaterialCounters.h"
#include "Content/UI/MaterialCounterRow.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/House.h"

namespace content {

namespace {

/// Puts the house's script and its counter row's script on the house template, which every copy inherits.
void AssembleHouse() {
    const engine::Ref<engine::Object> site = engine::Templates::Load("Main/House");
    const engine::Ref<House> house = site->Add<House>();
    house->housemodel = site->ChildAt(House::kModel[0]);
    house->buildZoneTf = site->ChildAt(House::kBuildZone[0]);
    MaterialCounterRow row;
    row.root = house->buildZoneTf->ChildAt(House::kCounters[1]);
    row.backing = row.root->ChildAt(0);
    AssembleMaterialCounters(row);
}

}  // namespace

void RegisterScenes() {
    RegisterTemplates();
    RegisterAssembledTemplates();
    AssembleHouse();
    HouseModels::Assemble();
    PlotAssembly::AssembleTemplates();
    CityMapScene::RegisterTemplates();
    engine::Scenes::Register(std::string(BootScene::kName), BootScene::Build);
    engine::Scenes::Register(std::string(MainScene::kName), MainScene::Build);
    engine::Scenes::Register(CityMapScene::kName, CityMapScene::Build);
}

}  // namespace content
