#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Object;
}

namespace sdk {

/// The publisher's cross-promotion widget: a small "More games" tile that shows and hides with its object. Offline, a
/// tap only goes to the log. Place it on an object of a canvas; the tile fills the object's rectangle, which is
/// made 240 canvas units square when the object has none.
class CrossPromotion : public engine::Component {
public:
    void OnCreate() override;
    /// What a tap on the tile does.
    void Tapped();

    /// Tapped, as far as anyone knows.
    int Taps() const { return taps_; }

private:
    engine::Ref<engine::Object> tile_;
    int taps_ = 0;
};

}  // namespace sdk
