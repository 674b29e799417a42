#include "Main/production/BrickMachine.h"

namespace {

/// Units a second that a pressing part moves per worker, and how far it goes before a piece drops.
constexpr float kStrokeSpeed = 0.7f;
constexpr float kStrokeReach = 0.8f;

}  // namespace

void BrickMachine::OnStart() { StartPress(Inventory, isRequireResource); }

void BrickMachine::OnFrame() { PressLanes(Inventory, isRequireResource, kStrokeSpeed, kStrokeReach); }

void BrickMachine::MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos,
                            int workerCnt) {
    PressLane(movingPartTf, startPos, spawnPos, workerCnt, Inventory, isRequireResource, kStrokeSpeed, kStrokeReach);
}

void BrickMachine::RescaleMachine() { Rescale({0, 0, 0.7f}); }
