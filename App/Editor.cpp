#include "App/Start/Content.h"
#include "Engine/Core/Application.h"
#include "Host/Program.h"
#include "Other/Editor/EditorStartUp.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv,
                            {.name = "editor",
                             .windowTitle = "Brickstead Editor",
                             .isEditor = true,
                             .choices = {.adsModes = app::AdsModes(), .remoteKeys = app::RemoteKeys()}},
                            [](const host::Options& options) {
                                // Listening before the content starts, so the game's first request to tend the
                                // project is heard.
                                engine::Application::Current().editorStartUp.Add(IO::EditorStartUp);
                                app::StartContent(options.ads, options.remoteValues);
                            });
}
