#pragma once

#include "Main/screens/BottomUI.h"

class PlayerUpgradeItem;

/// The player upgrade drawer: the walking speed and the carrying capacity, each bought a level at a time with coins
/// or, while the coins are short, once per level for a rewarded video. Reached as the canvas controller's
/// `playerUpgradeUI`.
class PlayerUpgradeUI : public BottomUI {
public:
    /// The rows are at their maximum above these levels.
    static constexpr int kMaxSpeedLevel = 9;
    static constexpr int kMaxCapLevel = 14;

    /// The capacity level read by the last capacity purchase.
    int cap = 0;
    Ref<PlayerUpgradeItem> speedItem;
    Ref<PlayerUpgradeItem> capItem;

    /// Binds the rows' buttons and opens the drawer.
    void OnStart() override;

    /// A new level offers each video again; refreshes both rows and swaps the big open button for the small one.
    void Init();
    /// The rows' clicks: buy the next level, or ask for its video while the coins are short and it is unused. A row at
    /// its maximum sells nothing.
    void PlayerSpeedUpgrade();
    void PlayerCapUpgrade();
    /// A watched video's level, with no maximum test.
    void PlayerSpeedUpgradeReward();
    void PlayerCapUpgradeReward();

    /// What the next level costs: the initial price multiplied once per level already owned, whole after each step.
    static int SpeedPrice();
    static int CapacityPrice();
    /// What the player carries at the saved capacity level.
    static int CarriedCapacity();

private:
    void RefreshRows();
};
