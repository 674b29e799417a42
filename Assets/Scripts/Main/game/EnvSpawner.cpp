/*
 * Builds the surroundings of a plot from its number of machine rows, and takes them along when the
 * game moves to the next plot. CrtEnv does the main layout, mostly with absolute positions
 * computed from the rows. For a move, PrepareNextLevel first clears the side pieces and leaves a
 * copy of the ground behind, then CrtEnv runs with extending set and fills in what was cleared.
 * ExtendEnv and RevertExtendedEnv shift the plot's front by relative steps, so flags keep each
 * from running twice in a row.
 */
#include "Main/game/EnvSpawner.h"

#include <algorithm>
#include <span>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/MachineManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Object;
using engine::Vector3;

namespace {

Ref<Object> At(Ref<Object> a, std::span<const int> path) { return detail::Walk(a, path); }

void ShiftLocalX(Ref<Object> a, float dx) { TlpX(a, a->LocalPosition().x + dx); }

/// Along the object's own z axis.
void Push(Ref<Object> a, float distance) { a->Translate({0, 0, distance}); }

void DestroyChildren(Ref<Object> parent) {
    for (const Ref<Object>& child : parent->Children()) engine::Destroy(child);
}

}  // namespace

void EnvSpawner::CrtEnv(int machineCount, bool extending, bool isGrid) {
    const Ref<LevelSpawner> ls = A::LS();
    // Two machines share a row and an odd one gets its own: 5 machines make 2 + 1 = 3 rows.
    const int rows = machineCount / 2 + machineCount % 2;
    const int g = isGrid ? 1 : 0;
    const float c = isGrid ? 0.2f : 0;

    // The lookup throws when the saved level has no entry, so GroundCol needs a colour for each
    // level that can be saved.
    At(groundTf, kGroundModel)->Get<engine::Renderer>()->Material()->SetColor(GroundCol.at(I(Data::MetaHouseLevel)));

    float d = 0;
    if (isGrid) {
        // The extension comes off first because the pads' shift below is relative. Ground scale,
        // front road and front boundary, which the revert leaves alone, get absolute values
        // further down.
        RevertExtendedEnv();
        d = static_cast<int>(ls->houses.size()) > ls->housePerRow ? 7.5f : 6;
        // These shifts add to the present positions, so a second pass would widen the plot again;
        // the flag allows one.
        if (!extendedForGrid) {
            const Ref<Object> pads = ls->machineManager->Owner();
            TlpZ(pads, pads->LocalPosition().z - d);
            MoveLooseMachines({pads}, -d);
            TlpZ(ls->Shop, ls->Shop->LocalPosition().z - d);
            extendedForGrid = true;
            TlsX(At(groundTf, kGroundModel), 51);
            ShiftLocalX(rightFenceTf, -9);
            ShiftLocalX(leftFenceTf, 9);
            ShiftLocalX(At(collidersTf, kRightBoundary), -9);
            ShiftLocalX(At(collidersTf, kLeftBoundary), 9);
            ShiftLocalX(leftRoadTf, -9);
            ShiftLocalX(rightRoadTf, 9);
            Show(At(rearRoadTf, kWideningPiece));
            ShiftLocalX(At(Owner(), kGridShifted), -9);
            ShiftLocalX(frontRoadTf, -9);
            Show(At(frontRoadTf, kWideningPiece));
            Show(At(rearFenceTf, kWideningPiece));
        }
    }

    Show(collidersTf);
    TlsX(At(bgGroundTf, kBackdrop), 140);
    engine::Log::Info("ENV debug=> extending: ", extending ? "True" : "False");

    // The plot's x is converted to the space of the buildings' parent, where it can be compared
    // with their local positions.
    const float plot = bgBuildingParentTf->InverseTransformPoint(ls->mainGround->Position()).x;
    if (extending) {
        TpX(bgGroundTf, ls->mainGround->Position().x);
        // Buildings left behind go to the front of the row, as many as the plot moved on, so that the row keeps its
        // place around the plot whatever the distance between plots.
        while (!bgBuildings.empty() &&
               bgBuildings.front()->LocalPosition().x < plot + rowLead_ - kBuildingSpacing / 2) {
            // Example with a lead of -64: when the plot moves from 0 to 20, the limit is 20 - 64 -
            // 4 = -48, so the buildings at -64 and -56 go behind the last one at 88, to 96 and
            // 104. Rotating the list keeps it sorted by x, which the use of front and back relies
            // on.
            const Ref<Object> building = bgBuildings.front();
            TlpX(building, bgBuildings.back()->LocalPosition().x + kBuildingSpacing);
            std::rotate(bgBuildings.begin(), bgBuildings.begin() + 1, bgBuildings.end());
        }
    } else if (bgBuildings.empty()) {
        for (int i = 0; i < 20; ++i) {
            const Ref<Object> building = engine::Copy(bgBuildingPfs.at(0), bgBuildingParentTf);
            building->name = std::to_string(i + 1);
            Tlp(building, -64 + kBuildingSpacing * static_cast<float>(i), 0, 0);
            bgBuildings.push_back(building);
        }
        // The new row runs from -64 to 88; its start is stored relative to the plot so that later
        // moves can restore the same spacing around it.
        rowLead_ = -64 - plot;
    }

    // Each row pushes the front 6.5 units back. Three rows without a grid give 9 - 19.5 - 5 =
    // -15.5, which puts the shop at -23.5 and the front road at -18.
    const float z0 = 9 - 6.5f * static_cast<float>(rows) - 5 - d;
    TpZ(ls->Sell, z0);
    TpZ(ls->RVTruckMaker, z0);
    TpZ(ls->Shop, ls->Sell->Position().z - 8);
    TpX(ls->RVCarrier, ls->Shop->Position().x - 6);
    TpZ(ls->RVCarrier, z0 + 1.25f);

    TlsZ(groundTf, 0.58f + 0.22f * static_cast<float>(rows) + c);
    // The ground left behind takes the same scale, so both plots stay equally deep.
    if (previousGroundTf) Tls(previousGroundTf, groundTf->LocalScale());

    TpZ(frontRoadTf, z0 - 2.5f);
    TpZ(At(collidersTf, kFrontBoundary), frontRoadTf->Position().z - 5.5f);

    const int segments = rows + g + 4;
    const Ref<Object> leftSegments = At(leftRoadTf, kRoadSegments);
    const Ref<Object> rightSegments = At(rightRoadTf, kRoadSegments);
    for (int i = 1; i <= segments; ++i) {
        const Vector3 at{0, 0, -6.0f * static_cast<float>(i)};
        // The left road keeps its segments across a move, since PrepareNextLevel clears just the
        // right one; copying them again would double them.
        if (!extending) Tlp(engine::Copy(roadSegmentPf, leftSegments), at);
        Tlp(engine::Copy(roadSegmentPf, rightSegments), at);
    }
    const Ref<Object> turn = engine::Copy(roadTurnPf, rightSegments);
    Tlp(turn, 0, 0, -6.0f * static_cast<float>(segments));
    At(turn, kTurn)->SetLocalRotation({});

    // Three rows give 8 fences a side, the last at -4.5 * 7 = -31.5; a grid adds one more.
    const int fences = GetFenceCount(rows) + g;
    for (int i = 0; i < fences; ++i) {
        const Vector3 at{0, 0, -4.5f * static_cast<float>(i)};
        Tlp(engine::Copy(fenceSegmentPf, leftFenceTf), at);
        Tlp(engine::Copy(fenceSegmentPf, rightFenceTf), at);
    }
}

void EnvSpawner::ExtendEnv() {
    if (hasExtendedAfterFirstRow) return;
    engine::Log::Info("Extending env");
    hasExtendedAfterFirstRow = true;
    const Ref<LevelSpawner> ls = A::LS();
    const std::vector<Ref<Object>> moved{ls->MachineParent, ls->Shop, ls->Sell, ls->RVTruckMaker};
    // This covers machines outside the moved parts; those inside travel with their carrier.
    MoveLooseMachines(moved, -10);
    for (const Ref<Object>& part : moved) Push(part, -10);
    // Placed after the pushes, because it is measured from the truck maker's new position.
    TpZ(ls->RVCarrier, ls->RVTruckMaker->Position().z + 1.3f);

    TlsZ(groundTf, groundTf->LocalScale().z + 0.33f);
    if (previousGroundTf) TlsZ(previousGroundTf, groundTf->LocalScale().z);
    Push(frontRoadTf, -10);
    Push(At(collidersTf, kFrontBoundary), -10);

    const Ref<Object> leftSegments = At(leftRoadTf, kRoadSegments);
    const Ref<Object> rightSegments = At(rightRoadTf, kRoadSegments);
    // The left road is the one to measure: its last child is the farthest straight segment, while
    // the right road ends in the turn piece. With 7 segments that is -42, so the new ones go to
    // -48 and -54.
    const float last =
        leftSegments->ChildCount() > 0 ? Child(leftSegments, leftSegments->ChildCount() - 1)->LocalPosition().z : 0;
    for (const float z : {last - 6, last - 12}) {
        Tlp(engine::Copy(roadSegmentPf, leftSegments), 0, 0, z);
        Tlp(engine::Copy(roadSegmentPf, rightSegments), 0, 0, z);
    }
}

// Brings back what stands on the plot but not ground, roads or boundary, which keep their extended
// state until CrtEnv sets them.
void EnvSpawner::RevertExtendedEnv() {
    if (!hasExtendedAfterFirstRow) return;
    hasExtendedAfterFirstRow = false;
    engine::Log::Info("Revert extension");
    const Ref<LevelSpawner> ls = A::LS();
    const std::vector<Ref<Object>> moved{ls->MachineParent, ls->Shop, ls->Sell, ls->RVTruckMaker, ls->RVCarrier};
    // The machines go back with what carries them, so that each stays on its pad.
    MoveLooseMachines(moved, 10);
    for (const Ref<Object>& part : moved) Push(part, 10);
}

// The boundaries stay hidden until CrtEnv shows them again, so that call has to follow.
void EnvSpawner::PrepareNextLevel() {
    Hide(collidersTf);
    DestroyChildren(leftFenceTf);
    DestroyChildren(rightFenceTf);
    DestroyChildren(At(rightRoadTf, kRoadSegments));

    const Ref<Object> old = engine::NewObject("Old ground");
    old->SetPosition(movableParentTf->Position());
    // The copies hang under a new object outside the movable parent and are made before it shifts,
    // so they remain at the old plot.
    previousGroundTf = engine::Copy(groundTf, groundTf->Position(), groundTf->Rotation(), old);
    const Ref<Object> model = At(previousGroundTf, kGroundModel);
    TlsX(model, model->LocalScale().x + 5);
    engine::Copy(rearRoadTf, rearRoadTf->Position(), rearRoadTf->Rotation(), old);

    TpX(movableParentTf, movableParentTf->Position().x + A::LS()->nextLevelDeltaX);
}

// One row, like any number not listed, gets 5.
int EnvSpawner::GetFenceCount(int rows) {
    switch (rows) {
        case 2: return 7;
        case 3: return 8;
        case 4: return 10;
        default: return 5;
    }
}

void EnvSpawner::DisableEnv() {
    if (isDisabled) return;
    for (const Ref<Object>& child : Owner()->Children()) Hide(child);
    isDisabled = true;
}

// A machine below a carrier already moves with it, and shifting it here too would move it twice.
// Empty machine links are skipped, and an empty carrier counts as carrying nothing.
void EnvSpawner::MoveLooseMachines(const std::vector<Ref<Object>>& carriers, float dz) {
    for (const Ref<Object>& machine : A::LS()->Machines) {
        if (!machine) continue;
        const bool carried = std::ranges::any_of(
            carriers, [&](const Ref<Object>& carrier) { return carrier && machine->IsWithin(carrier); });
        if (!carried) TpZ(machine, machine->Position().z + dz);
    }
}
