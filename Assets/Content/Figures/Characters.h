#pragma once

#include "Engine/Scene/Object.h"

namespace content {

/// The templates of the town's people, each a figure inside the objects that the scripts expect around it.
class Characters {
public:
    /// The carried stack, below the player's character or a carrier.
    static constexpr int kStack[] = {1, 0};

    /// A holder at the world origin (boosts raise it) around the character: the character's child 0 holds the figure
    /// (so the animator is at (0, 0), the costume at (0, 0, 0) and the boost effects at (0, 0, 3) and (0, 0, 4)),
    /// `kStack` the carried stack, child 2 a hidden spare and child 3 the point behind it where a boost moves the
    /// stack. The character is tagged "Player" and has a body and a collider. The figure wears every hat of the
    /// shop, hat 0 shown, and its body carries the `SkinController`.
    static void Player(engine::Ref<engine::Object> root);
    /// Builds the carried stack as the next child of `carrier`: a mount that turns the stack about the carrier's
    /// middle, out of the camera's way, with the stack as its child 0, and that lets the figure's arms hang while
    /// the stack is empty. Returns the stack.
    static engine::Ref<engine::Object> CarriedStack(engine::Ref<engine::Object> carrier);
    /// A buyer: the figure at (0, 0), the offer panel's place at child 1; a body and a collider on layer 8.
    static void Buyer(engine::Ref<engine::Object> root);
    /// A machine's worker, with the worker's controller, its figure at (0, 0).
    static void Worker(engine::Ref<engine::Object> root);

    static void Register();
};

}  // namespace content
