#pragma once

namespace content {

/// Registers the town's templates and the game's scenes: the boot scene first (index 0), then "Main" (index 1), then
/// the city map (index 2).
void RegisterScenes();

}  // namespace content
