#pragma once

#include "Engine/Scene/Object.h"

/// A placement: position `t`, rotation `r` as Euler angles in degrees, and scale `s`. A plain value: copies do not
/// share it.
class Tf {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    Vector3 t;
    Vector3 r;
    Vector3 s{1, 1, 1};

    Tf() = default;
    Tf(float x, float y, float z) : t{x, y, z} {}
    explicit Tf(Vector3 t, Vector3 r = {}, Vector3 s = {1, 1, 1}) : t(t), r(r), s(s) {}
    /// `r` is kept as the rotation's Euler angles, each in [0, 360).
    Tf(Vector3 t, Quaternion r, Vector3 s = {1, 1, 1}) : t(t), r(r.EulerAngles()), s(s) {}
    /// A snapshot of an object's placement: local position, rotation and scale, or the world ones.
    explicit Tf(engine::Ref<engine::Object> transform, engine::Space space = engine::Space::Self);

    void Set(Vector3 position, Vector3 rotation, Vector3 scale);
    /// Made from `r` on every call.
    Quaternion q() const { return Quaternion::Euler(r); }

    /// A point of `tf`'s local space in the space around it: moved, turned and scaled.
    static Vector3 Pnt(const Tf& tf, Vector3 pos);
    /// The inverse of `Pnt`; not-a-number for a zero scale.
    static Vector3 InvPnt(const Tf& tf, Vector3 pos);
    static Vector3 Dir(Quaternion rot, Vector3 dir);
    /// `rot` in Euler degrees.
    static Vector3 Dir(Vector3 rot, Vector3 dir);
    /// `pos` turned about the origin.
    static Vector3 Rot(Quaternion rot, Vector3 pos);
    static Vector3 Rot(Vector3 rot, Vector3 pos);
    /// `tf.t` turned about `pnt` around `axis` by `ang` degrees; `tf` is not changed.
    static Vector3 RotAround(const Tf& tf, Vector3 pnt, Vector3 axis, float ang);
    static Quaternion LookAt(Vector3 pos, Vector3 tar);
};
