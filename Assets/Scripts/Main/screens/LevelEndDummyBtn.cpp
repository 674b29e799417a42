/*
 * Passes a button tap straight on to `BotBuy::SellAtBestOffer` and keeps no state.
 */
#include "Main/screens/LevelEndDummyBtn.h"

#include "Main/production/BotBuy.h"

void LevelEndDummyBtn::DummyEnd() { BotBuy::SellAtBestOffer(); }
