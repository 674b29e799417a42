#pragma once

#include <string>

#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Stage;

/// The HUD level bar: level numbers and progress fills, or a row of stage markers in stage mode. A widget that is
/// missing or switched off by its own flag is left alone.
class LevelBar : public engine::Component {
public:
    /// Its width scales the pointers.
    Ref<engine::Image> bgImg;
    Ref<engine::Image> bstImg;
    Ref<engine::Image> scrImg;
    Ref<engine::Image> scrPtrImg;
    Ref<engine::Image> bstPtrImg;
    /// Tinted like the progress fill when the bar is full.
    Ref<engine::Image> nxtLvlImg;
    Ref<engine::Text> curLvlTxt;
    Ref<engine::Text> nxtLvlTxt;
    Ref<engine::Text> lvlTxt;
    Ref<engine::Text> dataTxt;
    std::string format = "LEVEL (data)";
    bool isStage = false;
    /// The marker template of the current and next level in stage mode.
    Ref<Stage> stgLvlPf;
    Ref<Stage> stgPf;
    bool isCurNxtLvl = true;
    /// Gap between the level markers and the stage row.
    float dSpc = 95;
    /// Spacing of the stage markers.
    float spc = 80;

    /// Redraws the bar; `progressScore` and `progressBest` in 0..1.
    void Data(int level, float progressScore, float progressBest, std::string progressText, int stage);

private:
    /// The city-map house's name, the bonus title or the level in `format`.
    std::string Title(int level) const;
    /// Replaces the markers: `stage` of them centred on the bar, with the level markers beyond its ends.
    void Stages(int level, float progressScore, int stage);
    /// A copy of `original` under the bar at local x.
    Ref<Stage> Marker(const Ref<Stage>& original, float x);
};
