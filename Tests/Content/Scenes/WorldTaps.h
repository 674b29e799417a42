#pragma once

#include "Engine/Scene/Object.h"
#include "Tests/Support/TestHost.h"

namespace tests {

/// Taps the middle of a rectangle of a world canvas where the play camera shows it. Taps in the world are aimed with
/// the view of the last picture, so a picture is drawn first.
void TapInWorld(TestHost& host, const engine::Ref<engine::Object>& rectangle);

/// The offer card of a buyer of the open sale: its texts and its SELL and NO buttons.
engine::Ref<engine::Object> OfferCard(const engine::Ref<engine::Object>& buyer);

/// Waits up to `frames` for the front buyer of the open sale to stand and show its offer, and returns it; empty when
/// none does.
engine::Ref<engine::Object> FrontBuyer(TestHost& host, int frames = 600);

/// Taps SELL on the front buyer's card and waits for the payout to end; false when no buyer came forward.
bool SellToFrontBuyer(TestHost& host);

}  // namespace tests
