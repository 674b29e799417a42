#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Matrix.h"
#include "Engine/Scene/ComponentType.h"

namespace engine {

enum class Space { Self, World };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene or of a template: a name, a placement, ordered children and components. It is its own transform.
///
/// Made by `NewObject`, `AddChild` or `Copy`, and ended by `Destroy` (see Scene.h).
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    bool HasTag(std::string_view other) const { return tag == other; }

    /// 0..31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    /// In a scene, with its own and every ancestor's flag set. Never true in a template.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Empty at the top of a scene or template.
    Ref<Object> Parent() const;
    /// Makes this the last child of `parent`, or a top-level object when that is empty.
    void SetParent(Ref<Object> parent, bool keepWorldPlacement = true);
    bool IsWithin(Ref<Object> ancestor) const;
    Ref<Object> AddChild(std::string childName, Vector3 localPosition = {});
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws `std::out_of_range` for a bad index.
    Ref<Object> ChildAt(int index) const;
    /// A snapshot, so the loop over it may re-parent them.
    std::vector<Ref<Object>> Children() const;
    /// By names, such as "Hue/Knob"; empty when there is none.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that exist.
    void SetSiblingIndex(int index);

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    const Matrix& WorldMatrix() const { return Placed().matrix_; }
    Vector3 Position() const { return WorldMatrix().Origin(); }
    Quaternion Rotation() const { return Placed().rotation_; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a rotated object hangs under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().TransformPoint(local); }
    Vector3 TransformVector(Vector3 local) const { return WorldMatrix().TransformVector(local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// By world units, whatever the scale.
    void Translate(Vector3 offset, Space axes = Space::Self);
    void Rotate(Quaternion turn, Space axes = Space::Self);
    /// Does nothing when the object stands on `target`.
    void LookAt(Vector3 target, Vector3 up = kUp);

    /// On an active object the component's creation and enable steps have run when this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), ComponentType::Of<T>());
        return component;
    }

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(First(TypeFilter::Of<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Cast<T>(Collect(TypeFilter::Of<T>(), Reach::Self, Search::All));
    }
    /// This object, active or not, then its descendants, depth first. `Search::Active` goes by their own flags.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FirstInChildren(TypeFilter::Of<T>(), search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return Cast<T>(Collect(TypeFilter::Of<T>(), Reach::Children, search));
    }
    /// This object, active or not, then its ancestors from the nearest. `Search::Active` skips those whose own flag is
    /// off.
    template <class T>
    Ref<T> GetInParents(Search search = Search::Active) const {
        return static_cast<T*>(FirstInParents(TypeFilter::Of<T>(), search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents(Search search = Search::Active) const {
        return Cast<T>(Collect(TypeFilter::Of<T>(), Reach::Parents, search));
    }

    /// Sends a trigger step, such as `&Component::OnTriggerEnter`, to each running component that defines any.
    void SendTrigger(void (Component::*step)(Ref<Collider>), Ref<Collider> other);
    /// The same for a contact step, such as `&Component::OnCollisionEnter`.
    void SendCollision(void (Component::*step)(const Collision&), const Collision& collision);

    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& components) {
        std::vector<Ref<T>> links;
        links.reserve(components.size());
        for (Component* component : components) links.emplace_back(static_cast<T*>(component));
        return links;
    }

private:
    friend class World;

    enum class Reach { Self, Children, Parents };

    explicit Object(std::string name);
    /// Name, flags and local placement only.
    Object(const Object& original);

    const Object& Placed() const {
        if (moved_) Place();
        return *this;
    }
    void Place() const;
    void MarkMoved();

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release();
    void Attach(std::unique_ptr<Component> component, ComponentType& type);
    Component& Hold(std::unique_ptr<Component> component);

    Component* First(TypeFilter& filter) const;
    Component* FirstInChildren(TypeFilter& filter, Search search) const;
    Component* FirstInParents(TypeFilter& filter, Search search) const;
    std::vector<Component*> Collect(TypeFilter& filter, Reach reach, Search search) const;
    void Collect(TypeFilter& filter, Reach reach, Search search, std::vector<Component*>& found) const;

    /// Top-level objects hang under a hidden root, one for each scene and one for the templates.
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    mutable Matrix matrix_;
    mutable Quaternion rotation_;
    /// The two above are stale. When set, it is set on every descendant too.
    mutable bool moved_ = true;

    /// The steps that any of the components defines.
    std::uint16_t steps_ = 0;
    std::uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
};

inline Ref<Object> Component::Owner() const { return state_.value.owner; }

/// "Name (Object)", or "null" for an empty link.
std::string ToText(Ref<Object> object);

}  // namespace engine
