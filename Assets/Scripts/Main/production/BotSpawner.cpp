#include "Main/production/BotSpawner.h"

// A placeholder that lets the access point link; loading the bot template comes with the walking bots.
void BotSpawner::OnCreate() {}
