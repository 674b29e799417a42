#pragma once

#include <vector>

#include "Engine/Navigation/NavMesh.h"
#include "Main/Enum.h"
#include "Other/Tools/MB.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class House;
class Inventory;

/// A computer-controlled carrier: walks on the navigation mesh from house to house, fetching the material each house
/// can use next from the material zones and building from its own stack as the player does. The temporary carrier is
/// the one at the level spawner's station (its parent); it works only while hired by a video, with a countdown.
///
/// Its animator's integer "State" is 0 standing and 1 walking. House slots are the children of the house manager's
/// object; there must be at least one while a carrier works.
class Carrier : public MB {
public:
    /// From the carrier: the animator.
    static constexpr int kAnimator[] = {0, 0};
    // From the station: the off-duty look (the video pad and the sign over it), and the countdown.
    static constexpr int kStationPad[] = {2};
    static constexpr int kStationSign[] = {1, 0};
    static constexpr int kStationCountdown[] = {1, 1};
    /// From `TimerFill`'s parent: the countdown text.
    static constexpr int kCountdownText = 2;
    /// Seconds that a full countdown bar stands for; longer hires show a full bar until this much is left.
    static constexpr float kCountdownBar = 300;
    /// The stack is full at this many pieces.
    static constexpr int kLoad = 9;

    Ref<engine::Animator> anim;
    Ref<engine::NavMeshAgent> agent;
    /// The plot's walkable area, added each time the carrier is enabled.
    engine::NavMeshDataPtr m_NavMeshData;
    engine::NavMeshInstance m_NavMeshInstance;
    engine::Vector3 MiddlePosition;
    /// The current house slot's position, 0.4 lower.
    engine::Vector3 BuildPosition;
    /// The material zone chosen for `Target`; the zero vector until one matches.
    engine::Vector3 TargetPosition;
    MachineType Target = MachineType::Wood;
    Ref<Inventory> inventory;
    /// The temporary carrier's countdown bar; empty on hired carriers.
    Ref<engine::Object> TimerFill;
    int xthHouse = 0;
    int buildOrder = 0;
    /// Walking to `BuildPosition`, rather than to or at `TargetPosition`.
    bool Build = false;
    bool insideBuild = false;
    /// The temporary carrier is off duty. Hired carriers keep it false.
    bool RVCarrier = false;
    bool isRVCarrierHired = false;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;
    void OnTriggerStay(Ref<engine::Collider> other) override;

    /// Aims `TargetPosition` at the last zone in the scene whose parent's name contains the material's name.
    void GetMaterial(MachineType target);
    /// Puts the temporary carrier on duty for `timer` seconds; a second hire runs a second countdown, and the first
    /// one to end sends it off duty.
    void HireRVCarrier(float timer);
    /// Off duty at once; a running countdown ends at its next frame.
    void ResetRVCarrier();

private:
    /// The house whose build zone was last entered.
    Ref<House> house;

    void BeginWork();
    void AdvanceToNextHouse();
    /// Open part groups' materials, once per group; logged when `log`.
    std::vector<MachineType> CandidateMaterials(bool log) const;
    /// A candidate of the current house at random, aimed at; false when it has none.
    bool ChooseTarget(bool log);
    void SetState(int state);
    void GoOffDuty();
    engine::Routine Countdown(float timer);
};
