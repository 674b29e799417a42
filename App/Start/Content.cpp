#include "App/Start/Content.h"

#include "Engine/Scene/Scene.h"

namespace app {

void StartContent() {
    // The game opens on one empty scene until its content registers its own.
    engine::Scenes::Register("Main", [](engine::SceneBuilder&) {});
    engine::Scenes::Load("Main");
}

}  // namespace app
