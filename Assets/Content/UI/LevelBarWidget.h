#pragma once

#include "Content/UI/Theme.h"

namespace content {

/// The HUD's level bar: a track with progress and best fills between the current and the next level's badges, or,
/// in stage mode, the track alone, on which the bar's script lays out markers copied from the two marker templates.
struct LevelBarWidget {
    /// Template paths of the level markers (current and next level) and of the stage markers.
    static constexpr const char* kLevelMarker = "UI/LevelMarker";
    static constexpr const char* kStageMarker = "UI/StageMarker";
    /// The marker children that its animator states show: "Done" and "Selected".
    static constexpr const char* kDoneMark = "Done";
    static constexpr const char* kSelectedMark = "Selected";

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Image> track;
    engine::Ref<engine::Image> bestFill;
    engine::Ref<engine::Image> scoreFill;
    engine::Ref<engine::Image> scorePointer;
    engine::Ref<engine::Image> bestPointer;
    engine::Ref<engine::Image> nextBadge;
    engine::Ref<engine::Text> current;
    engine::Ref<engine::Text> next;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> data;

    static LevelBarWidget Build(engine::Ref<engine::Object> parent, bool stageMode);
    /// Registers both marker templates; their markers carry the animator that shows each stage state.
    static void RegisterMarkers();
};

}  // namespace content
