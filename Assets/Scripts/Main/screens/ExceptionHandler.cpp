/*
 * Catches logged errors and draws the latest one as a fading label. `HandleLog` stores the text
 * and sets `dt` to zero, `OnFrame` turns `dt` into an opacity for text and background, and `OnGui`
 * draws with that style.
 */
#include "Main/screens/ExceptionHandler.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Gui.h"

namespace {

bool InDevelopmentBuild() { return engine::Application::Exists() && engine::Application::IsDevelopmentBuild(); }

}  // namespace

ExceptionHandler::ExceptionHandler() {
    style.wordWrap = true;
    RefillBackground();
}

void ExceptionHandler::OnCreate() { dt = time; }

void ExceptionHandler::OnEnable() {
    engine::Log::Messages().Add(Ref<engine::Entity>(this), [this](const engine::LogMessage& message) {
        HandleLog(message.text, message.trace, message.type);
    });
}

// Uses the same key as `OnEnable`, which is how the listener is found again.
void ExceptionHandler::OnDisable() { engine::Log::Messages().Remove(Ref<engine::Entity>(this)); }

void ExceptionHandler::HandleLog(const std::string& logStr, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    if (InDevelopmentBuild()) return;
    error = engine::Concat(engine::ToText(type), ": ", logStr, "\n", stackTrace);
    dt = 0;
}

void ExceptionHandler::OnFrame() {
    dt = std::clamp(dt + DT(), 0.0f, time);
    // A fade of zero length counts as finished, which avoids dividing by zero.
    t = curve.Evaluate(time > 0 ? dt / time : 1);
    style.fontSize = static_cast<float>(fontSize);
    // Copied afresh each frame, so the multiplication below never builds up on an already faded
    // alpha.
    style.normal.textColor = foregroundColor;
    style.normal.textColor.a *= t;
    RefillBackground();
}

void ExceptionHandler::OnGui() {
    if (error.empty()) return;
    engine::Gui::LayoutLabel(error, style);
}

void ExceptionHandler::RefillBackground() {
    if (!background_.value) background_.value = std::make_shared<engine::Texture>(1, 1);
    engine::Color fill = backgroundColor;
    fill.a *= t;
    background_.value->SetPixel(0, 0, fill);
    // Set on every refill, so the style points at this overlay's own pixel.
    style.normal.background = background_.value;
}
