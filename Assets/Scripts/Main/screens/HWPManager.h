#pragma once

#include <vector>

#include "Engine/UI/GuiStyle.h"
#include "Main/screens/HWP.h"
#include "Other/Tools/MB.h"

/// Draws the registered name tags and off-screen arrows in the immediate-mode pass, over the 3D view, as the game
/// controller's follow type selects. The scene holds one.
class HWPManager : public MB {
public:
    /// The registered records, through the components that own them, drawn in this order. A record whose component or
    /// target is gone is dropped when a pass meets it.
    std::vector<Ref<HWP>> Huds;
    /// The point of view for distances and for the facing test of on-screen tags.
    Ref<engine::Object> LocalPlayer;
    /// Pixels from the border point toward the centre: of the arrow, and of the off-screen name.
    float offScreenArrowDis = 0;
    float offScreenNameDis = 100;
    /// Margin of on-screen tags kept inside the screen, in pixels.
    float clampBorder = 12;
    bool useGizmos = true;
    /// Size factor of icons whose mode is `HWPType::None`.
    float IconSize = 50;
    /// Side of the off-screen icon, in pixels.
    float OffScreenIconSize = 25;
    engine::Vector2 m_ReferenceResolution{800, 600};
    /// 0 scales by the width, 1 by the height.
    float m_MatchWidthOrHeight = 0;
    /// The reference resolution follows the screen, which keeps the scale at 1.
    bool AutoScale = true;
    /// The style of every label.
    engine::GuiStyle TextStyle;

    /// The scene's manager, looked up again once the one found before is gone; empty when the scene has none.
    static Ref<HWPManager> Instance();

    void OnFrame() override;
    void OnGui() override;
    /// In the editor: a marker at each target and a line on to the next one's.
    void OnGizmos() override;

    void CreateHud(Ref<HWP> hud);
    /// Throws `std::out_of_range` for an index outside the list.
    void RemoveHud(int i);
    /// Logs an error when the list does not hold `hud`.
    void RemoveHud(Ref<HWP> hud);
    /// Nothing for an index outside the list.
    void HideStateHud(int i, bool hide);
    void HideStateHud(Ref<HWP> hud, bool hide);

    /// "[12m]" in the colour tag that the labels use, after the name and `separator` when there is a name.
    static std::string DistanceLabel(const std::string& text, float distance, std::string_view separator);

private:
    /// |`LocalPlayer` − point|.
    float Distance(engine::Vector3 point) const;
    void OnScreenTag(HWPInfo& r);
    void OffScreenArrow(HWPInfo& r);
    /// The label in the current tint over a dark shadow.
    void DrawLabel(engine::Rect rect, std::string_view text) const;
    /// Moves the colour's alpha one step of the pulse.
    static void Palpating(HWPInfo& r);

    static inline Ref<HWPManager> instance_;
};
