/*
 * Fills the template registry by running one registration step per content group, where only the
 * house pairs its path with a builder right here.
 */
#include "Content/Templates.h"

#include "Content/Figures/Characters.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Houses/HouseSite.h"
#include "Content/Plot/Buildings.h"
#include "Content/Plot/Demolition.h"
#include "Content/Plot/Environment.h"
#include "Content/Production/Carriers.h"
#include "Content/Production/Machines.h"
#include "Content/Production/Pieces.h"
#include "Content/Production/SalePoints.h"
#include "Content/UI/NameTags.h"
#include "Engine/Scene/Scene.h"

namespace content {

void RegisterTemplates() {
    Characters::Register();
    HouseModels::Register();
    // Hands over the function itself, not the result of a call, so the house is built when this
    // path is loaded.
    engine::Templates::Register("Main/House", HouseSite::Build);
    Pieces::Register();
    Machines::Register();
    SalePoints::Register();
    Carriers::Register();
    Environment::Register();
    Buildings::Register();
    Demolition::Register();
    NameTags::Register();
}

}  // namespace content
