#include "Content/Scenes/PlotAssembly.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Effects/Effects.h"
#include "Content/Plot/Environment.h"
#include "Content/Plot/Town.h"
#include "Content/Production/Carriers.h"
#include "Content/Production/MachineAssembly.h"
#include "Content/Production/SalePoints.h"
#include "Content/Theme/Palette.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/LevelSettings.h"
#include "Main/game/Water.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Main/services/RVButton.h"

namespace content {

using namespace engine;

namespace {

void AssembleBuyers() {
    const Ref<Object> group = Templates::Load(SalePoints::kBuyersPath);
    const Ref<BotBuy> buy = group->Add<BotBuy>();
    buy->MoneyPref = Templates::Load(SalePoints::kCoinBurstPath);
    buy->Fade = Templates::Load(PlotAssembly::kMoneyTextPath);
    for (const Ref<Object>& buyer : group->Children()) {
        buyer->Add<BotRandomMoveController>();
        buyer->Add<Bot>();
        // Every buyer's panel answers to the group, whose copy each copied buyer's buttons follow.
        const Ref<Object> card = buyer->ChildAt(BotBuy::kOfferPanel[0])->ChildAt(1);
        card->ChildAt(SalePoints::kAcceptButton)->Get<Button>()->onClick.Add(buy, &BotBuy::Accept);
        card->ChildAt(SalePoints::kDeclineButton)->Get<Button>()->onClick.Add(buy, [buy] { buy->Decline(false); });
        // The buyer group shows the best offer on its last buyer only; a watched video sells at it.
        Ref<Object> best = buyer;
        for (const int index : BotBuy::kBestOfferButton) best = best->ChildAt(index);
        const Ref<RVButton> offer = best->Add<RVButton>();
        offer->type = RVButtonType::Best_Offer;
        best->Get<Button>()->onClick.Add(offer, &RVButton::Click);
    }
}

void MoneyText(Ref<Object> root) {
    // Tilted like the camera, so the amount reads square on.
    const Ref<Object> canvas = root->AddChild("Canvas");
    canvas->SetLocalEulerAngles({SalePoints::kViewPitch, 0, 0});
    canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->Add<RectTransform>()->SetSizeDelta({300, 100});
    canvas->Add<Canvas>()->mode = Canvas::Mode::World;
    const Ref<Object> label = canvas->AddChild("Label");
    label->Add<RectTransform>()->SetSizeDelta({300, 100});
    const Ref<Text> text = label->Add<Text>();
    text->fontSize = 60;
    text->color = palette::kHelmet;
    text->outlineColor = palette::kInk;
    text->outlineWidth = 0.2f;
    // Coins jump out with every amount shown; the player stops them for a spending.
    Effects::CoinBurst(root, {});
}

}  // namespace

void PlotAssembly::AssembleTemplates() {
    MachineAssembly::AssembleTemplates();
    Carriers::Assemble();
    Templates::Register(kMoneyTextPath, MoneyText);
    AssembleBuyers();
}

Ref<Object> PlotAssembly::Ground(Ref<Object> parent) {
    const Ref<Object> ground = parent->AddChild("Ground");
    const Ref<LevelSettings> settings = ground->Add<LevelSettings>();
    const Ref<Object> cover = ground->AddChild("Cover");
    cover->AddChild("Pieces")->AddChild("Piece");
    cover->AddChild("Arrival");
    settings->Machines = ground->AddChild("Machines");
    settings->GroundModel = ground->AddChild("Model");
    settings->GroundModel->AddChild("Zero");
    settings->GroundModel->AddChild("Hidden");
    settings->Houses = ground->AddChild("Houses");
    return ground;
}

Ref<EnvSpawner> PlotAssembly::Environment(Ref<Object> environment) {
    using content::Environment;
    const Ref<EnvSpawner> es = environment->Add<EnvSpawner>();
    es->bgGroundTf = environment->ChildAt(Environment::kBackground);
    es->movableParentTf = environment->ChildAt(Environment::kMovable);
    es->bgBuildingParentTf = environment->ChildAt(Environment::kBuildings);
    const Ref<Object> movable = es->movableParentTf;
    es->groundTf = movable->ChildAt(Environment::kGround);
    es->frontRoadTf = movable->ChildAt(Environment::kFrontRoad);
    es->rearRoadTf = movable->ChildAt(Environment::kRearRoad);
    es->leftRoadTf = movable->ChildAt(Environment::kLeftRoad);
    es->rightRoadTf = movable->ChildAt(Environment::kRightRoad);
    // The spawner widens the plot by moving its "left" fence and side wall towards +x and its "right" ones towards
    // -x, so they are the fence and wall on the +x and -x sides: the side walls swap places to match.
    es->leftFenceTf = movable->ChildAt(Environment::kRightFence);
    es->rightFenceTf = movable->ChildAt(Environment::kLeftFence);
    es->rearFenceTf = movable->ChildAt(Environment::kRearFence);
    es->collidersTf = movable->ChildAt(Environment::kColliders);
    const Ref<Object> plusSide = es->collidersTf->ChildAt(EnvSpawner::kLeftBoundary[0]);
    const Ref<Object> minusSide = es->collidersTf->ChildAt(EnvSpawner::kRightBoundary[0]);
    const Vector3 plusAt = plusSide->LocalPosition();
    plusSide->SetLocalPosition(minusSide->LocalPosition());
    minusSide->SetLocalPosition(plusAt);
    es->fenceSegmentPf = Templates::Load(Environment::kFencePath);
    es->roadSegmentPf = Templates::Load(Environment::kRoadPath);
    es->roadTurnPf = Templates::Load(Environment::kRoadTurnPath);
    es->bgBuildingPfs = {Templates::Load(Environment::kBuildingPath)};
    es->GroundCol = {palette::kGrass, palette::kGrassDark, palette::kGrass, palette::kGrassDark};
    for (const Ref<Object>& part : es->bgGroundTf->Children())
        if (part->name == content::Town::kWaterName) {
            const Ref<Water> water = part->Add<Water>();
            water->SpeedX = 0.05f;
            water->SpeedY = 0.03f;
        }
    return es;
}

void PlotAssembly::SellPoint(Ref<Object> point) {
    const Ref<Sell> sell = point->Get<Sell>();
    sell->Truck = point->ChildAt(0);
    sell->SellZone = point->ChildAt(1);
    sell->RecycleTruck = point->ChildAt(2);

    // The quota counter is a world label over the ground marking's counter, which it replaces.
    const Ref<Object> marking = sell->SellZone->ChildAt(0);
    const Ref<Object> counter = marking->ChildAt(2);
    const Ref<Object> label = counter->AddChild("Label");
    label->Add<RectTransform>()->SetSizeDelta({200, 60});
    label->Add<Canvas>()->mode = Canvas::Mode::World;
    label->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Ref<Object> textObject = label->AddChild("Text");
    textObject->Add<RectTransform>()->SetSizeDelta({200, 60});
    sell->SellLimitUI = textObject->Add<Text>();
    sell->SellLimitUI->color = palette::kMachineDark;
    counter->Get<TextMesh>()->text.clear();
}

void PlotAssembly::MachinePads(Ref<Object> pads) {
    const std::vector<Ref<Object>> machines = MachineAssembly::Templates();
    for (int i = 0; i < MachineManager::kPads; ++i) {
        const Ref<Object> pad = Copy(Templates::Load(SalePoints::kPadPath), pads);
        const Ref<MachineSlot> slot = pad->Add<MachineSlot>();
        slot->priceText = pad->ChildAt(1)->Get<TextMesh>();
        slot->MachineText = pad->ChildAt(2)->Get<TextMesh>();
        // A badge per material. The pad tints the shown badge through a graphic, which draws nothing outside a
        // canvas, so the badge keeps its own colours.
        for (const Ref<Object>& icon : pad->ChildAt(3)->Children()) {
            icon->Add<Image>();
            slot->icons.push_back(icon);
        }
        slot->machines = machines;
        slot->ModularMachine = MachineAssembly::Modular();
        if (i > 0) pad->SetActive(false);
    }
}

}  // namespace content
