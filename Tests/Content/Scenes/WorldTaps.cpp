/*
 * Lets a test deal with the buyers of the open sale as a player would, by taps in the world. A
 * sale goes in a fixed order: wait for the front buyer, find its card, tap the accept button, then
 * step the host until selling ends. World rectangles become tap positions through the camera.
 */
#include "WorldTaps.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Production/SalePoints.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"

namespace tests {

using namespace engine;

void TapInWorld(TestHost& host, const Ref<Object>& rectangle) {
    DrawList picture;
    host.Draw(picture);
    const auto corners = rectangle->Get<RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle.
    const Vector3 screen = FindFirst<Camera>()->WorldToScreenPoint((corners[0] + corners[2]) / 2);
    host.Tap({screen.x, screen.y});
}

Ref<Object> OfferCard(const Ref<Object>& buyer) { return buyer->ChildAt(BotBuy::kOfferPanel[0])->ChildAt(1); }

Ref<Object> FrontBuyer(TestHost& host, int frames) {
    Ref<Object> front;
    const bool came = host.StepUntil(
        [&] {
            const Ref<BotBuy> sale = BotBuy::OpenSale();
            front = sale && sale->Owner()->ChildCount() > 0 ? sale->Owner()->ChildAt(0) : Ref<Object>();
            if (!front) return false;
            const Ref<BotRandomMoveController> walk = front->Get<BotRandomMoveController>();
            // The card must be at rest and shown, or a tap aimed at it would miss.
            return !walk->leaving && !walk->moving && front->ChildAt(BotBuy::kOfferPanel[0])->IsActive();
        },
        frames);
    return came ? front : Ref<Object>();
}

bool SellToFrontBuyer(TestHost& host) {
    const Ref<Object> front = FrontBuyer(host);
    if (!front) return false;
    // Held from before the tap, so that the wait below watches this very sale.
    const Ref<BotBuy> sale = BotBuy::OpenSale();
    TapInWorld(host, OfferCard(front)->ChildAt(content::SalePoints::kAcceptButton));
    // The sale ends with its payout; then the level is complete, the next house is offered or control is back.
    return host.StepUntil([&] { return !sale || !sale->selling; }, 600);
}

}  // namespace tests
