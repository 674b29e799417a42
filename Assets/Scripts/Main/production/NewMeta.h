#pragma once

#include "Other/Tools/MB.h"

/// The play scene's way into the city map and back. Its children are the controls that the map shows and hides:
/// `kOpenControl` opens the map, `kBackControl` leaves it for the running plot, `kContinueControl` leaves it for a
/// fresh plot once a shop has just been built. Held by the level spawner as `meta`.
///
/// A shop level is played in the plot's place and shares the plot's saved values (machines bought, carriers, the
/// house on sale, the machine records, the sale marks). They are kept aside under `MetaPlotKept` when a shop level
/// is chosen and put back when the play scene opens on an ordinary plot again, so that neither sees the other's.
class NewMeta : public MB {
public:
    static constexpr int kOpenControl = 0;
    static constexpr int kBackControl = 1;
    static constexpr int kContinueControl = 2;
    /// The city map's scene index.
    static constexpr int kScene = 2;
    /// Shops that have a shop level: 1 to this.
    static constexpr int kShopLevels = 3;
    /// `LoadScene1`'s argument that leads to a fresh plot.
    static constexpr int kFreshPlot = -1;

    /// Settles the saved shop level before anything of the play scene reads it.
    void OnCreate() override;
    /// Applies the A/B variant: no map (0), shops opened by levels (1), shops raised with hammers (2).
    void OnStart() override;

    /// Opens the city map over the paused plot.
    void LoadScene();
    /// Leaves the city map: 0 back to the plot as it was, −1 to a fresh plot, k to the shop level of shop k.
    void LoadScene1(int level);

    /// Makes shop `shop` (1 to `kShopLevels`) the next play-scene load's level, keeping the plot's values aside and
    /// starting the shop level on fresh ones. The plot is kept once; the same shop again keeps its level's progress.
    static void ChooseShopLevel(int shop);
    /// The saved `MetaHouseLevel` as the game reads it: a value outside 0 to `kShopLevels` is 0.
    static int ShopLevel();
    /// Ends a shop level that is over or broken (its shop already bought, or a level out of range) and puts the
    /// plot's kept values back once no shop level is chosen. Safe to repeat at any point.
    static void SettleShopLevel();

private:
    /// The HUD's pause button, by name.
    static constexpr const char* kPauseControl = "Pause";

    /// The plot's camera, switched off while the map's camera shows the town.
    void ShowPlot(bool shown);
    /// The HUD controls that only the plot uses, and the first level's moving hint, which comes back only if it was
    /// up when the map opened.
    void ShowPlotControls(bool shown);

    bool hintWasUp_ = false;
};
