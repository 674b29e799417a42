#pragma once

#include "Other/Tools/MB.h"

class MachineUpgradeUI;

/// Hires carriers for coins, up to a limit set by the saved level, and keeps their number in the saved
/// `CarrierNumber`. The carriers are the shop's children: each enabling destroys them and creates the saved number
/// afresh, at the hire panel's parent, so a restart brings them back with empty stacks.
class CarrierShop : public MB {
public:
    /// The most carriers a saved game may hold, whatever is stored.
    static constexpr int kMostCarriers = 4;

    int CarrierNumber = 0;
    int CarrierNumberLimit = kMostCarriers;
    Ref<MachineUpgradeUI> UpgradeUI;
    Ref<engine::Object> CarrierPref;

    void OnEnable() override;
    void OnStart() override;

    /// Bound to the panel's hire button: 250 coins times the carrier's number on the plot. Too few coins, or the
    /// limit reached, does nothing.
    void HireCarrier();
    void CameraMove();
    /// The limit that the saved level allows.
    static int LimitForLevel(int level);

private:
    void SpawnCarrier();
    void RefreshPanel();
    engine::Routine CameraMoveCor();
};
