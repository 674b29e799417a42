#pragma once

#include <string_view>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Object.h"

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

/// Materials of renderers, found by name and switched between rendering modes.
struct Mat {
    /// The first of the renderer's own materials (copies made on first use) whose name begins with `name`; null when
    /// none does. `engine::EmptyReference` when `go` itself has no renderer.
    static engine::MaterialPtr FindName(engine::Ref<engine::Object> go, std::string_view name);
    /// Sets the blend factors, depth writing, alpha keywords and render queue of the mode: opaque, alpha-tested
    /// (still writing depth), faded by alpha, or transparent with premultiplied alpha. A value outside the four
    /// changes nothing. `engine::EmptyReference` for a null material.
    static void RenMode(const engine::MaterialPtr& mat, RenderingMode rm);
};
