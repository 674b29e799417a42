/*
 * Slides a new piece along the belt, then claims a grid cell and flies the piece there. `Move` is
 * the gate: while it is set, `OnFrame` slides the piece and `OnPhysicsStep` looks below it;
 * clearing it ends both, and `Move2` takes over until it sets `isInZone`.
 */
#include "Main/production/BrickMovement.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/M.h"

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

void BrickMovement::OnEnable() {
    if (Move) ChangeMaterial();
}

void BrickMovement::OnStart() {
    if (!Move) return;
    const Ref<Object> piece = Owner();
    // Heads for the grid by comparing world x: with the grid at 0, a piece at -2 goes along its
    // right, one at 2 or exactly 0 the opposite way.
    dir = piece->Position().x < LocationData->Owner()->Position().x ? piece->Right() : -piece->Right();
    ChangeMaterial();
}

void BrickMovement::OnFrame() {
    if (Move) Owner()->SetPosition(Owner()->Position() + dir * 5 * MB::DT());
}

void BrickMovement::OnPhysicsStep() {
    if (!Move) return;
    const Ref<Object> piece = Owner();
    const auto hit = engine::Physics::Raycast({piece->Position(), -piece->Up()});
    // Over the belt, or over nothing yet, the piece keeps sliding.
    if (!hit || hit->collider->Owner()->HasTag("Machine")) return;
    Move = false;
    std::vector<bool>& cells = LocationData->BrickData;
    // The first free cell in child order: flags 1, 1, 0, 1 give index 2. The cell is claimed
    // before the flight, so a piece landing meanwhile picks another.
    int index = 0;
    while (index < static_cast<int>(cells.size()) && cells[index]) ++index;
    if (index < static_cast<int>(cells.size())) {
        cells[index] = true;
        mypos = index;
        StartRoutine(Move2(LocationData->Owner()->ChildAt(index)->Position(), nullptr));
    } else {
        // No cell is free, or the grid has none, so the piece is dropped.
        engine::Destroy(piece);
    }
}

void BrickMovement::ChangeMaterial() {
    // On bonus levels, and when the plot's first house is European, the piece keeps its own
    // material.
    if (GameController::IsBonusLevel) return;
    const Ref<LevelSpawner> ls = A::LS();
    if (!ls->houses.empty() && ls->houses[0]->selectedType == HouseType::EuropeanHouse) return;
    const Ref<Object> piece = Owner();
    engine::MaterialPtr material;
    if (piece->HasTag("Glass")) {
        material = ls->glassMaterial;
    } else if (piece->HasTag("Brick")) {
        material = ls->brickMaterial;
    } else if (piece->HasTag("Block")) {
        material = ls->blockMaterial;
    } else if (piece->HasTag("PaintBall")) {
        material = ls->paintMaterial;
    }
    if (material) Child<engine::MeshRenderer>(piece, 0)->SetSharedMaterial(material);
}

engine::Routine BrickMovement::Move2(Vector3 target, Ref<Object> setParent) {
    const Ref<Object> piece = Owner();
    const Vector3 start = piece->Position();
    const Quaternion startRotation = piece->Rotation();
    if (setParent) piece->SetParent(setParent);
    float t = 0;
    while (t < 1) {
        // Progress per second is `speed` times 60, so a speed of 0.05 would take a third of a
        // second; the clamp stops a long last frame from overshooting.
        t += speed * MB::DT() * 60;
        const float progress = M::Clamp01(t);
        piece->SetPosition(start + (target - start) * progress);
        piece->SetRotation(engine::Slerp(startRotation, Quaternion{}, progress));
        co_await engine::kNextFrame;
    }
    piece->SetPosition(target);
    isInZone = true;
    co_await engine::kNextFrame;
}
