// clang-format off
// Written by the transform generator (IO::ExtensionGameObjectTf, run by the generate program): change the generator, not this file.
#include "Other/Extentions/ExtensionGameObjectTf.h"

#include "Other/Tools/VectorColorQuaternion/Vector3.h"

// ############### WORLD POSITION ###############

engine::Vector3 Tp(Ref<engine::Object> a) { return a->Position(); }
// The whole-value forms replace all three components without reading the old ones, unlike the axis
// and delta forms below, which depend on the current position.
void Tp(Ref<engine::Object> a, engine::Vector3 v) { a->SetPosition(v); }
void Tp(Ref<engine::Object> a, float x, float y, float z) { a->SetPosition({x, y, z}); }
// Reads the current position, replaces x through V3::X and writes the whole vector back, because
// the setter takes all three components at once. With the object at (1, 2, 3), passing 9 stores
// (9, 2, 3): x is a new coordinate, not an offset.
void TpX(Ref<engine::Object> a, float x) { a->SetPosition(V3::X(a->Position(), x)); }
void TpY(Ref<engine::Object> a, float y) { a->SetPosition(V3::Y(a->Position(), y)); }
void TpZ(Ref<engine::Object> a, float z) { a->SetPosition(V3::Z(a->Position(), z)); }
// Changes both axes with one read and one write. Calling TpX and then TpY instead would set the
// position twice, with an in-between position after the first call.
void TpXy(Ref<engine::Object> a, float x, float y) { a->SetPosition(V3::Xy(a->Position(), x, y)); }
void TpXz(Ref<engine::Object> a, float x, float z) { a->SetPosition(V3::Xz(a->Position(), x, z)); }
// The first float is y and the second z, so the argument order follows the letters in the name; x
// keeps its current value.
void TpYz(Ref<engine::Object> a, float y, float z) { a->SetPosition(V3::Yz(a->Position(), y, z)); }
// Adds v component by component as an offset along the world axes; the object's own rotation plays
// no part. From (1, 2, 3), v = (0, -2, 4) stores (1, 0, 7).
void TpD(Ref<engine::Object> a, engine::Vector3 v) { a->SetPosition(a->Position() + v); }
void TpD(Ref<engine::Object> a, float x, float y, float z) { a->SetPosition(a->Position() + engine::Vector3{x, y, z}); }
// The zeros leave y and z as they were read. Unlike TpX, repeated calls add up: starting at x = 1,
// two calls with 0.5 end at x = 2.
void TpDx(Ref<engine::Object> a, float x) { a->SetPosition(a->Position() + engine::Vector3{x, 0, 0}); }
void TpDy(Ref<engine::Object> a, float y) { a->SetPosition(a->Position() + engine::Vector3{0, y, 0}); }
void TpDz(Ref<engine::Object> a, float z) { a->SetPosition(a->Position() + engine::Vector3{0, 0, z}); }
void TpDxy(Ref<engine::Object> a, float x, float y) { a->SetPosition(a->Position() + engine::Vector3{x, y, 0}); }
// The second float lands in the z slot, with a literal 0 holding y still; swapping the slots would
// move the object along the wrong axis without a compile error.
void TpDxz(Ref<engine::Object> a, float x, float z) { a->SetPosition(a->Position() + engine::Vector3{x, 0, z}); }
void TpDyz(Ref<engine::Object> a, float y, float z) { a->SetPosition(a->Position() + engine::Vector3{0, y, z}); }

// ############### LOCAL POSITION ###############

engine::Vector3 Tlp(Ref<engine::Object> a) { return a->LocalPosition(); }
// From here on the position is relative to the parent, so the same numbers passed to Tp and Tlp
// can put a parented object in different places.
void Tlp(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalPosition(v); }
void Tlp(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalPosition({x, y, z}); }
// The y and z that are kept must come from LocalPosition as well. Taking them from Position would
// store world coordinates as local ones and shift an object whose parent is away from the origin.
void TlpX(Ref<engine::Object> a, float x) { a->SetLocalPosition(V3::X(a->LocalPosition(), x)); }
void TlpY(Ref<engine::Object> a, float y) { a->SetLocalPosition(V3::Y(a->LocalPosition(), y)); }
void TlpZ(Ref<engine::Object> a, float z) { a->SetLocalPosition(V3::Z(a->LocalPosition(), z)); }
void TlpXy(Ref<engine::Object> a, float x, float y) { a->SetLocalPosition(V3::Xy(a->LocalPosition(), x, y)); }
void TlpXz(Ref<engine::Object> a, float x, float z) { a->SetLocalPosition(V3::Xz(a->LocalPosition(), x, z)); }
void TlpYz(Ref<engine::Object> a, float y, float z) { a->SetLocalPosition(V3::Yz(a->LocalPosition(), y, z)); }
// The offset is counted in the parent's space, so a rotated or scaled parent changes the direction
// or length of the resulting world movement.
void TlpD(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalPosition(a->LocalPosition() + v); }
void TlpD(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{x, y, z}); }
void TlpDx(Ref<engine::Object> a, float x) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{x, 0, 0}); }
void TlpDy(Ref<engine::Object> a, float y) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{0, y, 0}); }
// Only local z grows: (4, 5, 6) with z = -6 stores (4, 5, 0).
void TlpDz(Ref<engine::Object> a, float z) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{0, 0, z}); }
void TlpDxy(Ref<engine::Object> a, float x, float y) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{x, y, 0}); }
void TlpDxz(Ref<engine::Object> a, float x, float z) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{x, 0, z}); }
void TlpDyz(Ref<engine::Object> a, float y, float z) { a->SetLocalPosition(a->LocalPosition() + engine::Vector3{0, y, z}); }

// ############### WORLD ROTATION ###############

engine::Quaternion Tr(Ref<engine::Object> a) { return a->Rotation(); }
// A rotation is only replaced whole. Quaternion components are not separate angles, so axis and
// delta forms exist for the Euler angles further down instead.
void Tr(Ref<engine::Object> a, engine::Quaternion v) { a->SetRotation(v); }

// ############### LOCAL ROTATION ###############

engine::Quaternion Tlr(Ref<engine::Object> a) { return a->LocalRotation(); }
// Takes the rotation relative to the parent, so it matches Tr only when the parents add no
// rotation of their own.
void Tlr(Ref<engine::Object> a, engine::Quaternion v) { a->SetLocalRotation(v); }

// ############### WORLD SCALE ###############

engine::Vector3 Ts(Ref<engine::Object> a) { return a->WorldScale(); }

// ############### LOCAL SCALE ###############

engine::Vector3 Tls(Ref<engine::Object> a) { return a->LocalScale(); }
// World scale has just the getter Ts; a change of size goes through the local scale here and in
// the functions that follow.
void Tls(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalScale(v); }
void Tls(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalScale({x, y, z}); }
// The value is the new local factor for x, not a multiplier of the old one: (2, 3, 4) with x = 5
// stores (5, 3, 4).
void TlsX(Ref<engine::Object> a, float x) { a->SetLocalScale(V3::X(a->LocalScale(), x)); }
void TlsY(Ref<engine::Object> a, float y) { a->SetLocalScale(V3::Y(a->LocalScale(), y)); }
void TlsZ(Ref<engine::Object> a, float z) { a->SetLocalScale(V3::Z(a->LocalScale(), z)); }
void TlsXy(Ref<engine::Object> a, float x, float y) { a->SetLocalScale(V3::Xy(a->LocalScale(), x, y)); }
void TlsXz(Ref<engine::Object> a, float x, float z) { a->SetLocalScale(V3::Xz(a->LocalScale(), x, z)); }
void TlsYz(Ref<engine::Object> a, float y, float z) { a->SetLocalScale(V3::Yz(a->LocalScale(), y, z)); }
// Adds to the scale rather than multiplying it: (2, 2, 2) with v = (1, 0, 0) stores (3, 2, 2).
// Nothing here clamps the sum, so a negative v can bring an axis to zero or below.
void TlsD(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalScale(a->LocalScale() + v); }
void TlsD(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalScale(a->LocalScale() + engine::Vector3{x, y, z}); }
void TlsDx(Ref<engine::Object> a, float x) { a->SetLocalScale(a->LocalScale() + engine::Vector3{x, 0, 0}); }
void TlsDy(Ref<engine::Object> a, float y) { a->SetLocalScale(a->LocalScale() + engine::Vector3{0, y, 0}); }
void TlsDz(Ref<engine::Object> a, float z) { a->SetLocalScale(a->LocalScale() + engine::Vector3{0, 0, z}); }
// Equal amounts keep the x to y proportion only if both scales were equal before: (1, 2, 1) with 1
// and 1 stores (2, 3, 1).
void TlsDxy(Ref<engine::Object> a, float x, float y) { a->SetLocalScale(a->LocalScale() + engine::Vector3{x, y, 0}); }
void TlsDxz(Ref<engine::Object> a, float x, float z) { a->SetLocalScale(a->LocalScale() + engine::Vector3{x, 0, z}); }
void TlsDyz(Ref<engine::Object> a, float y, float z) { a->SetLocalScale(a->LocalScale() + engine::Vector3{0, y, z}); }

// ############### WORLD EULER ANGLES ###############

engine::Vector3 Te(Ref<engine::Object> a) { return a->EulerAngles(); }
// Sets the world orientation from three angles; Tr sets the same orientation from a quaternion, so
// whichever is called last wins.
void Te(Ref<engine::Object> a, engine::Vector3 v) { a->SetEulerAngles(v); }
void Te(Ref<engine::Object> a, float x, float y, float z) { a->SetEulerAngles({x, y, z}); }
// One orientation can be described by several sets of Euler angles. The y and z kept are those
// EulerAngles reports now, so don't count on them being the numbers last passed to Te.
void TeX(Ref<engine::Object> a, float x) { a->SetEulerAngles(V3::X(a->EulerAngles(), x)); }
void TeY(Ref<engine::Object> a, float y) { a->SetEulerAngles(V3::Y(a->EulerAngles(), y)); }
void TeZ(Ref<engine::Object> a, float z) { a->SetEulerAngles(V3::Z(a->EulerAngles(), z)); }
void TeXy(Ref<engine::Object> a, float x, float y) { a->SetEulerAngles(V3::Xy(a->EulerAngles(), x, y)); }
void TeXz(Ref<engine::Object> a, float x, float z) { a->SetEulerAngles(V3::Xz(a->EulerAngles(), x, z)); }
void TeYz(Ref<engine::Object> a, float y, float z) { a->SetEulerAngles(V3::Yz(a->EulerAngles(), y, z)); }
// Sums the angles per axis, which is not in general the same as applying v as a further rotation
// after the current one.
void TeD(Ref<engine::Object> a, engine::Vector3 v) { a->SetEulerAngles(a->EulerAngles() + v); }
void TeD(Ref<engine::Object> a, float x, float y, float z) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{x, y, z}); }
void TeDx(Ref<engine::Object> a, float x) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{x, 0, 0}); }
// The sum is handed over without wrapping: a y angle of 350 with y = 20 passes 370 to the setter.
void TeDy(Ref<engine::Object> a, float y) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{0, y, 0}); }
void TeDz(Ref<engine::Object> a, float z) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{0, 0, z}); }
void TeDxy(Ref<engine::Object> a, float x, float y) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{x, y, 0}); }
void TeDxz(Ref<engine::Object> a, float x, float z) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{x, 0, z}); }
void TeDyz(Ref<engine::Object> a, float y, float z) { a->SetEulerAngles(a->EulerAngles() + engine::Vector3{0, y, z}); }

// ############### LOCAL EULER ANGLES ###############

engine::Vector3 Tle(Ref<engine::Object> a) { return a->LocalEulerAngles(); }
// Angles relative to the parent: turning the parent later turns this object in the world too,
// while these values stay relative.
void Tle(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalEulerAngles(v); }
void Tle(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalEulerAngles({x, y, z}); }
// Reads and writes the local angles on both sides; mixing in EulerAngles would bake the parent's
// rotation into the y and z that are kept.
void TleX(Ref<engine::Object> a, float x) { a->SetLocalEulerAngles(V3::X(a->LocalEulerAngles(), x)); }
void TleY(Ref<engine::Object> a, float y) { a->SetLocalEulerAngles(V3::Y(a->LocalEulerAngles(), y)); }
void TleZ(Ref<engine::Object> a, float z) { a->SetLocalEulerAngles(V3::Z(a->LocalEulerAngles(), z)); }
void TleXy(Ref<engine::Object> a, float x, float y) { a->SetLocalEulerAngles(V3::Xy(a->LocalEulerAngles(), x, y)); }
void TleXz(Ref<engine::Object> a, float x, float z) { a->SetLocalEulerAngles(V3::Xz(a->LocalEulerAngles(), x, z)); }
void TleYz(Ref<engine::Object> a, float y, float z) { a->SetLocalEulerAngles(V3::Yz(a->LocalEulerAngles(), y, z)); }
// Starts from the angles as read at the call, so each call builds on the result of the one before.
void TleD(Ref<engine::Object> a, engine::Vector3 v) { a->SetLocalEulerAngles(a->LocalEulerAngles() + v); }
void TleD(Ref<engine::Object> a, float x, float y, float z) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{x, y, z}); }
void TleDx(Ref<engine::Object> a, float x) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{x, 0, 0}); }
void TleDy(Ref<engine::Object> a, float y) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{0, y, 0}); }
void TleDz(Ref<engine::Object> a, float z) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{0, 0, z}); }
void TleDxy(Ref<engine::Object> a, float x, float y) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{x, y, 0}); }
void TleDxz(Ref<engine::Object> a, float x, float z) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{x, 0, z}); }
// Takes y first and z second, and the 0 in front leaves the local x angle as read.
void TleDyz(Ref<engine::Object> a, float y, float z) { a->SetLocalEulerAngles(a->LocalEulerAngles() + engine::Vector3{0, y, z}); }

