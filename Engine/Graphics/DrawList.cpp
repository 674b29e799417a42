/*
 * Empties the lists and the sun; view, colours and quality settings stay.
 */
#include "Engine/Graphics/DrawList.h"

namespace engine {

void DrawList::Clear() {
    sun.reset();
    instances.clear();
    meshes.clear();
    shadowCasters.clear();
    lines.clear();
    worldSheets.clear();
    screenSheets.clear();
}

}  // namespace engine
