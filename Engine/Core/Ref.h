#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

class Entity;

/// Thrown by the use of a `Ref` that is empty or whose target has been destroyed.
struct EmptyReference : std::logic_error {
    EmptyReference() : logic_error("use of an empty or destroyed reference") {}
};

namespace detail {

struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    /// While a subtree is being copied: the slot of this entity's copy.
    std::uint32_t copy = 0;
};

/// Slot 0 is never used. The table outlives every runtime, so a stale link stays stale.
extern Slot* slots;
extern bool copying;

Id Repointed(Id id);
[[noreturn]] void ThrowEmptyReference();

}  // namespace detail

/// Anything that a `Ref` can point to: scene objects and components.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    /// Small, and unique among living entities: an index for side tables. Never an order.
    std::uint32_t Slot() const { return id_.slot; }

protected:
    Entity();
    Entity(const Entity& original);

private:
    template <class T>
    friend class Ref;
    friend class CopyScope;

    detail::Id id_;
};

/// A checked link. It tests false once its target is destroyed, and using it then throws `EmptyReference`.
/// `T` may be incomplete wherever the link is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Entity*>(target)->id_ : detail::Id{}) {}
    Ref(const Ref& other) : id_(detail::copying ? detail::Repointed(other.id_) : other.id_) {}
    Ref(Ref&&) noexcept = default;
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.id_) {}
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Entity* target = Target();
        if (!target) detail::ThrowEmptyReference();
        return *static_cast<T*>(target);
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// All links without a living target are equal.
    bool operator==(const Ref& other) const { return Target() == other.Target(); }

private:
    template <class U>
    friend class Ref;

    Entity* Target() const {
        const detail::Slot& slot = detail::slots[id_.slot];
        return slot.generation == id_.generation ? slot.entity : nullptr;
    }

    detail::Id id_;
};

/// A member that a copy of its owner does not inherit: the copy starts with a fresh `T`. For handles into a system.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
};

}  // namespace engine
