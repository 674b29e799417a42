// clang-format off
// Written by the transform generator (IO::ExtensionGameObjectTf, run by the generate program): change the generator, not this file.
#pragma once

#include "Engine/Core/Quaternion.h"
#include "Other/Extentions/ExtensionGameObject.h"

// The transform's properties, read and changed whole or by axis.

// Shortcuts on a scene object

// ############### WORLD POSITION ###############

/// world position-г авна
engine::Vector3 Tp(Ref<engine::Object> a);
/// world position-г өөрчилнө
void Tp(Ref<engine::Object> a, engine::Vector3 v);
/// world position-г өөрчилнө
void Tp(Ref<engine::Object> a, float x, float y, float z);
/// world position x-г өөрчилнө
void TpX(Ref<engine::Object> a, float x);
/// world position y-г өөрчилнө
void TpY(Ref<engine::Object> a, float y);
/// world position z-г өөрчилнө
void TpZ(Ref<engine::Object> a, float z);
/// world position xy-г өөрчилнө
void TpXy(Ref<engine::Object> a, float x, float y);
/// world position xz-г өөрчилнө
void TpXz(Ref<engine::Object> a, float x, float z);
/// world position yz-г өөрчилнө
void TpYz(Ref<engine::Object> a, float y, float z);
/// world position-д v-г нэмнэ
void TpD(Ref<engine::Object> a, engine::Vector3 v);
/// world position-д v-г нэмнэ
void TpD(Ref<engine::Object> a, float x, float y, float z);
/// world position x-д v-г нэмнэ
void TpDx(Ref<engine::Object> a, float x);
/// world position y-д v-г нэмнэ
void TpDy(Ref<engine::Object> a, float y);
/// world position z-д v-г нэмнэ
void TpDz(Ref<engine::Object> a, float z);
/// world position xy-д v-г нэмнэ
void TpDxy(Ref<engine::Object> a, float x, float y);
/// world position xz-д v-г нэмнэ
void TpDxz(Ref<engine::Object> a, float x, float z);
/// world position yz-д v-г нэмнэ
void TpDyz(Ref<engine::Object> a, float y, float z);

// ############### LOCAL POSITION ###############

/// local position-г авна
engine::Vector3 Tlp(Ref<engine::Object> a);
/// local position-г өөрчилнө
void Tlp(Ref<engine::Object> a, engine::Vector3 v);
/// local position-г өөрчилнө
void Tlp(Ref<engine::Object> a, float x, float y, float z);
/// local position x-г өөрчилнө
void TlpX(Ref<engine::Object> a, float x);
/// local position y-г өөрчилнө
void TlpY(Ref<engine::Object> a, float y);
/// local position z-г өөрчилнө
void TlpZ(Ref<engine::Object> a, float z);
/// local position xy-г өөрчилнө
void TlpXy(Ref<engine::Object> a, float x, float y);
/// local position xz-г өөрчилнө
void TlpXz(Ref<engine::Object> a, float x, float z);
/// local position yz-г өөрчилнө
void TlpYz(Ref<engine::Object> a, float y, float z);
/// local position-д v-г нэмнэ
void TlpD(Ref<engine::Object> a, engine::Vector3 v);
/// local position-д v-г нэмнэ
void TlpD(Ref<engine::Object> a, float x, float y, float z);
/// local position x-д v-г нэмнэ
void TlpDx(Ref<engine::Object> a, float x);
/// local position y-д v-г нэмнэ
void TlpDy(Ref<engine::Object> a, float y);
/// local position z-д v-г нэмнэ
void TlpDz(Ref<engine::Object> a, float z);
/// local position xy-д v-г нэмнэ
void TlpDxy(Ref<engine::Object> a, float x, float y);
/// local position xz-д v-г нэмнэ
void TlpDxz(Ref<engine::Object> a, float x, float z);
/// local position yz-д v-г нэмнэ
void TlpDyz(Ref<engine::Object> a, float y, float z);

// ############### WORLD ROTATION ###############

/// world rotation-г авна
engine::Quaternion Tr(Ref<engine::Object> a);
/// world rotation-г өөрчилнө
void Tr(Ref<engine::Object> a, engine::Quaternion v);

// ############### LOCAL ROTATION ###############

/// local rotation-г авна
engine::Quaternion Tlr(Ref<engine::Object> a);
/// local rotation-г өөрчилнө
void Tlr(Ref<engine::Object> a, engine::Quaternion v);

// ############### WORLD SCALE ###############

/// world scale-г авна
engine::Vector3 Ts(Ref<engine::Object> a);

// ############### LOCAL SCALE ###############

/// local scale-г авна
engine::Vector3 Tls(Ref<engine::Object> a);
/// local scale-г өөрчилнө
void Tls(Ref<engine::Object> a, engine::Vector3 v);
/// local scale-г өөрчилнө
void Tls(Ref<engine::Object> a, float x, float y, float z);
/// local scale x-г өөрчилнө
void TlsX(Ref<engine::Object> a, float x);
/// local scale y-г өөрчилнө
void TlsY(Ref<engine::Object> a, float y);
/// local scale z-г өөрчилнө
void TlsZ(Ref<engine::Object> a, float z);
/// local scale xy-г өөрчилнө
void TlsXy(Ref<engine::Object> a, float x, float y);
/// local scale xz-г өөрчилнө
void TlsXz(Ref<engine::Object> a, float x, float z);
/// local scale yz-г өөрчилнө
void TlsYz(Ref<engine::Object> a, float y, float z);
/// local scale-д v-г нэмнэ
void TlsD(Ref<engine::Object> a, engine::Vector3 v);
/// local scale-д v-г нэмнэ
void TlsD(Ref<engine::Object> a, float x, float y, float z);
/// local scale x-д v-г нэмнэ
void TlsDx(Ref<engine::Object> a, float x);
/// local scale y-д v-г нэмнэ
void TlsDy(Ref<engine::Object> a, float y);
/// local scale z-д v-г нэмнэ
void TlsDz(Ref<engine::Object> a, float z);
/// local scale xy-д v-г нэмнэ
void TlsDxy(Ref<engine::Object> a, float x, float y);
/// local scale xz-д v-г нэмнэ
void TlsDxz(Ref<engine::Object> a, float x, float z);
/// local scale yz-д v-г нэмнэ
void TlsDyz(Ref<engine::Object> a, float y, float z);

// ############### WORLD EULER ANGLES ###############

/// world euler angles-г авна
engine::Vector3 Te(Ref<engine::Object> a);
/// world euler angles-г өөрчилнө
void Te(Ref<engine::Object> a, engine::Vector3 v);
/// world euler angles-г өөрчилнө
void Te(Ref<engine::Object> a, float x, float y, float z);
/// world euler angles x-г өөрчилнө
void TeX(Ref<engine::Object> a, float x);
/// world euler angles y-г өөрчилнө
void TeY(Ref<engine::Object> a, float y);
/// world euler angles z-г өөрчилнө
void TeZ(Ref<engine::Object> a, float z);
/// world euler angles xy-г өөрчилнө
void TeXy(Ref<engine::Object> a, float x, float y);
/// world euler angles xz-г өөрчилнө
void TeXz(Ref<engine::Object> a, float x, float z);
/// world euler angles yz-г өөрчилнө
void TeYz(Ref<engine::Object> a, float y, float z);
/// world euler angles-д v-г нэмнэ
void TeD(Ref<engine::Object> a, engine::Vector3 v);
/// world euler angles-д v-г нэмнэ
void TeD(Ref<engine::Object> a, float x, float y, float z);
/// world euler angles x-д v-г нэмнэ
void TeDx(Ref<engine::Object> a, float x);
/// world euler angles y-д v-г нэмнэ
void TeDy(Ref<engine::Object> a, float y);
/// world euler angles z-д v-г нэмнэ
void TeDz(Ref<engine::Object> a, float z);
/// world euler angles xy-д v-г нэмнэ
void TeDxy(Ref<engine::Object> a, float x, float y);
/// world euler angles xz-д v-г нэмнэ
void TeDxz(Ref<engine::Object> a, float x, float z);
/// world euler angles yz-д v-г нэмнэ
void TeDyz(Ref<engine::Object> a, float y, float z);

// ############### LOCAL EULER ANGLES ###############

/// local euler angles-г авна
engine::Vector3 Tle(Ref<engine::Object> a);
/// local euler angles-г өөрчилнө
void Tle(Ref<engine::Object> a, engine::Vector3 v);
/// local euler angles-г өөрчилнө
void Tle(Ref<engine::Object> a, float x, float y, float z);
/// local euler angles x-г өөрчилнө
void TleX(Ref<engine::Object> a, float x);
/// local euler angles y-г өөрчилнө
void TleY(Ref<engine::Object> a, float y);
/// local euler angles z-г өөрчилнө
void TleZ(Ref<engine::Object> a, float z);
/// local euler angles xy-г өөрчилнө
void TleXy(Ref<engine::Object> a, float x, float y);
/// local euler angles xz-г өөрчилнө
void TleXz(Ref<engine::Object> a, float x, float z);
/// local euler angles yz-г өөрчилнө
void TleYz(Ref<engine::Object> a, float y, float z);
/// local euler angles-д v-г нэмнэ
void TleD(Ref<engine::Object> a, engine::Vector3 v);
/// local euler angles-д v-г нэмнэ
void TleD(Ref<engine::Object> a, float x, float y, float z);
/// local euler angles x-д v-г нэмнэ
void TleDx(Ref<engine::Object> a, float x);
/// local euler angles y-д v-г нэмнэ
void TleDy(Ref<engine::Object> a, float y);
/// local euler angles z-д v-г нэмнэ
void TleDz(Ref<engine::Object> a, float z);
/// local euler angles xy-д v-г нэмнэ
void TleDxy(Ref<engine::Object> a, float x, float y);
/// local euler angles xz-д v-г нэмнэ
void TleDxz(Ref<engine::Object> a, float x, float z);
/// local euler angles yz-д v-г нэмнэ
void TleDyz(Ref<engine::Object> a, float y, float z);

