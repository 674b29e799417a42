/*
 * Keeps the table of slots through which links find entities. An entity occupies a slot for its
 * life, and freeing the slot raises its generation, so older links stop matching. CopyScope
 * reserves slots for copies beforehand, and the copy constructor of Entity then moves into them.
 */
#include "Engine/Core/Ref.h"

#include <vector>

#include "Engine/Core/CopyScope.h"

namespace engine {
namespace {

// Lets empty links be tested before the first entity exists.
constinit detail::Slot noSlot;

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> unused;
};

// Never destroyed: links in other static objects may be tested until the process ends.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

std::uint32_t TakeSlot() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        table.slots.emplace_back();
        // Growth can move the array, so the shared pointer must be set again.
        detail::slots = table.slots.data();
        return static_cast<std::uint32_t>(table.slots.size() - 1);
    }
    const std::uint32_t slot = table.unused.back();
    table.unused.pop_back();
    return slot;
}

void FreeSlot(std::uint32_t slot) {
    detail::slots[slot] = {.generation = detail::slots[slot].generation + 1};
    Table().unused.push_back(slot);
}

detail::Id Occupy(std::uint32_t slot, Entity* entity) {
    detail::slots[slot].entity = entity;
    return {slot, detail::slots[slot].generation};
}

}  // namespace

constinit detail::Slot* detail::slots = &noSlot;
constinit bool detail::copying = false;

detail::Id detail::Repointed(Id id) {
    const Slot& slot = slots[id.slot];
    // The copy's slot and generation are known before the copy is built, so links come out right
    // in whichever order entities are copied.
    return slot.copy != 0 && slot.generation == id.generation ? Id{slot.copy, slots[slot.copy].generation} : id;
}

void detail::ThrowEmptyReference() { throw EmptyReference(); }

Entity::Entity() : id_(Occupy(TakeSlot(), this)) {}

Entity::Entity(const Entity& original) {
    const std::uint32_t announced = detail::slots[original.id_.slot].copy;
    id_ = Occupy(announced != 0 ? announced : TakeSlot(), this);
}

Entity::~Entity() { FreeSlot(id_.slot); }

CopyScope::CopyScope() { detail::copying = true; }

CopyScope::~CopyScope() {
    detail::copying = false;
    // Otherwise a later copy of the original would occupy the same slot again.
    for (const std::uint32_t slot : originals_) detail::slots[slot].copy = 0;
}

void CopyScope::Announce(const Entity& original) {
    const std::uint32_t copy = TakeSlot();
    detail::slots[original.id_.slot].copy = copy;
    originals_.push_back(original.id_.slot);
}

}  // namespace engine
