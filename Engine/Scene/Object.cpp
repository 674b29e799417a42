/*
 * Keeps the scene tree: each object owns its children and components, and parent_ points back up.
 * The topmost object has no parent and stands for the world's space, so Parent reports its
 * children as having none. Setters change local values and mark the subtree as moved; Place works
 * out the world matrix and rotation again when they are next needed. Changes of activity go to the
 * current World. Searches walk the tree through a TypeFilter, and trigger and collision events go
 * to the running components that handle them.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/World.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing has no inverse; it gives 0 rather than infinity.
Vector3 Unscaled(Vector3 v, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

// Copies the object's own values alone; parent, children, components and active_ start as in a new
// object, for the caller to fill in.
Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      localPosition_(original.localPosition_),
      localRotation_(original.localRotation_),
      localScale_(original.localScale_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    // A layer picks one bit of a 32-bit mask, hence 0 to 31.
    if (layer < 0 || layer > 31) throw std::out_of_range(Concat("there is no layer ", layer));
    layer_ = static_cast<std::uint8_t>(layer);
    // Systems that mirror the placement pick the layer up with it.
    MarkMoved();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().RefreshActive(*this);
}

Ref<Object> Object::Parent() const { return parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPlacement) {
    // Without a parent given, climbs from the present one to the topmost object, which holds the
    // parentless ones.
    Object* target = parent ? &*parent : parent_;
    while (!parent && target->parent_) target = target->parent_;
    if (target == parent_) return;
    // IsWithin counts the object itself, so this also refuses an object as its own parent.
    if (target->IsWithin(this)) throw std::invalid_argument(Concat('"', name, "\" cannot become its own descendant"));

    // The local values are worked out against the new parent: a world scale of 2 under a parent of
    // scale 4 becomes 0.5. For a local scale of (1, 1, 1), whose length is about 1.73, a
    // difference up to about 0.00017 counts as rounding and the old scale stays.
    if (keepWorldPlacement) {
        const Vector3 scale = Unscaled(WorldScale(), target->WorldScale());
        localPosition_ = target->InverseTransformPoint(Position());
        localRotation_ = Normalized(target->Rotation().Inverse() * Rotation());
        // Rounding must not wear away the scale of an object that is handed on again and again.
        if (Distance(scale, localScale_) > 1e-4f * Length(localScale_)) localScale_ = scale;
    }
    // Release finds the object through parent_, so it must finish before Adopt overwrites that.
    // Notices go out only after the object hangs in its new place.
    target->Adopt(Release());
    MarkMoved();
    World::Current().RefreshActive(*this);
}

bool Object::IsWithin(Ref<Object> ancestor) const {
    if (!ancestor) return false;
    for (const Object* object = this; object; object = object->parent_) {
        if (object == &*ancestor) return true;
    }
    return false;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Release() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

Ref<Object> Object::AddChild(std::string childName, Vector3 localPosition) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
    child.localPosition_ = localPosition;
    child.active_ = active_;
    return &child;
}

Ref<Object> Object::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Concat('"', name, "\" has no child ", index));
    return children_[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> links;
    links.reserve(children_.size());
    for (const auto& child : children_) links.emplace_back(child.get());
    return links;
}

// For "Arm/Hand", each child named Arm is searched for Hand in turn, so a first Arm without one
// does not end the search.
Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    // From the back: what is asked about or removed is mostly what was added last.
    int index = parent_->ChildCount() - 1;
    while (parent_->children_[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    // The limit is taken before Release shortens the list. Of three children, index 9 becomes 2,
    // which is the end of the two that remain and still valid for insert.
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    std::unique_ptr<Object> self = Release();
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::Place() const {
    matrix_ = Matrix::Place(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_ && parent_->parent_) {
        // WorldMatrix comes first because it brings the parent's rotation_ up to date, which the
        // next line reads directly. The topmost object is left out, as its space is the world's.
        matrix_ = parent_->WorldMatrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    moved_ = false;
}

void Object::MarkMoved() {
    // A marked object has a marked subtree, since placing a child also places its ancestors.
    // Stopping here therefore misses nobody and makes repeated moves cheap.
    if (moved_) return;
    moved_ = true;
    if (steps_ & Bit(Step::Moved)) {
        // The loop holds iterators, so OnMoved must not add or remove components.
        for (const auto& component : components_) {
            if (component->IsRunning()) component->OnMoved();
        }
    }
    for (const auto& child : children_) child->MarkMoved();
}

void Object::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    // Rotate multiplies onto the stored value, so without this rounding would add up over many
    // turns.
    localRotation_ = Normalized(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Vector3 Object::WorldScale() const {
    const Matrix& matrix = WorldMatrix();
    // Measured along the object's own directions rather than as lengths, so a mirrored axis can
    // come out negative.
    return {Dot(matrix.Axis(0), Right()), Dot(matrix.Axis(1), Up()), Dot(matrix.Axis(2), Forward())};
}

void Object::SetPosition(Vector3 position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }

void Object::SetRotation(Quaternion rotation) { SetLocalRotation(parent_->Rotation().Inverse() * rotation); }

Vector3 Object::InverseTransformPoint(Vector3 world) const {
    if (!parent_) return world;
    // Undoes the placements from the topmost ancestor down to this object. With position (1, 0,
    // 0), scale 2 and no rotation, (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return Unscaled(localRotation_.Inverse() * (parent_->InverseTransformPoint(world) - localPosition_), localScale_);
}

Vector3 Object::InverseTransformVector(Vector3 world) const {
    if (!parent_) return world;
    return Unscaled(localRotation_.Inverse() * parent_->InverseTransformVector(world), localScale_);
}

void Object::Translate(Vector3 offset, Space axes) {
    SetPosition(Position() + (axes == Space::Self ? Rotation() * offset : offset));
}

void Object::Rotate(Quaternion turn, Space axes) {
    if (axes == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Object::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3{}) SetRotation(Quaternion::Look(direction, up));
}

void Object::Attach(std::unique_ptr<Component> component, ComponentType& type) {
    // Hold reads the steps through type_, so it has to be set first.
    component->type_ = &type;
    Component& held = Hold(std::move(component));
    if (active_) World::Current().Refresh(held);
}

Component& Object::Hold(std::unique_ptr<Component> component) {
    component->state_.value.owner = this;
    steps_ |= component->type_->steps;
    return *components_.emplace_back(std::move(component));
}

Component* Object::First(TypeFilter& filter) const {
    for (const auto& component : components_) {
        if (filter.Accepts(*component->type_, *component)) return component.get();
    }
    return nullptr;
}

Component* Object::FirstInChildren(TypeFilter& filter, Search search) const {
    if (Component* own = First(filter)) return own;
    for (const auto& child : children_) {
        // Leaves out the whole subtree of an inactive child. The object's own state is not
        // checked.
        if (search == Search::Active && !child->activeSelf_) continue;
        if (Component* found = child->FirstInChildren(filter, search)) return found;
    }
    return nullptr;
}

Component* Object::FirstInParents(TypeFilter& filter, Search search) const {
    for (const Object* object = this; object; object = object->parent_) {
        // Unlike the search downwards, an inactive ancestor is passed over and the search goes on
        // above it.
        if (object != this && search == Search::Active && !object->activeSelf_) continue;
        if (Component* found = object->First(filter)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::Collect(TypeFilter& filter, Reach reach, Search search) const {
    std::vector<Component*> found;
    Collect(filter, reach, search, found);
    return found;
}

void Object::Collect(TypeFilter& filter, Reach reach, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (filter.Accepts(*component->type_, *component)) found.push_back(component.get());
    }
    if (reach == Reach::Parents) {
        for (const Object* object = parent_; object; object = object->parent_) {
            if (search == Search::All || object->activeSelf_) object->Collect(filter, Reach::Self, search, found);
        }
        return;
    }
    if (reach != Reach::Children) return;
    for (const auto& child : children_) {
        if (search == Search::All || child->activeSelf_) child->Collect(filter, reach, search, found);
    }
}

void Object::SendTrigger(void (Component::*step)(Ref<Collider>), Ref<Collider> other) {
    if (!(steps_ & Bit(Step::Trigger))) return;
    // By index up to the count at the start: a handler may add components, which this event leaves out.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // steps_ covers all components together, so each one's own type is checked as well.
        if (!component.IsRunning() || !(component.type_->steps & Bit(Step::Trigger))) continue;
        const World::Running running(component);
        try {
            (component.*step)(other);
        } catch (const std::exception& error) {
            World::Report(error, &component);
        }
    }
}

void Object::SendCollision(void (Component::*step)(const Collision&), const Collision& collision) {
    if (!(steps_ & Bit(Step::Collision))) return;
    // By index up to the count at the start: a handler may add components, which this event leaves out.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (!component.IsRunning() || !(component.type_->steps & Bit(Step::Collision))) continue;
        // A std::exception from one handler is reported, and the remaining components still get
        // the event.
        try {
            (component.*step)(collision);
        } catch (const std::exception& error) {
            World::Report(error, &component);
        }
    }
}

std::string ToText(Ref<Object> object) { return object ? object->name + " (Object)" : "null"; }

}  // namespace engine
