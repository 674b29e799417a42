/*
 * Puts objects into the scene by two main routes. The component-returning templates in the header
 * go through `Place`, and then through `Descendant` when a child is asked for. The scatter
 * overloads all end in `PlaceRandom`, which picks the template and the rotation. Nothing is
 * remembered between calls, so a spaced scatter keeps clear of earlier objects only when they are
 * passed in.
 */
#include "Other/Tools/Crt.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Graphics/MeshRenderer.h"
#include "Other/Tools/A.h"
#include "Other/Tools/Rnd.h"

using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

/// The copy of `goPf` at `pos`, turned as `rt` says.
Ref<Object> PlaceRandom(Vector3 pos, const std::vector<Ref<Object>>& goPfs, RotType rt, Quaternion rot,
                        Ref<Object> parTf) {
    const Ref<Object>& goPf = Rnd::List(goPfs);
    // A caller that passes `RotType::Rot` has to pass `rot` as well, because the default `kNoRot`
    // is not a rotation.
    const Quaternion turn = rt == RotType::Rnd   ? Quaternion::Euler(0, Rnd::Ang(), 0)
                            : rt == RotType::Def ? goPf->Rotation()
                                                 : rot;
    return engine::Copy(goPf, pos, turn, parTf);
}

}  // namespace

Ref<Object> Crt::Place(Ref<Object> goPf, const Tf& tf, std::string_view name, Ref<Object> parTf) {
    const Ref<Object> copy = engine::Copy(goPf, tf.t, tf.q(), parTf);
    copy->SetLocalScale(tf.s);
    if (!name.empty()) copy->name = name;
    return copy;
}

// Each run of digits is one step down and any other character only separates, so "12" is child 12
// while "1/2" is child 2 of child 1. A path without digits gives `root`.
Ref<Object> Crt::Descendant(Ref<Object> root, std::string_view childs) {
    Ref<Object> at = root;
    for (std::size_t i = 0; i < childs.size();) {
        // `isdigit` is undefined for negative values, which a plain `char` can hold, hence the
        // cast.
        if (!std::isdigit(static_cast<unsigned char>(childs[i]))) {
            ++i;
            continue;
        }
        int index = 0;
        for (; i < childs.size() && std::isdigit(static_cast<unsigned char>(childs[i])); ++i) {
            index = index * 10 + (childs[i] - '0');
        }
        at = at->ChildAt(index);
    }
    return at;
}

Ref<Object> Crt::Pri(engine::PrimitiveType type, const Tf& tf, Color col, std::string_view name, Ref<Object> parTf) {
    const Ref<Object> primitive = engine::CreatePrimitive(type);
    primitive->SetPosition(tf.t);
    primitive->SetRotation(tf.q());
    primitive->SetLocalScale(tf.s);
    // A default-made colour means "unset", so passing exactly that colour also gives white.
    primitive->Get<engine::MeshRenderer>()->Material()->SetColor(col == Color{} ? engine::kWhite : col);
    if (!name.empty()) primitive->name = name;
    // Parenting comes last: the placement above is set in world terms, and `true` keeps it under a
    // moved or scaled parent.
    primitive->SetParent(parTf, true);
    return primitive;
}

void Crt::Effect(Vector3 pos, Color col) {
    const Ref<Object> effect = engine::Copy(engine::Templates::Load("Main/Effect"), pos, Quaternion{}, A::GCTf());
    effect->Get<engine::Renderer>()->Material()->SetColor(col);
    engine::Destroy(effect, 1);
}

Ref<Object> Crt::RndGo(Vector3 pos, const std::vector<Ref<Object>>& goPfs, RotType rt, Quaternion rot,
                       Ref<Object> parTf) {
    return PlaceRandom(pos, goPfs, rt, rot, parTf);
}

Ref<Object> Crt::RndGo(Vector3 a, Vector3 b, const std::vector<Ref<Object>>& goPfs, RotType rt, Quaternion rot,
                       Ref<Object> parTf) {
    return PlaceRandom(Rnd::Pos(a, b), goPfs, rt, rot, parTf);
}

std::vector<Ref<Object>> Crt::RndGos(Vector3 a, Vector3 b, const std::vector<Ref<Object>>& goPfs, int n, RotType rt,
                                     Quaternion rot, Ref<Object> parTf) {
    std::vector<Ref<Object>> copies;
    // A negative `n` would turn into a huge unsigned size and make `reserve` throw; as it is, the
    // result is empty.
    copies.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) copies.push_back(RndGo(a, b, goPfs, rt, rot, parTf));
    return copies;
}

std::vector<Ref<Object>> Crt::RndGos(Vector3 a, Vector3 b, const std::vector<Ref<Object>>& goPfs, int n, float dis,
                                     RotType rt, Quaternion rot, Ref<Object> parTf) {
    return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
}

std::vector<Ref<Object>> Crt::RndGos(Vector3 a, Vector3 b, const std::vector<Ref<Object>>& gos,
                                     const std::vector<Ref<Object>>& goPfs, int n, float dis, RotType rt,
                                     Quaternion rot, Ref<Object> parTf) {
    // Rejected points use up tries too, so the loop ends even when the box has no room for `n`
    // points.
    constexpr int kAttempts = 100000;
    std::vector<Vector3> taken;
    taken.reserve(gos.size());
    // Existing objects fill the quota first: with 3 of them and `n` 10, at most 7 copies are made,
    // and with `n` 3 none.
    for (const Ref<Object>& go : gos) taken.push_back(go->Position());
    std::vector<Ref<Object>> copies;
    for (int attempt = 0; attempt < kAttempts && static_cast<int>(taken.size()) < n; ++attempt) {
        const Vector3 point = Rnd::Pos(a, b);
        // The comparison is strict, so points exactly `dis` apart are accepted and a `dis` of 0
        // rejects nothing.
        const bool crowded =
            std::ranges::any_of(taken, [&](Vector3 other) { return engine::Distance(other, point) < dis; });
        if (crowded) continue;
        // Recording the point makes later tries keep clear of this copy and moves the count toward
        // `n`.
        taken.push_back(point);
        copies.push_back(PlaceRandom(point, goPfs, rt, rot, parTf));
    }
    return copies;
}
