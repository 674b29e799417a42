/*
 * Builds bare object trees from coloured cubes, tiles and empty children, then points the fields
 * of the game's scripts at the parts. RegisterTemplates has to run before Environment and
 * MachinePads, which load the part and machine templates it registers; the other builders need
 * only the object they are handed. Children count by position, so the order of the AddChild calls
 * is part of each layout, and several empty children do no more here than hold an index. Adding,
 * dropping or moving one shifts the siblings after it.
 */
#include "Content/Scenes/PlotStandIns.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/LevelSettings.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Other/Tools/Enums.h"

namespace content {

using namespace engine;

namespace {

// The box is raised by half its height so that it stands on the parent's origin: a size of {3, 2,
// 3} covers y 0 to 2.
Ref<BoxCollider> Trigger(Ref<Object> parent, std::string tag, Vector3 size) {
    // The name has to be read from `tag` before the next line moves the string away.
    const Ref<Object> area = parent->AddChild(tag);
    area->tag = std::move(tag);
    const Ref<BoxCollider> collider = area->Add<BoxCollider>();
    collider->SetSize(size);
    collider->SetCenter({0, size.y / 2, 0});
    collider->SetTrigger(true);
    return collider;
}

Ref<Object> Slab(Ref<Object> parent, std::string name, Color color, Vector3 centre, Vector3 size) {
    return Shapes::Add(parent, std::move(name), Shapes::Cube(), color, centre, size);
}

}  // namespace

void PlotStandIns::RegisterTemplates() {
    // Counts through the enum by value, so it relies on the kinds running without gaps from 0 to
    // Glass2, which is included.
    for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type) {
        const std::string name(NameOf(static_cast<MachineType>(type)));
        // The builder captures nothing, so every kind gets the same shape and only the registered
        // path tells them apart.
        Templates::Register(std::string(kMachines) + "/" + name, [](Ref<Object> root) {
            const Ref<Object> group = root->AddChild("Group");
            Slab(group, "Base", palette::kConcrete, {0, 0.25f, 0}, {4, 0.5f, 3});
            // Centred at 1.25 and 1.5 high, the body spans y 0.5 to 2 and so rests on top of the
            // base.
            Slab(group, "Body", palette::kShirtOrange, {0, 1.25f, 0}, {2.4f, 1.5f, 2});
            // These four fill indices 1 to 4 behind the group at 0, which puts the upgrade panel
            // at 5.
            for (const char* part : {"Entry", "Input", "Signs", "Spare"}) root->AddChild(part);
            root->AddChild("Upgrade panel");
        });
    }
    Templates::Register(std::string(kPart), [](Ref<Object> root) {
        Slab(root, "Block", palette::kKerb, {0, 0.1f, 0}, {1, 0.2f, 1});
    });
    Templates::Register(std::string(kBuyerGroup), [](Ref<Object> root) {
        root->Add<BotBuy>();
        for (int i = 0; i < BotBuy::kBuyers; ++i) {
            // "Main/Bot" is registered elsewhere and must be loadable by the time this builder
            // runs.
            const Ref<Object> buyer = Copy(Templates::Load("Main/Bot"), root);
            // Buyers queue towards -z, 1.5 apart: the third one, i = 2, stands at z -3.
            buyer->SetLocalPosition({0, 0, -1.5f * static_cast<float>(i)});
            buyer->Add<BotRandomMoveController>();
            buyer->Add<Bot>();
        }
    });
}

Ref<Object> PlotStandIns::Ground(Ref<Object> parent) {
    const Ref<Object> ground = parent->AddChild("Ground");
    const Ref<LevelSettings> settings = ground->Add<LevelSettings>();
    // The cover has no link in the settings, so it is reachable only through the tree, as child 0
    // of the ground.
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

void PlotStandIns::Environment(EnvSpawner& es) {
    const Ref<Object> root = es.Owner();
    root->AddChild("Zero");
    root->AddChild("Grid")->AddChild("Shifted");
    es.movableParentTf = root->AddChild("Movable");
    es.groundTf = es.movableParentTf->AddChild("Ground");
    // The top face lies at y 0, and the slab covers x -15 to 15 and z -26 to 14, which the
    // boundary walls below must match.
    Slab(es.groundTf, "Model", palette::kGrass, {0, -0.05f, -6}, {30, 0.1f, 40});
    es.bgGroundTf = root->AddChild("Backdrop");
    // Its top, at y -0.15, stays under the ground slab's bottom at -0.1, so the two never share a
    // plane.
    Slab(es.bgGroundTf, "Model", palette::kGrassDark, {0, -0.2f, 0}, {120, 0.1f, 120});
    es.bgBuildingParentTf = root->AddChild("Backdrop buildings");
    es.collidersTf = es.movableParentTf->AddChild("Boundary");
    // The walls are 1 thick and their inner faces touch the ground's edges: the one at z 14.5
    // begins at 14. Each is 2 longer than the edge it guards, 32 against 30, which closes the
    // corners. Both tables share one index, so keep their rows in step.
    static constexpr Vector3 kSides[] = {{0, 0, 14.5f}, {0, 0, -26.5f}, {-15.5f, 0, -6}, {15.5f, 0, -6}};
    static constexpr Vector3 kSizes[] = {{32, 3, 1}, {32, 3, 1}, {1, 3, 42}, {1, 3, 42}};
    for (int i = 0; i < 4; ++i) {
        const Ref<Object> side = es.collidersTf->AddChild("Side", kSides[i]);
        const Ref<BoxCollider> wall = side->Add<BoxCollider>();
        wall->SetSize(kSizes[i]);
        wall->SetCenter({0, 1.5f, 0});
    }
    // Gives a strip its two children, the piece at 0 and the holder for segments at 1. The rear
    // fence has the same layout, while the side fences are single empty objects.
    const auto road = [&](const char* name) {
        const Ref<Object> r = es.movableParentTf->AddChild(name);
        r->AddChild("Piece");
        r->AddChild("Segments");
        return r;
    };
    es.frontRoadTf = road("Front road");
    es.rearRoadTf = road("Rear road");
    es.leftRoadTf = road("Left road");
    es.rightRoadTf = road("Right road");
    es.leftFenceTf = es.movableParentTf->AddChild("Left fence");
    es.rightFenceTf = es.movableParentTf->AddChild("Right fence");
    es.rearFenceTf = road("Rear fence");
    es.fenceSegmentPf = Templates::Load(kPart);
    es.roadSegmentPf = Templates::Load(kPart);
    es.roadTurnPf = Templates::Load(kPart);
    es.bgBuildingPfs = {Templates::Load(kPart)};
    es.GroundCol = {palette::kGrass, palette::kGrassDark, palette::kGrass, palette::kGrassDark};
}

// `point` must already carry its `Sell`, and should have no children yet, or the indices shift.
void PlotStandIns::SellPoint(Ref<Object> point) {
    const Ref<Sell> sell = point->Get<Sell>();
    sell->SellZone = point->AddChild("Zone");
    const Ref<Object> marks = sell->SellZone->AddChild("Marks");
    marks->AddChild("Base");
    // Lifted 0.02 so that the tile does not lie in the same plane as ground at y 0.
    Shapes::Add(marks, "Open", Shapes::Tile(), palette::kShirtGreen, {0, 0.02f, 0}, {3, 1, 3});
    marks->AddChild("Spare");
    Shapes::Add(marks, "Closed", Shapes::Tile(), palette::kRoad, {0, 0.02f, 0}, {3, 1, 3});
    // Covers the same 3 by 3 area as the tiles.
    Trigger(sell->SellZone, "Sell", {3, 2, 3});

    const Ref<Object> bed = point->AddChild("Truck bed", {0, 0, 3});
    sell->Truck = bed->AddChild("Truck");
    Slab(sell->Truck, "Cab", palette::kShirtBlue, {0, 0.8f, 1.6f}, {1.8f, 1.6f, 1.2f});
    Slab(sell->Truck, "Bed", palette::kWhiteTrim, {0, 0.6f, 0}, {1.8f, 0.8f, 2.4f});
    bed->AddChild("Spare");
    bed->AddChild("Shop point", {0, 1.2f, 0});
    // Stands at the same place as the truck bed, z 3.
    sell->RecycleTruck = point->AddChild("Recycle truck", {0, 0, 3});
    Slab(sell->RecycleTruck, "Body", palette::kShirtGreen, {0, 0.8f, 0}, {1.8f, 1.6f, 3.2f});

    const Ref<Object> label = point->AddChild("Counter", {0, 3, 3});
    label->Add<RectTransform>()->SetSizeDelta({200, 60});
    label->Add<Canvas>()->mode = Canvas::Mode::World;
    // At this scale the 200 by 60 canvas measures 2 by 0.6 world units.
    label->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Ref<Object> textObject = label->AddChild("Text");
    textObject->Add<RectTransform>()->SetSizeDelta({200, 60});
    sell->SellLimitUI = textObject->Add<Text>();
}

void PlotStandIns::MachinePads(Ref<Object> pads) {
    // Loaded once, and the same list goes to every slot.
    const std::vector<Ref<Object>> machines = Templates::LoadAll(kMachines);
    for (int i = 0; i < MachineManager::kPads; ++i) {
        const Ref<Object> pad = pads->AddChild("Pad");
        Shapes::Add(pad, "Plate", Shapes::Tile(), palette::kConcrete, {0, 0.02f, 0}, {3, 1, 3});
        Trigger(pad, "MachineSlot", {3, 2, 3});
        const Ref<Object> labels = pad->AddChild("Labels", {0, 0.05f, 0});
        // Turned to lie flat, so the children's y offsets run along the ground instead of upwards;
        // the 0.05 lift keeps them above the plate at 0.02.
        labels->SetLocalEulerAngles({90, 0, 0});
        const Ref<Object> price = labels->AddChild("Price", {0, -0.6f, 0});
        price->SetLocalScale({0.6f, 0.6f, 0.6f});
        const Ref<Object> kind = labels->AddChild("Kind", {0, 0.7f, 0});
        kind->SetLocalScale({0.4f, 0.4f, 0.4f});
        const Ref<Object> icons = labels->AddChild("Icons", {0, 0, 0});
        icons->Add<RectTransform>()->SetSizeDelta({100, 100});
        icons->Add<Canvas>()->mode = Canvas::Mode::World;
        icons->SetLocalScale({0.006f, 0.006f, 0.006f});

        const Ref<MachineSlot> slot = pad->Add<MachineSlot>();
        slot->priceText = price->Add<TextMesh>();
        slot->MachineText = kind->Add<TextMesh>();
        // One hidden icon per kind, added in enum order, so an icon's index in `icons` equals the
        // kind's value.
        for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type) {
            const Ref<Object> icon = icons->AddChild("Icon");
            icon->Add<RectTransform>()->SetSizeDelta({100, 100});
            icon->Add<Image>();
            icon->SetActive(false);
            slot->icons.push_back(icon);
        }
        slot->machines = machines;
        // Only the first pad starts active; the others are fully linked before they are switched
        // off.
        if (i > 0) pad->SetActive(false);
    }
}

void PlotStandIns::Shop(Ref<Object> shop) {
    // Takes index 0 so that the focus lands at 1; this holds only if `shop` arrives without
    // children.
    shop->AddChild("Base");
    shop->AddChild("Focus", {0, 0, 0});
}

}  // namespace content
