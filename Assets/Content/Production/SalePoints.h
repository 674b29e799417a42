#pragma once

#include "Content/Production/Pieces.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace content {

/// Where pieces turn into machines and coins: the machine pads, the sell point with its truck, and the buyers who
/// bid for a finished house.
class SalePoints {
public:
    static constexpr const char* kPadPath = "Machine/Pad";
    static constexpr const char* kSellPath = "Main/Sell";
    static constexpr const char* kBuyersPath = "Bots";
    static constexpr const char* kCoinBurstPath = "Sale/CoinBurst";
    static constexpr int kBuyerCount = 3;
    /// Between two buyers of the queue, along x.
    static constexpr float kQueueGap = 1.7f;
    /// Children of an offer panel's card.
    static constexpr int kAcceptButton = 1;
    static constexpr int kDeclineButton = 2;
    /// The draw order of the offer panels among the world's canvases, over every other.
    static constexpr int kOfferOrder = 10;
    /// The tilt of the camera, which labels in the world take so as to read square on.
    static constexpr float kViewPitch = 45;

    /// A pad: a trigger over a marked square, child 0 the marking, 1 the price (3D text), 2 the machine's name
    /// (3D text), 3 the payment icons, one per material in the order of its `MachineType`, one shown at a time.
    static void Pad(engine::Ref<engine::Object> root);
    /// The sell point: child 0 the truck, child 1 the zone, child 2 the recycle truck (hidden). The zone's child 0 is
    /// its marking (0 frame, 1 the open sign, 2 the counter, 3 the closed sign), child 1 the trigger tagged "Sell"
    /// and child 2 the point in the truck's bed where sold pieces fly.
    static void Sell(engine::Ref<engine::Object> root);
    /// Three buyers "Buyer0" to "Buyer2" queued along +x, front first, facing -x, each with its offer panel at child 1
    /// (hidden until it comes to the front): child 0 the bubble, child 1 the card: 0 the offer text, 1 the accept
    /// button, 2 the decline button (hidden on the last buyer, which has no one behind it), 3 the best-offer button
    /// (hidden; its text at child 4), which takes the decline button's place.
    static void Buyers(engine::Ref<engine::Object> root);
    /// The coins that burst over a buyer who is paid.
    static void CoinBurst(engine::Ref<engine::Object> root);
    /// A supply of pieces of one kind: child 0 the zone (a trigger tagged "MaterialZone" over its marking and icon),
    /// child 1 the pallet that holds the pieces on offer.
    static void MaterialZone(engine::Ref<engine::Object> root, Pieces::Kind kind);
    /// A truck, parked along x with its cab at +x, its wheels on the ground.
    static engine::Ref<engine::Object> Truck(engine::Ref<engine::Object> parent, std::string name, engine::Color paint,
                                             engine::Color load);

    static void Register();
};

}  // namespace content
