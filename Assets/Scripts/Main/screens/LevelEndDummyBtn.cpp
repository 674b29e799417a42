#include "Main/screens/LevelEndDummyBtn.h"

#include "Engine/Scene/Scene.h"
#include "Main/production/BotBuy.h"
#include "Other/Extentions/ExtensionData.h"

void LevelEndDummyBtn::DummyEnd() {
    const Ref<BotBuy> buyers = engine::FindFirst<BotBuy>();
    buyers->currentvalue = buyers->maxOffer;
    Set(Data::HouseValue, buyers->currentvalue);
    buyers->Accept();
}
