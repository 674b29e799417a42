#pragma once

#include <string_view>

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

class TimedBooster;

/// The carried stack: the children of its object are the pieces, child 0 the bottom of the first column and the last
/// child the top. It has no capacity of its own: every taker passes its limit to `HasCapacity`.
class Inventory : public engine::Component {
public:
    /// Pieces carried, as counted at the last frame step, so it lags changes made within a frame.
    int size = 0;
    engine::Ref<engine::Object> brick;
    /// Where sold pieces fly; found on first use.
    engine::Ref<engine::Object> shop;
    /// The piece last found by `BuildInventory`.
    engine::Ref<engine::Object> matTf;
    /// Pieces are placed on their slots at once rather than gliding.
    bool instantArrange = true;
    /// Added on the first infinite-stack boost.
    engine::Ref<TimedBooster> booster;
    bool isInfiniteStack = false;
    /// Progress per frame, at 60 frames a second, of a piece flying to the sell point.
    float speed = 0.05f;

    /// Pieces glide to their slots in collect mode and are placed at once otherwise.
    void OnStart() override;
    void OnFrame() override;

    /// True while the infinite stack runs, else whether the pieces counted are fewer than the limit `size`.
    bool HasCapacity(int size) const { return isInfiniteStack || this->size < size; }
    /// Takes the piece `K` onto the top; the caller tests the capacity first.
    void addInventory(engine::Ref<engine::Object> K);
    /// Flies the top piece to the sell point and destroys it; nothing is paid here.
    void decInventory();
    engine::Routine SellBrick(engine::Ref<engine::Object> Brick1, engine::Ref<engine::Object> Shop);
    /// Lays the pieces out in columns of 10 (30 with the infinite stack), 0.4 apart.
    void RefreshPos();
    /// Detaches and returns the topmost piece tagged `tag`; empty when none is.
    engine::Ref<engine::Object> GetLastChild(std::string_view tag);
    /// The same, with the type's name as the tag.
    engine::Ref<engine::Object> GetLastChild(MachineType type);
    /// The topmost piece tagged `tag`, left on the stack and kept in `matTf`; empty when none is.
    engine::Ref<engine::Object> BuildInventory(std::string_view tag);
    /// Destroys every carried piece.
    void EmptyInventory();
    void resetInventory();
    /// An infinite stack for `time` seconds, unless one runs.
    void StartInfiniteStack(float time);
    void OnStopInfiniteStack();
};
