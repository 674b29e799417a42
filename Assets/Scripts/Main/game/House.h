#pragma once

#include <string_view>

#include "Engine/Core/Quaternion.h"
#include "Main/Enum.h"
#include "Other/Tools/MB.h"

class Inventory;
struct HouseData;

/// One house of the plot. Child 0 is the model, whose children are the part groups (`MaterialStatus`); child 1 the
/// build zone, a trigger tagged "House"; child 2 the foundation, made by `Init`.
class House : public MB {
public:
    static constexpr int kModel[] = {0};
    static constexpr int kBuildZone[] = {1};
    static constexpr int kFoundation[] = {2};
    /// The foundation's first child, which carries the floor's collider.
    static constexpr int kFloorCollider[] = {2, 0};
    /// The row of material counters, from the house's object.
    static constexpr int kCounters[] = {1, 1};
    /// From the build zone: the rectangle and the strip that `SetZone` sizes.
    static constexpr int kZoneRect[] = {0, 0};
    static constexpr int kZoneStrip[] = {0, 2};

    /// Finished part groups; the house is finished when it equals their number.
    int point = 0;
    /// The index in the level spawner's `houses`; set before `Init`, and the key of the saved build progress.
    int idx = 0;
    /// Someone stands in the build zone; the build routine repeats while it holds.
    bool playerin = false;
    /// Finished and on sale.
    bool won = false;
    bool sold = false;
    Ref<engine::Object> housemodel;
    Ref<engine::Object> buildZoneTf;
    /// The type of the last `Init`.
    HouseType selectedType = HouseType::Wood;
    /// The local rotation that `Init` ends with; set from the house's slot.
    engine::Quaternion rotationAfterInit;
    /// `Init` has assembled the model. Until then the house is never finished, however its counts compare.
    bool isInitialised = false;

    /// The resource folder of the type's four templates.
    static std::string_view ModelFolder(HouseType type);
    /// The first child of the ground and storey sets that the house builds from.
    static int FirstGroup(const HouseData& houseData);

    void OnStart() override;

    /// Assembles the model from the house folder's templates; once per house, by the level spawner.
    void Init(HouseData houseData);
    /// One build pass from `inv`, repeated while `playerin`; started by whoever enters the build zone.
    engine::Routine Build(Ref<Inventory> inv);
    /// `housemodel`, taken from child 0 first when it is not set yet.
    Ref<engine::Object> GetHouseModel();
    /// The facing: the local rotation applied to forward.
    engine::Vector3 GetDir();
    /// No part group has a built slot.
    bool HasNoProgress();
    /// Shows the build zone, sized for a plot of fewer than two houses when `isDefault`.
    void SetZone(bool isDefault);
    void HideZone();
    void DisableFloorCollider();
    /// Initialised, and every part group is full: what the completion check counts.
    bool IsFinished();

private:
    /// On paint levels: the front lane of every brick and block group takes the paintable material and the paint
    /// kit, and the painter takes the level's paint colour.
    void MakePaintable();
    /// Gives the part groups the level's materials; glass, metal, wood and furniture keep their own.
    void ChangeMaterial();
};
