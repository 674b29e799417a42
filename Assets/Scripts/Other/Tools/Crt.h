#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"

/// How the scatter functions turn their copies: the template's own rotation, a random heading about y, or the
/// rotation passed in. Any other value counts as `Rot`.
enum class RotType { Def, Rnd, Rot };

/// Places copies of templates and live objects, primitives, a short effect and random scatters. Every copy lands in
/// the scene as it is and stays there, also when the component asked of it is missing; a missing template throws
/// `engine::EmptyReference`.
///
/// A placement's `t` and `r` are world position and rotation. A copy's local scale is `s`, so under a scaled parent it
/// grows with the parent; a primitive keeps `s` as its world scale. An empty name keeps the engine's own.
struct Crt {
    using Color = engine::Color;
    using Object = engine::Object;
    using Quaternion = engine::Quaternion;
    using Vector3 = engine::Vector3;

    /// Not a rotation: the scatter functions' default for `rot`, which only `RotType::Rot` reads.
    static constexpr Quaternion kNoRot{0, 0, 0, 0};

    /// The copy's root component `T` (children are not searched); empty when the root has none.
    template <class T>
    static engine::Ref<T> Go(engine::Ref<Object> goPf, const Tf& tf, std::string_view name = {},
                             engine::Ref<Object> parTf = {}) {
        return Place(goPf, tf, name, parTf)->Get<T>();
    }
    /// As `Go`, and the whole copy is destroyed after `time` scaled seconds.
    template <class T>
    static engine::Ref<T> DstGo(engine::Ref<Object> goPf, const Tf& tf, float time, std::string_view name = {},
                                engine::Ref<Object> parTf = {}) {
        const engine::Ref<Object> copy = Place(goPf, tf, name, parTf);
        engine::Destroy(copy, time);
        return copy->Get<T>();
    }
    /// The component `T` of the copy's descendant at the child-index path `childs` ("0/2", "0,2"; "" is the copy).
    /// `std::out_of_range` for an index past the children.
    template <class T>
    static engine::Ref<T> GoChild(engine::Ref<Object> goPf, const Tf& tf, std::string_view childs = {},
                                  std::string_view name = {}, engine::Ref<Object> parTf = {}) {
        return Descendant(Place(goPf, tf, name, parTf), childs)->Get<T>();
    }
    template <class T>
    static engine::Ref<T> DstGoChild(engine::Ref<Object> goPf, const Tf& tf, float time, std::string_view childs = {},
                                     std::string_view name = {}, engine::Ref<Object> parTf = {}) {
        const engine::Ref<Object> copy = Place(goPf, tf, name, parTf);
        engine::Destroy(copy, time);
        return Descendant(copy, childs)->Get<T>();
    }

    /// A built-in shape in its own material of colour `col` (opaque white when unset), then hung under `parTf`.
    static engine::Ref<Object> Pri(engine::PrimitiveType type, const Tf& tf, Color col = {}, std::string_view name = {},
                                   engine::Ref<Object> parTf = {});
    /// A copy of the template "Main/Effect" at `pos`, under the game controller, tinted `col`, gone after a second.
    static void Effect(Vector3 pos, Color col);

    /// A copy of one of `goPfs`, picked at random, at `pos`. `std::out_of_range` for an empty list.
    static engine::Ref<Object> RndGo(Vector3 pos, const std::vector<engine::Ref<Object>>& goPfs,
                                     RotType rt = RotType::Def, Quaternion rot = kNoRot,
                                     engine::Ref<Object> parTf = {});
    /// The same at a random point of the box between the corners `a` and `b`.
    static engine::Ref<Object> RndGo(Vector3 a, Vector3 b, const std::vector<engine::Ref<Object>>& goPfs,
                                     RotType rt = RotType::Def, Quaternion rot = kNoRot,
                                     engine::Ref<Object> parTf = {});
    /// `n` of those, in the order made.
    static std::vector<engine::Ref<Object>> RndGos(Vector3 a, Vector3 b, const std::vector<engine::Ref<Object>>& goPfs,
                                                   int n, RotType rt = RotType::Def, Quaternion rot = kNoRot,
                                                   engine::Ref<Object> parTf = {});
    /// Copies at least `dis` apart, until `n` points are taken or 100,000 tries are spent; fewer without a word.
    static std::vector<engine::Ref<Object>> RndGos(Vector3 a, Vector3 b, const std::vector<engine::Ref<Object>>& goPfs,
                                                   int n, float dis, RotType rt = RotType::Def, Quaternion rot = kNoRot,
                                                   engine::Ref<Object> parTf = {});
    /// The same keeping clear of the objects `gos`, which count toward `n` but are not in the result.
    static std::vector<engine::Ref<Object>> RndGos(Vector3 a, Vector3 b, const std::vector<engine::Ref<Object>>& gos,
                                                   const std::vector<engine::Ref<Object>>& goPfs, int n, float dis,
                                                   RotType rt = RotType::Def, Quaternion rot = kNoRot,
                                                   engine::Ref<Object> parTf = {});

private:
    static engine::Ref<Object> Place(engine::Ref<Object> goPf, const Tf& tf, std::string_view name,
                                     engine::Ref<Object> parTf);
    static engine::Ref<Object> Descendant(engine::Ref<Object> root, std::string_view childs);
};
