// clang-format off
// Written by the mirror generator (IO::ExtensionGameObject, run by the generate program) from ExtensionGameObject.h, ExtensionGameObjectRb.h and ExtensionGameObjectTf.h: change those, not this file.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Physics/Collision.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectRb.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

// Every shortcut on a scene object, on a contact: each acts on the object of the other side.

// Component lookup

/// The first `T` on `a`; empty when there is none.
template <class T> inline Ref<T> Gc(const engine::Collision& a) {
    return Gc<T>(a.object);
}

/// The first `T` on `a` or below it, skipping objects whose own flag is off.
template <class T> inline Ref<T> Gcic(const engine::Collision& a) {
    return Gcic<T>(a.object);
}

/// The first `T` on `a` or above it.
template <class T> inline Ref<T> Gcip(const engine::Collision& a) {
    return Gcip<T>(a.object);
}

template <class T> inline std::vector<Ref<T>> Gcs(const engine::Collision& a) {
    return Gcs<T>(a.object);
}

/// On `a` and below it, skipping objects whose own flag is off.
template <class T> inline std::vector<Ref<T>> Gcsic(const engine::Collision& a) {
    return Gcsic<T>(a.object);
}

template <class T> inline std::vector<Ref<T>> Gcsip(const engine::Collision& a) {
    return Gcsip<T>(a.object);
}

template <class T> inline bool Contains(const engine::Collision& a) {
    return Contains<T>(a.object);
}

/// `a`'s own, then those of `Gcsic`, which begins with `a`: when `a` has one, it comes twice.
template <class T> inline std::vector<Ref<T>> Gca(const engine::Collision& a) {
    return Gca<T>(a.object);
}

// Hierarchy

/// Empty one level above the top; further up it throws.
inline Ref<engine::Object> Parent(const engine::Collision& a, int parent = 0) {
    return Parent(a.object, parent);
}

/// `Parent`, but never empty.
inline Ref<engine::Object> ParentGo(const engine::Collision& a, int parent = 0) {
    return ParentGo(a.object, parent);
}

template <class T> inline Ref<T> Parent(const engine::Collision& a, int parent = 0) {
    return Parent<T>(a.object, parent);
}

inline Ref<engine::Object> Child(const engine::Collision& a, std::string_view childs = "") {
    return Child(a.object, childs);
}

template <std::convertible_to<int>... Ints> inline Ref<engine::Object> Child(const engine::Collision& a, Ints... childs) {
    return Child(a.object, childs...);
}

inline Ref<engine::Object> ChildGo(const engine::Collision& a, std::string_view childs = "") {
    return ChildGo(a.object, childs);
}

template <std::convertible_to<int>... Ints> inline Ref<engine::Object> ChildGo(const engine::Collision& a, Ints... childs) {
    return ChildGo(a.object, childs...);
}

template <class T> inline Ref<T> Child(const engine::Collision& a, std::string_view childs = "") {
    return Child<T>(a.object, childs);
}

template <class T, std::convertible_to<int>... Ints> inline Ref<T> Child(const engine::Collision& a, Ints... childs) {
    return Child<T>(a.object, childs...);
}

/// The end of a named child-index path, such as `Child(buyer, BotBuy::kOfferPanel)`.
inline Ref<engine::Object> Child(const engine::Collision& a, std::span<const int> childs) {
    return Child(a.object, childs);
}

inline Ref<engine::Object> ChildGo(const engine::Collision& a, std::span<const int> childs) {
    return ChildGo(a.object, childs);
}

template <class T> inline Ref<T> Child(const engine::Collision& a, std::span<const int> childs) {
    return Child<T>(a.object, childs);
}

inline Ref<engine::Object> ParentChild(const engine::Collision& a, int parent = 0, std::string_view childs = "") {
    return ParentChild(a.object, parent, childs);
}

template <std::convertible_to<int>... Ints> inline Ref<engine::Object> ParentChild(const engine::Collision& a, int parent = 0, Ints... childs) {
    return ParentChild(a.object, parent, childs...);
}

inline Ref<engine::Object> ParentChildGo(const engine::Collision& a, int parent = 0, std::string_view childs = "") {
    return ParentChildGo(a.object, parent, childs);
}

template <std::convertible_to<int>... Ints> inline Ref<engine::Object> ParentChildGo(const engine::Collision& a, int parent = 0, Ints... childs) {
    return ParentChildGo(a.object, parent, childs...);
}

template <class T> inline Ref<T> ParentChild(const engine::Collision& a, int parent = 0, std::string_view childs = "") {
    return ParentChild<T>(a.object, parent, childs);
}

template <class T, std::convertible_to<int>... Ints> inline Ref<T> ParentChild(const engine::Collision& a, int parent = 0, Ints... childs) {
    return ParentChild<T>(a.object, parent, childs...);
}

/// Child `sibling` of the direct parent, which may be `a` itself.
inline Ref<engine::Object> Sibling(const engine::Collision& a, int sibling = 0) {
    return Sibling(a.object, sibling);
}

inline Ref<engine::Object> SiblingGo(const engine::Collision& a, int sibling = 0) {
    return SiblingGo(a.object, sibling);
}

template <class T> inline Ref<T> Sibling(const engine::Collision& a, int sibling = 0) {
    return Sibling<T>(a.object, sibling);
}

/// The direct children, in sibling order.
inline std::vector<Ref<engine::Object>> Childs(const engine::Collision& a) {
    return Childs(a.object);
}

inline std::vector<Ref<engine::Object>> ChildGos(const engine::Collision& a) {
    return ChildGos(a.object);
}

/// The first `T` of each direct child that has one, in sibling order: positions need not be sibling indices.
template <class T> inline std::vector<Ref<T>> Childs(const engine::Collision& a) {
    return Childs<T>(a.object);
}

/// By names below `a`, such as "Hue/Knob"; empty when there is none.
inline Ref<engine::Object> Find(const engine::Collision& a, std::string_view name) {
    return Find(a.object, name);
}

/// `Find`, but never empty.
inline Ref<engine::Object> FindGo(const engine::Collision& a, std::string_view name) {
    return FindGo(a.object, name);
}

template <class T> inline Ref<T> Find(const engine::Collision& a, std::string_view name) {
    return Find<T>(a.object, name);
}

// Activation: each sets the own flag of the one object that it names

inline void Active(const engine::Collision& a, bool active) {
    Active(a.object, active);
}

inline void SiblingActive(const engine::Collision& a, bool active, int sibling = 0) {
    SiblingActive(a.object, active, sibling);
}

inline void ParentActive(const engine::Collision& a, bool active, int parent = 0) {
    ParentActive(a.object, active, parent);
}

inline void ChildActive(const engine::Collision& a, bool active, std::string_view childs = "") {
    ChildActive(a.object, active, childs);
}

template <std::convertible_to<int>... Ints> inline void ChildActive(const engine::Collision& a, bool active, Ints... childs) {
    ChildActive(a.object, active, childs...);
}

inline void ParentChildActive(const engine::Collision& a, bool active, int parent = 0, std::string_view childs = "") {
    ParentChildActive(a.object, active, parent, childs);
}

template <std::convertible_to<int>... Ints> inline void ParentChildActive(const engine::Collision& a, bool active, int parent = 0, Ints... childs) {
    ParentChildActive(a.object, active, parent, childs...);
}

inline void Hide(const engine::Collision& a) {
    Hide(a.object);
}

inline void SiblingHide(const engine::Collision& a, int sibling = 0) {
    SiblingHide(a.object, sibling);
}

inline void ParentHide(const engine::Collision& a, int parent = 0) {
    ParentHide(a.object, parent);
}

inline void ChildHide(const engine::Collision& a, std::string_view childs = "") {
    ChildHide(a.object, childs);
}

template <std::convertible_to<int>... Ints> inline void ChildHide(const engine::Collision& a, Ints... childs) {
    ChildHide(a.object, childs...);
}

inline void ParentChildHide(const engine::Collision& a, int parent = 0, std::string_view childs = "") {
    ParentChildHide(a.object, parent, childs);
}

template <std::convertible_to<int>... Ints> inline void ParentChildHide(const engine::Collision& a, int parent = 0, Ints... childs) {
    ParentChildHide(a.object, parent, childs...);
}

inline void Show(const engine::Collision& a) {
    Show(a.object);
}

inline void SiblingShow(const engine::Collision& a, int sibling = 0) {
    SiblingShow(a.object, sibling);
}

inline void ParentShow(const engine::Collision& a, int parent = 0) {
    ParentShow(a.object, parent);
}

inline void ChildShow(const engine::Collision& a, std::string_view childs = "") {
    ChildShow(a.object, childs);
}

template <std::convertible_to<int>... Ints> inline void ChildShow(const engine::Collision& a, Ints... childs) {
    ChildShow(a.object, childs...);
}

inline void ParentChildShow(const engine::Collision& a, int parent = 0, std::string_view childs = "") {
    ParentChildShow(a.object, parent, childs);
}

template <std::convertible_to<int>... Ints> inline void ParentChildShow(const engine::Collision& a, int parent = 0, Ints... childs) {
    ParentChildShow(a.object, parent, childs...);
}

/// `a` is alive and its own flag is set, whatever its ancestors' flags; false for an empty link.
inline bool Enabled(const engine::Collision& a) {
    return Enabled(a.object);
}

// Transform conversions and motion, in degrees; `spc` says whose axes an offset or turn is in

/// Local axes to world axes: rotation only.
inline engine::Vector3 TfDir(const engine::Collision& a, float x, float y, float z) {
    return TfDir(a.object, x, y, z);
}

inline engine::Vector3 TfDir(const engine::Collision& a, engine::Vector3 dir) {
    return TfDir(a.object, dir);
}

inline engine::Vector3 TfInvDir(const engine::Collision& a, float x, float y, float z) {
    return TfInvDir(a.object, x, y, z);
}

inline engine::Vector3 TfInvDir(const engine::Collision& a, engine::Vector3 dir) {
    return TfInvDir(a.object, dir);
}

/// Local space to world space: position, rotation and scale.
inline engine::Vector3 TfPnt(const engine::Collision& a, float x, float y, float z) {
    return TfPnt(a.object, x, y, z);
}

inline engine::Vector3 TfPnt(const engine::Collision& a, engine::Vector3 pnt) {
    return TfPnt(a.object, pnt);
}

inline engine::Vector3 TfInvPnt(const engine::Collision& a, float x, float y, float z) {
    return TfInvPnt(a.object, x, y, z);
}

inline engine::Vector3 TfInvPnt(const engine::Collision& a, engine::Vector3 pnt) {
    return TfInvPnt(a.object, pnt);
}

/// Rotation and scale, no position.
inline engine::Vector3 TfVec(const engine::Collision& a, float x, float y, float z) {
    return TfVec(a.object, x, y, z);
}

inline engine::Vector3 TfVec(const engine::Collision& a, engine::Vector3 vec) {
    return TfVec(a.object, vec);
}

inline engine::Vector3 TfInvVec(const engine::Collision& a, float x, float y, float z) {
    return TfInvVec(a.object, x, y, z);
}

inline engine::Vector3 TfInvVec(const engine::Collision& a, engine::Vector3 vec) {
    return TfInvVec(a.object, vec);
}

/// Turns the forward axis towards the target, with world up as the hint unless `up` is given.
inline void TfLookAt(const engine::Collision& a, Ref<engine::Object> tf) {
    TfLookAt(a.object, tf);
}

inline void TfLookAt(const engine::Collision& a, Ref<engine::Object> tf, engine::Vector3 up) {
    TfLookAt(a.object, tf, up);
}

inline void TfLookAt(const engine::Collision& a, engine::Vector3 pos) {
    TfLookAt(a.object, pos);
}

inline void TfLookAt(const engine::Collision& a, engine::Vector3 pos, engine::Vector3 up) {
    TfLookAt(a.object, pos, up);
}

/// By Euler angles, about the object's own axes unless `spc` says world.
inline void TfRot(const engine::Collision& a, float x, float y, float z) {
    TfRot(a.object, x, y, z);
}

inline void TfRot(const engine::Collision& a, float x, float y, float z, engine::Space spc) {
    TfRot(a.object, x, y, z, spc);
}

inline void TfRot(const engine::Collision& a, engine::Vector3 rot) {
    TfRot(a.object, rot);
}

inline void TfRot(const engine::Collision& a, engine::Vector3 rot, engine::Space spc) {
    TfRot(a.object, rot, spc);
}

inline void TfRot(const engine::Collision& a, engine::Vector3 axis, float ang) {
    TfRot(a.object, axis, ang);
}

inline void TfRot(const engine::Collision& a, engine::Vector3 axis, float ang, engine::Space spc) {
    TfRot(a.object, axis, ang, spc);
}

/// About the world axis through the world point `pnt`.
inline void TfRotAround(const engine::Collision& a, engine::Vector3 pnt, engine::Vector3 axis, float ang) {
    TfRotAround(a.object, pnt, axis, ang);
}

/// By world units along the object's own axes, or those of `spc`, or those of `tf` (world axes when it is empty).
inline void TfTra(const engine::Collision& a, float x, float y, float z) {
    TfTra(a.object, x, y, z);
}

inline void TfTra(const engine::Collision& a, engine::Vector3 tra) {
    TfTra(a.object, tra);
}

inline void TfTra(const engine::Collision& a, float x, float y, float z, engine::Space spc) {
    TfTra(a.object, x, y, z, spc);
}

inline void TfTra(const engine::Collision& a, engine::Vector3 tra, engine::Space spc) {
    TfTra(a.object, tra, spc);
}

inline void TfTra(const engine::Collision& a, float x, float y, float z, Ref<engine::Object> tf) {
    TfTra(a.object, x, y, z, tf);
}

inline void TfTra(const engine::Collision& a, engine::Vector3 tra, Ref<engine::Object> tf) {
    TfTra(a.object, tra, tf);
}

// Sibling order and parent

/// Clamped to the siblings that exist.
inline void SibIdx(const engine::Collision& a, int i) {
    SibIdx(a.object, i);
}

inline int SibIdx(const engine::Collision& a) {
    return SibIdx(a.object);
}

inline void SibFirst(const engine::Collision& a) {
    SibFirst(a.object);
}

inline void SibLast(const engine::Collision& a) {
    SibLast(a.object);
}

/// Keeps the world placement; an empty `parTf` makes `a` a top-level object.
inline void Parent(const engine::Collision& a, Ref<engine::Object> parTf) {
    Parent(a.object, parTf);
}

// Destruction, at the end of the frame in which `t` scaled seconds have passed: until then the objects still count

/// With everything below it.
inline void Destroy(const engine::Collision& a, float t = 0) {
    Destroy(a.object, t);
}

/// The objects of the entries `sta` up to, not including, `end` of `Childs` of `T` (an `end` below 0 runs through the
/// last). A position outside the list throws `std::out_of_range` once the positions before it are scheduled.
template <class T> inline void DestroyChilds(const engine::Collision& a, int sta = 0, int end = -1) {
    DestroyChilds<T>(a.object, sta, end);
}

/// The same over every direct child, by sibling position.
inline void DestroyChilds(const engine::Collision& a, int sta = 0, int end = -1) {
    DestroyChilds(a.object, sta, end);
}

// Materials and colours: the renderer's own materials, copied from the shared ones on first use

inline std::shared_ptr<engine::Material> RenMat(const engine::Collision& a) {
    return RenMat(a.object);
}

inline std::vector<std::shared_ptr<engine::Material>> RenMats(const engine::Collision& a) {
    return RenMats(a.object);
}

/// The main colour of `RenMat`.
inline void RenMatCol(const engine::Collision& a, engine::Color col) {
    RenMatCol(a.object, col);
}

inline void RenMatCol(const engine::Collision& a, std::string_view name, engine::Color col) {
    RenMatCol(a.object, name, col);
}

inline engine::Color RenMatCol(const engine::Collision& a) {
    return RenMatCol(a.object);
}

inline engine::Color RenMatCol(const engine::Collision& a, std::string_view name) {
    return RenMatCol(a.object, name);
}

/// The colour of the first of a UI image, a UI text and a text mesh that `a` has; `col` when it has none.
inline engine::Color UiCol(const engine::Collision& a, engine::Color col = {}) {
    return UiCol(a.object, col);
}

/// The own materials of each renderer of `Gca`, in slot order: those of a renderer on `a` come twice.
inline std::vector<std::shared_ptr<engine::Material>> MatLis(const engine::Collision& a) {
    return MatLis(a.object);
}

/// `MatLis`, each material switched to be drawn transparent.
inline std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(const engine::Collision& a) {
    return MatLisTransparent(a.object);
}

// Tag

inline bool Tag(const engine::Collision& a, std::string_view tag) {
    return Tag(a.object, tag);
}

/// The object's rigid body; empty when it has none.
inline Ref<engine::Rigidbody> Rb(const engine::Collision& a) {
    return Rb(a.object);
}

/// Freezes exactly the axes whose flag is set.
inline void RbConstraints(const engine::Collision& a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false) {
    RbConstraints(a.object, isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}

/// Freezes every axis of position and rotation.
inline void RbFreezeAll(const engine::Collision& a) {
    RbFreezeAll(a.object);
}

inline void RbFreezePos(const engine::Collision& a) {
    RbFreezePos(a.object);
}

inline void RbFreezeRot(const engine::Collision& a) {
    RbFreezeRot(a.object);
}

/// Frees every axis.
inline void RbNone(const engine::Collision& a) {
    RbNone(a.object);
}

/// Stops the body.
inline void RbV0(const engine::Collision& a) {
    RbV0(a.object);
}

inline void RbUseG(const engine::Collision& a, bool useGravity = true) {
    RbUseG(a.object, useGravity);
}

inline void RbNoG(const engine::Collision& a) {
    RbNoG(a.object);
}

// ############### WORLD POSITION ###############

/// world position-г авна
inline engine::Vector3 Tp(const engine::Collision& a) {
    return Tp(a.object);
}

/// world position-г өөрчилнө
inline void Tp(const engine::Collision& a, engine::Vector3 v) {
    Tp(a.object, v);
}

/// world position-г өөрчилнө
inline void Tp(const engine::Collision& a, float x, float y, float z) {
    Tp(a.object, x, y, z);
}

/// world position x-г өөрчилнө
inline void TpX(const engine::Collision& a, float x) {
    TpX(a.object, x);
}

/// world position y-г өөрчилнө
inline void TpY(const engine::Collision& a, float y) {
    TpY(a.object, y);
}

/// world position z-г өөрчилнө
inline void TpZ(const engine::Collision& a, float z) {
    TpZ(a.object, z);
}

/// world position xy-г өөрчилнө
inline void TpXy(const engine::Collision& a, float x, float y) {
    TpXy(a.object, x, y);
}

/// world position xz-г өөрчилнө
inline void TpXz(const engine::Collision& a, float x, float z) {
    TpXz(a.object, x, z);
}

/// world position yz-г өөрчилнө
inline void TpYz(const engine::Collision& a, float y, float z) {
    TpYz(a.object, y, z);
}

/// world position-д v-г нэмнэ
inline void TpD(const engine::Collision& a, engine::Vector3 v) {
    TpD(a.object, v);
}

/// world position-д v-г нэмнэ
inline void TpD(const engine::Collision& a, float x, float y, float z) {
    TpD(a.object, x, y, z);
}

/// world position x-д v-г нэмнэ
inline void TpDx(const engine::Collision& a, float x) {
    TpDx(a.object, x);
}

/// world position y-д v-г нэмнэ
inline void TpDy(const engine::Collision& a, float y) {
    TpDy(a.object, y);
}

/// world position z-д v-г нэмнэ
inline void TpDz(const engine::Collision& a, float z) {
    TpDz(a.object, z);
}

/// world position xy-д v-г нэмнэ
inline void TpDxy(const engine::Collision& a, float x, float y) {
    TpDxy(a.object, x, y);
}

/// world position xz-д v-г нэмнэ
inline void TpDxz(const engine::Collision& a, float x, float z) {
    TpDxz(a.object, x, z);
}

/// world position yz-д v-г нэмнэ
inline void TpDyz(const engine::Collision& a, float y, float z) {
    TpDyz(a.object, y, z);
}

// ############### LOCAL POSITION ###############

/// local position-г авна
inline engine::Vector3 Tlp(const engine::Collision& a) {
    return Tlp(a.object);
}

/// local position-г өөрчилнө
inline void Tlp(const engine::Collision& a, engine::Vector3 v) {
    Tlp(a.object, v);
}

/// local position-г өөрчилнө
inline void Tlp(const engine::Collision& a, float x, float y, float z) {
    Tlp(a.object, x, y, z);
}

/// local position x-г өөрчилнө
inline void TlpX(const engine::Collision& a, float x) {
    TlpX(a.object, x);
}

/// local position y-г өөрчилнө
inline void TlpY(const engine::Collision& a, float y) {
    TlpY(a.object, y);
}

/// local position z-г өөрчилнө
inline void TlpZ(const engine::Collision& a, float z) {
    TlpZ(a.object, z);
}

/// local position xy-г өөрчилнө
inline void TlpXy(const engine::Collision& a, float x, float y) {
    TlpXy(a.object, x, y);
}

/// local position xz-г өөрчилнө
inline void TlpXz(const engine::Collision& a, float x, float z) {
    TlpXz(a.object, x, z);
}

/// local position yz-г өөрчилнө
inline void TlpYz(const engine::Collision& a, float y, float z) {
    TlpYz(a.object, y, z);
}

/// local position-д v-г нэмнэ
inline void TlpD(const engine::Collision& a, engine::Vector3 v) {
    TlpD(a.object, v);
}

/// local position-д v-г нэмнэ
inline void TlpD(const engine::Collision& a, float x, float y, float z) {
    TlpD(a.object, x, y, z);
}

/// local position x-д v-г нэмнэ
inline void TlpDx(const engine::Collision& a, float x) {
    TlpDx(a.object, x);
}

/// local position y-д v-г нэмнэ
inline void TlpDy(const engine::Collision& a, float y) {
    TlpDy(a.object, y);
}

/// local position z-д v-г нэмнэ
inline void TlpDz(const engine::Collision& a, float z) {
    TlpDz(a.object, z);
}

/// local position xy-д v-г нэмнэ
inline void TlpDxy(const engine::Collision& a, float x, float y) {
    TlpDxy(a.object, x, y);
}

/// local position xz-д v-г нэмнэ
inline void TlpDxz(const engine::Collision& a, float x, float z) {
    TlpDxz(a.object, x, z);
}

/// local position yz-д v-г нэмнэ
inline void TlpDyz(const engine::Collision& a, float y, float z) {
    TlpDyz(a.object, y, z);
}

// ############### WORLD ROTATION ###############

/// world rotation-г авна
inline engine::Quaternion Tr(const engine::Collision& a) {
    return Tr(a.object);
}

/// world rotation-г өөрчилнө
inline void Tr(const engine::Collision& a, engine::Quaternion v) {
    Tr(a.object, v);
}

// ############### LOCAL ROTATION ###############

/// local rotation-г авна
inline engine::Quaternion Tlr(const engine::Collision& a) {
    return Tlr(a.object);
}

/// local rotation-г өөрчилнө
inline void Tlr(const engine::Collision& a, engine::Quaternion v) {
    Tlr(a.object, v);
}

// ############### WORLD SCALE ###############

/// world scale-г авна
inline engine::Vector3 Ts(const engine::Collision& a) {
    return Ts(a.object);
}

// ############### LOCAL SCALE ###############

/// local scale-г авна
inline engine::Vector3 Tls(const engine::Collision& a) {
    return Tls(a.object);
}

/// local scale-г өөрчилнө
inline void Tls(const engine::Collision& a, engine::Vector3 v) {
    Tls(a.object, v);
}

/// local scale-г өөрчилнө
inline void Tls(const engine::Collision& a, float x, float y, float z) {
    Tls(a.object, x, y, z);
}

/// local scale x-г өөрчилнө
inline void TlsX(const engine::Collision& a, float x) {
    TlsX(a.object, x);
}

/// local scale y-г өөрчилнө
inline void TlsY(const engine::Collision& a, float y) {
    TlsY(a.object, y);
}

/// local scale z-г өөрчилнө
inline void TlsZ(const engine::Collision& a, float z) {
    TlsZ(a.object, z);
}

/// local scale xy-г өөрчилнө
inline void TlsXy(const engine::Collision& a, float x, float y) {
    TlsXy(a.object, x, y);
}

/// local scale xz-г өөрчилнө
inline void TlsXz(const engine::Collision& a, float x, float z) {
    TlsXz(a.object, x, z);
}

/// local scale yz-г өөрчилнө
inline void TlsYz(const engine::Collision& a, float y, float z) {
    TlsYz(a.object, y, z);
}

/// local scale-д v-г нэмнэ
inline void TlsD(const engine::Collision& a, engine::Vector3 v) {
    TlsD(a.object, v);
}

/// local scale-д v-г нэмнэ
inline void TlsD(const engine::Collision& a, float x, float y, float z) {
    TlsD(a.object, x, y, z);
}

/// local scale x-д v-г нэмнэ
inline void TlsDx(const engine::Collision& a, float x) {
    TlsDx(a.object, x);
}

/// local scale y-д v-г нэмнэ
inline void TlsDy(const engine::Collision& a, float y) {
    TlsDy(a.object, y);
}

/// local scale z-д v-г нэмнэ
inline void TlsDz(const engine::Collision& a, float z) {
    TlsDz(a.object, z);
}

/// local scale xy-д v-г нэмнэ
inline void TlsDxy(const engine::Collision& a, float x, float y) {
    TlsDxy(a.object, x, y);
}

/// local scale xz-д v-г нэмнэ
inline void TlsDxz(const engine::Collision& a, float x, float z) {
    TlsDxz(a.object, x, z);
}

/// local scale yz-д v-г нэмнэ
inline void TlsDyz(const engine::Collision& a, float y, float z) {
    TlsDyz(a.object, y, z);
}

// ############### WORLD EULER ANGLES ###############

/// world euler angles-г авна
inline engine::Vector3 Te(const engine::Collision& a) {
    return Te(a.object);
}

/// world euler angles-г өөрчилнө
inline void Te(const engine::Collision& a, engine::Vector3 v) {
    Te(a.object, v);
}

/// world euler angles-г өөрчилнө
inline void Te(const engine::Collision& a, float x, float y, float z) {
    Te(a.object, x, y, z);
}

/// world euler angles x-г өөрчилнө
inline void TeX(const engine::Collision& a, float x) {
    TeX(a.object, x);
}

/// world euler angles y-г өөрчилнө
inline void TeY(const engine::Collision& a, float y) {
    TeY(a.object, y);
}

/// world euler angles z-г өөрчилнө
inline void TeZ(const engine::Collision& a, float z) {
    TeZ(a.object, z);
}

/// world euler angles xy-г өөрчилнө
inline void TeXy(const engine::Collision& a, float x, float y) {
    TeXy(a.object, x, y);
}

/// world euler angles xz-г өөрчилнө
inline void TeXz(const engine::Collision& a, float x, float z) {
    TeXz(a.object, x, z);
}

/// world euler angles yz-г өөрчилнө
inline void TeYz(const engine::Collision& a, float y, float z) {
    TeYz(a.object, y, z);
}

/// world euler angles-д v-г нэмнэ
inline void TeD(const engine::Collision& a, engine::Vector3 v) {
    TeD(a.object, v);
}

/// world euler angles-д v-г нэмнэ
inline void TeD(const engine::Collision& a, float x, float y, float z) {
    TeD(a.object, x, y, z);
}

/// world euler angles x-д v-г нэмнэ
inline void TeDx(const engine::Collision& a, float x) {
    TeDx(a.object, x);
}

/// world euler angles y-д v-г нэмнэ
inline void TeDy(const engine::Collision& a, float y) {
    TeDy(a.object, y);
}

/// world euler angles z-д v-г нэмнэ
inline void TeDz(const engine::Collision& a, float z) {
    TeDz(a.object, z);
}

/// world euler angles xy-д v-г нэмнэ
inline void TeDxy(const engine::Collision& a, float x, float y) {
    TeDxy(a.object, x, y);
}

/// world euler angles xz-д v-г нэмнэ
inline void TeDxz(const engine::Collision& a, float x, float z) {
    TeDxz(a.object, x, z);
}

/// world euler angles yz-д v-г нэмнэ
inline void TeDyz(const engine::Collision& a, float y, float z) {
    TeDyz(a.object, y, z);
}

// ############### LOCAL EULER ANGLES ###############

/// local euler angles-г авна
inline engine::Vector3 Tle(const engine::Collision& a) {
    return Tle(a.object);
}

/// local euler angles-г өөрчилнө
inline void Tle(const engine::Collision& a, engine::Vector3 v) {
    Tle(a.object, v);
}

/// local euler angles-г өөрчилнө
inline void Tle(const engine::Collision& a, float x, float y, float z) {
    Tle(a.object, x, y, z);
}

/// local euler angles x-г өөрчилнө
inline void TleX(const engine::Collision& a, float x) {
    TleX(a.object, x);
}

/// local euler angles y-г өөрчилнө
inline void TleY(const engine::Collision& a, float y) {
    TleY(a.object, y);
}

/// local euler angles z-г өөрчилнө
inline void TleZ(const engine::Collision& a, float z) {
    TleZ(a.object, z);
}

/// local euler angles xy-г өөрчилнө
inline void TleXy(const engine::Collision& a, float x, float y) {
    TleXy(a.object, x, y);
}

/// local euler angles xz-г өөрчилнө
inline void TleXz(const engine::Collision& a, float x, float z) {
    TleXz(a.object, x, z);
}

/// local euler angles yz-г өөрчилнө
inline void TleYz(const engine::Collision& a, float y, float z) {
    TleYz(a.object, y, z);
}

/// local euler angles-д v-г нэмнэ
inline void TleD(const engine::Collision& a, engine::Vector3 v) {
    TleD(a.object, v);
}

/// local euler angles-д v-г нэмнэ
inline void TleD(const engine::Collision& a, float x, float y, float z) {
    TleD(a.object, x, y, z);
}

/// local euler angles x-д v-г нэмнэ
inline void TleDx(const engine::Collision& a, float x) {
    TleDx(a.object, x);
}

/// local euler angles y-д v-г нэмнэ
inline void TleDy(const engine::Collision& a, float y) {
    TleDy(a.object, y);
}

/// local euler angles z-д v-г нэмнэ
inline void TleDz(const engine::Collision& a, float z) {
    TleDz(a.object, z);
}

/// local euler angles xy-д v-г нэмнэ
inline void TleDxy(const engine::Collision& a, float x, float y) {
    TleDxy(a.object, x, y);
}

/// local euler angles xz-д v-г нэмнэ
inline void TleDxz(const engine::Collision& a, float x, float z) {
    TleDxz(a.object, x, z);
}

/// local euler angles yz-д v-г нэмнэ
inline void TleDyz(const engine::Collision& a, float y, float z) {
    TleDyz(a.object, y, z);
}

