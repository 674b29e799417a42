#include "Main/production/Bot.h"

#include <string>
#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Text.h"
#include "Main/production/BotRandomMoveController.h"
#include "Other/Extentions/ExtensionComponent.h"

using engine::Object;

namespace {

/// The share of the reach at which a queue set back stands.
constexpr float kWithinReach = 0.99f;

}  // namespace

void Bot::OnStart() { botRandomMove = Gc<BotRandomMoveController>(Owner()); }

void Bot::OnFrame() {
    const Ref<Object> bot = Owner();
    const auto hit =
        engine::Physics::Raycast({bot->Position(), bot->Forward()}, engine::Physics::kFarthestCast, 1u << kLayer);
    const std::optional<engine::Vector3> marker = std::exchange(marker_, std::nullopt);
    if (!hit) {
        // A long frame took the front buyer from out of reach to past the marker's face, where its ray starts inside
        // the marker and sees nothing: the queue steps back as a whole, so that the one ahead stands just within
        // reach, where the next frame's ray keeps it standing.
        if (marker && botRandomMove->moving) {
            engine::Vector3 shift = *marker - bot->Forward() * (kStopDistance * kWithinReach) - bot->Position();
            shift.y = 0;
            const Ref<Object> queue = bot->Parent() ? bot->Parent() : bot;
            queue->SetPosition(queue->Position() + shift);
            ChildShow(bot, BotRandomMoveController::kOfferPanel[0]);
            botRandomMove->Stop();
        }
        return;
    }
    const Ref<Object> ahead = hit->collider->Owner();
    if (ahead->name == "Cube") {
        botRandomMove->Move();
        if (engine::Distance(bot->Position(), hit->point) <= kStopDistance) {
            ChildShow(bot, BotRandomMoveController::kOfferPanel[0]);
            botRandomMove->Stop();
        } else {
            marker_ = hit->point;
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
