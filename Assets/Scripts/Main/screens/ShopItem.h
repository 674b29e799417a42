#pragma once

#include <memory>
#include <span>

#include "Engine/Core/Color.h"
#include "Main/Enum.h"
#include "Main/screens/SkinData.h"
#include "Other/Tools/MB.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// One tile of a shop drawer: selected, unlocked, locked for coins or locked for a video. A tap selects an unlocked
/// skin, buys a coin skin that the balance covers, or asks for the video of a video skin, which unlocks it only when
/// the reward arrives.
class ShopItem : public MB {
public:
    // Under the button's object: the three backgrounds, and the four labels with their texts.
    static constexpr int kUnlockedBg[] = {0, 0};
    static constexpr int kLockedBg[] = {0, 1};
    static constexpr int kSelectedBg[] = {0, 2};
    static constexpr int kNameLabel[] = {3, 0};
    static constexpr int kNameText[] = {3, 0, 0};
    static constexpr int kPriceLabel[] = {3, 1};
    static constexpr int kPriceText[] = {3, 1, 0};
    static constexpr int kSelectedLabel[] = {3, 2};
    static constexpr int kVideoLabel[] = {3, 3};
    static constexpr float kHatPictureWidth = 130;
    static constexpr float kCostumePictureWidth = 165;
    /// Seconds between two questions whether a video is available.
    static constexpr float kVideoCheckInterval = 1;

    Ref<engine::Image> borderImg;
    Ref<engine::Image> itemImg;
    Ref<engine::Image> bottomImg;
    Ref<engine::Button> btn;
    engine::Color selectedBrdrCol;
    engine::Color defaultBrdrCol;
    engine::Color bottomEnabledBgCol;
    engine::Color bottomDisabledBgCol;
    /// Shared with the shop's catalogue.
    std::shared_ptr<SkinData> skinData;
    SkinType type = SkinType::Hat;
    bool isUnlocked = false;
    bool isSelected = false;
    bool isPurchasableByRV = false;
    float rvAvailabilityCheckTimer = 0;

    void Init(std::shared_ptr<SkinData> data, SkinType type);
    /// Shows the state that the skin and the stored selection give.
    void Refresh();
    void SetAsSelected();
    void SetAsUnlocked();
    void SetAsPurchasable();
    void SetAsPurchasableByRV();

    /// Bound to the tile's button.
    void ClickItem();
    void Select();
    /// Does nothing while the coins fall short of the price.
    void Purchase();
    void PurchaseByRV();

    /// Keeps the button tappable exactly while the tile can be bought, or chosen. The drawer's tile template, which
    /// holds no skin until `Init`, is left alone.
    void OnFrame() override;

private:
    /// Switches the three backgrounds and four labels to the one of each given.
    void Show(std::span<const int> background, std::span<const int> label);
    void ShowBottom();
};
