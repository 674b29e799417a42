#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace engine {
class AnimatorController;
}

namespace content {

/// Everyone in the town: the player, workers, buyers, carriers and citizens. About 1.5 units tall, standing with
/// its feet at its origin and facing +z.
///
/// The figure's object carries the animator; its children are, in order, the body (the one renderer that a costume
/// recolours, with uvs for a patterned costume, and the head and arms under it), the two legs and two effect objects
/// that boosts show.
class Figure {
public:
    static constexpr int kBody = 0;
    static constexpr int kLegLeft = 1;
    static constexpr int kLegRight = 2;
    static constexpr int kFirstEffect = 3;
    static constexpr int kSecondEffect = 4;
    /// Below the body, by name, for the animation clips.
    static constexpr const char* kHead = "Body/Head";
    static constexpr const char* kArmLeft = "Body/ArmLeft";
    static constexpr const char* kArmRight = "Body/ArmRight";
    /// Where hats go, one child per hat.
    static constexpr const char* kHats = "Body/Head/Hats";

    static constexpr float kHeight = 1.5f;

    /// What the figure wears on its head from the start; a bare head is left for the shop's hats.
    enum class Hat { Bare, Helmet, Cap, Beanie, Straw };

    struct Look {
        engine::Color shirt;
        engine::Color trousers;
        /// The arms' colour; the shirt's when absent.
        std::optional<engine::Color> sleeves;
        Hat hat = Hat::Bare;
        /// Of a cap's crown or a beanie; a straw hat keeps its own and takes this for its band.
        engine::Color hatColor = engine::Color::FromHex(0x4a90e2);
        engine::Color hair = engine::Color::FromHex(0x6b4a32);
    };

    /// Builds the figure as the child `name` of `parent`, with an animator playing `controller`.
    static engine::Ref<engine::Object> Build(engine::Ref<engine::Object> parent, std::string name, const Look& look,
                                             std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace content
