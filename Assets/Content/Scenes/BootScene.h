#pragma once

#include <string_view>

namespace engine {
class SceneBuilder;
}

namespace content {

/// The first scene: the publisher's start-up relay and the record of remote values, both kept across loads. Once
/// the publisher is ready the relay opens the play scene.
class BootScene {
public:
    static constexpr std::string_view kName = "Boot";

    static void Build(engine::SceneBuilder& scene);
};

}  // namespace content
