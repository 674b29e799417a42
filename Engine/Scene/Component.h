#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;
struct ComponentType;
struct Field;

/// A piece of behaviour or data on a scene object, made by `Object::Add` and copied by its own copy constructor.
///
/// Override the steps as public members: the engine sees at compile time which ones a type defines and never calls
/// the rest. An exception ends the one step and is logged.
class Component : public Entity {
public:
    Ref<Object> Owner() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object of a scene: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return state_.value.running; }

    /// Runs the first step at once. The routine ends when this component is destroyed or its object is deactivated.
    /// On an inactive object it only warns. Inside a routine, `co_await Other()` rather than
    /// `co_await StartRoutine(Other())`: only the first keeps a long chain of routines off the call stack.
    RunningRoutine StartRoutine(Routine routine);
    void StopRoutines() { ++state_.value.routineEra; }
    /// Calls a member function of this component after scaled seconds; dropped whenever a routine would be.
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        StartRoutine(Delayed(seconds, static_cast<void (Component::*)()>(method)));
    }

    /// The fields that this type offers by name; none by default.
    virtual std::span<const Field> Fields() const;
    /// Null when there is none.
    const Field* FindField(std::string_view name) const;

    /// Once, when the object is first active in a scene, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step, so that whoever added the component can set its fields first.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// The immediate-mode pass. Like `OnGizmos`, which only the editor runs, it runs only in frames that are drawn.
    virtual void OnGui() {}
    virtual void OnGizmos() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    /// Contacts between colliders that are not triggers.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// For systems that mirror placements: the object or an ancestor moved or changed parent. It comes in the middle
    /// of the change, so only take a note. No further notice comes until the world placement has been read again.
    virtual void OnMoved() {}

protected:
    Component() = default;
    Component(const Component&) = default;

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    struct State {
        Object* owner = nullptr;
        /// Rises with every component that wakes; the order of searches.
        std::uint64_t serial = 0;
        std::uint32_t routineEra = 0;
        /// One bit for each step list that holds this component.
        std::uint16_t listed = 0;
        bool created = false;
        bool started = false;
        bool running = false;
    };

    Routine Delayed(float seconds, void (Component::*method)());

    ComponentType* type_ = nullptr;
    Transient<State> state_;
    bool enabled_ = true;
};

}  // namespace engine
