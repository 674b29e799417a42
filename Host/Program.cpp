/*
 * Takes a program from its arguments to its exit status. The command line is settled first, then
 * the data folder is locked, and only then do the window, the runtime and the loop come up, each
 * needing the one before. Signals reach the loop through one flag, and startup errors arrive as
 * exceptions that become status 1.
 */
#include "Host/Program.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Host/CommandLine.h"
#include "Host/DataFolderLock.h"
#include "Host/GameArea.h"
#include "Host/GameLoop.h"
#include "Host/StartupError.h"
#include "Host/Window.h"

namespace host {

namespace {

// A handler may interrupt the program anywhere, so it writes only this type, which the language
// lets it set.
volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) { quitSignalled = 1; }

/// SIGINT and SIGTERM only raise a flag, which the loop reads, so that they end the program as closing its window does.
void CatchQuitSignals() {
    // Zeroed flags leave the handler installed after the first signal, so a second one merely sets
    // the flag again.
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::string UserDataFolder() {
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user database is asked instead.
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return DefaultDataFolder(xdgDataHome ? xdgDataHome : "", home ? home : "");
}

void Print(const std::string& program, const engine::LogMessage& message) {
    std::cerr << program << ": ";
    if (message.type != engine::LogType::Info) std::cerr << engine::ToText(message.type) << ": ";
    std::cerr << message.text;
    if (!message.trace.empty()) std::cerr << " (" << message.trace << ')';
    std::cerr << '\n';
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const Program& program,
               const std::function<void(const Options&)>& start) {
    const CommandLine command = ParseCommandLine(argc, argv, program.name, UserDataFolder(), program.choices);
    std::cout << command.output;
    std::cerr << command.errors;
    if (command.exitStatus) return *command.exitStatus;
    const Options& options = command.options;

    CatchQuitSignals();
    // The GL and sound libraries print their own warnings straight to the terminal; what matters reaches the user as
    // one line anyway.
    if (!options.verbose) {
        setenv("EGL_LOG_LEVEL", "fatal", 0);
        setenv("ALSOFT_LOGLEVEL", "0", 0);
    }
    // Captures by reference, so `options` and `program` must outlive it. It is declared outside
    // the try block and so outlasts the runtime.
    const engine::LogListener terminal([&](const engine::LogMessage& message) {
        if (options.verbose || message.IsError()) Print(program.name, message);
    });

    try {
        // Declared first and so destroyed last: the folder stays locked until the runtime and
        // window are gone.
        const std::optional<DataFolderLock> lock = DataFolderLock::TryTake(options.dataFolder);
        if (!lock) throw StartupError("another copy is already running on " + options.dataFolder);

        Window window(program.windowTitle, options.size);
        // The runtime gets the size of the game's area, not the window's: a drawable of 1920 x
        // 1080 gives 810 x 1080.
        engine::Runtime runtime({
            .dataFolder = options.dataFolder,
            .screen = GameArea(window.DrawableSize()).Size(),
            .isEditor = program.isEditor,
            .isDevelopmentBuild = program.isEditor,
        });
        engine::Log::Info("data folder ", options.dataFolder);
        start(options);

        // The loop is a temporary, so its renderer is destroyed at the end of this statement,
        // while the window still exists.
        GameLoop(window, runtime).Run([] { return quitSignalled != 0; });
        runtime.Quit();
    } catch (const std::exception& error) {
        std::cerr << program.name << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace host
