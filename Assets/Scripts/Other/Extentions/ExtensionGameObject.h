#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Material;
}

using engine::Ref;

// The scene-object shortcuts, read as operations on their first argument: `Active(Child(button, 0, 2), true)`.
// An object is its own transform, so the forms that the names tell apart (`Child`, `ChildGo`) give the same link.
//
// A child path is a list of child indices walked down from `a`, each counting the current object's children from 0.
// As text, every run of characters other than digits separates two indices: "0/2", "0,2" and "x0-2" are one path. An
// empty path, or a text without digits, names `a` itself. `parent` counts levels above the direct parent (0 is the
// parent, 1 the grandparent); `sibling` is a child index of the direct parent.
//
// Nothing is kept between calls. A failure is the engine's: a bad child index throws `std::out_of_range`, an empty
// link where an object or component is needed throws `engine::EmptyReference`, and a digit run beyond a 32-bit
// number throws `std::overflow_error`. Only `Enabled` and `UiCol` test for existence.
//
// The generated mirrors repeat every shortcut of this block, of ExtensionGameObjectRb.h and of ExtensionGameObjectTf.h
// on components and on contacts. Each shortcut is declared on one line at the left margin, with the target first as
// `Ref<engine::Object> a`; comment lines are copied too.

/// What the component forms of the shortcuts take: a link to any component, or a pointer to one such as `this`.
template <class C>
concept AnyComponent = std::convertible_to<const C&, Ref<engine::Component>>;

/// Throws `engine::EmptyReference` for an empty or destroyed component.
inline Ref<engine::Object> ObjectOf(const Ref<engine::Component>& a) { return a->Owner(); }
/// Empty for an empty or destroyed component.
inline Ref<engine::Object> ObjectOrNone(const Ref<engine::Component>& a) { return a ? a->Owner() : nullptr; }

namespace detail {

template <class... Ints>
std::array<int, sizeof...(Ints)> Path(Ints... childs) {
    return {static_cast<int>(childs)...};
}
Ref<engine::Object> Walk(Ref<engine::Object> a, std::span<const int> path);

}  // namespace detail

// clang-format off
// Shortcuts on a scene object

// Component lookup

/// The first `T` on `a`; empty when there is none.
template <class T> Ref<T> Gc(Ref<engine::Object> a) { return a->Get<T>(); }
/// The first `T` on `a` or below it, skipping objects whose own flag is off.
template <class T> Ref<T> Gcic(Ref<engine::Object> a) { return a->GetInChildren<T>(); }
/// The first `T` on `a` or above it.
template <class T> Ref<T> Gcip(Ref<engine::Object> a) { return a->GetInParents<T>(); }
template <class T> std::vector<Ref<T>> Gcs(Ref<engine::Object> a) { return a->GetAll<T>(); }
/// On `a` and below it, skipping objects whose own flag is off.
template <class T> std::vector<Ref<T>> Gcsic(Ref<engine::Object> a) { return a->GetAllInChildren<T>(); }
template <class T> std::vector<Ref<T>> Gcsip(Ref<engine::Object> a) { return a->GetAllInParents<T>(); }
template <class T> bool Contains(Ref<engine::Object> a) { return static_cast<bool>(Gc<T>(a)); }
/// `a`'s own, then those of `Gcsic`, which begins with `a`: when `a` has one, it comes twice.
template <class T> std::vector<Ref<T>> Gca(Ref<engine::Object> a) {
    std::vector<Ref<T>> lis = Contains<T>(a) ? Gcs<T>(a) : std::vector<Ref<T>>();
    for (const Ref<T>& below : Gcsic<T>(a)) lis.push_back(below);
    return lis;
}

// Hierarchy

/// Empty one level above the top; further up it throws.
Ref<engine::Object> Parent(Ref<engine::Object> a, int parent = 0);
/// `Parent`, but never empty.
Ref<engine::Object> ParentGo(Ref<engine::Object> a, int parent = 0);
template <class T> Ref<T> Parent(Ref<engine::Object> a, int parent = 0) { return Gc<T>(ParentGo(a, parent)); }
Ref<engine::Object> Child(Ref<engine::Object> a, std::string_view childs = "");
template <std::convertible_to<int>... Ints> Ref<engine::Object> Child(Ref<engine::Object> a, Ints... childs) { return detail::Walk(a, detail::Path(childs...)); }
Ref<engine::Object> ChildGo(Ref<engine::Object> a, std::string_view childs = "");
template <std::convertible_to<int>... Ints> Ref<engine::Object> ChildGo(Ref<engine::Object> a, Ints... childs) { return Child(a, childs...); }
template <class T> Ref<T> Child(Ref<engine::Object> a, std::string_view childs = "") { return Gc<T>(ChildGo(a, childs)); }
template <class T, std::convertible_to<int>... Ints> Ref<T> Child(Ref<engine::Object> a, Ints... childs) { return Gc<T>(ChildGo(a, childs...)); }
/// The end of a named child-index path, such as `Child(buyer, BotBuy::kOfferPanel)`.
Ref<engine::Object> Child(Ref<engine::Object> a, std::span<const int> childs);
Ref<engine::Object> ChildGo(Ref<engine::Object> a, std::span<const int> childs);
template <class T> Ref<T> Child(Ref<engine::Object> a, std::span<const int> childs) { return Gc<T>(ChildGo(a, childs)); }
Ref<engine::Object> ParentChild(Ref<engine::Object> a, int parent = 0, std::string_view childs = "");
template <std::convertible_to<int>... Ints> Ref<engine::Object> ParentChild(Ref<engine::Object> a, int parent = 0, Ints... childs) { return Child(ParentGo(a, parent), childs...); }
Ref<engine::Object> ParentChildGo(Ref<engine::Object> a, int parent = 0, std::string_view childs = "");
template <std::convertible_to<int>... Ints> Ref<engine::Object> ParentChildGo(Ref<engine::Object> a, int parent = 0, Ints... childs) { return ParentChild(a, parent, childs...); }
template <class T> Ref<T> ParentChild(Ref<engine::Object> a, int parent = 0, std::string_view childs = "") { return Gc<T>(ParentChildGo(a, parent, childs)); }
template <class T, std::convertible_to<int>... Ints> Ref<T> ParentChild(Ref<engine::Object> a, int parent = 0, Ints... childs) { return Gc<T>(ParentChildGo(a, parent, childs...)); }
/// Child `sibling` of the direct parent, which may be `a` itself.
Ref<engine::Object> Sibling(Ref<engine::Object> a, int sibling = 0);
Ref<engine::Object> SiblingGo(Ref<engine::Object> a, int sibling = 0);
template <class T> Ref<T> Sibling(Ref<engine::Object> a, int sibling = 0) { return ParentChild<T>(a, 0, sibling); }
/// The direct children, in sibling order.
std::vector<Ref<engine::Object>> Childs(Ref<engine::Object> a);
std::vector<Ref<engine::Object>> ChildGos(Ref<engine::Object> a);
/// The first `T` of each direct child that has one, in sibling order: positions need not be sibling indices.
template <class T> std::vector<Ref<T>> Childs(Ref<engine::Object> a) {
    std::vector<Ref<T>> lis;
    for (int i = 0; i < a->ChildCount(); ++i) {
        if (Ref<T> found = Gc<T>(a->ChildAt(i))) lis.push_back(found);
    }
    return lis;
}
/// By names below `a`, such as "Hue/Knob"; empty when there is none.
Ref<engine::Object> Find(Ref<engine::Object> a, std::string_view name);
/// `Find`, but never empty.
Ref<engine::Object> FindGo(Ref<engine::Object> a, std::string_view name);
template <class T> Ref<T> Find(Ref<engine::Object> a, std::string_view name) { return Gc<T>(FindGo(a, name)); }

// Activation: each sets the own flag of the one object that it names

void Active(Ref<engine::Object> a, bool active);
void SiblingActive(Ref<engine::Object> a, bool active, int sibling = 0);
void ParentActive(Ref<engine::Object> a, bool active, int parent = 0);
void ChildActive(Ref<engine::Object> a, bool active, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ChildActive(Ref<engine::Object> a, bool active, Ints... childs) { Active(Child(a, childs...), active); }
void ParentChildActive(Ref<engine::Object> a, bool active, int parent = 0, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ParentChildActive(Ref<engine::Object> a, bool active, int parent = 0, Ints... childs) { Active(ParentChild(a, parent, childs...), active); }
void Hide(Ref<engine::Object> a);
void SiblingHide(Ref<engine::Object> a, int sibling = 0);
void ParentHide(Ref<engine::Object> a, int parent = 0);
void ChildHide(Ref<engine::Object> a, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ChildHide(Ref<engine::Object> a, Ints... childs) { ChildActive(a, false, childs...); }
void ParentChildHide(Ref<engine::Object> a, int parent = 0, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ParentChildHide(Ref<engine::Object> a, int parent = 0, Ints... childs) { ParentChildActive(a, false, parent, childs...); }
void Show(Ref<engine::Object> a);
void SiblingShow(Ref<engine::Object> a, int sibling = 0);
void ParentShow(Ref<engine::Object> a, int parent = 0);
void ChildShow(Ref<engine::Object> a, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ChildShow(Ref<engine::Object> a, Ints... childs) { ChildActive(a, true, childs...); }
void ParentChildShow(Ref<engine::Object> a, int parent = 0, std::string_view childs = "");
template <std::convertible_to<int>... Ints> void ParentChildShow(Ref<engine::Object> a, int parent = 0, Ints... childs) { ParentChildActive(a, true, parent, childs...); }
/// `a` is alive and its own flag is set, whatever its ancestors' flags; false for an empty link.
bool Enabled(Ref<engine::Object> a);

// Transform conversions and motion, in degrees; `spc` says whose axes an offset or turn is in

/// Local axes to world axes: rotation only.
engine::Vector3 TfDir(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfDir(Ref<engine::Object> a, engine::Vector3 dir);
engine::Vector3 TfInvDir(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfInvDir(Ref<engine::Object> a, engine::Vector3 dir);
/// Local space to world space: position, rotation and scale.
engine::Vector3 TfPnt(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfPnt(Ref<engine::Object> a, engine::Vector3 pnt);
engine::Vector3 TfInvPnt(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfInvPnt(Ref<engine::Object> a, engine::Vector3 pnt);
/// Rotation and scale, no position.
engine::Vector3 TfVec(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfVec(Ref<engine::Object> a, engine::Vector3 vec);
engine::Vector3 TfInvVec(Ref<engine::Object> a, float x, float y, float z);
engine::Vector3 TfInvVec(Ref<engine::Object> a, engine::Vector3 vec);
/// Turns the forward axis towards the target, with world up as the hint unless `up` is given.
void TfLookAt(Ref<engine::Object> a, Ref<engine::Object> tf);
void TfLookAt(Ref<engine::Object> a, Ref<engine::Object> tf, engine::Vector3 up);
void TfLookAt(Ref<engine::Object> a, engine::Vector3 pos);
void TfLookAt(Ref<engine::Object> a, engine::Vector3 pos, engine::Vector3 up);
/// By Euler angles, about the object's own axes unless `spc` says world.
void TfRot(Ref<engine::Object> a, float x, float y, float z);
void TfRot(Ref<engine::Object> a, float x, float y, float z, engine::Space spc);
void TfRot(Ref<engine::Object> a, engine::Vector3 rot);
void TfRot(Ref<engine::Object> a, engine::Vector3 rot, engine::Space spc);
void TfRot(Ref<engine::Object> a, engine::Vector3 axis, float ang);
void TfRot(Ref<engine::Object> a, engine::Vector3 axis, float ang, engine::Space spc);
/// About the world axis through the world point `pnt`.
void TfRotAround(Ref<engine::Object> a, engine::Vector3 pnt, engine::Vector3 axis, float ang);
/// By world units along the object's own axes, or those of `spc`, or those of `tf` (world axes when it is empty).
void TfTra(Ref<engine::Object> a, float x, float y, float z);
void TfTra(Ref<engine::Object> a, engine::Vector3 tra);
void TfTra(Ref<engine::Object> a, float x, float y, float z, engine::Space spc);
void TfTra(Ref<engine::Object> a, engine::Vector3 tra, engine::Space spc);
void TfTra(Ref<engine::Object> a, float x, float y, float z, Ref<engine::Object> tf);
void TfTra(Ref<engine::Object> a, engine::Vector3 tra, Ref<engine::Object> tf);

// Sibling order and parent

/// Clamped to the siblings that exist.
void SibIdx(Ref<engine::Object> a, int i);
int SibIdx(Ref<engine::Object> a);
void SibFirst(Ref<engine::Object> a);
void SibLast(Ref<engine::Object> a);
/// Keeps the world placement; an empty `parTf` makes `a` a top-level object.
void Parent(Ref<engine::Object> a, Ref<engine::Object> parTf);

// Destruction, at the end of the frame in which `t` scaled seconds have passed: until then the objects still count

/// With everything below it.
void Destroy(Ref<engine::Object> a, float t = 0);
/// The objects of the entries `sta` up to, not including, `end` of `Childs` of `T` (an `end` below 0 runs through the
/// last). A position outside the list throws `std::out_of_range` once the positions before it are scheduled.
template <class T> void DestroyChilds(Ref<engine::Object> a, int sta = 0, int end = -1) {
    const std::vector<Ref<T>> lis = Childs<T>(a);
    if (end < 0) end = static_cast<int>(lis.size());
    for (int i = sta; i < end; ++i) Destroy(lis.at(static_cast<std::size_t>(i))->Owner());
}
/// The same over every direct child, by sibling position.
void DestroyChilds(Ref<engine::Object> a, int sta = 0, int end = -1);

// Materials and colours: the renderer's own materials, copied from the shared ones on first use

std::shared_ptr<engine::Material> RenMat(Ref<engine::Object> a);
std::vector<std::shared_ptr<engine::Material>> RenMats(Ref<engine::Object> a);
/// The main colour of `RenMat`.
void RenMatCol(Ref<engine::Object> a, engine::Color col);
void RenMatCol(Ref<engine::Object> a, std::string_view name, engine::Color col);
engine::Color RenMatCol(Ref<engine::Object> a);
engine::Color RenMatCol(Ref<engine::Object> a, std::string_view name);
/// The colour of the first of a UI image, a UI text and a text mesh that `a` has; `col` when it has none.
engine::Color UiCol(Ref<engine::Object> a, engine::Color col = {});
/// The own materials of each renderer of `Gca`, in slot order: those of a renderer on `a` come twice.
std::vector<std::shared_ptr<engine::Material>> MatLis(Ref<engine::Object> a);
/// `MatLis`, each material switched to be drawn transparent.
std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(Ref<engine::Object> a);

// Tag

bool Tag(Ref<engine::Object> a, std::string_view tag);
// clang-format on
