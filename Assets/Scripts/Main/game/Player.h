#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Main/production/Character.h"

namespace engine {
class Animator;
class Material;
using MaterialPtr = std::shared_ptr<Material>;
}  // namespace engine

class House;
class Inventory;
class Sell;

/// The player's character: carries pieces between zones, machines, houses and the sell point, spends and earns coins.
/// Found by `A::Player()`.
class Player : public Character {
public:
    static constexpr int kAnimator[] = {0, 0};
    /// The skinned body that wears the costume.
    static constexpr int kBody[] = {0, 0, 0};
    // The effects shown during the two kinds of speed boost.
    static constexpr int kSpeedEffect[] = {0, 0, 3};
    static constexpr int kStackEffect[] = {0, 0, 4};
    /// From a "MachineInventory" trigger's parent: the child that carries the `Machine`.
    static constexpr int kInputMachine[] = {1};
    /// From an "RVTruck" trigger's grandparent: the child that carries the truck.
    static constexpr int kTruck[] = {1};
    /// From a copy of `FadeText`: its label.
    static constexpr int kFadeLabel[] = {0, 0};
    /// A machine input holds at most this many pieces.
    static constexpr int kMachineInputLimit = 45;
    /// Units per second while a speed boost runs.
    static constexpr float kBoostSpeed = 13;

    /// Template of the floating money text.
    Ref<engine::Object> FadeText;
    /// The carried stack.
    Ref<Inventory> inventory;
    Ref<engine::Object> inventory1;
    /// Hidden before the first frame.
    Ref<engine::Object> inventory2;
    /// A point behind the character, where the stack goes during the second kind of speed boost.
    Ref<engine::Object> inventory3;
    /// The house whose build zone was entered last.
    Ref<House> house;
    Ref<Sell> sell;
    /// One child per hat.
    Ref<engine::Object> Hats;
    /// One body material per costume.
    std::vector<engine::MaterialPtr> CostumeMaterial;
    /// A speed boost runs; the steering reads it.
    bool isSpeedUp = false;
    Ref<engine::Animator> anim;
    /// Seconds before the first feeding of a machine input; not re-armed.
    float tempWaitTime = 0.4f;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<engine::Collider> other) override;
    void OnTriggerStay(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;

    /// Anchors the steering at the current pointer position.
    void MouseButtonDown();
    bool IsCarryAnimation() const { return false; }
    /// A boost of `time` seconds; `type` 1 shows the speed effect, 2 moves the stack behind the player.
    void SpeedUp(float time, int type);
    void SpeedUpa();
    /// Ends the running boost on its next frame.
    void DisableSpeedUp();
    /// Does not check the balance: callers do.
    void SpendMoney(int amount);
    void EarnMoney(int amount);
    /// Adds to the saved lifetime income.
    void SaveAllIncome(int amount);
    void ChangeHat(int index);
    void ChangeCostume(int index);

    /// Pieces the stack may hold now, from the saved capacity level.
    int Capacity() const;

private:
    /// Sells the top piece, then chains to the next while the player stays in the sell zone.
    engine::Routine SellFromInventory();
    /// Takes a parked piece: frees its output cell, removes its mover and stacks it.
    void TakeParkedPiece(Ref<engine::Object> piece);
    void FeedMachine(Ref<engine::Collider> input);
    void DeliverToZone(Ref<engine::Object> materialZone, const std::string& inputMat);
    /// Moves one carried piece into a machine input.
    void SwallowMaterial(Ref<engine::Object> item, engine::Vector3 target);
    engine::Routine SwallowMaterialCor(Ref<engine::Object> item, engine::Vector3 target);
    void CrtMoneyText(int amount, bool isSpending);
    engine::Routine SpeedUpCor(float time, int type);
    /// Skipped while no sound player has registered.
    static void PlaySound(AudioType type);
};
