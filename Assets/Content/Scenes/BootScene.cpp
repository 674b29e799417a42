#include "Content/Scenes/BootScene.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Engine/Scene/Scene.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/OrrinHelper.h"

namespace content {

void BootScene::Build(engine::SceneBuilder& scene) {
    // The record comes first, so that it exists when the relay hears that the publisher is ready.
    scene.Add("ABTestManager")->Add<ABTestManager>();
    scene.Add("OrrinHelper")->Add<OrrinHelper>();
}

}  // namespace content
