#pragma once

#include <string>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/GuiStyle.h"
#include "Other/Tools/MB.h"

/// The error overlay: the last error or exception logged, red on white at the top left of the screen, fading out
/// over `time` seconds. It listens while enabled, and never in a development build, where the log is read anyway.
class ExceptionHandler : public MB {
public:
    /// The opacity over the fade, time 0..1: from 1 down to 0, flat at both ends.
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    engine::Color foregroundColor{1, 0, 0, 1};
    engine::Color backgroundColor{1, 1, 1, 1};
    /// Screen pixels.
    int fontSize = 30;
    /// Seconds of the fade.
    float time = 3;
    /// Seconds since the last message taken, at most `time`; `time` from creation, so nothing shows at first.
    float dt = 0;
    /// The opacity of this frame, 0..1.
    float t = 0;
    /// What is shown: the message's kind, its text and, on the next line, its trace.
    std::string error;
    engine::GuiStyle style;

    ExceptionHandler();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui() override;

    /// Takes errors and exceptions only; a newer one replaces the text and starts the fade again.
    void HandleLog(const std::string& logStr, const std::string& stackTrace, engine::LogType type);

private:
    void RefillBackground();

    /// The style's background: one pixel, refilled every frame. Each overlay has its own, copies too.
    engine::Transient<engine::TexturePtr> background_;
};
