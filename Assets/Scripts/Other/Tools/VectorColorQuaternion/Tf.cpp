/*
 * Builds placements from scene objects and carries points, directions and rotations through them.
 * Pnt and InvPnt use the same matrix, one directly and one inverted, so they undo each other while
 * no scale component is zero. Euler overloads convert to a quaternion first.
 */
#include "Other/Tools/VectorColorQuaternion/Tf.h"

#include "Engine/Core/Matrix.h"

using engine::Matrix;

Tf::Tf(engine::Ref<engine::Object> transform, engine::Space space) {
    // Self reads the values relative to the parent; any other space reads the world ones.
    if (space == engine::Space::Self) {
        *this = Tf(transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale());
    } else {
        *this = Tf(transform->Position(), transform->Rotation(), transform->WorldScale());
    }
}

void Tf::Set(Vector3 position, Vector3 rotation, Vector3 scale) {
    t = position;
    r = rotation;
    s = scale;
}

engine::Vector3 Tf::Pnt(const Tf& tf, Vector3 pos) { return Matrix::Place(tf.t, tf.q(), tf.s).TransformPoint(pos); }

engine::Vector3 Tf::InvPnt(const Tf& tf, Vector3 pos) {
    return Matrix::Place(tf.t, tf.q(), tf.s).Inverse().TransformPoint(pos);
}

engine::Vector3 Tf::Dir(Quaternion rot, Vector3 dir) { return rot * dir; }

engine::Vector3 Tf::Dir(Vector3 rot, Vector3 dir) { return Quaternion::Euler(rot) * dir; }

engine::Vector3 Tf::Rot(Quaternion rot, Vector3 pos) { return Matrix::Place({}, rot).TransformPoint(pos); }

engine::Vector3 Tf::Rot(Vector3 rot, Vector3 pos) { return Rot(Quaternion::Euler(rot), pos); }

engine::Vector3 Tf::RotAround(const Tf& tf, Vector3 pnt, Vector3 axis, float ang) {
    // The offset from the pivot is turned, then added back: (2, 0, 0) about (1, 0, 0), 90 degrees
    // around z, gives (1, 1, 0).
    return pnt + Quaternion::AngleAxis(ang, axis) * (tf.t - pnt);
}

engine::Quaternion Tf::LookAt(Vector3 pos, Vector3 tar) { return Quaternion::Look(tar - pos); }
