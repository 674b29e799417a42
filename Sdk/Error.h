#pragma once

#include <string>

namespace sdk {

/// What an SDK reports when something it was asked for failed. A failure is an event, never an exception.
struct Error {
    int code = 0;
    std::string description;

    bool operator==(const Error&) const = default;
};

/// "description (code)".
inline std::string ToText(const Error& error) { return error.description + " (" + std::to_string(error.code) + ")"; }

}  // namespace sdk
