// clang-format off
// Written by the mirror generator (IO::ExtensionGameObject, run by the generate program) from ExtensionGameObject.h, ExtensionGameObjectRb.h and ExtensionGameObjectTf.h: change those, not this file.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectRb.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

// Every shortcut on a scene object, on a component: each acts on the component's object.

// Component lookup

/// The first `T` on `a`; empty when there is none.
template <class T, AnyComponent C> inline Ref<T> Gc(const C& a) {
    return Gc<T>(ObjectOf(a));
}

/// The first `T` on `a` or below it, skipping objects whose own flag is off.
template <class T, AnyComponent C> inline Ref<T> Gcic(const C& a) {
    return Gcic<T>(ObjectOf(a));
}

/// The first `T` on `a` or above it.
template <class T, AnyComponent C> inline Ref<T> Gcip(const C& a) {
    return Gcip<T>(ObjectOf(a));
}

template <class T, AnyComponent C> inline std::vector<Ref<T>> Gcs(const C& a) {
    return Gcs<T>(ObjectOf(a));
}

/// On `a` and below it, skipping objects whose own flag is off.
template <class T, AnyComponent C> inline std::vector<Ref<T>> Gcsic(const C& a) {
    return Gcsic<T>(ObjectOf(a));
}

template <class T, AnyComponent C> inline std::vector<Ref<T>> Gcsip(const C& a) {
    return Gcsip<T>(ObjectOf(a));
}

template <class T, AnyComponent C> inline bool Contains(const C& a) {
    return Contains<T>(ObjectOf(a));
}

/// `a`'s own, then those of `Gcsic`, which begins with `a`: when `a` has one, it comes twice.
template <class T, AnyComponent C> inline std::vector<Ref<T>> Gca(const C& a) {
    return Gca<T>(ObjectOf(a));
}

// Hierarchy

/// Empty one level above the top; further up it throws.
template <AnyComponent C> inline Ref<engine::Object> Parent(const C& a, int parent = 0) {
    return Parent(ObjectOf(a), parent);
}

/// `Parent`, but never empty.
template <AnyComponent C> inline Ref<engine::Object> ParentGo(const C& a, int parent = 0) {
    return ParentGo(ObjectOf(a), parent);
}

template <class T, AnyComponent C> inline Ref<T> Parent(const C& a, int parent = 0) {
    return Parent<T>(ObjectOf(a), parent);
}

template <AnyComponent C> inline Ref<engine::Object> Child(const C& a, std::string_view childs = "") {
    return Child(ObjectOf(a), childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline Ref<engine::Object> Child(const C& a, Ints... childs) {
    return Child(ObjectOf(a), childs...);
}

template <AnyComponent C> inline Ref<engine::Object> ChildGo(const C& a, std::string_view childs = "") {
    return ChildGo(ObjectOf(a), childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline Ref<engine::Object> ChildGo(const C& a, Ints... childs) {
    return ChildGo(ObjectOf(a), childs...);
}

template <class T, AnyComponent C> inline Ref<T> Child(const C& a, std::string_view childs = "") {
    return Child<T>(ObjectOf(a), childs);
}

template <class T, AnyComponent C, std::convertible_to<int>... Ints> inline Ref<T> Child(const C& a, Ints... childs) {
    return Child<T>(ObjectOf(a), childs...);
}

/// The end of a named child-index path, such as `Child(buyer, BotBuy::kOfferPanel)`.
template <AnyComponent C> inline Ref<engine::Object> Child(const C& a, std::span<const int> childs) {
    return Child(ObjectOf(a), childs);
}

template <AnyComponent C> inline Ref<engine::Object> ChildGo(const C& a, std::span<const int> childs) {
    return ChildGo(ObjectOf(a), childs);
}

template <class T, AnyComponent C> inline Ref<T> Child(const C& a, std::span<const int> childs) {
    return Child<T>(ObjectOf(a), childs);
}

template <AnyComponent C> inline Ref<engine::Object> ParentChild(const C& a, int parent = 0, std::string_view childs = "") {
    return ParentChild(ObjectOf(a), parent, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline Ref<engine::Object> ParentChild(const C& a, int parent = 0, Ints... childs) {
    return ParentChild(ObjectOf(a), parent, childs...);
}

template <AnyComponent C> inline Ref<engine::Object> ParentChildGo(const C& a, int parent = 0, std::string_view childs = "") {
    return ParentChildGo(ObjectOf(a), parent, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline Ref<engine::Object> ParentChildGo(const C& a, int parent = 0, Ints... childs) {
    return ParentChildGo(ObjectOf(a), parent, childs...);
}

template <class T, AnyComponent C> inline Ref<T> ParentChild(const C& a, int parent = 0, std::string_view childs = "") {
    return ParentChild<T>(ObjectOf(a), parent, childs);
}

template <class T, AnyComponent C, std::convertible_to<int>... Ints> inline Ref<T> ParentChild(const C& a, int parent = 0, Ints... childs) {
    return ParentChild<T>(ObjectOf(a), parent, childs...);
}

/// Child `sibling` of the direct parent, which may be `a` itself.
template <AnyComponent C> inline Ref<engine::Object> Sibling(const C& a, int sibling = 0) {
    return Sibling(ObjectOf(a), sibling);
}

template <AnyComponent C> inline Ref<engine::Object> SiblingGo(const C& a, int sibling = 0) {
    return SiblingGo(ObjectOf(a), sibling);
}

template <class T, AnyComponent C> inline Ref<T> Sibling(const C& a, int sibling = 0) {
    return Sibling<T>(ObjectOf(a), sibling);
}

/// The direct children, in sibling order.
template <AnyComponent C> inline std::vector<Ref<engine::Object>> Childs(const C& a) {
    return Childs(ObjectOf(a));
}

template <AnyComponent C> inline std::vector<Ref<engine::Object>> ChildGos(const C& a) {
    return ChildGos(ObjectOf(a));
}

/// The first `T` of each direct child that has one, in sibling order: positions need not be sibling indices.
template <class T, AnyComponent C> inline std::vector<Ref<T>> Childs(const C& a) {
    return Childs<T>(ObjectOf(a));
}

/// By names below `a`, such as "Hue/Knob"; empty when there is none.
template <AnyComponent C> inline Ref<engine::Object> Find(const C& a, std::string_view name) {
    return Find(ObjectOf(a), name);
}

/// `Find`, but never empty.
template <AnyComponent C> inline Ref<engine::Object> FindGo(const C& a, std::string_view name) {
    return FindGo(ObjectOf(a), name);
}

template <class T, AnyComponent C> inline Ref<T> Find(const C& a, std::string_view name) {
    return Find<T>(ObjectOf(a), name);
}

// Activation: each sets the own flag of the one object that it names

template <AnyComponent C> inline void Active(const C& a, bool active) {
    Active(ObjectOf(a), active);
}

template <AnyComponent C> inline void SiblingActive(const C& a, bool active, int sibling = 0) {
    SiblingActive(ObjectOf(a), active, sibling);
}

template <AnyComponent C> inline void ParentActive(const C& a, bool active, int parent = 0) {
    ParentActive(ObjectOf(a), active, parent);
}

template <AnyComponent C> inline void ChildActive(const C& a, bool active, std::string_view childs = "") {
    ChildActive(ObjectOf(a), active, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ChildActive(const C& a, bool active, Ints... childs) {
    ChildActive(ObjectOf(a), active, childs...);
}

template <AnyComponent C> inline void ParentChildActive(const C& a, bool active, int parent = 0, std::string_view childs = "") {
    ParentChildActive(ObjectOf(a), active, parent, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ParentChildActive(const C& a, bool active, int parent = 0, Ints... childs) {
    ParentChildActive(ObjectOf(a), active, parent, childs...);
}

template <AnyComponent C> inline void Hide(const C& a) {
    Hide(ObjectOf(a));
}

template <AnyComponent C> inline void SiblingHide(const C& a, int sibling = 0) {
    SiblingHide(ObjectOf(a), sibling);
}

template <AnyComponent C> inline void ParentHide(const C& a, int parent = 0) {
    ParentHide(ObjectOf(a), parent);
}

template <AnyComponent C> inline void ChildHide(const C& a, std::string_view childs = "") {
    ChildHide(ObjectOf(a), childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ChildHide(const C& a, Ints... childs) {
    ChildHide(ObjectOf(a), childs...);
}

template <AnyComponent C> inline void ParentChildHide(const C& a, int parent = 0, std::string_view childs = "") {
    ParentChildHide(ObjectOf(a), parent, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ParentChildHide(const C& a, int parent = 0, Ints... childs) {
    ParentChildHide(ObjectOf(a), parent, childs...);
}

template <AnyComponent C> inline void Show(const C& a) {
    Show(ObjectOf(a));
}

template <AnyComponent C> inline void SiblingShow(const C& a, int sibling = 0) {
    SiblingShow(ObjectOf(a), sibling);
}

template <AnyComponent C> inline void ParentShow(const C& a, int parent = 0) {
    ParentShow(ObjectOf(a), parent);
}

template <AnyComponent C> inline void ChildShow(const C& a, std::string_view childs = "") {
    ChildShow(ObjectOf(a), childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ChildShow(const C& a, Ints... childs) {
    ChildShow(ObjectOf(a), childs...);
}

template <AnyComponent C> inline void ParentChildShow(const C& a, int parent = 0, std::string_view childs = "") {
    ParentChildShow(ObjectOf(a), parent, childs);
}

template <AnyComponent C, std::convertible_to<int>... Ints> inline void ParentChildShow(const C& a, int parent = 0, Ints... childs) {
    ParentChildShow(ObjectOf(a), parent, childs...);
}

/// `a` is alive and its own flag is set, whatever its ancestors' flags; false for an empty link.
template <AnyComponent C> inline bool Enabled(const C& a) {
    return Enabled(ObjectOrNone(a));
}

// Transform conversions and motion, in degrees; `spc` says whose axes an offset or turn is in

/// Local axes to world axes: rotation only.
template <AnyComponent C> inline engine::Vector3 TfDir(const C& a, float x, float y, float z) {
    return TfDir(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfDir(const C& a, engine::Vector3 dir) {
    return TfDir(ObjectOf(a), dir);
}

template <AnyComponent C> inline engine::Vector3 TfInvDir(const C& a, float x, float y, float z) {
    return TfInvDir(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfInvDir(const C& a, engine::Vector3 dir) {
    return TfInvDir(ObjectOf(a), dir);
}

/// Local space to world space: position, rotation and scale.
template <AnyComponent C> inline engine::Vector3 TfPnt(const C& a, float x, float y, float z) {
    return TfPnt(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfPnt(const C& a, engine::Vector3 pnt) {
    return TfPnt(ObjectOf(a), pnt);
}

template <AnyComponent C> inline engine::Vector3 TfInvPnt(const C& a, float x, float y, float z) {
    return TfInvPnt(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfInvPnt(const C& a, engine::Vector3 pnt) {
    return TfInvPnt(ObjectOf(a), pnt);
}

/// Rotation and scale, no position.
template <AnyComponent C> inline engine::Vector3 TfVec(const C& a, float x, float y, float z) {
    return TfVec(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfVec(const C& a, engine::Vector3 vec) {
    return TfVec(ObjectOf(a), vec);
}

template <AnyComponent C> inline engine::Vector3 TfInvVec(const C& a, float x, float y, float z) {
    return TfInvVec(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline engine::Vector3 TfInvVec(const C& a, engine::Vector3 vec) {
    return TfInvVec(ObjectOf(a), vec);
}

/// Turns the forward axis towards the target, with world up as the hint unless `up` is given.
template <AnyComponent C> inline void TfLookAt(const C& a, Ref<engine::Object> tf) {
    TfLookAt(ObjectOf(a), tf);
}

template <AnyComponent C> inline void TfLookAt(const C& a, Ref<engine::Object> tf, engine::Vector3 up) {
    TfLookAt(ObjectOf(a), tf, up);
}

template <AnyComponent C> inline void TfLookAt(const C& a, engine::Vector3 pos) {
    TfLookAt(ObjectOf(a), pos);
}

template <AnyComponent C> inline void TfLookAt(const C& a, engine::Vector3 pos, engine::Vector3 up) {
    TfLookAt(ObjectOf(a), pos, up);
}

/// By Euler angles, about the object's own axes unless `spc` says world.
template <AnyComponent C> inline void TfRot(const C& a, float x, float y, float z) {
    TfRot(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline void TfRot(const C& a, float x, float y, float z, engine::Space spc) {
    TfRot(ObjectOf(a), x, y, z, spc);
}

template <AnyComponent C> inline void TfRot(const C& a, engine::Vector3 rot) {
    TfRot(ObjectOf(a), rot);
}

template <AnyComponent C> inline void TfRot(const C& a, engine::Vector3 rot, engine::Space spc) {
    TfRot(ObjectOf(a), rot, spc);
}

template <AnyComponent C> inline void TfRot(const C& a, engine::Vector3 axis, float ang) {
    TfRot(ObjectOf(a), axis, ang);
}

template <AnyComponent C> inline void TfRot(const C& a, engine::Vector3 axis, float ang, engine::Space spc) {
    TfRot(ObjectOf(a), axis, ang, spc);
}

/// About the world axis through the world point `pnt`.
template <AnyComponent C> inline void TfRotAround(const C& a, engine::Vector3 pnt, engine::Vector3 axis, float ang) {
    TfRotAround(ObjectOf(a), pnt, axis, ang);
}

/// By world units along the object's own axes, or those of `spc`, or those of `tf` (world axes when it is empty).
template <AnyComponent C> inline void TfTra(const C& a, float x, float y, float z) {
    TfTra(ObjectOf(a), x, y, z);
}

template <AnyComponent C> inline void TfTra(const C& a, engine::Vector3 tra) {
    TfTra(ObjectOf(a), tra);
}

template <AnyComponent C> inline void TfTra(const C& a, float x, float y, float z, engine::Space spc) {
    TfTra(ObjectOf(a), x, y, z, spc);
}

template <AnyComponent C> inline void TfTra(const C& a, engine::Vector3 tra, engine::Space spc) {
    TfTra(ObjectOf(a), tra, spc);
}

template <AnyComponent C> inline void TfTra(const C& a, float x, float y, float z, Ref<engine::Object> tf) {
    TfTra(ObjectOf(a), x, y, z, tf);
}

template <AnyComponent C> inline void TfTra(const C& a, engine::Vector3 tra, Ref<engine::Object> tf) {
    TfTra(ObjectOf(a), tra, tf);
}

// Sibling order and parent

/// Clamped to the siblings that exist.
template <AnyComponent C> inline void SibIdx(const C& a, int i) {
    SibIdx(ObjectOf(a), i);
}

template <AnyComponent C> inline int SibIdx(const C& a) {
    return SibIdx(ObjectOf(a));
}

template <AnyComponent C> inline void SibFirst(const C& a) {
    SibFirst(ObjectOf(a));
}

template <AnyComponent C> inline void SibLast(const C& a) {
    SibLast(ObjectOf(a));
}

/// Keeps the world placement; an empty `parTf` makes `a` a top-level object.
template <AnyComponent C> inline void Parent(const C& a, Ref<engine::Object> parTf) {
    Parent(ObjectOf(a), parTf);
}

// Destruction, at the end of the frame in which `t` scaled seconds have passed: until then the objects still count

/// With everything below it.
template <AnyComponent C> inline void Destroy(const C& a, float t = 0) {
    Destroy(ObjectOf(a), t);
}

/// The objects of the entries `sta` up to, not including, `end` of `Childs` of `T` (an `end` below 0 runs through the
/// last). A position outside the list throws `std::out_of_range` once the positions before it are scheduled.
template <class T, AnyComponent C> inline void DestroyChilds(const C& a, int sta = 0, int end = -1) {
    DestroyChilds<T>(ObjectOf(a), sta, end);
}

/// The same over every direct child, by sibling position.
template <AnyComponent C> inline void DestroyChilds(const C& a, int sta = 0, int end = -1) {
    DestroyChilds(ObjectOf(a), sta, end);
}

// Materials and colours: the renderer's own materials, copied from the shared ones on first use

template <AnyComponent C> inline std::shared_ptr<engine::Material> RenMat(const C& a) {
    return RenMat(ObjectOf(a));
}

template <AnyComponent C> inline std::vector<std::shared_ptr<engine::Material>> RenMats(const C& a) {
    return RenMats(ObjectOf(a));
}

/// The main colour of `RenMat`.
template <AnyComponent C> inline void RenMatCol(const C& a, engine::Color col) {
    RenMatCol(ObjectOf(a), col);
}

template <AnyComponent C> inline void RenMatCol(const C& a, std::string_view name, engine::Color col) {
    RenMatCol(ObjectOf(a), name, col);
}

template <AnyComponent C> inline engine::Color RenMatCol(const C& a) {
    return RenMatCol(ObjectOf(a));
}

template <AnyComponent C> inline engine::Color RenMatCol(const C& a, std::string_view name) {
    return RenMatCol(ObjectOf(a), name);
}

/// The colour of the first of a UI image, a UI text and a text mesh that `a` has; `col` when it has none.
template <AnyComponent C> inline engine::Color UiCol(const C& a, engine::Color col = {}) {
    return UiCol(ObjectOf(a), col);
}

/// The own materials of each renderer of `Gca`, in slot order: those of a renderer on `a` come twice.
template <AnyComponent C> inline std::vector<std::shared_ptr<engine::Material>> MatLis(const C& a) {
    return MatLis(ObjectOf(a));
}

/// `MatLis`, each material switched to be drawn transparent.
template <AnyComponent C> inline std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(const C& a) {
    return MatLisTransparent(ObjectOf(a));
}

// Tag

template <AnyComponent C> inline bool Tag(const C& a, std::string_view tag) {
    return Tag(ObjectOf(a), tag);
}

/// The object's rigid body; empty when it has none.
template <AnyComponent C> inline Ref<engine::Rigidbody> Rb(const C& a) {
    return Rb(ObjectOf(a));
}

/// Freezes exactly the axes whose flag is set.
template <AnyComponent C> inline void RbConstraints(const C& a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false) {
    RbConstraints(ObjectOf(a), isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}

/// Freezes every axis of position and rotation.
template <AnyComponent C> inline void RbFreezeAll(const C& a) {
    RbFreezeAll(ObjectOf(a));
}

template <AnyComponent C> inline void RbFreezePos(const C& a) {
    RbFreezePos(ObjectOf(a));
}

template <AnyComponent C> inline void RbFreezeRot(const C& a) {
    RbFreezeRot(ObjectOf(a));
}

/// Frees every axis.
template <AnyComponent C> inline void RbNone(const C& a) {
    RbNone(ObjectOf(a));
}

/// Stops the body.
template <AnyComponent C> inline void RbV0(const C& a) {
    RbV0(ObjectOf(a));
}

template <AnyComponent C> inline void RbUseG(const C& a, bool useGravity = true) {
    RbUseG(ObjectOf(a), useGravity);
}

template <AnyComponent C> inline void RbNoG(const C& a) {
    RbNoG(ObjectOf(a));
}

// ############### WORLD POSITION ###############

/// world position-г авна
template <AnyComponent C> inline engine::Vector3 Tp(const C& a) {
    return Tp(ObjectOf(a));
}

/// world position-г өөрчилнө
template <AnyComponent C> inline void Tp(const C& a, engine::Vector3 v) {
    Tp(ObjectOf(a), v);
}

/// world position-г өөрчилнө
template <AnyComponent C> inline void Tp(const C& a, float x, float y, float z) {
    Tp(ObjectOf(a), x, y, z);
}

/// world position x-г өөрчилнө
template <AnyComponent C> inline void TpX(const C& a, float x) {
    TpX(ObjectOf(a), x);
}

/// world position y-г өөрчилнө
template <AnyComponent C> inline void TpY(const C& a, float y) {
    TpY(ObjectOf(a), y);
}

/// world position z-г өөрчилнө
template <AnyComponent C> inline void TpZ(const C& a, float z) {
    TpZ(ObjectOf(a), z);
}

/// world position xy-г өөрчилнө
template <AnyComponent C> inline void TpXy(const C& a, float x, float y) {
    TpXy(ObjectOf(a), x, y);
}

/// world position xz-г өөрчилнө
template <AnyComponent C> inline void TpXz(const C& a, float x, float z) {
    TpXz(ObjectOf(a), x, z);
}

/// world position yz-г өөрчилнө
template <AnyComponent C> inline void TpYz(const C& a, float y, float z) {
    TpYz(ObjectOf(a), y, z);
}

/// world position-д v-г нэмнэ
template <AnyComponent C> inline void TpD(const C& a, engine::Vector3 v) {
    TpD(ObjectOf(a), v);
}

/// world position-д v-г нэмнэ
template <AnyComponent C> inline void TpD(const C& a, float x, float y, float z) {
    TpD(ObjectOf(a), x, y, z);
}

/// world position x-д v-г нэмнэ
template <AnyComponent C> inline void TpDx(const C& a, float x) {
    TpDx(ObjectOf(a), x);
}

/// world position y-д v-г нэмнэ
template <AnyComponent C> inline void TpDy(const C& a, float y) {
    TpDy(ObjectOf(a), y);
}

/// world position z-д v-г нэмнэ
template <AnyComponent C> inline void TpDz(const C& a, float z) {
    TpDz(ObjectOf(a), z);
}

/// world position xy-д v-г нэмнэ
template <AnyComponent C> inline void TpDxy(const C& a, float x, float y) {
    TpDxy(ObjectOf(a), x, y);
}

/// world position xz-д v-г нэмнэ
template <AnyComponent C> inline void TpDxz(const C& a, float x, float z) {
    TpDxz(ObjectOf(a), x, z);
}

/// world position yz-д v-г нэмнэ
template <AnyComponent C> inline void TpDyz(const C& a, float y, float z) {
    TpDyz(ObjectOf(a), y, z);
}

// ############### LOCAL POSITION ###############

/// local position-г авна
template <AnyComponent C> inline engine::Vector3 Tlp(const C& a) {
    return Tlp(ObjectOf(a));
}

/// local position-г өөрчилнө
template <AnyComponent C> inline void Tlp(const C& a, engine::Vector3 v) {
    Tlp(ObjectOf(a), v);
}

/// local position-г өөрчилнө
template <AnyComponent C> inline void Tlp(const C& a, float x, float y, float z) {
    Tlp(ObjectOf(a), x, y, z);
}

/// local position x-г өөрчилнө
template <AnyComponent C> inline void TlpX(const C& a, float x) {
    TlpX(ObjectOf(a), x);
}

/// local position y-г өөрчилнө
template <AnyComponent C> inline void TlpY(const C& a, float y) {
    TlpY(ObjectOf(a), y);
}

/// local position z-г өөрчилнө
template <AnyComponent C> inline void TlpZ(const C& a, float z) {
    TlpZ(ObjectOf(a), z);
}

/// local position xy-г өөрчилнө
template <AnyComponent C> inline void TlpXy(const C& a, float x, float y) {
    TlpXy(ObjectOf(a), x, y);
}

/// local position xz-г өөрчилнө
template <AnyComponent C> inline void TlpXz(const C& a, float x, float z) {
    TlpXz(ObjectOf(a), x, z);
}

/// local position yz-г өөрчилнө
template <AnyComponent C> inline void TlpYz(const C& a, float y, float z) {
    TlpYz(ObjectOf(a), y, z);
}

/// local position-д v-г нэмнэ
template <AnyComponent C> inline void TlpD(const C& a, engine::Vector3 v) {
    TlpD(ObjectOf(a), v);
}

/// local position-д v-г нэмнэ
template <AnyComponent C> inline void TlpD(const C& a, float x, float y, float z) {
    TlpD(ObjectOf(a), x, y, z);
}

/// local position x-д v-г нэмнэ
template <AnyComponent C> inline void TlpDx(const C& a, float x) {
    TlpDx(ObjectOf(a), x);
}

/// local position y-д v-г нэмнэ
template <AnyComponent C> inline void TlpDy(const C& a, float y) {
    TlpDy(ObjectOf(a), y);
}

/// local position z-д v-г нэмнэ
template <AnyComponent C> inline void TlpDz(const C& a, float z) {
    TlpDz(ObjectOf(a), z);
}

/// local position xy-д v-г нэмнэ
template <AnyComponent C> inline void TlpDxy(const C& a, float x, float y) {
    TlpDxy(ObjectOf(a), x, y);
}

/// local position xz-д v-г нэмнэ
template <AnyComponent C> inline void TlpDxz(const C& a, float x, float z) {
    TlpDxz(ObjectOf(a), x, z);
}

/// local position yz-д v-г нэмнэ
template <AnyComponent C> inline void TlpDyz(const C& a, float y, float z) {
    TlpDyz(ObjectOf(a), y, z);
}

// ############### WORLD ROTATION ###############

/// world rotation-г авна
template <AnyComponent C> inline engine::Quaternion Tr(const C& a) {
    return Tr(ObjectOf(a));
}

/// world rotation-г өөрчилнө
template <AnyComponent C> inline void Tr(const C& a, engine::Quaternion v) {
    Tr(ObjectOf(a), v);
}

// ############### LOCAL ROTATION ###############

/// local rotation-г авна
template <AnyComponent C> inline engine::Quaternion Tlr(const C& a) {
    return Tlr(ObjectOf(a));
}

/// local rotation-г өөрчилнө
template <AnyComponent C> inline void Tlr(const C& a, engine::Quaternion v) {
    Tlr(ObjectOf(a), v);
}

// ############### WORLD SCALE ###############

/// world scale-г авна
template <AnyComponent C> inline engine::Vector3 Ts(const C& a) {
    return Ts(ObjectOf(a));
}

// ############### LOCAL SCALE ###############

/// local scale-г авна
template <AnyComponent C> inline engine::Vector3 Tls(const C& a) {
    return Tls(ObjectOf(a));
}

/// local scale-г өөрчилнө
template <AnyComponent C> inline void Tls(const C& a, engine::Vector3 v) {
    Tls(ObjectOf(a), v);
}

/// local scale-г өөрчилнө
template <AnyComponent C> inline void Tls(const C& a, float x, float y, float z) {
    Tls(ObjectOf(a), x, y, z);
}

/// local scale x-г өөрчилнө
template <AnyComponent C> inline void TlsX(const C& a, float x) {
    TlsX(ObjectOf(a), x);
}

/// local scale y-г өөрчилнө
template <AnyComponent C> inline void TlsY(const C& a, float y) {
    TlsY(ObjectOf(a), y);
}

/// local scale z-г өөрчилнө
template <AnyComponent C> inline void TlsZ(const C& a, float z) {
    TlsZ(ObjectOf(a), z);
}

/// local scale xy-г өөрчилнө
template <AnyComponent C> inline void TlsXy(const C& a, float x, float y) {
    TlsXy(ObjectOf(a), x, y);
}

/// local scale xz-г өөрчилнө
template <AnyComponent C> inline void TlsXz(const C& a, float x, float z) {
    TlsXz(ObjectOf(a), x, z);
}

/// local scale yz-г өөрчилнө
template <AnyComponent C> inline void TlsYz(const C& a, float y, float z) {
    TlsYz(ObjectOf(a), y, z);
}

/// local scale-д v-г нэмнэ
template <AnyComponent C> inline void TlsD(const C& a, engine::Vector3 v) {
    TlsD(ObjectOf(a), v);
}

/// local scale-д v-г нэмнэ
template <AnyComponent C> inline void TlsD(const C& a, float x, float y, float z) {
    TlsD(ObjectOf(a), x, y, z);
}

/// local scale x-д v-г нэмнэ
template <AnyComponent C> inline void TlsDx(const C& a, float x) {
    TlsDx(ObjectOf(a), x);
}

/// local scale y-д v-г нэмнэ
template <AnyComponent C> inline void TlsDy(const C& a, float y) {
    TlsDy(ObjectOf(a), y);
}

/// local scale z-д v-г нэмнэ
template <AnyComponent C> inline void TlsDz(const C& a, float z) {
    TlsDz(ObjectOf(a), z);
}

/// local scale xy-д v-г нэмнэ
template <AnyComponent C> inline void TlsDxy(const C& a, float x, float y) {
    TlsDxy(ObjectOf(a), x, y);
}

/// local scale xz-д v-г нэмнэ
template <AnyComponent C> inline void TlsDxz(const C& a, float x, float z) {
    TlsDxz(ObjectOf(a), x, z);
}

/// local scale yz-д v-г нэмнэ
template <AnyComponent C> inline void TlsDyz(const C& a, float y, float z) {
    TlsDyz(ObjectOf(a), y, z);
}

// ############### WORLD EULER ANGLES ###############

/// world euler angles-г авна
template <AnyComponent C> inline engine::Vector3 Te(const C& a) {
    return Te(ObjectOf(a));
}

/// world euler angles-г өөрчилнө
template <AnyComponent C> inline void Te(const C& a, engine::Vector3 v) {
    Te(ObjectOf(a), v);
}

/// world euler angles-г өөрчилнө
template <AnyComponent C> inline void Te(const C& a, float x, float y, float z) {
    Te(ObjectOf(a), x, y, z);
}

/// world euler angles x-г өөрчилнө
template <AnyComponent C> inline void TeX(const C& a, float x) {
    TeX(ObjectOf(a), x);
}

/// world euler angles y-г өөрчилнө
template <AnyComponent C> inline void TeY(const C& a, float y) {
    TeY(ObjectOf(a), y);
}

/// world euler angles z-г өөрчилнө
template <AnyComponent C> inline void TeZ(const C& a, float z) {
    TeZ(ObjectOf(a), z);
}

/// world euler angles xy-г өөрчилнө
template <AnyComponent C> inline void TeXy(const C& a, float x, float y) {
    TeXy(ObjectOf(a), x, y);
}

/// world euler angles xz-г өөрчилнө
template <AnyComponent C> inline void TeXz(const C& a, float x, float z) {
    TeXz(ObjectOf(a), x, z);
}

/// world euler angles yz-г өөрчилнө
template <AnyComponent C> inline void TeYz(const C& a, float y, float z) {
    TeYz(ObjectOf(a), y, z);
}

/// world euler angles-д v-г нэмнэ
template <AnyComponent C> inline void TeD(const C& a, engine::Vector3 v) {
    TeD(ObjectOf(a), v);
}

/// world euler angles-д v-г нэмнэ
template <AnyComponent C> inline void TeD(const C& a, float x, float y, float z) {
    TeD(ObjectOf(a), x, y, z);
}

/// world euler angles x-д v-г нэмнэ
template <AnyComponent C> inline void TeDx(const C& a, float x) {
    TeDx(ObjectOf(a), x);
}

/// world euler angles y-д v-г нэмнэ
template <AnyComponent C> inline void TeDy(const C& a, float y) {
    TeDy(ObjectOf(a), y);
}

/// world euler angles z-д v-г нэмнэ
template <AnyComponent C> inline void TeDz(const C& a, float z) {
    TeDz(ObjectOf(a), z);
}

/// world euler angles xy-д v-г нэмнэ
template <AnyComponent C> inline void TeDxy(const C& a, float x, float y) {
    TeDxy(ObjectOf(a), x, y);
}

/// world euler angles xz-д v-г нэмнэ
template <AnyComponent C> inline void TeDxz(const C& a, float x, float z) {
    TeDxz(ObjectOf(a), x, z);
}

/// world euler angles yz-д v-г нэмнэ
template <AnyComponent C> inline void TeDyz(const C& a, float y, float z) {
    TeDyz(ObjectOf(a), y, z);
}

// ############### LOCAL EULER ANGLES ###############

/// local euler angles-г авна
template <AnyComponent C> inline engine::Vector3 Tle(const C& a) {
    return Tle(ObjectOf(a));
}

/// local euler angles-г өөрчилнө
template <AnyComponent C> inline void Tle(const C& a, engine::Vector3 v) {
    Tle(ObjectOf(a), v);
}

/// local euler angles-г өөрчилнө
template <AnyComponent C> inline void Tle(const C& a, float x, float y, float z) {
    Tle(ObjectOf(a), x, y, z);
}

/// local euler angles x-г өөрчилнө
template <AnyComponent C> inline void TleX(const C& a, float x) {
    TleX(ObjectOf(a), x);
}

/// local euler angles y-г өөрчилнө
template <AnyComponent C> inline void TleY(const C& a, float y) {
    TleY(ObjectOf(a), y);
}

/// local euler angles z-г өөрчилнө
template <AnyComponent C> inline void TleZ(const C& a, float z) {
    TleZ(ObjectOf(a), z);
}

/// local euler angles xy-г өөрчилнө
template <AnyComponent C> inline void TleXy(const C& a, float x, float y) {
    TleXy(ObjectOf(a), x, y);
}

/// local euler angles xz-г өөрчилнө
template <AnyComponent C> inline void TleXz(const C& a, float x, float z) {
    TleXz(ObjectOf(a), x, z);
}

/// local euler angles yz-г өөрчилнө
template <AnyComponent C> inline void TleYz(const C& a, float y, float z) {
    TleYz(ObjectOf(a), y, z);
}

/// local euler angles-д v-г нэмнэ
template <AnyComponent C> inline void TleD(const C& a, engine::Vector3 v) {
    TleD(ObjectOf(a), v);
}

/// local euler angles-д v-г нэмнэ
template <AnyComponent C> inline void TleD(const C& a, float x, float y, float z) {
    TleD(ObjectOf(a), x, y, z);
}

/// local euler angles x-д v-г нэмнэ
template <AnyComponent C> inline void TleDx(const C& a, float x) {
    TleDx(ObjectOf(a), x);
}

/// local euler angles y-д v-г нэмнэ
template <AnyComponent C> inline void TleDy(const C& a, float y) {
    TleDy(ObjectOf(a), y);
}

/// local euler angles z-д v-г нэмнэ
template <AnyComponent C> inline void TleDz(const C& a, float z) {
    TleDz(ObjectOf(a), z);
}

/// local euler angles xy-д v-г нэмнэ
template <AnyComponent C> inline void TleDxy(const C& a, float x, float y) {
    TleDxy(ObjectOf(a), x, y);
}

/// local euler angles xz-д v-г нэмнэ
template <AnyComponent C> inline void TleDxz(const C& a, float x, float z) {
    TleDxz(ObjectOf(a), x, z);
}

/// local euler angles yz-д v-г нэмнэ
template <AnyComponent C> inline void TleDyz(const C& a, float y, float z) {
    TleDyz(ObjectOf(a), y, z);
}

