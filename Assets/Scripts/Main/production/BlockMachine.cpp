#include "Main/production/BlockMachine.h"

namespace {

/// Units a second that a pressing part moves per worker, and how far it goes before a piece drops.
constexpr float kStrokeSpeed = 0.4f;
constexpr float kStrokeReach = 0.5f;

}  // namespace

void BlockMachine::OnStart() { StartPress(Inventory, isRequireResource); }

void BlockMachine::OnFrame() { PressLanes(Inventory, isRequireResource, kStrokeSpeed, kStrokeReach); }

void BlockMachine::MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos,
                            int workerCnt) {
    PressLane(movingPartTf, startPos, spawnPos, workerCnt, Inventory, isRequireResource, kStrokeSpeed, kStrokeReach);
}

void BlockMachine::RescaleMachine() { Rescale({0, 0, 0.7f}); }
