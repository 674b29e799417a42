#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"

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

/// One mesh drawn with one material at one or more placements.
struct MeshDraw {
    MeshPtr mesh;
    MaterialPtr material;
    /// A range of `DrawList::instances`.
    int first = 0;
    int count = 0;
    bool receiveShadows = true;
};

/// The one directional light.
struct Sun {
    /// The way the light travels, of length 1.
    Vector3 direction{0, -1, 0};
    Color color = kWhite;
    float intensity = 1;
    /// 0 leaves shadows out, 1 makes them as dark as the ambient light alone.
    float shadowStrength = 1;
    bool softShadows = true;
    /// World to the shadow map's clip space.
    Matrix shadowViewProjection;
};

struct Line {
    Vector3 from;
    Vector3 to;
    Color32 color;
};

/// One frame's picture, as the host reads it back.
struct DrawList {
    void Clear();

    View view;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    Color ambient{0.4f, 0.4f, 0.4f, 1};
    /// Empty without a light; its shadows only with `shadowCasters`.
    std::optional<Sun> sun;
    /// Samples of each pixel: 0 or 1 for none, else 2, 4 or 8.
    int antiAliasing = 0;
    /// Edges of the meshes and world sheets are smoothed once they are drawn, before the screen sheets.
    bool smoothEdges = false;
    int shadowMapSize = 1024;

    /// World matrices of the mesh draws.
    std::vector<Matrix> instances;
    /// In order: by render queue; opaque ones front to back, blended ones back to front.
    std::vector<MeshDraw> meshes;
    /// Into the shadow map, in any order.
    std::vector<MeshDraw> shadowCasters;
    /// Drawn after the meshes, hidden by what is in front.
    std::vector<Line> lines;

    std::vector<SheetGroup> worldSheets;
    /// Drawn last and in order. Positions are pixels from the bottom left.
    std::vector<Sheet> screenSheets;
};

}  // namespace engine
