#include "Main/game/House.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/MaterialCloner.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Paintable.h"
#include "Engine/Graphics/PaintableTexture.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/BuildingPainter.h"
#include "Main/game/GameController.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/PaintableMaterial.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Object;
using engine::Vector3;

namespace {

/// What a house type builds: the model kind picks the storey step, the roof lift and the final placement.
struct Model {
    int kind;
    std::string_view folder;
};

Model ModelOf(HouseType type) {
    switch (type) {
        case HouseType::Wood: return {2, "House/WoodHouse"};
        case HouseType::Glass: return {3, "House/GlassHouse"};
        case HouseType::Brick: return {0, "House/BrickHouse"};
        case HouseType::Block: return {1, "House/BlockHouse"};
        case HouseType::Wood2x: return {2, "House/Wood2House"};
        case HouseType::Brick2x: return {0, "House/Brick2House"};
        case HouseType::Glass2x: return {3, "House/Glass2House"};
        case HouseType::Block2x: return {1, "House/Block2House"};
        case HouseType::BrickGlass: return {0, "House/BrickGlassHouse"};
        case HouseType::EuropeanHouse: break;
        case HouseType::BigBen: return {6, "House/Bonus/BigBen"};
        case HouseType::Pisa: return {7, "House/Bonus/Pisa"};
        case HouseType::Eiffel: return {8, "House/Bonus/Eiffel"};
        case HouseType::Meta1: return {1000, "House/Meta/Burger"};
        case HouseType::Meta2: return {1001, "House/Meta/Market"};
        case HouseType::Meta3: return {1002, "House/Meta/Coffee"};
    }
    return {4, "House/EuropeanHouse"};
}

/// The height of one storey of a model kind; kinds without storeys get 0.
float StoreyStep(int kind) {
    switch (kind) {
        case 0:
        case 2:
        case 3: return 3.19f;
        case 1: return 3.77f;
        case 4: return 3.8f;
        default: return 0;
    }
}

/// The storey templates of kinds 0 to 3 stand one storey up already, those of kind 4 at ground height.
float StoreyLift(int kind, int storey) {
    return StoreyStep(kind) * static_cast<float>(kind == 4 ? storey + 1 : storey);
}

/// The roof templates of kinds 0 to 3 sit on a two-storey house, those of kind 4 on the ground.
float RoofLift(int kind, int floors) { return StoreyStep(kind) * static_cast<float>(kind == 4 ? floors : floors - 2); }

/// The types whose roof becomes part of their last slot, so that it shows with it.
bool RoofRidesLastSlot(HouseType type) {
    return type == HouseType::Brick || type == HouseType::Block || type == HouseType::Brick2x ||
           type == HouseType::Block2x || type == HouseType::BrickGlass;
}

/// A wood piece whose visible part is wood too; wood houses leave these out when furniture is on.
bool IsWoodOnWood(Ref<Object> slot) {
    return slot->HasTag("Wood") && slot->ChildCount() > 0 && Child(slot, 0)->HasTag("Wood");
}

/// The last part group of the model that takes `tag`; empty when none does.
Ref<Object> LastGroupTagged(Ref<Object> model, std::string_view tag) {
    Ref<Object> found;
    for (const Ref<Object>& group : Childs(model))
        if (group->HasTag(tag)) found = group;
    return found;
}

}  // namespace

std::string_view House::ModelFolder(HouseType type) { return ModelOf(type).folder; }

int House::FirstGroup(const HouseData& houseData) {
    // A low house of these kinds leaves out the first group of both sets.
    const int kind = ModelOf(houseData.type).kind;
    return houseData.floors < 3 && (kind == 0 || kind == 4) ? 1 : 0;
}

void House::OnStart() { housemodel = Child(go(), kModel); }

void House::Init(HouseData houseData) {
    selectedType = houseData.type;
    const HouseType type = selectedType;
    for (const Ref<Object>& counter : Childs(Child(go(), kCounters))) Hide(counter);

    const auto [kind, folder] = ModelOf(type);
    const std::string path(folder);
    const Ref<Object> groundSet = engine::Templates::Load(path + "/1");
    const Ref<Object> storeySet = engine::Templates::Load(path + "/2");
    const Ref<Object> roofSet = engine::Templates::Load(path + "/3");
    const Ref<Object> foundationPf = engine::Templates::Load(path + "/SUURI");

    housemodel = Child(go(), kModel);
    won = false;

    if (go()->ChildCount() > 2) {
        // Detached first, so that the new foundation is child 2 at once rather than at the end of the frame.
        const Ref<Object> old = Child(go(), kFoundation);
        Parent(old, nullptr);
        Destroy(old);
    }
    Tlp(engine::Copy(foundationPf, go()), 0, -0.8f, 5.96f);

    const int first = FirstGroup(houseData);
    const bool furnitureOn = A::ABTest()->NewContent2 == 999;
    const bool isWood = type == HouseType::Wood;
    const bool woodLeavesWoodOut = isWood && furnitureOn;

    for (int i = first; i < groundSet->ChildCount(); ++i) {
        const Ref<Object> g = Child(groundSet, i);
        if (!furnitureOn && g->HasTag("Furniture")) continue;
        // On the template itself, so later loads of it see furniture too.
        if (furnitureOn && !isWood && g->HasTag("Wood")) g->tag = "Furniture";
        if (g->HasTag("PaintBall") && !A::LS()->isPaintLevel) continue;

        // The saved progress is one counter per material and house, so a second ground group of a material that
        // the model has already only adds slots to the first.
        if (const Ref<Object> same = LastGroupTagged(housemodel, g->tag)) {
            for (const Ref<Object>& slot : Childs(g))
                if (!(woodLeavesWoodOut && IsWoodOnWood(slot))) engine::Copy(slot, same);
            continue;
        }
        const Ref<Object> copy = engine::Copy(g, housemodel);
        if (woodLeavesWoodOut) {
            Gc<MaterialStatus>(copy)->FollowHouse2 = nullptr;
            if (copy->HasTag("Wood")) {
                for (const Ref<Object>& slot : Childs(copy)) {
                    if (!IsWoodOnWood(slot)) continue;
                    Parent(slot, nullptr);
                    Destroy(slot);
                }
            }
        }
    }

    for (int storey = 0; storey < houseData.floors - 1; ++storey) {
        for (int i = first; i < groundSet->ChildCount(); ++i) {
            const Ref<Object> s = Child(storeySet, i);
            if (furnitureOn && !isWood && s->HasTag("Wood")) s->tag = "Furniture";
            // A storey grows the ground group of its material; one whose group was left out has nothing to grow.
            const Ref<Object> target = LastGroupTagged(housemodel, s->tag);
            if (!target) continue;
            for (const Ref<Object>& piece : Childs(s)) {
                if (woodLeavesWoodOut && IsWoodOnWood(piece)) continue;
                TlpDy(engine::Copy(piece, target), StoreyLift(kind, storey));
            }
        }
    }

    const Ref<Object> roofGroupPf = Child(roofSet, 0);
    // The roof follows its walls when wood becomes furniture; otherwise a house whose walls are all wood, like the
    // wide log house, would find no group to put it on.
    if (furnitureOn && !isWood && roofGroupPf->HasTag("Wood")) roofGroupPf->tag = "Furniture";
    const Ref<Object> roofPf = Child(roofGroupPf, 0);
    Ref<Object> roof;
    Ref<Object> roofGroup;
    Ref<Object> lastSlot;
    for (const Ref<Object>& g : Childs(housemodel)) {
        if (!g->HasTag(roofGroupPf->tag)) continue;
        if (!RoofRidesLastSlot(type)) engine::Log::Info(g->tag);
        lastSlot = g->ChildCount() > 0 ? Child(g, g->ChildCount() - 1) : nullptr;
        roof = engine::Copy(roofPf, g);
        roofGroup = g;
    }
    if (roof) {
        TlpDy(roof, RoofLift(kind, houseData.floors));
        if (RoofRidesLastSlot(type) && lastSlot) Parent(roof, lastSlot);
    }

    if (type != HouseType::EuropeanHouse && !GameController::IsBonusLevel && I(Data::MetaHouseLevel) == 0)
        ChangeMaterial();
    if (A::LS()->isPaintLevel) MakePaintable();

    Tlr(go(), rotationAfterInit);

    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(housemodel)) {
        group->player = A::Player();
        group->onstart(idx);
    }

    switch (kind) {
        case 6: TlpDz(housemodel, -1); break;
        // A shop stands on its plot where every house stands: moved forward, it would stand on the first row of
        // machines, and its build zone over their output zones.
        case 1000:
        case 1001: TlpDz(housemodel, 3); break;
        case 1002: TlpDyz(housemodel, -1, -4); break;
        default: break;
    }
    if (type == HouseType::Pisa) {
        housemodel->Rotate(engine::Quaternion::Euler(0, 0, 5));
        TlpDyz(housemodel, 0.2f, -1);
    } else if (type == HouseType::Eiffel) {
        TlpDyz(housemodel, 0.2f, -1);
    } else {
        const Vector3 angles = housemodel->LocalEulerAngles();
        housemodel->SetLocalEulerAngles({angles.x, angles.y, 0});
    }
    isInitialised = true;
}

void House::ChangeMaterial() {
    const Ref<LevelSpawner> ls = A::LS();
    // Without a palette the pieces keep the templates' materials.
    if (ls->materials.empty()) return;
    ls->PickMaterials();
    for (const Ref<Object>& group : Childs(GetHouseModel())) {
        if (group->HasTag("Metal") || group->HasTag("Wood") || group->HasTag("Furniture")) continue;
        const engine::MaterialPtr& material = group->HasTag("Brick")       ? ls->brickMaterial
                                              : group->HasTag("Block")     ? ls->blockMaterial
                                              : group->HasTag("Glass")     ? ls->glassMaterial
                                              : group->HasTag("PaintBall") ? ls->paintMaterial
                                                                           : ls->currentMaterial;
        for (const Ref<Object>& slot : Childs(group)) {
            if (slot->ChildCount() == 0) continue;
            if (const auto renderer = Child<engine::MeshRenderer>(slot, 0)) renderer->SetSharedMaterial(material);
        }
    }
}

void House::MakePaintable() {
    const Ref<LevelSpawner> ls = A::LS();
    if (!ls->isPaintLevel) return;
    if (ls->painter && ls->paintMaterial) ls->painter->SetColor(ls->paintMaterial->GetColor());
    for (const Ref<Object>& group : Childs(GetHouseModel())) {
        if (!group->HasTag("Brick") && !group->HasTag("Block")) continue;
        float nearest = 100;
        for (const Ref<Object>& slot : Childs(group)) nearest = std::min(nearest, Tp(slot).z);
        engine::Log::Info("Checking BRICK nearest=> ", nearest);
        std::vector<Ref<Object>> lane;
        for (const Ref<Object>& slot : Childs(group))
            if (std::abs(Tp(slot).z - nearest) <= 0.5f) lane.push_back(slot);
        engine::Log::Info("Checking BRICK first lane => ", lane.size());

        const engine::MaterialPtr& material = ls->paintableMat02;
        int id = 0;
        for (const Ref<Object>& slot : lane) {
            if (slot->HasTag("Brick")) id = ls->brickMatIndex;
            if (slot->HasTag("Block")) id = ls->blockMatIndex;
            slot->name = std::to_string(id) + ", MARKED AS PAINTABLE";
            engine::Log::Info("PaintDB=> selectedTextureID: ", id);
            const Ref<Object> piece = Child(slot, 0);
            const Ref<engine::MeshRenderer> renderer = Gc<engine::MeshRenderer>(piece);
            // Without the level's paintable material and textures the piece keeps its look and still takes paint.
            const bool textured = material && id < static_cast<int>(ls->paintableTextures.size());
            if (textured) {
                material->SetColor(engine::kWhite);
                renderer->SetSharedMaterial(material);
                material->SetMainTexture(ls->paintableTextures[static_cast<std::size_t>(id)]);
                piece->Add<PaintableMaterial>()->Init(id);
            }
            piece->Add<engine::MeshCollider>()->SetMesh(renderer->mesh);
            piece->Add<engine::Paintable>();
            piece->Add<engine::MaterialCloner>()->materialIndex = 0;
            const Ref<engine::PaintableTexture> texture = piece->Add<engine::PaintableTexture>();
            texture->materialIndex = 0;
            texture->textureName = "_MainTex";
        }
    }
}

engine::Routine House::Build(Ref<Inventory> inv) {
    // The first unfinished group that can build with a carried piece now chooses it; failing that, the piece looked up
    // for the last unfinished group is offered, and its groups decide for themselves.
    Ref<Object> item;
    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(GetHouseModel())) {
        if (group->IsFull()) continue;
        item = inv->BuildInventory(group->Owner()->tag);
        if (item && group->CheckBuildable()) break;
    }
    engine::Log::Info("buildDebug=> ");
    if (!item) co_return;

    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(GetHouseModel()))
        if (group->Owner()->HasTag(item->tag)) StartRoutine(group->BuildBrick(item));

    co_await engine::Seconds{0.05f};
    if (playerin) {
        co_await StartRoutine(Build(inv));
        co_return;
    }
    co_await engine::kNextFrame;
}

Ref<engine::Object> House::GetHouseModel() {
    if (!housemodel) housemodel = Child(go(), kModel);
    return housemodel;
}

engine::Vector3 House::GetDir() { return Tlr(go()) * engine::kForward; }

bool House::HasNoProgress() {
    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(GetHouseModel()))
        if (group->size > 0) return false;
    return true;
}

void House::SetZone(bool isDefault) {
    Show(buildZoneTf);
    const Ref<engine::BoxCollider> box = Gc<engine::BoxCollider>(buildZoneTf);
    Vector3 size = box->Size();
    size.x = isDefault ? 9.0f : 7.0f;
    box->SetSize(size);
    Child<engine::RectTransform>(buildZoneTf, kZoneRect)
        ->SetSizeDelta(isDefault ? engine::Vector2{10, 4.4f} : engine::Vector2{7, 4.4f});
    TlsX(Child(buildZoneTf, kZoneStrip), isDefault ? 10.0f : 7.0f);
}

void House::HideZone() { Hide(buildZoneTf); }

void House::DisableFloorCollider() { Child<engine::BoxCollider>(go(), kFloorCollider)->SetEnabled(false); }

bool House::IsFinished() { return isInitialised && GetHouseModel()->ChildCount() == point; }
