#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {

/// The steps that the world keeps a list for, then the notices that it sends to one object.
enum class Step { Physics, Frame, LateFrame, Gui, Gizmos, Pause, Quit, Start, Trigger, Collision, Moved };

constexpr std::uint16_t Bit(Step step) { return 1 << static_cast<int>(step); }

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// What the engine knows of one concrete component class, without the class having to say anything.
struct ComponentType {
    template <class T>
    static ComponentType& Of() {
        // The pointer to a step that no class has overridden is still a member of Component.
        constexpr auto defines = []<class C, class... Args>(void (C::*)(Args...), Step step) {
            return std::is_same_v<C, Component> ? 0 : Bit(step);
        };
        constexpr std::uint16_t steps =
            defines(&T::OnPhysicsStep, Step::Physics) | defines(&T::OnFrame, Step::Frame) |
            defines(&T::OnLateFrame, Step::LateFrame) | defines(&T::OnGui, Step::Gui) |
            defines(&T::OnGizmos, Step::Gizmos) | defines(&T::OnPause, Step::Pause) | defines(&T::OnQuit, Step::Quit) |
            defines(&T::OnStart, Step::Start) | defines(&T::OnTriggerEnter, Step::Trigger) |
            defines(&T::OnTriggerStay, Step::Trigger) | defines(&T::OnTriggerExit, Step::Trigger) |
            defines(&T::OnCollisionEnter, Step::Collision) | defines(&T::OnCollisionStay, Step::Collision) |
            defines(&T::OnCollisionExit, Step::Collision) | defines(&T::OnMoved, Step::Moved);
        static ComponentType type{NextIndex(), steps, [](const Component& original) -> Component* {
                                      return new T(static_cast<const T&>(original));
                                  }};
        return type;
    }

    std::size_t index;
    std::uint16_t steps;
    Component* (*copy)(const Component&);

private:
    static std::size_t NextIndex();
};

/// Answers "is this component a T" with one cast for each concrete class, ever.
class TypeFilter {
public:
    template <class T>
    static TypeFilter& Of() {
        static TypeFilter filter([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return filter;
    }

    bool Accepts(const ComponentType& type, const Component& sample);

private:
    enum class Answer : std::uint8_t { Unknown, Yes, No };

    explicit TypeFilter(bool (*test)(const Component*)) : test_(test) {}

    bool (*test_)(const Component*);
    std::vector<Answer> answers_;
};

}  // namespace engine
