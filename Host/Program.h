#pragma once

#include <functional>
#include <string>

#include "Host/CommandLine.h"

namespace host {

/// What tells the game and the editor apart.
struct Program {
    /// As typed on the command line, such as "brickstead"; it begins every message to the terminal.
    std::string name;
    std::string windowTitle;
    /// Also makes it a development build.
    bool isEditor = false;
    Choices choices;
};

/// Runs a program from its command line to its end, and returns its exit status: 0, 1 when it cannot start (no
/// display, no OpenGL ES 3.0, another copy on the same data folder), 2 for an unusable command line.
///
/// `start` registers the game's scenes and templates, starts what serves the game from outside it, and asks for the
/// first scene. It runs once, when the runtime exists and before its first frame. Closing the window, SIGINT and
/// SIGTERM all end the program the same way: the runtime sends its quit notice and saves.
int RunProgram(int argc, const char* const* argv, const Program& program,
               const std::function<void(const Options&)>& start);

}  // namespace host
