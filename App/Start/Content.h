#pragma once

namespace app {

/// Registers the game's scenes and templates and asks for the scene that it opens with.
void StartContent();

}  // namespace app
