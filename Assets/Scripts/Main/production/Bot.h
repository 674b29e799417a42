#pragma once

#include "Main/production/Character.h"

class BotRandomMoveController;

/// A buyer of a buyer group.
class Bot : public Character {
public:
    /// From the buyer: its offer text.
    static constexpr int kOfferText[] = {1, 1, 0};

    /// The controller on the same object, taken when the buyer starts.
    Ref<BotRandomMoveController> botRandomMove;

    void OnStart() override;
    /// The queue rule.
    void OnFrame() override;

    /// Writes "Offer: $" + `Offer`.
    void SetOffer(int Offer);
};
