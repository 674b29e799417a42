#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

class MachineDataScriptAble;
class Player;

/// One part group of a house model: its children are the slots, in build order, and its tag names the material.
class MaterialStatus : public engine::Component {
public:
    /// Particles of the level spawner's landing dust that one landing sends out.
    static constexpr int kDustPuff = 8;

    /// Slots built, counted when placed; a slot shows when its flying piece lands.
    int size = 0;
    /// The slot count, set by `onstart`.
    int maxsize = 0;
    /// The sibling index under the house model, set by `onstart`.
    int BuildOrder = 0;
    Ref<Player> player;
    std::shared_ptr<MachineDataScriptAble> MachineData;
    Ref<engine::Object> BuildzoneTf;
    int houseIdx = 0;
    /// Height tolerance of the buildability rule: 0.5, or 0 for paint groups.
    float deltaY = 0;
    /// When set, the group also waits for its next sibling, which then replaces it here.
    Ref<MaterialStatus> FollowHouse2;
    bool Buildable = true;
    /// The group that must be built first is the sibling at `BuildOrder` - 1 - `deltaBuildOrder`.
    int deltaBuildOrder = 0;
    MachineType type = MachineType::Wood;
    /// On city-map house levels, waits for the group this many siblings before; 0 waits for none.
    int MetaHouseOrder = 0;
    /// Progress per frame of a flying piece, at 60 frames a second.
    float speed = 0.05f;

    /// Reads the tag, restores the saved progress and adds the material counter; by `House::Init`, in child order.
    void onstart(int houseIdx);
    /// The material of a group with this tag; none for a tag that takes no material.
    static std::optional<MachineType> TypeOfTag(std::string_view tag);
    /// Whether the next slot may be built now.
    bool CheckBuildable();
    /// Places up to three slots for one carried item.
    engine::Routine BuildBrick(Ref<engine::Object> Brick);
    /// Flies the copy `Brick1` onto the slot `Brick2`, then shows the slot.
    engine::Routine BuildBrickMovement(Ref<engine::Object> Brick1, Ref<engine::Object> Brick2, int houseIdx);
    /// Hides that piece and counts one slot less (never below none), saved like a placement.
    void UnsuccessfulPaint(Ref<engine::Object> unpaintedParent);
    MachineType GetType() const { return type; }
    /// Slots still missing.
    int GetProgress() const { return maxsize - size; }
    bool IsFull() const { return size >= maxsize; }

private:
    /// Builds the slot at `size` for `item`: counts and saves it, then flies a copy of the item onto it. The item is
    /// destroyed when `destroyItem` says so or when this slot fills the group.
    void Place(Ref<engine::Object> item, bool withSound, bool destroyItem);
    /// Paints the house in front of `ball`, a paint ball of this group, along the house's facing; with a splash unless
    /// `onStart`.
    void PaintFrom(Ref<engine::Object> ball, bool onStart);
    /// Writes `size` into the saved counter of this group's material and house.
    void SaveProgress();
    /// The part group at sibling index `index` under the house model.
    Ref<MaterialStatus> GroupAt(int index) const;
    /// The world height of slot `index`.
    float SlotY(int index) const;
};
