#include "Main/game/LevelSpawner.h"

// A placeholder that lets the access point link; the walk to the next plot comes with the level flow.
void LevelSpawner::OnLateFrame() {}
