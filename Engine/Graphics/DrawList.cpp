#include "Engine/Graphics/DrawList.h"

namespace engine {

void DrawList::Clear() {
    worldSheets.clear();
    screenSheets.clear();
}

}  // namespace engine
