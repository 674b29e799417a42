#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// How the renderer shades a material. Shaders are built in and live as long as the program; find them by name.
class Shader {
public:
    /// The render queue of opaque things, of alpha-tested things and of blended things.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kAlphaTestQueue = 2450;
    static constexpr int kTransparentQueue = 3000;

    /// "Standard" is lit by the sun and the ambient light and takes shadows; "Unlit" shows its colour and texture as
    /// they are. Null for any other name.
    static const Shader* Find(std::string_view name);
    /// The lit shader that new materials and primitives use.
    static const Shader& Standard();

    const std::string& Name() const { return name_; }
    bool IsLit() const { return lit_; }
    int RenderQueue() const { return queue_; }

private:
    static std::span<const Shader> All();

    Shader(std::string name, bool lit, int queue) : name_(std::move(name)), lit_(lit), queue_(queue) {}

    std::string name_;
    bool lit_;
    int queue_;
};

}  // namespace engine
