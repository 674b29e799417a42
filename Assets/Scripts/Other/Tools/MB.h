#pragma once

#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

namespace engine {
class Rigidbody;
}

/// The base of most of the game's components: the game state, the pointer and frame time in one word each, and the
/// component's object and rigid body.
class MB : public engine::Component {
public:
    /// Where the pointer was when a press began, in screen pixels, for code that compares a drag with it.
    engine::Vector3 mp;

    static bool IsStarting() { return A::IsStarting(); }
    static bool IsPlaying() { return A::IsPlaying(); }
    static bool IsPause() { return A::IsPause(); }
    static bool IsLevelCompleted() { return A::IsLevelCompleted(); }
    static bool IsGameOver() { return A::IsGameOver(); }
    static bool IsSettings() { return A::IsSettings(); }
    static bool IsShifting() { return A::IsShifting(); }

    static bool IsClick() { return A::IsClick(); }
    static bool IsDown() { return A::IsDown(); }
    static bool IsUp() { return A::IsUp(); }
    static engine::Vector3 MP() { return A::MP(); }
    static float DT() { return A::DT(); }

    Ref<engine::Object> go() const { return Owner(); }
    /// The object is its own transform.
    Ref<engine::Object> tf() const { return Owner(); }
    /// The object's rigid body, looked up again only once the one found before is destroyed; empty when it has none.
    template <class Body = engine::Rigidbody>
    Ref<Body> rb() {
        if (!rb_.value) rb_.value = Owner()->template Get<Body>();
        return rb_.value;
    }

protected:
    MB() = default;
    MB(const MB&) = default;

private:
    engine::Transient<Ref<engine::Rigidbody>> rb_;
};
