#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Vector.h"

namespace engine {

struct Settings {
    /// Where saved values live. Empty keeps them in memory only.
    std::string dataFolder;
    Vector2Int screen{540, 960};
    std::uint64_t seed = 0;
    bool isEditor = false;
    bool isDevelopmentBuild = false;
};

/// What the program was started as, and what the game wishes of its host.
class Application : public Service<Application> {
public:
    explicit Application(Settings settings) : settings(std::move(settings)) {}

    static bool IsEditor() { return Current().settings.isEditor; }
    static bool IsDevelopmentBuild() { return Current().settings.isDevelopmentBuild; }
    /// The path of a file that ships with the program, such as "Fonts/Text.ttf".
    static std::string ResourcePath(std::string_view name);

    const Settings settings;
    int targetFrameRate = 60;
    int verticalSyncCount = 0;
    /// Sent first in every frame, for what reaches the game from outside, such as SDK events.
    Event<> frameBegan;
    /// For the game to send when the editor should tend the project. Only the editor listens.
    Event<> editorStartUp;
};

}  // namespace engine
