#include "Host/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "Engine/Graphics/DrawList.h"
#include "Host/GlProgram.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace host {
namespace {

using namespace engine;

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform vec3 uToSun;
out vec2 vUv;
out vec4 vColor;
out float vDiffuse;
out vec3 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
#ifdef TEXTURE
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef VERTEX_COLORS
    vColor = aColor;
#endif
#ifdef LIT
    // The inverse transpose of a matrix without shear: divide by the square of each axis' scale.
    mat3 axes = mat3(model);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / max(squares, vec3(1e-12))));
    vDiffuse = max(dot(normal, uToSun), 0.0);
#ifdef SHADOWS
    // Pushed out along the normal so that lit faces do not shadow themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normal * 0.03, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}
)";

const char* const kMeshFragment = R"(
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform float uTexel;
uniform float uCutoff;
in vec2 vUv;
in vec4 vColor;
in float vDiffuse;
in vec3 vShadow;
out vec4 fragment;
void main() {
    vec4 albedo = uColor;
#ifdef VERTEX_COLORS
    albedo *= vColor;
#endif
#ifdef TEXTURE
    albedo *= texture(uTexture, vUv);
#endif
#ifdef ALPHA_TEST
    if (albedo.a < uCutoff) discard;
#endif
#ifdef LIT
    float light = vDiffuse;
#ifdef SHADOWS
    // Each tap filters four texels, so two taps half a texel apart along a diagonal blend seven of a 3 x 3 area:
    // nearly as soft as four taps over all nine, at half the cost of the lookups.
#ifdef SOFT
    vec3 diagonal = vec3(0.5, -0.5, 0.0) * uTexel;
    float open = 0.5 * (texture(uShadowMap, vShadow - diagonal) + texture(uShadowMap, vShadow + diagonal));
#else
    float open = texture(uShadowMap, vShadow);
#endif
    light *= 1.0 - uShadowStrength * (1.0 - open);
#endif
    albedo.rgb *= uAmbient + uSunColor * light;
#endif
#ifdef PREMULTIPLY
    albedo.rgb *= albedo.a;
#endif
    fragment = albedo;
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
#ifdef ALPHA_TEST
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
)";

const char* const kDepthFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uCutoff;
in vec2 vUv;
out vec4 fragment;
void main() {
#ifdef ALPHA_TEST
    if ((texture(uTexture, vUv) * uColor).a < uCutoff) discard;
#endif
    fragment = vec4(1.0);
}
)";

const char* const kSheetVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in float aOutlineEdge;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out float vOutlineEdge;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vOutlineEdge = aOutlineEdge;
}
)";

const char* const kSheetFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in float vOutlineEdge;
out vec4 fragment;
void main() {
#ifdef DISTANCE_FIELD
    float distance = texture(uTexture, vUv).a;
    float blur = max(fwidth(distance) * 0.7, 1e-4);
    float inside = smoothstep(0.5 - blur, 0.5 + blur, distance);
    vec4 color = vColor;
    if (vOutlineEdge < 0.5) {
        float rim = smoothstep(vOutlineEdge - blur, vOutlineEdge + blur, distance);
        color = mix(vec4(vOutline.rgb, vOutline.a * rim), vColor, inside);
    } else {
        color.a *= inside;
    }
    fragment = color;
#else
    fragment = texture(uTexture, vUv) * vColor;
#endif
}
)";

const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragment;
void main() { fragment = vColor; }
)";

const char* const kEdgeVertex = R"(
void main() {
    // One triangle that covers the screen, with no vertex buffer.
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Smooths edges after the picture is drawn. The four neighbours tell how the brightness slopes at a pixel; where it
// changes enough, the pixel is blended with what lies along the edge, across the stairs of a slanted edge, and
// straight edges are left alone. The flatter the edge, the further the blend reaches. The picture comes out opaque.
//
// Every texture read costs, most of all filtered ones on a software renderer, so the near half of the blend is worked
// out from the neighbours already read, and only the far half takes two filtered taps.
const char* const kEdgeFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
uniform ivec2 uOrigin;
out vec4 fragment;
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy) - uOrigin;
    ivec2 last = textureSize(uPicture, 0) - 1;
    vec4 center = texelFetch(uPicture, pixel, 0);
    vec3 above = texelFetch(uPicture, min(pixel + ivec2(0, 1), last), 0).rgb;
    vec3 below = texelFetch(uPicture, max(pixel - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 right = texelFetch(uPicture, min(pixel + ivec2(1, 0), last), 0).rgb;
    vec3 left = texelFetch(uPicture, max(pixel - ivec2(1, 0), ivec2(0)), 0).rgb;
    float middle = Brightness(center.rgb);
    float north = Brightness(above), south = Brightness(below), east = Brightness(right), west = Brightness(left);
    float darkest = min(middle, min(min(north, south), min(east, west)));
    float brightest = max(middle, max(max(north, south), max(east, west)));

    // Along the edge, in pixels: across the slope of brightness, up to four along its longer axis.
    vec2 along = vec2(south - north, east - west);
    float shortest = min(abs(along.x), abs(along.y)) + max(0.03 * (north + south + east + west), 0.01);
    along = clamp(along / shortest, vec2(-4.0), vec2(4.0));
    // The mean of two filtered taps a sixth of the way either side, from the neighbours: each axis mixes in its two
    // neighbours by the share of a pixel that the taps move along it.
    vec2 share = abs(along) / 12.0;
    vec3 inner = center.rgb + share.x * (right + left - 2.0 * center.rgb) + share.y * (above + below - 2.0 * center.rgb);
    vec2 uv = (vec2(pixel) + 0.5) * uTexel;
    vec3 outer = 0.5 * inner + 0.25 * (texture(uPicture, uv - along * 0.5 * uTexel).rgb +
                                       texture(uPicture, uv + along * 0.5 * uTexel).rgb);
    // The longer run may reach past the edge into something else; then the shorter one is kept.
    float reach = Brightness(outer);
    vec3 smoothed = reach < darkest || reach > brightest ? inner : outer;
    float contrast = brightest - darkest;
    // World sheets clear the alpha that they cover: their text and icons have soft edges of their own.
    fragment = vec4(contrast < max(0.05, brightest * 0.12) ? center.rgb : mix(center.rgb, smoothed, center.a), 1.0);
}
)";

/// Program variants of the mesh shader.
enum Feature : unsigned {
    kLit = 1,
    kShadows = 2,
    kSoft = 4,
    kTextured = 8,
    kAlphaTest = 16,
    kPremultiply = 32,
    kDepthOnly = 64,
    kVertexColors = 128,
};

/// A variant of the mesh shader with the places of its uniforms, which are looked up once.
struct MeshProgram {
    explicit MeshProgram(GlProgram built)
        : program(std::move(built)),
          viewProjection(program.Uniform("uViewProjection")),
          shadowMatrix(program.Uniform("uShadowMatrix")),
          uvTransform(program.Uniform("uUvTransform")),
          toSun(program.Uniform("uToSun")),
          color(program.Uniform("uColor")),
          ambient(program.Uniform("uAmbient")),
          sunColor(program.Uniform("uSunColor")),
          shadowStrength(program.Uniform("uShadowStrength")),
          texel(program.Uniform("uTexel")),
          cutoff(program.Uniform("uCutoff")) {}

    GlProgram program;
    GLint viewProjection, shadowMatrix, uvTransform, toSun, color, ambient, sunColor, shadowStrength, texel, cutoff;
    /// The pass whose view and light it was last given; they stay the same for all draws of one pass.
    std::uint64_t pass = 0;
};

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

/// Vertices and triangles on the GPU, with the instance matrices as attributes 4 to 7.
struct GpuShape {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei count = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
};

struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    GpuShape full;
    /// Corners only, each position once, and the triangles between them: the shadow map needs no normals.
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> outline;
};

/// A texture to draw into and read back filtered, left bound: one level of `format`, linear, clamped at its edges.
GLuint TargetTexture(GLenum format, GLsizei width, GLsizei height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Fills the buffer bound to `target` with `data`.
template <typename T>
void BufferData(GLenum target, const std::vector<T>& data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

/// Keeps one of each set of equal vertices and points the triangles at it. The software renderer shades every vertex
/// that the triangles name, so two copies of one corner cost twice.
template <typename Vertex>
void Weld(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& triangles) {
    struct Hash {
        std::size_t operator()(const Vertex& vertex) const {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&vertex);
            std::size_t hash = 14695981039346656037u;
            for (std::size_t i = 0; i < sizeof(Vertex); ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
            return hash;
        }
    };
    struct Equal {
        // Bytes, not values: only true copies weld, and 0 and -0 stay apart, which costs nothing.
        bool operator()(const Vertex& a, const Vertex& b) const {
            return std::memcmp(&a, &b, sizeof(Vertex)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
        }
    };
    std::unordered_map<Vertex, std::uint32_t, Hash, Equal> kept;
    kept.reserve(vertices.size());
    std::vector<std::uint32_t> moved(vertices.size());
    std::vector<Vertex> unique;
    unique.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [found, added] = kept.try_emplace(vertices[i], static_cast<std::uint32_t>(unique.size()));
        if (added) unique.push_back(vertices[i]);
        moved[i] = found->second;
    }
    for (std::uint32_t& index : triangles) index = moved[index];
    vertices = std::move(unique);
}

/// A shadow map and the light's view that it was drawn from.
struct ShadowMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    Matrix viewProjection;
    bool drawn = false;
};

/// Whether two views of the light cover nearly the same ground: the same size and turn, placed less than about four
/// texels of a 1024 map apart. Then the map of the one may stand in for the other's for a frame; their depths may
/// differ, as each map is read with its own view.
bool Near(const Matrix& a, const Matrix& b) {
    for (int column = 0; column < 4; ++column) {
        const float most = column == 3 ? 0.008f : 1e-5f;
        if (std::abs(a.columns[column].x - b.columns[column].x) > most ||
            std::abs(a.columns[column].y - b.columns[column].y) > most) {
            return false;
        }
    }
    return true;
}

/// Whether a triangle whose corners are given in clip space, of w 1, shows its front, as culling decides: its corners
/// run clockwise on the screen.
bool FacesViewer(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0; }

/// Counts of a texture's texels that let what is behind show through, for telling which sheets hide what they cover.
struct Opacity {
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    /// For each corner (x, y) of the texel grid, the see-through texels below and left of it.
    std::vector<int> seeThrough;

    void Count(const Texture& texture) {
        version = texture.Version();
        width = texture.Width();
        height = texture.Height();
        seeThrough.assign(static_cast<std::size_t>(width + 1) * (height + 1), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool clear = texture.pixels[static_cast<std::size_t>(y) * width + x].a != 255;
                At(x + 1, y + 1) = clear + At(x, y + 1) + At(x + 1, y) - At(x, y);
            }
        }
    }
    int& At(int x, int y) { return seeThrough[static_cast<std::size_t>(y) * (width + 1) + x]; }
    int At(int x, int y) const { return seeThrough[static_cast<std::size_t>(y) * (width + 1) + x]; }
    int Total() const { return At(width, height); }
    /// In the texels from `left` to before `right` and from `bottom` to before `top`.
    int SeeThrough(int left, int bottom, int right, int top) const {
        return At(right, top) - At(left, top) - At(right, bottom) + At(left, bottom);
    }
};

struct GpuTexture {
    std::weak_ptr<const Texture> source;
    std::uint64_t version = 0;
    GLuint id = 0;
};

GLenum Factor(BlendFactor factor) {
    static constexpr GLenum kFactors[] = {GL_ZERO,
                                          GL_ONE,
                                          GL_DST_COLOR,
                                          GL_SRC_COLOR,
                                          GL_ONE_MINUS_DST_COLOR,
                                          GL_SRC_ALPHA,
                                          GL_ONE_MINUS_SRC_COLOR,
                                          GL_DST_ALPHA,
                                          GL_ONE_MINUS_DST_ALPHA,
                                          GL_SRC_ALPHA_SATURATE,
                                          GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

void SetMatrix(GLint location, const Matrix& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix.columns[0].x);
}

Matrix PixelProjection(Vector2Int screen) {
    Matrix m;
    m.columns[0] = {2.0f / screen.x, 0, 0, 0};
    m.columns[1] = {0, 2.0f / screen.y, 0, 0};
    m.columns[2] = {0, 0, -1, 0};
    m.columns[3] = {-1, -1, 0, 1};
    return m;
}

}  // namespace

void Capture::WritePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

struct Renderer::Impl {
    Impl() {
        glGenBuffers(1, &instanceBuffer);
        glGenBuffers(1, &streamBuffer);
        glGenVertexArrays(1, &streamArray);
        const std::uint8_t white[] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        sheetProgram = GlProgram("", kSheetVertex, kSheetFragment);
        fieldProgram = GlProgram("#define DISTANCE_FIELD\n", kSheetVertex, kSheetFragment);
        lineProgram = GlProgram("", kLineVertex, kLineFragment);
        edgeProgram = GlProgram("", kEdgeVertex, kEdgeFragment);
        glUseProgram(edgeProgram.Id());
        glUniform1i(edgeProgram.Uniform("uPicture"), 0);
        glGenVertexArrays(1, &emptyArray);
        glGenBuffers(1, &casterVertexBuffer);
        glGenBuffers(1, &casterIndexBuffer);
        glGenVertexArrays(1, &casterArray);
        glBindVertexArray(casterArray);
        glBindBuffer(GL_ARRAY_BUFFER, casterVertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, casterIndexBuffer);
        glBindVertexArray(0);
    }

    ~Impl() {
        for (auto& [key, mesh] : meshes) Release(mesh);
        for (auto& [key, texture] : textures) glDeleteTextures(1, &texture.id);
        glDeleteTextures(1, &whiteTexture);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &streamBuffer);
        glDeleteVertexArrays(1, &streamArray);
        glDeleteVertexArrays(1, &emptyArray);
        glDeleteVertexArrays(1, &casterArray);
        glDeleteBuffers(1, &casterVertexBuffer);
        glDeleteBuffers(1, &casterIndexBuffer);
        ReleaseShadowMaps();
        ReleaseSamples();
        ReleasePictureTarget();
    }

    static void Release(const GpuShape& shape) {
        glDeleteVertexArrays(1, &shape.vertexArray);
        glDeleteBuffers(1, &shape.vertices);
        glDeleteBuffers(1, &shape.indices);
    }

    static void Release(const GpuMesh& mesh) { Release(mesh.full); }

    /// The variant in use, given the view and light of the pass when it is first used in it.
    MeshProgram& Program(unsigned features) {
        auto found = programs.find(features);
        if (found == programs.end()) {
            std::string defines;
            if (features & kLit) defines += "#define LIT\n";
            if (features & kShadows) defines += "#define SHADOWS\n";
            if (features & kSoft) defines += "#define SOFT\n";
            if (features & kTextured) defines += "#define TEXTURE\n";
            if (features & kAlphaTest) defines += "#define ALPHA_TEST\n";
            if (features & kPremultiply) defines += "#define PREMULTIPLY\n";
            if (features & kVertexColors) defines += "#define VERTEX_COLORS\n";
            const bool depth = features & kDepthOnly;
            GlProgram program(defines, depth ? kDepthVertex : kMeshVertex, depth ? kDepthFragment : kMeshFragment);
            glUseProgram(program.Id());
            glUniform1i(program.Uniform("uTexture"), 0);
            glUniform1i(program.Uniform("uShadowMap"), 1);
            found = programs.emplace(features, MeshProgram(std::move(program))).first;
            usedProgram = found->second.program.Id();
        }
        MeshProgram& chosen = found->second;
        if (usedProgram != chosen.program.Id()) {
            glUseProgram(chosen.program.Id());
            usedProgram = chosen.program.Id();
        }
        return chosen;
    }

    GpuMesh& Upload(const MeshPtr& mesh) {
        GpuMesh& gpu = meshes[mesh.get()];
        const bool same = !gpu.source.owner_before(mesh) && !mesh.owner_before(gpu.source) && !gpu.source.expired();
        if (same && gpu.version == mesh->Version()) return gpu;
        gpu.source = mesh;
        gpu.version = mesh->Version();

        std::vector<MeshVertex> vertices(mesh->positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = {mesh->positions[i], i < mesh->normals.size() ? mesh->normals[i] : Vector3{},
                           i < mesh->uvs.size() ? mesh->uvs[i] : Vector2{},
                           i < mesh->colors.size() ? mesh->colors[i] : Color32{255, 255, 255, 255}};
        }
        for (const int index : mesh->triangles) {
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
                throw std::runtime_error("a mesh has a triangle corner that is not one of its vertices");
            }
        }
        std::vector<std::uint32_t> triangles(
            mesh->triangles.begin(), mesh->triangles.end() - static_cast<std::ptrdiff_t>(mesh->triangles.size() % 3));
        gpu.corners.assign(mesh->positions.begin(), mesh->positions.end());
        gpu.outline = triangles;
        Weld(vertices, triangles);
        Weld(gpu.corners, gpu.outline);

        const auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalise, std::size_t stride,
                                  std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalise, static_cast<GLsizei>(stride),
                                  reinterpret_cast<const void*>(offset));
        };
        Fill(gpu.full, vertices, triangles);
        attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetof(MeshVertex, position));
        attribute(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetof(MeshVertex, uv));
        attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), offsetof(MeshVertex, color));
        EnableInstances();
        glBindVertexArray(0);
        return gpu;
    }

    /// Uploads a shape and leaves its vertex array bound, for its attributes.
    template <typename Vertex>
    static void Fill(GpuShape& shape, const std::vector<Vertex>& vertices,
                     const std::vector<std::uint32_t>& triangles) {
        if (!shape.vertexArray) {
            glGenVertexArrays(1, &shape.vertexArray);
            glGenBuffers(1, &shape.vertices);
            glGenBuffers(1, &shape.indices);
        }
        shape.count = static_cast<GLsizei>(triangles.size());
        // Short indices halve what the rasteriser reads for every mesh of fewer than 65,536 vertices.
        shape.indexType = vertices.size() <= 0xFFFF ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        glBindVertexArray(shape.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
        BufferData(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
        if (shape.indexType == GL_UNSIGNED_SHORT) {
            const std::vector<GLushort> shortIndices(triangles.begin(), triangles.end());
            BufferData(GL_ELEMENT_ARRAY_BUFFER, shortIndices, GL_STATIC_DRAW);
        } else {
            BufferData(GL_ELEMENT_ARRAY_BUFFER, triangles, GL_STATIC_DRAW);
        }
    }

    void EnableInstances() const {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(4 + column);
            glVertexAttribDivisor(4 + column, 1);
        }
    }

    GLuint TextureId(const TexturePtr& texture) {
        if (!texture) return whiteTexture;
        GpuTexture& gpu = textures[texture.get()];
        const bool same =
            !gpu.source.owner_before(texture) && !texture.owner_before(gpu.source) && !gpu.source.expired();
        if (same && gpu.version == texture->Version()) return gpu.id;
        if (!gpu.id) glGenTextures(1, &gpu.id);
        gpu.source = texture;
        gpu.version = texture->Version();
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels.data());
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const GLint magnify = texture->smooth ? GL_LINEAR : GL_NEAREST;
        GLint minify = magnify;
        if (texture->mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            minify = texture->smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        return gpu.id;
    }

    /// Drops what the engine no longer holds.
    void Sweep() {
        std::erase_if(meshes, [](const auto& entry) {
            if (!entry.second.source.expired()) return false;
            Release(entry.second);
            return true;
        });
        std::erase_if(opacities, [](const auto& entry) { return entry.second.first.expired(); });
        std::erase_if(textures, [](const auto& entry) {
            if (!entry.second.source.expired()) return false;
            glDeleteTextures(1, &entry.second.id);
            return true;
        });
    }

    void ReleaseShadowMaps() {
        for (ShadowMap& map : shadowMaps) {
            if (map.framebuffer) glDeleteFramebuffers(1, &map.framebuffer);
            if (map.texture) glDeleteTextures(1, &map.texture);
            map = {};
        }
        shadowSize = 0;
    }

    void PrepareShadowMaps(int size) {
        if (size == shadowSize) return;
        ReleaseShadowMaps();
        shadowSize = size;
        for (ShadowMap& map : shadowMaps) {
            map.texture = TargetTexture(GL_DEPTH_COMPONENT24, size, size);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glGenFramebuffers(1, &map.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
            const GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
        }
    }

    /// Forgets both shadow maps' pictures, as after a frame without shadows.
    void ForgetShadows() {
        for (ShadowMap& map : shadowMaps) map.drawn = false;
    }

    void ReleaseSamples() {
        if (sampleFramebuffer) glDeleteFramebuffers(1, &sampleFramebuffer);
        if (sampleColor) glDeleteRenderbuffers(1, &sampleColor);
        if (sampleDepth) glDeleteRenderbuffers(1, &sampleDepth);
        if (resolveFramebuffer) glDeleteFramebuffers(1, &resolveFramebuffer);
        if (resolveColor) glDeleteRenderbuffers(1, &resolveColor);
        sampleFramebuffer = sampleColor = sampleDepth = resolveFramebuffer = resolveColor = 0;
        sampleCount = 0;
    }

    void PrepareSamples(int samples, int width, int height) {
        if (samples == sampleCount && width == sampleWidth && height == sampleHeight) return;
        ReleaseSamples();
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        sampleCount = samples;
        sampleWidth = width;
        sampleHeight = height;
        const GLsizei used = std::min<GLint>(samples, most);
        glGenRenderbuffers(1, &sampleColor);
        glBindRenderbuffer(GL_RENDERBUFFER, sampleColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &sampleDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, sampleDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &sampleFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampleColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampleDepth);
        // Samples resolve only into a buffer of the same format, which the target's need not be.
        glGenRenderbuffers(1, &resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    }

    void ReleasePictureTarget() {
        if (pictureFramebuffer) glDeleteFramebuffers(1, &pictureFramebuffer);
        if (pictureColor) glDeleteTextures(1, &pictureColor);
        if (pictureDepth) glDeleteRenderbuffers(1, &pictureDepth);
        pictureFramebuffer = pictureColor = pictureDepth = 0;
        pictureWidth = pictureHeight = 0;
    }

    /// A texture of the viewport's size, for the picture whose edges are smoothed when it is copied to the target.
    void PreparePictureTarget(int width, int height) {
        if (width == pictureWidth && height == pictureHeight) return;
        ReleasePictureTarget();
        pictureWidth = width;
        pictureHeight = height;
        pictureColor = TargetTexture(GL_RGBA8, width, height);
        glGenRenderbuffers(1, &pictureDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, pictureDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &pictureFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictureColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pictureDepth);
    }

    /// Copies the picture texture into `viewport` of the framebuffer bound for drawing, smoothing its edges.
    void SmoothEdges(const Viewport& viewport) {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(edgeProgram.Id());
        glUniform2f(edgeProgram.Uniform("uTexel"), 1.0f / pictureWidth, 1.0f / pictureHeight);
        glUniform2i(edgeProgram.Uniform("uOrigin"), viewport.x, viewport.y);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, pictureColor);
        glBindVertexArray(emptyArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    void BindInstances(const GpuShape& shape, int first) {
        glBindVertexArray(shape.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const std::size_t base = static_cast<std::size_t>(first) * sizeof(Matrix);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix),
                                  reinterpret_cast<const void*>(base + column * sizeof(Vector4)));
        }
    }

    /// Starts a pass over the meshes: programs are given its view and light again, as other draws came between.
    void BeginPass() {
        ++passes;
        usedProgram = 0;
    }

    /// Draws this frame's shadow map and chooses the one that the picture samples: the map of the frame before, when
    /// it saw the scene from nearly the same place, so that the software renderer fills the new map while the picture
    /// is drawn instead of before it. Shadows then trail what casts them by one frame.
    void DrawShadows(const DrawList& picture) {
        BeginPass();
        const Sun& sun = *picture.sun;
        PrepareShadowMaps(picture.shadowMapSize);
        ShadowMap& drawn = shadowMaps[nextShadow];
        const ShadowMap& before = shadowMaps[1 - nextShadow];
        nextShadow = 1 - nextShadow;
        drawn.viewProjection = sun.shadowViewProjection;
        drawn.drawn = true;
        sampledShadow = before.drawn && Near(before.viewProjection, drawn.viewProjection) ? &before : &drawn;
        glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
        glViewport(0, 0, shadowSize, shadowSize);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2);
        // The software renderer runs its whole vertex pipeline once for each instance, which costs far more than
        // placing the few corners of a caster here, in the light's view: all casters but cut-outs become one draw of
        // placed corners, and of their triangles only those that face the light, the ones the map keeps.
        casterCorners.clear();
        casterTriangles.clear();
        for (const MeshDraw& draw : picture.shadowCasters) {
            const bool cutout = draw.material && draw.material->State().alphaTest;
            const GpuMesh& mesh = Upload(draw.mesh);
            if (!cutout) {
                for (int i = 0; i < draw.count; ++i) {
                    const Matrix seen = sun.shadowViewProjection * picture.instances[draw.first + i];
                    const auto base = static_cast<std::uint32_t>(casterCorners.size());
                    for (const Vector3& corner : mesh.corners) casterCorners.push_back(seen.TransformPoint(corner));
                    const Vector3* placed = casterCorners.data() + base;
                    for (std::size_t corner = 0; corner + 2 < mesh.outline.size(); corner += 3) {
                        const std::uint32_t* triangle = mesh.outline.data() + corner;
                        if (FacesViewer(placed[triangle[0]], placed[triangle[1]], placed[triangle[2]])) {
                            casterTriangles.insert(casterTriangles.end(),
                                                   {base + triangle[0], base + triangle[1], base + triangle[2]});
                        }
                    }
                }
                continue;
            }
            MeshProgram& program = Program(kDepthOnly | kAlphaTest);
            if (program.pass != passes) {
                program.pass = passes;
                SetMatrix(program.viewProjection, sun.shadowViewProjection);
            }
            SetSurface(program, *draw.material);
            BindInstances(mesh.full, draw.first);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.full.count, mesh.full.indexType, nullptr, draw.count);
        }
        if (!casterTriangles.empty()) {
            // The corners are placed in the light's view already.
            SetMatrix(Program(kDepthOnly).viewProjection, Matrix{});
            glBindVertexArray(casterArray);
            glBindBuffer(GL_ARRAY_BUFFER, casterVertexBuffer);
            BufferData(GL_ARRAY_BUFFER, casterCorners, GL_STREAM_DRAW);
            BufferData(GL_ELEMENT_ARRAY_BUFFER, casterTriangles, GL_STREAM_DRAW);
            // Placed already: the instance matrix is the identity, as the constant value of its attributes.
            for (GLuint column = 0; column < 4; ++column) {
                glVertexAttrib4f(4 + column, column == 0, column == 1, column == 2, column == 3);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(casterTriangles.size()), GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void SetSurface(const MeshProgram& program, const Material& material) {
        const Color color = material.GetColor();
        glUniform4f(program.color, color.r, color.g, color.b, color.a);
        const Vector2 scale = material.MainTextureScale();
        const Vector2 offset = material.MainTextureOffset();
        glUniform4f(program.uvTransform, scale.x, scale.y, offset.x, offset.y);
        glUniform1f(program.cutoff, material.State().cutoff);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureId(material.MainTexture()));
    }

    void DrawMeshes(const DrawList& picture, const Matrix& viewProjection, bool shadows) {
        BeginPass();
        const Sun* sun = picture.sun ? &*picture.sun : nullptr;
        for (const MeshDraw& draw : picture.meshes) {
            const Material& material = *draw.material;
            const DrawState& state = material.State();
            unsigned features = 0;
            if (material.GetShader().IsLit()) features |= kLit;
            if ((features & kLit) && shadows && draw.receiveShadows) {
                features |= kShadows | (sun->softShadows ? kSoft : 0u);
            }
            if (material.MainTexture()) features |= kTextured;
            if (state.alphaTest) features |= kAlphaTest;
            if (state.premultiply) features |= kPremultiply;
            if (!draw.mesh->colors.empty()) features |= kVertexColors;
            MeshProgram& program = Program(features);
            if (program.pass != passes) {
                program.pass = passes;
                SetMatrix(program.viewProjection, viewProjection);
                if (features & kLit) {
                    const Vector3 toSun = sun ? -sun->direction : Vector3{};
                    const Color light = sun ? sun->color * sun->intensity : Color{};
                    glUniform3f(program.toSun, toSun.x, toSun.y, toSun.z);
                    glUniform3f(program.sunColor, light.r, light.g, light.b);
                    glUniform3f(program.ambient, picture.ambient.r, picture.ambient.g, picture.ambient.b);
                }
                if (features & kShadows) {
                    SetMatrix(program.shadowMatrix, sampledShadow->viewProjection);
                    glUniform1f(program.shadowStrength, sun->shadowStrength);
                    glUniform1f(program.texel, 1.0f / shadowSize);
                }
            }
            SetSurface(program, material);
            if (state.IsBlended()) {
                glEnable(GL_BLEND);
                glBlendFunc(Factor(state.source), Factor(state.destination));
            } else {
                glDisable(GL_BLEND);
            }
            glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
            const GpuShape& shape = Upload(draw.mesh).full;
            BindInstances(shape, draw.first);
            glDrawElementsInstanced(GL_TRIANGLES, shape.count, shape.indexType, nullptr, draw.count);
        }
        glDepthMask(GL_TRUE);
    }

    void DrawLines(const DrawList& picture, const Matrix& viewProjection) {
        if (picture.lines.empty()) return;
        struct LineVertex {
            Vector3 position;
            Color32 color;
        };
        std::vector<LineVertex> vertices;
        vertices.reserve(picture.lines.size() * 2);
        for (const Line& line : picture.lines) {
            vertices.push_back({line.from, line.color});
            vertices.push_back({line.to, line.color});
        }
        glUseProgram(lineProgram.Id());
        SetMatrix(lineProgram.Uniform("uViewProjection"), viewProjection);
        glBindVertexArray(streamArray);
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        BufferData(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
        for (GLuint location = 0; location < 5; ++location) glDisableVertexAttribArray(location);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                              reinterpret_cast<const void*>(offsetof(LineVertex, color)));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    }

    /// Whether `next` may be drawn in one go with `last`: the same look and, on the screen, the same clip.
    static bool Joins(const Sheet& last, const Sheet& next) {
        return last.texture == next.texture && last.distanceField == next.distanceField &&
               last.depthTest == next.depthTest && last.clip == next.clip;
    }

    /// Sheets that look alike and follow each other are drawn together, as blending keeps their order either way, and
    /// the vertices of all of them go to the driver at once. With `area`, on the screen of `screen` pixels drawn into
    /// that part of the framebuffer; else in the world.
    void DrawSheets(const std::vector<const Sheet*>& sheets, const Matrix& viewProjection, const Viewport* area,
                    Vector2Int screen = {}) {
        joined.clear();
        sheetDraws.clear();
        for (std::size_t first = 0; first < sheets.size();) {
            std::size_t end = first + 1;
            while (end < sheets.size() && Joins(*sheets[first], *sheets[end])) ++end;
            const auto start = static_cast<GLint>(joined.size());
            for (std::size_t i = first; i < end; ++i) {
                const std::vector<SheetVertex>& vertices = sheets[i]->vertices;
                joined.insert(joined.end(), vertices.begin(),
                              vertices.begin() + static_cast<std::ptrdiff_t>(vertices.size() / 3 * 3));
            }
            const auto count = static_cast<GLsizei>(joined.size()) - start;
            if (count > 0) sheetDraws.push_back({sheets[first], start, count});
            first = end;
        }
        if (sheetDraws.empty()) return;

        glBindVertexArray(streamArray);
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        BufferData(GL_ARRAY_BUFFER, joined, GL_STREAM_DRAW);
        const auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalise, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalise, sizeof(SheetVertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(SheetVertex, position));
        attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(SheetVertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SheetVertex, color));
        attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SheetVertex, outline));
        attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(SheetVertex, outlineEdge));
        for (const GlProgram* program : {&sheetProgram, &fieldProgram}) {
            glUseProgram(program->Id());
            SetMatrix(program->Uniform("uViewProjection"), viewProjection);
        }
        glActiveTexture(GL_TEXTURE0);
        bool field = true;
        for (const auto& [look, first, count] : sheetDraws) {
            if (area) {
                Clip(*look, *area, screen);
            } else if (look->depthTest) {
                glEnable(GL_DEPTH_TEST);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
            if (look->distanceField != field) {
                field = look->distanceField;
                glUseProgram((field ? fieldProgram : sheetProgram).Id());
            }
            glBindTexture(GL_TEXTURE_2D, TextureId(look->texture));
            glDrawArrays(GL_TRIANGLES, first, count);
        }
    }

    void DrawWorldSheets(const DrawList& picture, const Matrix& viewProjection) {
        std::vector<const SheetGroup*> groups;
        for (const SheetGroup& group : picture.worldSheets) groups.push_back(&group);
        const Vector3 eye = picture.view.position;
        std::stable_sort(groups.begin(), groups.end(), [&](const SheetGroup* a, const SheetGroup* b) {
            if (a->order != b->order) return a->order < b->order;
            return Distance(a->origin, eye) > Distance(b->origin, eye);
        });
        std::vector<const Sheet*> sheets;
        for (const SheetGroup* group : groups) {
            for (const Sheet& sheet : group->sheets) sheets.push_back(&sheet);
        }
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        if (picture.smoothEdges) {
            // What the sheets cover keeps out of the edge filter, by the alpha left behind.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthMask(GL_FALSE);
        OrderSheets(sheets, &viewProjection);
        DrawSheets(ordered, viewProjection, nullptr);
        glDepthMask(GL_TRUE);
    }

    /// Scissors `area` of the framebuffer to the sheet's clip, given in pixels of the picture's screen.
    static void Clip(const Sheet& sheet, const Viewport& area, Vector2Int screen) {
        if (!sheet.clip) {
            glScissor(area.x, area.y, area.width, area.height);
            return;
        }
        const float scaleX = static_cast<float>(area.width) / screen.x;
        const float scaleY = static_cast<float>(area.height) / screen.y;
        const Rect& clip = *sheet.clip;
        const int x = static_cast<int>(std::floor(clip.x * scaleX));
        const int y = static_cast<int>(std::floor(clip.y * scaleY));
        const int right = static_cast<int>(std::ceil((clip.x + clip.width) * scaleX));
        const int top = static_cast<int>(std::ceil((clip.y + clip.height) * scaleY));
        glScissor(area.x + x, area.y + y, std::max(right - x, 0), std::max(top - y, 0));
    }

    /// What a screen sheet covers, in pixels of the picture's screen; empty when it covers nothing.
    struct Cover {
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;

        static Cover Of(const Sheet& sheet) {
            Cover cover;
            for (const SheetVertex& vertex : sheet.vertices) cover.Include(vertex.position);
            if (sheet.clip) cover.Clip(*sheet.clip);
            return cover;
        }
        void Include(Vector3 point) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            bottom = std::min(bottom, point.y);
            top = std::max(top, point.y);
        }
        void Clip(const Rect& clip) {
            left = std::max(left, clip.x);
            right = std::min(right, clip.x + clip.width);
            bottom = std::max(bottom, clip.y);
            top = std::min(top, clip.y + clip.height);
        }
        float Area() const { return right > left && top > bottom ? (right - left) * (top - bottom) : 0; }
        void Include(const Cover& other) {
            left = std::min(left, other.left);
            right = std::max(right, other.right);
            bottom = std::min(bottom, other.bottom);
            top = std::max(top, other.top);
        }
        /// Touching counts, so that no pixel on a shared edge can change.
        bool Meets(const Cover& other) const {
            return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
        }
    };

    /// Sheets that look alike, one after another, and what they cover together.
    struct SheetRun {
        const Sheet* look;
        Cover cover;
        int first, last;
    };

    /// Where a world sheet lies on the screen, in its clip space's x and y; everywhere when it reaches behind the eye.
    static Cover Seen(const Sheet& sheet, const Matrix& viewProjection) {
        Cover cover;
        for (const SheetVertex& vertex : sheet.vertices) {
            const Vector4 clip = viewProjection * Vector4{vertex.position.x, vertex.position.y, vertex.position.z, 1};
            if (clip.w <= 1e-6f) return {-INFINITY, -INFINITY, INFINITY, INFINITY};
            cover.Include(Vector3{clip.x / clip.w, clip.y / clip.w, 0});
        }
        return cover;
    }

    /// The sheets in an order that makes the same picture in fewer draws. Blending keeps the order of the sheets that
    /// cover a pixel, so a sheet may be drawn early, with the last run before it that looks the same, when no sheet
    /// between them covers any of its pixels. A panel's icons and labels thus join those of the panels beside it.
    /// Screen sheets are placed in pixels; world sheets, with `viewProjection`, where they show, which is all that
    /// counts for them too, as they test depth against the meshes alone and blend their alpha in any order.
    void OrderSheets(const std::vector<const Sheet*>& sheets, const Matrix* viewProjection = nullptr) {
        runs.clear();
        nextInRun.assign(sheets.size(), -1);
        for (int index = 0; index < static_cast<int>(sheets.size()); ++index) {
            const Sheet& sheet = *sheets[index];
            const Cover cover = viewProjection ? Seen(sheet, *viewProjection) : Cover::Of(sheet);
            SheetRun* joins = nullptr;
            for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
                if (Joins(*run->look, sheet)) {
                    joins = &*run;
                    break;
                }
                if (run->cover.Meets(cover)) break;
            }
            if (joins) {
                nextInRun[joins->last] = index;
                joins->last = index;
                joins->cover.Include(cover);
            } else {
                runs.push_back({&sheet, cover, index, index});
            }
        }
        ordered.clear();
        for (const SheetRun& run : runs) {
            for (int index = run.first; index >= 0; index = nextInRun[index]) ordered.push_back(sheets[index]);
        }
    }

    /// Whether the texels of `texture` between two corners in texture space, with the neighbours that filtering
    /// mixes in, are all opaque.
    bool Opaque(const TexturePtr& texture, Vector2 from, Vector2 to) {
        if (texture->mipmaps) return false;
        auto& [source, opacity] = opacities[texture.get()];
        const bool same = !source.owner_before(texture) && !texture.owner_before(source) && !source.expired();
        if (!same || opacity.version != texture->Version()) {
            source = texture;
            opacity.Count(*texture);
        }
        if (opacity.Total() == 0) return true;
        const float left = std::min(from.x, to.x), right = std::max(from.x, to.x);
        const float bottom = std::min(from.y, to.y), top = std::max(from.y, to.y);
        if (left < 0 || bottom < 0 || right > 1 || top > 1) return false;
        const auto below = [](float at, int size) { return std::max(static_cast<int>(std::floor(at * size)) - 1, 0); };
        const auto above = [](float at, int size) {
            return std::min(static_cast<int>(std::ceil(at * size)) + 1, size);
        };
        return opacity.SeeThrough(below(left, opacity.width), below(bottom, opacity.height),
                                  above(right, opacity.width), above(top, opacity.height)) == 0;
    }

    /// Where the two triangles from `vertices[first]` make an upright rectangle through which nothing behind shows.
    std::optional<Cover> Hides(const Sheet& sheet, std::size_t first) {
        if (sheet.distanceField) return std::nullopt;
        const SheetVertex* corner = &sheet.vertices[first];
        for (int i = 0; i < 6; ++i) {
            if (corner[i].color.a != 255) return std::nullopt;
        }
        // Laid out as quads are: a, b, c and a, c, d, from the bottom left round by the top.
        const SheetVertex &a = corner[0], &b = corner[1], &c = corner[2], &d = corner[5];
        const auto same = [](const SheetVertex& one, const SheetVertex& other) {
            return one.position == other.position && one.uv == other.uv;
        };
        if (!same(corner[3], a) || !same(corner[4], c)) return std::nullopt;
        if (a.position.x != b.position.x || b.position.y != c.position.y || c.position.x != d.position.x ||
            d.position.y != a.position.y || a.uv.x != b.uv.x || b.uv.y != c.uv.y || c.uv.x != d.uv.x ||
            d.uv.y != a.uv.y) {
            return std::nullopt;
        }
        if (sheet.texture && !Opaque(sheet.texture, a.uv, c.uv)) return std::nullopt;
        Cover cover{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y),
                    std::max(a.position.x, c.position.x), std::max(a.position.y, c.position.y)};
        if (sheet.clip) cover.Clip(*sheet.clip);
        return cover;
    }

    /// Leaves out the triangles of screen sheets that opaque rectangles drawn later hide whole, such as the panels
    /// that rest behind an open one. Whatever is drawn over an opaque pixel leaves no trace of what was there.
    void HideCovered(const std::vector<Sheet>& sheets) {
        // Rectangles smaller than this are seldom over anything whole and are not worth the comparisons.
        constexpr float kLeastArea = 32 * 32;
        constexpr std::size_t kMostCovers = 64;
        visible.assign(sheets.size(), nullptr);
        trimmed.clear();
        trimmed.reserve(sheets.size());
        covers.clear();
        for (std::size_t index = sheets.size(); index-- > 0;) {
            const Sheet& sheet = sheets[index];
            const std::size_t quads = sheet.vertices.size() / 6;
            visible[index] = &sheet;
            for (std::size_t quad = 0; quad < quads && !covers.empty(); ++quad) {
                Cover box;
                for (std::size_t i = quad * 6; i < quad * 6 + 6; ++i) box.Include(sheet.vertices[i].position);
                if (sheet.clip) box.Clip(*sheet.clip);
                // A pixel on the rectangle's very edge may fall to either side, so a margin of one is kept.
                const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
                    return cover.left + 1 <= box.left && box.right <= cover.right - 1 &&
                           cover.bottom + 1 <= box.bottom && box.top <= cover.top - 1;
                });
                if (!hidden) continue;
                if (visible[index] == &sheet) {
                    trimmed.push_back({sheet.texture, sheet.distanceField, sheet.clip, sheet.depthTest, {}});
                    visible[index] = &trimmed.back();
                }
                hiddenQuads.push_back(quad);
            }
            if (visible[index] != &sheet) {
                // Keep the quads not hidden, in their order, and any last lone triangle.
                std::vector<SheetVertex>& kept = trimmed.back().vertices;
                std::size_t next = 0;
                for (std::size_t quad = 0; quad < quads; ++quad) {
                    if (next < hiddenQuads.size() && hiddenQuads[next] == quad) {
                        ++next;
                        continue;
                    }
                    const auto first = sheet.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 6);
                    kept.insert(kept.end(), first, first + 6);
                }
                kept.insert(kept.end(), sheet.vertices.begin() + static_cast<std::ptrdiff_t>(quads * 6),
                            sheet.vertices.end());
                hiddenQuads.clear();
            }
            for (std::size_t quad = 0; quad < quads && covers.size() < kMostCovers; ++quad) {
                if (const std::optional<Cover> cover = Hides(sheet, quad * 6); cover && cover->Area() >= kLeastArea) {
                    covers.push_back(*cover);
                }
            }
        }
    }

    void DrawScreenSheets(const DrawList& picture, const Viewport& area) {
        HideCovered(picture.screenSheets);
        OrderSheets(visible);
        const std::vector<const Sheet*>& sheets = ordered;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        DrawSheets(sheets, PixelProjection(picture.view.screen), &area, picture.view.screen);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Sheets drawn together: the look of the first, and their vertices in `joined`.
    struct SheetDraw {
        const Sheet* look;
        GLint first;
        GLsizei count;
    };
    /// The vertices of the sheets of one pass, and the draws that they make.
    std::vector<SheetVertex> joined;
    std::vector<SheetDraw> sheetDraws;
    /// The screen sheets as drawn, some with hidden triangles left out, and the opaque rectangles over them.
    std::vector<const Sheet*> visible;
    std::vector<Sheet> trimmed;
    std::vector<Cover> covers;
    std::vector<std::size_t> hiddenQuads;
    /// By texture, kept while the texture lives.
    std::map<const Texture*, std::pair<std::weak_ptr<const Texture>, Opacity>> opacities;
    /// The sheets' runs and their order, kept for their memory.
    std::vector<SheetRun> runs;
    std::vector<int> nextInRun;
    std::vector<const Sheet*> ordered;

    GLuint instanceBuffer = 0;
    GLuint streamBuffer = 0;
    GLuint streamArray = 0;
    GLuint whiteTexture = 0;
    GlProgram sheetProgram;
    GlProgram fieldProgram;
    GlProgram lineProgram;
    GlProgram edgeProgram;
    GLuint emptyArray = 0;
    /// The placed corners of the shadow casters, drawn at once.
    GLuint casterArray = 0;
    GLuint casterVertexBuffer = 0;
    GLuint casterIndexBuffer = 0;
    std::vector<Vector3> casterCorners;
    std::vector<std::uint32_t> casterTriangles;
    std::map<unsigned, MeshProgram> programs;
    /// The mesh program last put to use in this pass.
    GLuint usedProgram = 0;
    /// Counts the passes over the meshes, for `MeshProgram::pass`.
    std::uint64_t passes = 0;
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<const Texture*, GpuTexture> textures;

    /// Drawn in turn, one each frame.
    std::array<ShadowMap, 2> shadowMaps;
    int nextShadow = 0;
    int shadowSize = 0;
    /// The map that this frame's picture samples.
    const ShadowMap* sampledShadow = nullptr;

    GLuint sampleFramebuffer = 0;
    GLuint sampleColor = 0;
    GLuint sampleDepth = 0;
    GLuint resolveFramebuffer = 0;
    GLuint resolveColor = 0;
    int sampleCount = 0;
    int sampleWidth = 0;
    int sampleHeight = 0;

    GLuint pictureFramebuffer = 0;
    GLuint pictureColor = 0;
    GLuint pictureDepth = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& picture, const Viewport& viewport) {
    Impl& gl = *impl_;
    GLint target = 0;
    GLint source = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source);

    glBindBuffer(GL_ARRAY_BUFFER, gl.instanceBuffer);
    BufferData(GL_ARRAY_BUFFER, picture.instances, GL_STREAM_DRAW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A triangle's front is the side from which its corners run clockwise.
    glFrontFace(GL_CW);

    const bool shadows = picture.sun && picture.sun->shadowStrength > 0 && !picture.shadowCasters.empty();
    if (shadows) {
        gl.DrawShadows(picture);
    } else {
        gl.ForgetShadows();
    }

    // The 3D part is drawn into the samples, or into the picture texture when its edges are smoothed, or straight into
    // the target; the screen sheets go on top in the target.
    const bool multisampled = picture.antiAliasing > 1;
    const bool smoothed = picture.smoothEdges;
    const Viewport whole{0, 0, viewport.width, viewport.height};
    Viewport area = viewport;
    if (multisampled) {
        gl.PrepareSamples(picture.antiAliasing, viewport.width, viewport.height);
        glBindFramebuffer(GL_FRAMEBUFFER, gl.sampleFramebuffer);
        area = whole;
    } else if (smoothed) {
        gl.PreparePictureTarget(viewport.width, viewport.height);
        glBindFramebuffer(GL_FRAMEBUFFER, gl.pictureFramebuffer);
        area = whole;
    } else {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    }
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(picture.clearColor.r, picture.clearColor.g, picture.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The viewport already keeps triangles and lines inside; only clears and clipped sheets need the scissor.
    glDisable(GL_SCISSOR_TEST);

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? gl.sampledShadow->texture : 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const Matrix viewProjection = picture.view.projection * picture.view.view;
    gl.DrawMeshes(picture, viewProjection, shadows);
    // A driver that draws in threads of its own may hold what it is sent until the target changes; handing it the
    // meshes now lets it draw them while the sheets are sent, which took a software driver about 2 ms off a busy
    // frame, and the same for the edge filter before the screen sheets below.
    glFlush();
    gl.DrawLines(picture, viewProjection);
    gl.DrawWorldSheets(picture, viewProjection);

    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.sampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.resolveFramebuffer);
        glBlitFramebuffer(0, 0, viewport.width, viewport.height, 0, 0, viewport.width, viewport.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFramebuffer);
        if (smoothed) {
            gl.PreparePictureTarget(viewport.width, viewport.height);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.pictureFramebuffer);
            glBlitFramebuffer(0, 0, viewport.width, viewport.height, 0, 0, viewport.width, viewport.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
            glBlitFramebuffer(0, 0, viewport.width, viewport.height, viewport.x, viewport.y,
                              viewport.x + viewport.width, viewport.y + viewport.height, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    if (smoothed) {
        gl.SmoothEdges(viewport);
        glFlush();
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    gl.DrawScreenSheets(picture, viewport);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    gl.Sweep();

    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error("the driver reports error " + std::to_string(error) + " while drawing");
    }
}

Capture Renderer::Read(const Viewport& viewport) const {
    Capture capture{viewport.width, viewport.height, {}};
    capture.rgba.resize(static_cast<std::size_t>(viewport.width) * viewport.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 capture.rgba.data());
    // Rows come from the bottom; pictures are written from the top.
    const std::size_t row = static_cast<std::size_t>(viewport.width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < viewport.height / 2; ++y) {
        std::uint8_t* top = capture.rgba.data() + y * row;
        std::uint8_t* bottom = capture.rgba.data() + (viewport.height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return capture;
}

}  // namespace host
