/*
 * Hands the command line to `RunProgram` with the names its options accept, and starts the content
 * from the callback once options exist.
 */
#include "App/Start/Content.h"
#include "Host/Program.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv,
                            {.name = "brickstead",
                             .windowTitle = "Brickstead",
                             .choices = {.adsModes = app::AdsModes(), .remoteKeys = app::RemoteKeys()}},
                            [](const host::Options& options) { app::StartContent(options.ads, options.remoteValues); });
}
