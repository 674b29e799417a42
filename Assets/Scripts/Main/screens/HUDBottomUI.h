#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class RectTransform;
}

class BottomUI;

/// The controller of the HUD's three drawers: at most one is open, and a press anywhere outside all three closes
/// it. It also keeps the bottom strip free for the advert banner. Any drawer may be empty.
class HUDBottomUI : public MB {
public:
    /// Where the drawers rest, and where they rise to: just above the banner.
    static constexpr float kClosedHeight = -210;
    static constexpr float kOpenHeight = 150;
    static constexpr float kBannerHeight = 150;

    /// The player upgrade drawer.
    Ref<BottomUI> upgradeUI;
    Ref<BottomUI> costumeShopUI;
    Ref<BottomUI> hatShopUI;
    /// The rectangle kept free for the bottom banner; may be empty.
    Ref<engine::RectTransform> bannerAdPlaceholder;
    /// A drawer is open.
    bool isOpen = false;

    void OnStart() override;
    void OnFrame() override;

    /// Closes the two drawers other than `ui`; a drawer that is none of the three closes nothing.
    void Open(Ref<BottomUI> ui);
    /// Closes all three and shows all their markers.
    void Close();
    /// On a press that lands on none of the drawers, closes them.
    void CheckInteraction();
};
