#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

class Rigidbody;
struct ColliderState;

/// A shape on its object, which follows the object's world placement and scale. It belongs to the nearest running
/// `Rigidbody` on its object or above; without one it is static, and moving its object teleports it.
///
/// A trigger stops nothing: it sends trigger steps to its object, and to the object of its body, whenever it meets
/// another collider and one of the two has a body. Solid colliders send contact steps the same way when they touch
/// and one of them belongs to a body that is not kinematic. Either kind enters once, stays on each later step and
/// leaves once; one that is hidden or destroyed leaves without a word.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// The body whose shape this is; empty for a static collider and one that is not running.
    Ref<Rigidbody> AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Collider() = default;
    Collider(const Collider& original);

    /// For a shape's size or centre: the simulation rebuilds the shape before it next looks.
    void Reshape();

private:
    friend class Simulation;

    bool trigger_ = false;
    /// Owned by the simulation while the collider runs.
    Transient<ColliderState*> state_;
};

}  // namespace engine
