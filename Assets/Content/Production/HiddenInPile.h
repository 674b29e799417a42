#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace content {

/// Stops drawing the pieces of a machine's output grid that the camera cannot see: a piece resting in its cell with
/// resting pieces across every face of its that faces the camera. They still cast their shadows, which light passing
/// between the pieces would otherwise show. A full grid then draws about a third of its pieces fewer, and the picture
/// does not change. Sits on the grid beside its `BrickLocationData`; pieces on their way in or out are always drawn.
class HiddenInPile : public engine::Component {
public:
    void OnLateFrame() override;
    void OnDisable() override;

    /// How many pieces it keeps from being drawn now.
    int HiddenCount() const { return static_cast<int>(hidden_.size()); }

private:
    struct Hidden {
        engine::Ref<engine::Object> piece;
        std::vector<engine::Ref<engine::Renderer>> parts;
    };
    static void Show(const Hidden& hidden, bool shown);
    void ShowAll();

    std::vector<Hidden> hidden_;
};

}  // namespace content
