/*
 * Hands its own object to the menu's tile dressing at start.
 */
#include "Content/UI/MoreGamesLook.h"

#include "Content/UI/MenuScreen.h"

namespace content {

void MoreGamesLook::OnStart() { MenuScreen::DressMoreGames(Owner()); }

}  // namespace content
