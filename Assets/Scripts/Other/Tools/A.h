#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Scene.h"
#include "Main/Enum.h"
#include "Other/Tools/Enums.h"
#include "Other/Tools/LevelPicture.h"
#include "Other/Tools/RoadGenerator.h"

namespace engine {
class Camera;
class Texture;
struct Field;
struct Sprite;
}  // namespace engine

/// Game code names its checked links plainly.
using engine::Ref;

class ABTestManager;
class BotSpawner;
class CameraController;
class CanvasController;
class Character;
class EnvSpawner;
class GameController;
class GameSettings;
class LevelSpawner;
class Player;
class RVTruck;
class SerializedDataManager;

namespace detail {

/// How far apart two values of a kind are. Kinds without a specialisation have no distance.
template <class T>
struct Distance;

template <>
struct Distance<int> {
    static float Between(int a, int b) { return static_cast<float>(std::fabs(static_cast<double>(a) - b)); }
};
template <>
struct Distance<float> {
    static float Between(float a, float b) { return std::fabs(a - b); }
};
template <engine::AnyVector V>
requires(!std::same_as<V, engine::Color>) struct Distance<V> {
    static float Between(V a, V b) { return engine::Length(a - b); }
    static float To(V a, engine::Vector3 point) requires std::same_as<V, engine::Vector3> {
        return engine::Distance(a, point);
    }
};
template <>
struct Distance<Ref<engine::Object>> {
    static float Between(const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
        return engine::Distance(a->Position(), b->Position());
    }
    static float To(const Ref<engine::Object>& a, engine::Vector3 point) {
        return engine::Distance(a->Position(), point);
    }
};
template <std::derived_from<engine::Component> C>
struct Distance<Ref<C>> {
    static float Between(const Ref<C>& a, const Ref<C>& b) {
        return engine::Distance(a->Owner()->Position(), b->Owner()->Position());
    }
    static float To(const Ref<C>& a, engine::Vector3 point) { return engine::Distance(a->Owner()->Position(), point); }
};

}  // namespace detail

/// Numbers, vectors other than colours, and links to objects or components (measured between their positions).
template <class T>
concept Measurable = requires(const T& a) {
    { detail::Distance<T>::Between(a, a) } -> std::same_as<float>;
};
/// Kinds that have a distance to a point: 3D vectors, objects and components.
template <class T>
concept Placed = requires(const T& a) {
    { detail::Distance<T>::To(a, engine::Vector3{}) } -> std::same_as<float>;
};

/// The access point: game state, pointer and time, the managers, haptic presets and small generic helpers.
class A {
public:
    A() = delete;

    // Waits for routines. Mind the names: Wfs05 waits 0.25 s and Wfs025 waits 0.5 s.
    static constexpr engine::Seconds Wfs01{0.1f};
    static constexpr engine::Seconds Wfs02{0.2f};
    static constexpr engine::Seconds Wfs05{0.25f};
    static constexpr engine::Seconds Wfs025{0.5f};
    static constexpr engine::Seconds Wfs1{1};

    /// 200 names for computer characters: a given name, then a surname, and so on. Two words occur twice, so 198
    /// are distinct.
    static const std::vector<std::string> Names;

    // Whether the game's state is the one named.
    static bool IsStarting();
    static bool IsPlaying();
    static bool IsPause();
    static bool IsLevelCompleted();
    static bool IsGameOver();
    static bool IsSettings();
    static bool IsShifting();

    /// The primary pointer is held.
    static bool IsClick() { return engine::Input::IsHeld(); }
    /// It went down in this frame.
    static bool IsDown() { return engine::Input::WentDown(); }
    /// It went up in this frame.
    static bool IsUp() { return engine::Input::WentUp(); }
    /// The pointer in screen pixels from the bottom left, z 0.
    static engine::Vector3 MP() {
        const engine::Vector2 position = engine::Input::Position();
        return {position.x, position.y, 0};
    }
    /// This frame's scaled duration in seconds.
    static float DT() { return engine::Time::Delta(); }

    // The managers, each found or made on first use; never empty.
    static Ref<GameController> GC();
    /// The game controller's object, for toolkit code that hangs things under it.
    static Ref<engine::Object> GCTf();
    static Ref<LevelSpawner> LS();
    static Ref<EnvSpawner> ES();
    static Ref<CanvasController> CC();
    static Ref<CameraController> CM();
    static Ref<GameSettings> GS();
    static Ref<SerializedDataManager> SDM();
    static Ref<BotSpawner> BS();
    /// The record of remote A/B values; empty where no boot scene made one.
    static Ref<ABTestManager> ABTest();
    /// The supply-truck offer of the current plot, set when the offer starts; empty before.
    static inline Ref<RVTruck> currentTruck;

    /// The first active player of the open scenes, searched on every call; empty when there is none.
    static Ref<::Player> Player();
    /// The scene's main camera, searched on every call; empty when there is none.
    static Ref<engine::Camera> Cam();
    /// The bot spawner's characters, the player's included.
    static std::vector<Ref<Character>>& Characters();
    /// How character names are shown: the game controller's `followType`.
    static ::FollowType FollowType();
    /// Completes the level through the game controller.
    static void LevelCompleted();
    /// Reloads the play scene after `time` scaled seconds, as a routine of the canvas controller.
    static void Replay(float time);

    /// Plays the preset when the haptics switch is on; values outside `Vib` do nothing.
    static void Vibrate(Vib v);
    /// Whatever the switch says.
    static void Vibrate(std::int64_t milliseconds);

    /// `keyDatas` alternates keys and values. With one pair, every occurrence of the key is replaced, or the value is
    /// appended when there is none. With more, each key present in the text so far is replaced in turn and an absent
    /// one is skipped; an odd last entry is ignored. With fewer than two entries the format comes back unchanged.
    static std::string Format(std::string_view format, std::span<const std::string_view> keyDatas);
    template <class... Texts>
    requires(std::convertible_to<const Texts&, std::string_view>&&...) static std::string
        Format(std::string_view format, const Texts&... keyDatas) {
        const std::string_view entries[] = {std::string_view(), std::string_view(keyDatas)...};
        return Format(format, std::span<const std::string_view>(entries).subspan(1));
    }

    /// Whole seconds as "mm:ss"; hours are dropped, so 3,725 s reads 02:05.
    static std::string TimeStr(float time);

    /// The field that the component's type offers under `name`; null when there is none.
    static const engine::Field* Field(const engine::Component& a, std::string_view name);

    /// Every `T` on an active object of the open scenes; a search on every call.
    template <class T>
    static std::vector<Ref<T>> FOsOT() {
        return engine::FindAll<T>();
    }
    /// Every `T`, active or not, templates included.
    template <class T>
    static std::vector<Ref<T>> FOsOTA() {
        return engine::FindAll<T>(engine::Search::All);
    }

    /// Every member, in ascending value order.
    template <Enumeration T>
    static std::vector<T> EnumArr() {
        return {kMembers<T>.begin(), kMembers<T>.end()};
    }
    template <Enumeration T>
    static std::vector<std::string> EnumStrArr() {
        return {kMemberNames<T>.begin(), kMemberNames<T>.end()};
    }

    /// Appends every item of `b` to `a`, in order, and returns `a`.
    template <class T, std::ranges::input_range R>
    static std::vector<T>& Add2List(std::vector<T>& a, const R& b) {
        if (static_cast<const void*>(&a) == static_cast<const void*>(&b)) {
            const std::vector<T> copy = a;
            return Add2List(a, copy);
        }
        a.insert(a.end(), std::ranges::begin(b), std::ranges::end(b));
        return a;
    }

    /// Swaps each item in turn with one drawn from the whole list, so not every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& lis) {
        const int count = static_cast<int>(lis.size());
        for (int i = 0; i < count; ++i) std::swap(lis[i], lis[engine::Random::Range(0, count)]);
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    /// The index of the first of the items nearest to `t`; -1 for an empty list.
    template <Measurable T>
    static int GetNearIdx(const std::vector<T>& lis, const T& t) {
        return Nearest(lis, [&](const T& item) { return detail::Distance<T>::Between(item, t); });
    }
    /// The same, measured to a point.
    template <Placed T>
    static int GetPosNearIdx(const std::vector<T>& lis, engine::Vector3 pos) {
        return Nearest(lis, [&](const T& item) { return detail::Distance<T>::To(item, pos); });
    }
    /// A new list of the items, nearest to `t` first; equally near items keep their order.
    template <Measurable T>
    static std::vector<T> DisSort(const std::vector<T>& lis, const T& t) {
        std::vector<std::pair<float, std::size_t>> order;
        order.reserve(lis.size());
        for (std::size_t i = 0; i < lis.size(); ++i) order.emplace_back(detail::Distance<T>::Between(lis[i], t), i);
        std::ranges::stable_sort(order, {}, &std::pair<float, std::size_t>::first);
        std::vector<T> sorted;
        sorted.reserve(lis.size());
        for (const auto& [distance, index] : order) sorted.push_back(lis[index]);
        return sorted;
    }

    static std::shared_ptr<engine::Texture> SprTex(const engine::Sprite& spr);
    /// A sprite over the whole texture, pivot at its centre.
    static engine::Sprite TexSpr(std::shared_ptr<engine::Texture> tex);

    // The grid road generator and the picture-level reader (RoadGenerator.h, LevelPicture.h).
    static std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs) { return ::RoadDirs2Datas(dirs); }
    static std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF) { return ::RoadCreateDatas(n, staF, endF); }
    static void RoadAddDatas(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                             const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas, RoadDir& refCurDir,
                             engine::Vector3Int& refPrvPos, engine::Vector3Int& refCurPos) {
        ::RoadAddDatas(prvDir, prvPrvPos, prvPos, dirs, datas, refCurDir, refPrvPos, refCurPos);
    }
    static void RoadCreateData(RoadDir prvDir, RoadDir curDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                               int iLen, int len, std::vector<RoadData>& datas, bool& isDone) {
        ::RoadCreateData(prvDir, curDir, prvPrvPos, prvPos, iLen, len, datas, isDone);
    }
    static bool RoadIsOverlap(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                              const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas) {
        return ::RoadIsOverlap(prvDir, prvPrvPos, prvPos, dirs, datas);
    }
    static engine::Vector3Int RoadCurPos(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos) {
        return ::RoadCurPos(prvDir, prvPrvPos, prvPos);
    }
    static engine::Quaternion RoadCurRot(engine::Vector3Int prvPos, engine::Vector3Int curPos) {
        return ::RoadCurRot(prvPos, curPos);
    }
    static engine::Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i) {
        return ::RoadDatasPos(datas, i);
    }
    static std::optional<std::vector<engine::Color>> TexGetLevelColors(const engine::Texture& tex,
                                                                       engine::Color borderCol, int level,
                                                                       engine::Vector2Int& size) {
        return ::TexGetLevelColors(tex, borderCol, level, size);
    }
    static std::vector<LevelTile> TexGetTiles(const std::vector<engine::Color>& colors, engine::Vector2Int size,
                                              engine::Color emptyCol, bool isCorner) {
        return ::TexGetTiles(colors, size, emptyCol, isCorner);
    }
    static engine::Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<engine::Color>& colors) {
        return ::TexGetRectSize(x, y, w, h, colors);
    }
    static int TexGetIdx(int x, int y, int w, int h) { return ::TexGetIdx(x, y, w, h); }

    static float Start(float n) { return (1 - n) * 0.5f; }

    /// A sprite's border in the order that sprites keep it: (left, bottom, right, top).
    static engine::Vector4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }
    /// Writes `border` as the "spriteBorder" line of the sprite's meta file `path`, relative to the project folder.
    static void SetSprBorder(std::string_view path, engine::Vector4 border);

    // Only the editor acts on these; in the game they do nothing.
    static void SetGameViewScale() {}
    static void SaveOpenScenes() {}

private:
    template <class T, class Measure>
    static int Nearest(const std::vector<T>& lis, Measure measure) {
        int nearest = -1;
        float best = 0;
        for (std::size_t i = 0; i < lis.size(); ++i) {
            const float distance = measure(lis[i]);
            if (nearest < 0 || distance < best) {
                nearest = static_cast<int>(i);
                best = distance;
            }
        }
        return nearest;
    }
};
