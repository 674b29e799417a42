#pragma once

#include <optional>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace engine {

struct BodyState;

/// Axes that the simulation leaves alone, as a mask. Setting a velocity drops its frozen parts.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(Freeze mask, Freeze axes) {
    return (static_cast<std::uint8_t>(mask) & static_cast<std::uint8_t>(axes)) == static_cast<std::uint8_t>(axes);
}

/// Makes its object move under gravity, contacts and velocity. The colliders of the object and of its descendants
/// (down to any other body) are its shape; without any it still falls, touching nothing.
///
/// Moving the object, or an ancestor, by its transform teleports the body and keeps its velocity. A kinematic body
/// is moved only that way, or by `MovePosition`, and pushes dynamic bodies without being pushed.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& original);
    ~Rigidbody() override;

    /// Positive; 1 at first.
    float Mass() const { return mass_; }
    void SetMass(float mass);

    /// World units per second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Degrees per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// Replaces the whole mask.
    Freeze Constraints() const { return constraints_; }
    void SetConstraints(Freeze constraints);

    /// Takes the body to `position` at the next physics step, drawn as motion rather than a jump. The rotation stays.
    void MovePosition(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Simulation;

    float mass_ = 1;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool useGravity_ = true;
    bool kinematic_ = false;
    Freeze constraints_ = Freeze::None;
    std::optional<Vector3> pendingMove_;
    /// Owned by the simulation while the body runs.
    Transient<BodyState*> state_;
};

}  // namespace engine
