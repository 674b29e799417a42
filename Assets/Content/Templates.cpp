#include "Content/Templates.h"

#include "Content/Figures/Characters.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Houses/HouseSite.h"
#include "Engine/Scene/Scene.h"

namespace content {

void RegisterTemplates() {
    Characters::Register();
    HouseModels::Register();
    engine::Templates::Register("Main/House", HouseSite::Build);
}

}  // namespace content
