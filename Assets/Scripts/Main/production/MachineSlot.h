#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

namespace engine {
class Material;
using MaterialPtr = std::shared_ptr<Material>;
class TextMesh;
}  // namespace engine

class Inventory;

/// A record declared beside the pads; nothing makes or reads it.
struct MachineSlotData {
    std::string type;
};

/// A buy pad: paid in pieces of `priceType`, it places the machine `InsMachineType`.
class MachineSlot : public engine::Component {
public:
    /// One template per kind; each name contains its kind's name.
    std::vector<Ref<engine::Object>> machines;
    /// Payment icons by `MachineType` value.
    std::vector<Ref<engine::Object>> icons;
    Ref<engine::Object> ModularMachine;
    Ref<engine::TextMesh> priceText;
    Ref<engine::TextMesh> MachineText;
    /// Pieces still owed.
    int Price = 0;
    /// Euler angles for the placed machine's group.
    engine::Vector3 rotation;
    MachineType priceType = MachineType::Wood;
    MachineType InsMachineType = MachineType::Wood;
    std::vector<engine::MaterialPtr> materials;
    /// The player's stack, taken when the pad starts.
    Ref<::Inventory> Inventory;
    /// Payment timer, seconds.
    float WaitTime = 0;

    void SetPrice(int price);
    /// Places the pad's machine; `bought` when restoring or paying off.
    void SpawnMachine(bool bought);
    void ChangeIcon(MachineType type);
    void SetMachineText(MachineType type);
    void SetPriceType(MachineType type);
    void SetInsMachineType(MachineType type);
    void SetPriceT(std::string text);

    void OnStart() override;
    void OnTriggerStay(Ref<engine::Collider> other) override;

private:
    engine::Routine SwallowMaterial(Ref<engine::Object> piece, int price);
    Ref<engine::Object> GetMachineByType();
    /// The first of `machines` whose name contains the name of `type`; empty when none does.
    Ref<engine::Object> MachineNamedFor(MachineType type) const;
    /// The placed copy.
    Ref<engine::Object> InstantiateMachine();
    /// The colour of the payment icon of `type`.
    engine::Color PickMaterial(MachineType type);
};
