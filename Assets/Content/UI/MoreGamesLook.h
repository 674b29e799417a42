#pragma once

#include "Engine/Scene/Component.h"

namespace content {

/// Dresses the publisher's "More games" tile on its object in the menu's look once the tile is there: the widget
/// makes it in its own creation step, which a scene runs after it is built.
class MoreGamesLook : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace content
