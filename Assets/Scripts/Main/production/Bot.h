#pragma once

#include <optional>

#include "Engine/Core/Vector.h"
#include "Main/production/Character.h"

class BotRandomMoveController;

/// A buyer of a buyer group.
class Bot : public Character {
public:
    /// From the buyer: its offer text.
    static constexpr int kOfferText[] = {1, 1, 0};

    /// The layer of buyers and of the sale marker, which the queue rule's ray looks at.
    static constexpr int kLayer = 8;
    /// Reaching this distance from the sale marker, the front buyer stops and shows its offer.
    static constexpr float kStopDistance = 1.1f;

    /// The controller on the same object, taken when the buyer starts.
    Ref<BotRandomMoveController> botRandomMove;
    /// Set by the sale on the group's first buyer; nothing depends on it.
    bool Main = false;

    void OnStart() override;
    /// The queue rule: walk while the buyer ahead walks, stop behind it, and stop with the offer shown at the marker.
    /// A frame long enough to carry the front buyer past its reach sets the queue back to where the buyer should
    /// have stopped.
    void OnFrame() override;

    /// Writes "Offer: $" + `Offer`.
    void SetOffer(int Offer);

private:
    /// Where the ray met the marker at the last frame, while this buyer walked up to it; empty otherwise.
    std::optional<engine::Vector3> marker_;
};
