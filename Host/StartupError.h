#pragma once

#include <stdexcept>

namespace host {

/// A condition in which the program cannot run, such as no display. Its text is one line for the user, without the
/// program's name.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace host
