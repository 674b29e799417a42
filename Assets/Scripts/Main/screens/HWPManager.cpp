/*
 * Keeps the registered name-tag components and draws them in the immediate-mode pass. `OnGui`
 * checks camera, player and follow type, prunes dead entries, applies the hidden flag and the
 * distance limits, then hands the record to `OnScreenTag` and `OffScreenArrow`, which decide for
 * themselves whether to draw. Both work through the shared tint and drawing matrix of
 * `engine::Gui`, so the order of those calls matters. `Palpating` changes a record's alpha while
 * it is drawn.
 */
#include "Main/screens/HWPManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Gui.h"
#include "Main/game/GameController.h"
#include "Main/production/Character.h"
#include "Main/screens/HWPUtility.h"

namespace {

using engine::Vector2;
using engine::Vector3;

/// `lo` below it, else `hi` above it: never undefined when a long label makes `lo` pass `hi`.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

/// Whole metres, rounded half away from zero, with a comma every three digits.
std::string Metres(float distance) {
    const long long whole = std::llround(distance);
    // The sign is put aside so that the commas count digits alone.
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Going from the right keeps the remaining positions valid: 1234567 is cut at 4, then at 1,
    // giving 1,234,567. Stopping above 0 spares 123 a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return (whole < 0 ? "-" : "") + digits + "m";
}

// Character records get an on-screen tag only under these follow types; other records are not
// tested against them.
bool Tagged(FollowType type) {
    return type == FollowType::Hud || type == FollowType::HudPointer || type == FollowType::HudPointerOff;
}

Vector2 ScreenSize() {
    const engine::Vector2Int size = engine::Camera::PixelSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

Ref<HWPManager> HWPManager::Instance() {
    // While the scene has no manager nothing is cached, so each call repeats the search.
    if (!instance_) instance_ = engine::FindFirst<HWPManager>();
    return instance_;
}

void HWPManager::OnFrame() {
    if (AutoScale) m_ReferenceResolution = ScreenSize();
}

// Duplicates are not filtered: a component registered twice has two entries, and `RemoveHud` takes
// out one of them.
void HWPManager::CreateHud(Ref<HWP> hud) { Huds.push_back(hud); }

void HWPManager::RemoveHud(int i) {
    if (i < 0 || i >= static_cast<int>(Huds.size())) throw std::out_of_range("no name tag at this index");
    // Later entries move down by one, so an index kept from before may now name another record.
    Huds.erase(Huds.begin() + i);
}

void HWPManager::RemoveHud(Ref<HWP> hud) {
    const auto found = std::ranges::find(Huds, hud);
    if (found == Huds.end()) {
        engine::Log::Error("Huds list don't contain this hud!");
        return;
    }
    Huds.erase(found);
}

void HWPManager::HideStateHud(int i, bool hide) {
    if (i < 0 || i >= static_cast<int>(Huds.size())) return;
    if (const Ref<HWP>& hud = Huds[static_cast<std::size_t>(i)]) hud->info.Hide = hide;
}

void HWPManager::HideStateHud(Ref<HWP> hud, bool hide) {
    // An empty reference could match an emptied entry, which must not be dereferenced.
    if (!hud) return;
    for (const Ref<HWP>& entry : Huds)
        if (entry == hud) entry->info.Hide = hide;
}

std::string HWPManager::DistanceLabel(const std::string& text, float distance, std::string_view separator) {
    const std::string bracket = "<color=whitte>[" + Metres(distance) + "]</color>";
    // Without a name the separator goes too, so the label does not begin with a blank line.
    return text.empty() ? bracket : text + std::string(separator) + bracket;
}

float HWPManager::Distance(Vector3 point) const { return Length(LocalPlayer->Position() - point); }

void HWPManager::OnGui() {
    // The drawing steps and `Distance` use the camera and the player without testing them again,
    // so they rely on this check.
    if (!HWPUtility::mCamera() || !LocalPlayer || A::FollowType() == FollowType::None) return;
    // A record that is gone is dropped where it stands and the one after it takes its index, so the pass neither skips
    // that one nor runs past the end of the shortened list.
    for (std::size_t i = 0; i < Huds.size();) {
        const Ref<HWP> hud = Huds[i];
        if (!hud || !hud->info.m_Target) {
            Huds.erase(Huds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        HWPInfo& r = hud->info;
        // Advanced before the skips below; otherwise a hidden record would be met again forever.
        ++i;
        if (r.Hide) continue;
        const float distance = Distance(r.m_Target->Position() + r.Offset);
        if (r.HideOnCloseDistance > 0 && distance < r.HideOnCloseDistance) continue;
        if (r.HideOnLargeDistance > 0 && distance > r.HideOnLargeDistance) continue;
        OnScreenTag(r);
        OffScreenArrow(r);
    }
}

void HWPManager::OnScreenTag(HWPInfo& r) {
    const Ref<engine::Object> target = r.m_Target;
    // A character needs to be alive and its follow type to show tags; any other record needs its
    // target on screen and the game in play.
    if (r.character) {
        if (!r.character->data.isLive || !Tagged(A::FollowType())) return;
    } else if (!HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target) || !A::IsPlaying()) {
        return;
    }
    const Vector3 w = target->Position() + r.Offset;
    // Drops points beside or behind the player, judged by the player's facing and not by the
    // camera's.
    if (Dot(w - LocalPlayer->Position(), LocalPlayer->Forward()) <= 0) return;

    const Vector2 screen = ScreenSize();
    const Vector3 viewport = HWPUtility::mCamera()->WorldToViewportPoint(w);
    float x = viewport.x * screen.x;
    // Viewport y runs up and drawing y runs down: 0.75 on a screen 1080 high becomes 270.
    float y = (1 - viewport.y) * screen.y;
    if (!r.arrow.ShowArrow) {
        x = Clamp(x, clampBorder, screen.x - clampBorder);
        y = Clamp(y, clampBorder, screen.y - clampBorder);
    }

    const float dist = Distance(w);
    const float d = dist > r.m_MaxSize ? 50 : dist;
    // With the default cap of 50, `Decreasing` goes from 1.9 at distance 0 to 3.7 at 50 and
    // beyond, and `Increasing` from 1.9 down to 0.1.
    const float factor = r.m_TypeHud == HWPType::Decreasing   ? ((d + 50) / 25) * 0.9f + 0.1f
                         : r.m_TypeHud == HWPType::Increasing ? ((50 - d) / 25) * 0.9f + 0.1f
                                                              : IconSize;
    // Each side is capped on its own, so a 100 by 200 icon at factor 1.9 is drawn 50 by 50.
    const float iconWidth = r.m_Icon ? std::min(factor * static_cast<float>(r.m_Icon->Width()), r.m_MaxSize) : 0;
    const float iconHeight = r.m_Icon ? std::min(factor * static_cast<float>(r.m_Icon->Height()), r.m_MaxSize) : 0;

    if (r.isPalpitin) Palpating(r);
    engine::Gui::SetTint(r.color);
    if (r.m_Icon) engine::Gui::DrawTexture({x - iconWidth / 2, y - iconHeight / 2, iconWidth, iconHeight}, r.m_Icon);

    const std::string label = r.ShowDistance ? DistanceLabel(r.text, dist, "\n") : r.text;
    if (label.empty()) return;
    const Vector2 size = TextStyle.CalcSize(label);
    // Sits 10 pixels right of the point and clear of the icon: an icon 50 high raises the label's
    // centre by 30.
    DrawLabel({(x - size.x / 2) + 10, (y - size.y / 2) - (iconHeight / 2 + 5), size.x, size.y}, label);
}

void HWPManager::OffScreenArrow(HWPInfo& r) {
    const Ref<engine::Object> target = r.m_Target;
    const FollowType follow = A::FollowType();
    if (r.character) {
        const auto characters = static_cast<int>(A::Characters().size());
        // Arrows to characters wait for the late game: with 10 characters and `showFollowLive` at
        // 3, they begin at the 7th kill.
        if (!r.character->data.isLive || GameController::Kills + A::GC()->showFollowLive < characters ||
            follow == FollowType::Follow || follow == FollowType::Hud)
            return;
    } else if (!r.arrow.ArrowIcon || !r.arrow.ShowArrow || !A::IsPlaying()) {
        return;
    }
    if (HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target)) {
        // Clears the tint that `OnScreenTag` may have left for this target.
        engine::Gui::SetTint(engine::kWhite);
        return;
    }

    const Ref<engine::Camera> camera = HWPUtility::mCamera();
    const Ref<engine::Object> eye = camera->Owner();
    const Vector3 local = eye->InverseTransformDirection(target->Position() - eye->Position());
    const float length = Length(local);
    // Only the direction counts, so the length is divided out; a target exactly at the camera
    // gives zero instead of a division by zero.
    const Vector3 n = length > 0 ? local / length / 5 : Vector3{};
    const engine::Vector2Int pixels = engine::Camera::PixelSize();
    const Vector2 screen = ScreenSize();
    // The result may lie far outside the screen, as only its direction from the centre is used. A
    // target straight to the right, on a 2000 by 1000 picture of aspect 2, gives (5000, 500),
    // which `GetPivot` brings back to (1985, 500) for size 30.
    const float sx = (n.x * 20 / camera->Aspect() + 0.5f) * screen.x;
    const float sy = (1 - (n.y * 20 + 0.5f)) * screen.y;

    engine::Gui::SetTint(r.color);
    if (r.isPalpitin) Palpating(r);

    const float dx = sx - static_cast<float>(pixels.x / 2);
    const float dy = sy - static_cast<float>(pixels.y / 2);
    // Straight through the centre the border point is below it (see `GetPivot`), so the arrow points down.
    float angle = dx == 0 && dy == 0 ? 90 : std::atan(dy / dx) * 180 / 3.141593f;
    // The arctangent covers only the right half, -90 to 90 degrees; a point straight left gives 0
    // and needs the half turn to 180.
    if (dx < 0) angle += 180;
    const Vector2 p = HWPUtility::GetPivot(sx, sy, r.arrow.size);
    const float c = std::cos(angle * 3.141593f / 180);
    const float s = std::sin(angle * 3.141593f / 180);

    const float arrowSize = r.arrow.size;
    const Vector2 arrowCentre{p.x - c * offScreenArrowDis, p.y - s * offScreenArrowDis};
    const engine::Matrix saved = engine::Gui::DrawingMatrix();
    // With y down, 90 degrees is straight down, where the icon already points, so the turn is
    // `angle` less 90.
    engine::Gui::RotateAroundPivot(angle - 90, arrowCentre);
    if (r.arrow.ArrowIcon)
        engine::Gui::DrawTexture({arrowCentre.x - arrowSize / 2, arrowCentre.y - arrowSize / 2, arrowSize, arrowSize},
                                 r.arrow.ArrowIcon);
    // Restored before the icon is drawn, which keeps that upright.
    engine::Gui::SetDrawingMatrix(saved);

    // The position is the icon's left edge, so its size is taken off the right limit: on 2000
    // pixels it stops at 1955 and ends at 1980.
    const float ix = Clamp(p.x, 20, screen.x - OffScreenIconSize - 20);
    const float iy = Clamp(p.y, 20, screen.y - OffScreenIconSize - 20);
    if (r.m_Icon)
        engine::Gui::DrawTexture(HWPUtility::ScalerRect({ix, iy, OffScreenIconSize, OffScreenIconSize}), r.m_Icon);

    // The two pointer-off types show arrow and icon without any text.
    if (follow != FollowType::HudPointerOff && follow != FollowType::FollowPointerOff) {
        // A label with a distance stays level and is kept inside the screen; a bare name is turned
        // with the arrow instead.
        if (r.ShowDistance) {
            const std::string label = DistanceLabel(r.text, Distance(target->Position()), "\n ");
            const Vector2 size = TextStyle.CalcSize(label);
            const float lx = Clamp(p.x, OffScreenIconSize + size.x + 30, screen.x - OffScreenIconSize - 10 - size.x);
            const float ly = Clamp(p.y, OffScreenIconSize + size.y + 35, screen.y - size.y - OffScreenIconSize - 20);
            DrawLabel(HWPUtility::ScalerRect({lx - size.x / 2, ly - size.y / 2, size.x, size.y}), label);
        } else if (!r.text.empty()) {
            const Vector2 size = TextStyle.CalcSize(r.text);
            const Vector2 nameCentre{p.x - c * offScreenNameDis, p.y - s * offScreenNameDis};
            const engine::Matrix beforeName = engine::Gui::DrawingMatrix();
            engine::Gui::RotateAroundPivot(angle - 90, nameCentre);
            DrawLabel(HWPUtility::ScalerRect({nameCentre.x - size.x / 2, nameCentre.y - size.y / 2, size.x, size.y}),
                      r.text);
            engine::Gui::SetDrawingMatrix(beforeName);
        }
    }
    engine::Gui::SetTint(engine::kWhite);
}

void HWPManager::DrawLabel(engine::Rect rect, std::string_view text) const {
    // A soft dark copy under the text keeps a name readable over light ground and walls alike.
    const engine::Color tint = engine::Gui::Tint();
    // Six percent of the font size, at least one pixel: size 40 gives 2, size 12 gives 1.
    const float shadow = std::max(1.0f, std::round(TextStyle.fontSize * 0.06f));
    // Scaled by the tint's alpha so that the shadow fades along with a pulsing label.
    engine::Gui::SetTint({0, 0, 0, tint.a * 0.6f});
    engine::Gui::Label({rect.x + shadow, rect.y + shadow, rect.width, rect.height}, text, TextStyle);
    engine::Gui::SetTint(tint);
    engine::Gui::Label(rect, text, TextStyle);
}

void HWPManager::Palpating(HWPInfo& r) {
    if (r.color.a <= 0) r.tip = false;
    if (r.color.a >= 1) r.tip = true;
    // Half a unit per second, so a full fade takes two seconds; between the ends `tip` keeps the
    // direction.
    r.color.a += (r.tip ? -0.5f : 0.5f) * DT();
}

void HWPManager::OnGizmos() {
    if (!useGizmos) return;
    constexpr engine::Color kWire{0, 0.35f, 0.9f, 0.9f};
    constexpr engine::Color kFill{0, 0.35f, 0.9f, 0.3f};
    std::vector<Vector3> targets;
    for (const Ref<HWP>& hud : Huds)
        if (hud && hud->info.m_Target) targets.push_back(hud->info.m_Target->Position());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        engine::Debug::DrawWireSphere(targets[i], 3, kWire);
        engine::Debug::DrawWireSphere(targets[i], 2.9f, kFill);
        // The remainder joins the last target to the first, closing the ring; live targets are
        // gathered beforehand so that gaps in the list do not break it.
        engine::Debug::DrawLine(targets[i], targets[(i + 1) % targets.size()], kFill);
    }
}
