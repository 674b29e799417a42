/*
 * Passes log messages to listeners through one shared event, and turns exceptions caught from
 * handlers into messages too.
 */
#include "Engine/Core/Log.h"

namespace engine {

std::string ToText(LogType type) {
    constexpr const char* kNames[] = {"Info", "Warning", "Assert", "Error", "Exception"};
    return kNames[static_cast<int>(type)];
}

Event<const LogMessage&>& Log::Messages() {
    // Built on first use, so static objects elsewhere can add listeners during start-up.
    static Event<const LogMessage&> messages;
    return messages;
}

namespace {

std::string (*currentTracer)() = nullptr;

}  // namespace

void Log::Write(const LogMessage& message) {
    static bool writing = false;
    // A listener's exception comes back here through ReportException; dropping it keeps a failing
    // listener from causing endless recursion.
    if (writing) return;
    writing = true;
    if (message.trace.empty() && currentTracer) {
        LogMessage traced = message;
        traced.trace = currentTracer();
        Messages().Send(traced);
    } else {
        Messages().Send(message);
    }
    writing = false;
}

void Log::SetTracer(std::string (*tracer)()) { currentTracer = tracer; }

void detail::ReportException(const std::exception& error) { Log::Write({LogType::Exception, error.what()}); }

}  // namespace engine
