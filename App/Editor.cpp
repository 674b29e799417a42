/*
 * Runs the same content start as the game's program, through the same callback and option names,
 * but sets `isEditor` and its own title.
 */
#include "App/Start/Content.h"
#include "Host/Program.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv,
                            {.name = "editor",
                             .windowTitle = "Brickstead Editor",
                             .isEditor = true,
                             .choices = {.adsModes = app::AdsModes(), .remoteKeys = app::RemoteKeys()}},
                            [](const host::Options& options) { app::StartContent(options.ads, options.remoteValues); });
}
