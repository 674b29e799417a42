#pragma once

#include "Engine/Scene/Routine.h"
#include "Other/Tools/MB.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

/// One shop of the city map. The shop's number k is its index among its siblings (shops are children 1 to 10 of
/// their parent); it owns entries 2k − 2 (bought) and 2k − 1 (hammers spent) of the saved city-map progress.
class MetaHouseManager : public MB {
public:
    // Child paths from the shop.
    static constexpr int kPanel[] = {0};
    static constexpr int kHammerPanel[] = {0, 0};
    static constexpr int kProgressBar[] = {0, 0, 2};
    static constexpr int kHammerIcon[] = {0, 0, 3};
    static constexpr int kProgressText[] = {0, 0, 4};
    static constexpr int kHint[] = {0, 0, 7};
    static constexpr int kBuildButton[] = {0, 1};
    static constexpr int kBuilt[] = {1};
    static constexpr int kReadyMarker[] = {3};
    /// The orthographic size that the zoom into a shop starts from.
    static constexpr float kZoomFrom = 30;

    /// Hammers that make the shop buildable; at most 99, as its saved entry has two digits.
    int hammerCost = 10;
    int hammerProgress = 0;
    bool isBought = false;
    /// Taken from `kProgressBar` when the shop starts.
    Ref<engine::Image> progressUI;
    /// Where citizens stand to visit the shop.
    Ref<engine::Object> visitSpotTf;
    /// The coin popup shown at a visit.
    Ref<engine::Object> coinUpPf;
    /// The city map's orthographic camera.
    Ref<engine::Camera> camTf;
    /// Hidden when building starts.
    Ref<engine::Object> RVButtonTf;

    void OnStart() override;

    /// Spends a hammer on the shop; nothing without hammers or once the shop has all it needs. The argument is not
    /// used.
    void onClick(int index);
    /// Zooms into the shop and leaves for the shop level of shop `index`, which must be this shop's number.
    void Build(int index);
    /// A citizen's visit: a coin popup and one coin.
    void EarnCoin();
    /// Writes "spent/cost" into the progress text.
    void refreshUI();
    /// The shop's number, 1 to 10.
    int Number() const;

    engine::Routine hammerSpin();
    engine::Routine progressFill();
    engine::Routine popIn();
    engine::Routine zoom(int index);

private:
    /// The panel shows the build button and the ready marker in place of the hammers.
    void ShowReady();
    bool zooming_ = false;
};
