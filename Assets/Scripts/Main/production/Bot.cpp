#include "Main/production/Bot.h"

#include <string>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Text.h"
#include "Main/production/BotRandomMoveController.h"
#include "Other/Extentions/ExtensionComponent.h"

using engine::Object;

void Bot::OnStart() { botRandomMove = Gc<BotRandomMoveController>(Owner()); }

void Bot::OnFrame() {
    const Ref<Object> bot = Owner();
    const auto hit =
        engine::Physics::Raycast({bot->Position(), bot->Forward()}, engine::Physics::kFarthestCast, 1u << kLayer);
    if (!hit) return;
    const Ref<Object> ahead = hit->collider->Owner();
    if (ahead->name == "Cube") {
        botRandomMove->Move();
        if (engine::Distance(bot->Position(), hit->point) <= kStopDistance) {
            ChildShow(bot, BotRandomMoveController::kOfferPanel[0]);
            botRandomMove->Stop();
        }
    } else if (ahead->name.starts_with('B')) {
        // A buyer whose controller is gone (one that was accepted) stands for good.
        const Ref<BotRandomMoveController> other = Gc<BotRandomMoveController>(ahead);
        if (other && other->moving) {
            botRandomMove->Move();
        } else {
            botRandomMove->Stop();
        }
    }
}

void Bot::SetOffer(int Offer) {
    Child<engine::Text>(Owner(), kOfferText[0], kOfferText[1], kOfferText[2])->text =
        "Offer: $" + std::to_string(Offer);
}
