#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Other/Tools/Singleton.h"

/// Fits the plot's ground, roads, fences and background buildings to its machine rows and moves them to the next
/// plot. Reached as `A::ES()`.
class EnvSpawner : public Singleton<EnvSpawner> {
public:
    /// From `groundTf`: the ground renderer's object.
    static constexpr int kGroundModel[] = {0};
    /// From a side road: the holder of its segments.
    static constexpr int kRoadSegments[] = {1};
    /// From `bgGroundTf`: the part that is stretched.
    static constexpr int kBackdrop[] = {0};
    /// From the environment's object: the part shifted with the grid's widening.
    static constexpr int kGridShifted[] = {1, 0};
    /// From `collidersTf`: the front boundary and the two side boundaries.
    static constexpr int kFrontBoundary[] = {1};
    static constexpr int kLeftBoundary[] = {2};
    static constexpr int kRightBoundary[] = {3};
    /// From the rear road, the front road and the rear fence: what the grid's widening shows.
    static constexpr int kWideningPiece[] = {0};
    /// From the road's turn piece: the part set straight.
    static constexpr int kTurn[] = {0};
    /// Background buildings are laid this far apart along x.
    static constexpr float kBuildingSpacing = 8;

    Ref<engine::Object> fenceSegmentPf;
    Ref<engine::Object> groundPf;
    /// One straight road segment; segments are laid 6 units apart.
    Ref<engine::Object> roadSegmentPf;
    Ref<engine::Object> roadTurnPf;
    /// Only the first is used.
    std::vector<Ref<engine::Object>> bgBuildingPfs;
    std::vector<Ref<engine::Object>> roadPfs;
    /// The background buildings made so far, in row order.
    std::vector<Ref<engine::Object>> bgBuildings;
    Ref<engine::Object> bgBuildingParentTf;
    /// Its child 0 is scaled.
    Ref<engine::Object> bgGroundTf;
    /// What moves on to the next plot.
    Ref<engine::Object> movableParentTf;
    Ref<engine::Object> groundTf;
    /// Holder of the boundary colliders; children 1 to 3 move.
    Ref<engine::Object> collidersTf;
    Ref<engine::Object> frontRoadTf;
    Ref<engine::Object> rearRoadTf;
    Ref<engine::Object> leftRoadTf;
    Ref<engine::Object> rightRoadTf;
    Ref<engine::Object> leftFenceTf;
    Ref<engine::Object> rightFenceTf;
    Ref<engine::Object> rearFenceTf;
    /// The ground left behind on the previous plot; empty before the first move.
    Ref<engine::Object> previousGroundTf;
    bool isDisabled = false;
    /// The one-time widening for the machine grid is done.
    bool extendedForGrid = false;
    /// The plot reaches back for more than four houses.
    bool hasExtendedAfterFirstRow = false;
    /// Ground colour by the saved `MetaHouseLevel`, entries 0 to 3.
    std::vector<engine::Color> GroundCol;

    /// Fits the environment to `machineCount` pads; `extending` once the plot has moved; by the machine manager.
    void CrtEnv(int machineCount, bool extending, bool isGrid);
    /// Once: moves the plot's front 10 units back and lengthens ground and side roads.
    void ExtendEnv();
    void RevertExtendedEnv();
    /// Clears fences and right road, leaves a copy of the ground behind and shifts `movableParentTf`.
    void PrepareNextLevel();
    /// Fence segments for `rows` machine rows.
    int GetFenceCount(int rows);
    /// Once: hides every child of the environment.
    void DisableEnv();

private:
    /// Moves the machines that `carriers` do not carry along z by `dz`, in world space.
    void MoveLooseMachines(const std::vector<Ref<engine::Object>>& carriers, float dz);

    /// Where the background row starts, in its parent's x, measured from the plot; kept as the plot moves on.
    float rowLead_ = -64;
};
