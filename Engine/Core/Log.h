#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Strings.h"

namespace engine {

enum class LogType { Info, Warning, Assert, Error, Exception };

std::string ToText(LogType type);

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;
    /// The component or routine that was running, as far as it is known; may be empty.
    std::string trace;

    bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
};

/// The log keeps and prints nothing itself: hosts and overlays listen to it.
namespace Log {

/// What a listener logs while it handles a message is dropped.
Event<const LogMessage&>& Messages();
/// A message without a trace gets that of the tracer, if one is set.
void Write(const LogMessage& message);
/// Names the code that is running, such as the component whose step it is; empty when that is nobody's. Null unsets.
void SetTracer(std::string (*tracer)());

template <class... Parts>
void Info(const Parts&... parts) {
    Write({LogType::Info, Concat(parts...)});
}

template <class... Parts>
void Warning(const Parts&... parts) {
    Write({LogType::Warning, Concat(parts...)});
}

template <class... Parts>
void Error(const Parts&... parts) {
    Write({LogType::Error, Concat(parts...)});
}

}  // namespace Log

/// Hands every log message to a callback for as long as it exists.
class LogListener : public Entity {
public:
    explicit LogListener(std::function<void(const LogMessage&)> callback) {
        Log::Messages().Add(Ref<Entity>(this), std::move(callback));
    }
};

}  // namespace engine
