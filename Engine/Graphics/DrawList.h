#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/Texture.h"

namespace engine {

struct SheetVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    /// Distance-field sheets only: a rim that reaches from the glyph's edge (0.5) out to `outlineEdge`.
    Color32 outline;
    float outlineEdge = 0.5f;
};

/// Unlit, blended, two-sided triangles with one texture: what UI, text and sprites are made of.
struct Sheet {
    /// None is plain white.
    TexturePtr texture;
    /// The texture's alpha is a distance field, above 0.5 inside the shape, rather than a picture.
    bool distanceField = false;
    /// Screen sheets only, in pixels.
    std::optional<Rect> clip;
    /// World sheets only: whether solid things in front hide it.
    bool depthTest = true;
    /// Three vertices a triangle.
    std::vector<SheetVertex> vertices;
};

/// Sheets in world space that are drawn together and in order, such as one canvas.
struct SheetGroup {
    /// Groups are drawn after all meshes, by rising `order` and then from far to near by `origin`.
    int order = 0;
    Vector3 origin;
    std::vector<Sheet> sheets;
};

/// Where a picture is seen from. Filled first, so that whatever draws later can face the camera.
struct View {
    /// World to camera space; the camera looks along +z.
    Matrix view;
    Matrix projection;
    Vector3 position;
    /// The pixels of the picture, without side bars.
    Vector2Int screen{540, 960};
};

/// One frame's picture, as the host reads it back.
struct DrawList {
    void Clear();

    View view;

    std::vector<SheetGroup> worldSheets;
    /// Drawn last and in order. Positions are pixels from the bottom left.
    std::vector<Sheet> screenSheets;
};

}  // namespace engine
