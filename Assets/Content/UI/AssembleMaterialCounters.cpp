#include "Content/UI/AssembleMaterialCounters.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/LevelBarWidget.h"
#include "Content/UI/MaterialCounterRow.h"
#include "Content/UI/MaterialIcons.h"
#include "Content/UI/ScreenSet.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/game/Stage.h"
#include "Main/screens/ResourceCounterItemUI.h"
#include "Main/screens/ResourceCounterUI.h"

namespace content {

using namespace engine;

namespace {

constexpr MachineType kMaterials[] = {
    MachineType::Wood,     MachineType::Brick,    MachineType::Block,     MachineType::Glass,    MachineType::Metal,
    MachineType::Stone,    MachineType::Paint,    MachineType::Furniture, MachineType::Cement,   MachineType::Brick1_1,
    MachineType::Brick1_2, MachineType::Brick1_3, MachineType::Brick2_1,  MachineType::Brick2_2, MachineType::Brick3_1,
    MachineType::Brick3_2, MachineType::Glass2};

/// The markers' number is their only text; stage markers have none.
void AddStage(Ref<Object> marker) {
    const Ref<Stage> stage = marker->Add<Stage>();
    if (const Ref<Object> level = marker->FindChild("Level")) stage->levelTxt = level->Get<Text>();
}

}  // namespace

void RegisterAssembledTemplates() {
    ScreenSet::RegisterTemplates();
    // Loading the plain templates builds them; the scripts then go on the loaded roots, which every copy inherits.
    AddStage(Templates::Load(LevelBarWidget::kLevelMarker));
    AddStage(Templates::Load(LevelBarWidget::kStageMarker));
    const Ref<Object> counter = Templates::Load(MaterialCounterRow::kCounter);
    const Ref<ResourceCounterItemUI> item = counter->Add<ResourceCounterItemUI>();
    item->ItemText = MaterialCounterRow::Count(*counter);
    item->ItemIcon =
        counter->ChildAt(ResourceCounterItemUI::kIcon[0])->ChildAt(ResourceCounterItemUI::kIcon[1])->Get<Image>();
    item->TextColorTransparent = kWhite.WithAlpha(0.55f);
    item->ImageColorTransparent = kWhite.WithAlpha(0.4f);
}

void AssembleMaterialCounters(MaterialCounterRow& row) {
    // The row reads its icon table when it is enabled, so it must not wake before the table is filled.
    const bool active = row.root->IsActiveSelf();
    row.root->SetActive(false);
    const Ref<ResourceCounterUI> counters = row.root->Add<ResourceCounterUI>();
    counters->ResourceCounterUiItem = Templates::Load(MaterialCounterRow::kCounter);
    for (MachineType type : kMaterials) counters->IconsList.push_back({type, MaterialIcons::For(type)});
    row.root->SetActive(active);
}

}  // namespace content
