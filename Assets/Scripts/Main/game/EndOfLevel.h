#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

/// Game code names its checked links plainly.
using engine::Ref;

namespace engine {
class Image;
}

/// The level-end widget: fills the bonus picture of the coming landmark and shows the No Thanks button after 2 s.
class EndOfLevel : public engine::Component {
public:
    /// From a picture under `BonusImages`: its fill image.
    static constexpr int kFill[] = {0};

    Ref<engine::Object> NoThanks;
    /// Child k is the picture of bonus level k, in the order of the level spawner's bonus types.
    Ref<engine::Object> BonusImages;
    /// Seconds since the panel was enabled.
    float timer = 0;
    /// The fill of the picture shown; found each frame.
    Ref<engine::Image> ProgressFill;
    /// Fill added per frame.
    float ProgressFillSpeed = 0;
    bool Once = false;
    bool canShowNoThanks = true;
    /// The level just completed was a bonus level; set by the game controller.
    bool justFinishedBonus = false;
    std::vector<Ref<engine::Object>> resultGos;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Lays out the next plot; bound to the panel's next button.
    void NextLevelAction();
    /// The bonus picture to show.
    int GetBonusLvlIdx();

private:
    /// Seconds after which the No Thanks button may show.
    static constexpr float kNoThanksDelay = 2;
    /// One fill step per normal level; a bonus level comes every fifth.
    static constexpr float kFifth = 0.2f;
};
