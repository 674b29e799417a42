#pragma once

#include <vector>

#include "Other/Tools/MB.h"

namespace engine {
class RectTransform;
}

/// The first level's pointer: a screen-space arrow that stands over a point of the world and bobs up and down. It
/// works only in level 1; elsewhere its object switches itself off when it starts.
class Tutorial : public MB {
public:
    /// From `pointer`: the captions of the steps come first, one for each index below the glow under the arrow.
    static constexpr int kGlow[] = {2};
    /// From `pointer`: the arrow, which `PointTo` shows.
    static constexpr int kArrow[] = {3};
    /// From `pointer`: the image inside the arrow that bobs.
    static constexpr int kArrowImage[] = {3, 0, 0};
    /// How far the image bobs above its rest, canvas units, and how fast, canvas units a second.
    static constexpr float kBobHeight = 40;
    static constexpr float kBobSpeed = 100;

    /// What the arrow points at; may be empty, then the arrow stays where it is.
    Ref<engine::Object> pointTarget;
    /// Set when it starts outside level 1, and then never cleared.
    bool isDone = false;
    /// The arrow's screen-space object, whose children are the pointer's looks (`kArrow` among them).
    Ref<engine::Object> pointer;
    /// The bobbing image; may be empty, then nothing bobs.
    Ref<engine::RectTransform> pointerVisual;
    /// The pointer's last screen point, pixels from the bottom left.
    engine::Vector2 p;
    /// Added to the target's position before it is projected.
    engine::Vector3 deltaP;
    /// Turns from index 0 to another index and back.
    int cycleCount = 0;
    /// The index that `PointTo` compares against; it stays 0.
    int previousIndex = 0;
    bool spriteMoveUp = false;
    bool cycledLocked = false;
    /// Indices of the pointer's children that were shown once; they stay.
    std::vector<int> showedTutorials;

    void OnStart() override;
    void OnPhysicsStep() override;

    /// Aims the arrow 3 units over `target`. Index 0 is the step the tutorial returns to: the second return after two
    /// other steps ends it through the screen controller. `lastCycle` is not read. Switches the tutorial off in a
    /// later level or after it was done.
    void PointTo(Ref<engine::Object> target, int index, bool lastCycle);
    /// Where the first level's wood comes from: the output grid of the plot's first wood machine; empty while there is
    /// none.
    static Ref<engine::Object> WoodSource();
    /// `screenPoint` kept inside the middle 80 % of the screen, with room for the bobbing image at each edge.
    engine::Vector2 ClampToCanvas(engine::Vector2 screenPoint) const;

private:
    void ShowPointer(bool shown);
    /// Places `pointer` so that it lies over the screen point.
    void PlaceAt(engine::Vector2 screenPoint);
};
