#include "Engine/Core/Log.h"

namespace engine {

std::string ToText(LogType type) {
    constexpr const char* kNames[] = {"Info", "Warning", "Assert", "Error", "Exception"};
    return kNames[static_cast<int>(type)];
}

Event<const LogMessage&>& Log::Messages() {
    static Event<const LogMessage&> messages;
    return messages;
}

void Log::Write(const LogMessage& message) {
    static bool writing = false;
    if (writing) return;
    writing = true;
    Messages().Send(message);
    writing = false;
}

void detail::ReportException(const std::exception& error) { Log::Write({LogType::Exception, error.what()}); }

}  // namespace engine
