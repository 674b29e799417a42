/*
 * Times a field of boxes in several ways, so the results can be set against each other: whole
 * frames, the renderer alone, the engine alone, and the same picture drawn with plain GL calls.
 * `BoxesWorld` builds the scene, and its `Frame` fills a `DrawList`, which either `host::Renderer`
 * draws or `BoxesBare` takes apart for its own buffers and uniforms. Picture settings are shared
 * through `Graphics::Current()` and set by the world's constructor, so a benchmark that wants
 * others must change them after building the world. Benchmarks that draw need a `GlContext` first.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Host/GlProgram.h"
#include "Host/Renderer.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 30;
constexpr int kRows = 100;

/// 3,000 boxes, each its own object, on a ground, seen from above at a slant and lit by a shadow-casting sun.
class BoxesWorld {
public:
    BoxesWorld() : host_(Settings{.screen = {kWidth, kHeight}}) {
        Graphics::Current().settings.antiAliasing = 0;
        Graphics::Current().settings.smoothEdges = false;
        // `BoxesBare` makes its own shadow map with 1024 written out, so change both together or
        // the two pictures no longer compare.
        Graphics::Current().settings.shadowMapSize = 1024;
        Graphics::Current().settings.shadowDistance = 120;

        const Ref<Object> eye = NewObject("Camera");
        eye->tag = "MainCamera";
        // At a pitch of 60 degrees from a height of 70, the view meets the ground about 40 units
        // ahead, at z = -1.6, close to the middle of the field.
        eye->SetPosition({0, 70, -42});
        eye->SetEulerAngles({60, 0, 0});
        eye->Add<Camera>()->farClipPlane = 200;
        NewObject("Sun")->Add<Light>()->Owner()->SetEulerAngles({50, -30, 0});

        const Ref<Object> ground = CreatePrimitive(PrimitiveType::Plane);
        ground->SetLocalScale({8, 1, 12});
        ground->Get<MeshRenderer>()->SetSharedMaterial(groundMaterial);
        groundMaterial->SetColor(Color::FromHex(0x8fbf6a));
        boxMaterial->SetColor(Color::FromHex(0xd8843a));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Ref<Object> box = NewObject("Box");
                // Centres the grid on the origin: columns 0 to 29 run from x = -17.4 to 17.4, rows
                // 0 to 99 from z = -29.7 to 29.7.
                box->SetPosition({(column - (kColumns - 1) / 2.0f) * 1.2f, 0.5f, (row - (kRows - 1) / 2.0f) * 0.6f});
                box->SetLocalScale({0.6f, 1, 0.35f});
                // All boxes share one material, and by that pointer `BoxesBare` finds them in the
                // draw list.
                box->Add<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube), boxMaterial);
            }
        }
    }

    void Frame(DrawList& picture) { host_.Draw(picture); }

    MaterialPtr boxMaterial = std::make_shared<Material>();
    MaterialPtr groundMaterial = std::make_shared<Material>();

private:
    // Declared after the materials, so it is built after them and destroyed before them.
    tests::TestHost host_;
};

/// Whole frames of the engine and the renderer, until the picture is finished.
void DrawBoxes(benchmark::State& state, int samples) {
    // The context comes first because the renderer works in it; locals are destroyed in reverse,
    // so it also outlives the renderer.
    host::GlContext context(kWidth, kHeight);
    host::Renderer renderer;
    BoxesWorld world;
    // Must follow the world, whose constructor sets this to 0.
    Graphics::Current().settings.antiAliasing = samples;
    DrawList picture;
    for (auto _ : state) {
        world.Frame(picture);
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        // Without waiting here, the loop could time little more than the queuing of commands.
        context.Finish();
    }
    state.counters["instances"] = Graphics::Current().LastDraw().instances;
    // For a look at what was measured.
    if (const char* path = std::getenv("BOXES_PNG")) renderer.Read({0, 0, kWidth, kHeight}).WritePng(path);
}
/// Without anti-aliasing, as `BoxesBare` draws.
void BoxesScene(benchmark::State& state) { DrawBoxes(state, 0); }
BENCHMARK(BoxesScene)->Unit(benchmark::kMillisecond);

void BoxesSceneMultisampled(benchmark::State& state) { DrawBoxes(state, 4); }
BENCHMARK(BoxesSceneMultisampled)->Unit(benchmark::kMillisecond);

/// The renderer's part of `BoxesScene`: the same picture drawn again and again.
void BoxesRender(benchmark::State& state) {
    host::GlContext context(kWidth, kHeight);
    host::Renderer renderer;
    BoxesWorld world;
    Graphics::Current().settings.antiAliasing = 0;
    DrawList picture;
    world.Frame(picture);
    for (auto _ : state) {
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        context.Finish();
    }
}
BENCHMARK(BoxesRender)->Unit(benchmark::kMillisecond);

/// The engine's part of `BoxesScene`: the frame and the draw list, without drawing.
void BoxesFrame(benchmark::State& state) {
    BoxesWorld world;
    DrawList picture;
    for (auto _ : state) world.Frame(picture);
    state.counters["instances"] = Graphics::Current().LastDraw().instances;
}
BENCHMARK(BoxesFrame)->Unit(benchmark::kMicrosecond);

// Dividing the normal by the squared axis lengths before applying the axes gives the inverse
// transpose for a matrix without shear, so normals stay right under uneven scales such as 0.6, 1,
// 0.35. The shadow position is moved 0.03 along the normal to keep a surface from shadowing
// itself, then mapped from -1..1 to 0..1. There is no division by w, so the shadow matrix has to
// be orthographic.
const char* const kBareVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uToSun;
out float vDiffuse;
out vec3 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
#ifndef DEPTH
    mat3 axes = mat3(aModel);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / squares));
    vDiffuse = max(dot(normal, uToSun), 0.0);
    vShadow = (uShadowMatrix * vec4(world.xyz + normal * 0.03, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

// The shadow lookup gives 1 in the light and 0 in shadow. With a strength of 0.8, a fully shadowed
// point keeps 0.2 of its sunlight, and the ambient part is untouched.
const char* const kBareFragment = R"(
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform highp sampler2DShadow uShadowMap;
in float vDiffuse;
in vec3 vShadow;
out vec4 fragment;
void main() {
#ifdef DEPTH
    fragment = vec4(1.0);
#else
    float light = vDiffuse * (1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vShadow)));
    fragment = vec4(uColor.rgb * (uAmbient + uSunColor * light), uColor.a);
#endif
}
)";

/// One mesh with its instances, uploaded once.
struct BareMesh {
    BareMesh(const Mesh& mesh, const std::vector<Matrix>& instances) : count(static_cast<GLsizei>(instances.size())) {
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        GLuint buffers[4];
        glGenBuffers(4, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.positions.size() * sizeof(Vector3)),
                     mesh.positions.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.normals.size() * sizeof(Vector3)),
                     mesh.normals.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Matrix)), instances.data(),
                     GL_STATIC_DRAW);
        // A `mat4` attribute takes four locations in a row, here 4 to 7, one per column; column 2
        // starts 32 bytes into the matrix. The divisor of 1 moves on to the next matrix per
        // instance instead of per vertex.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(4 + column);
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix),
                                  reinterpret_cast<const void*>(column * sizeof(Vector4)));
            glVertexAttribDivisor(4 + column, 1);
        }
        // Narrowed to 16 bits to match `GL_UNSIGNED_SHORT` in `Draw`, so a mesh may not use vertex
        // indices above 65,535.
        std::vector<GLushort> indices(mesh.triangles.begin(), mesh.triangles.end());
        indices_ = static_cast<GLsizei>(indices.size());
        // The vertex array remembers this binding, so it must be made while the array is bound and
        // not undone before the array is released.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[3]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    // The caller sets the program, its uniforms and the framebuffer beforehand.
    void Draw() const {
        glBindVertexArray(array);
        glDrawElementsInstanced(GL_TRIANGLES, indices_, GL_UNSIGNED_SHORT, nullptr, count);
    }

    GLuint array = 0;
    GLsizei count;
    GLsizei indices_ = 0;
};

/// The same picture as `BoxesScene`, drawn by hand: one instanced draw of the boxes in each pass, one shadow tap.
void BoxesBare(benchmark::State& state) {
    host::GlContext context(kWidth, kHeight);
    BoxesWorld world;
    DrawList picture;
    world.Frame(picture);
    // Throws if the picture has no sun. The reference stays good because the picture is not filled
    // again.
    const Sun& sun = picture.sun.value();

    std::vector<Matrix> boxes;
    std::optional<Matrix> ground;
    // Each draw names a run of `count` matrices starting at `first` in the shared instance list.
    // `assign` replaces what was there, so this counts on the boxes coming as a single draw.
    for (const MeshDraw& draw : picture.meshes) {
        const auto first = picture.instances.begin() + draw.first;
        if (draw.material == world.boxMaterial) boxes.assign(first, first + draw.count);
        if (draw.material == world.groundMaterial) ground = *first;
    }
    const BareMesh boxMesh(*PrimitiveMesh(PrimitiveType::Cube), boxes);
    const BareMesh groundMesh(*PrimitiveMesh(PrimitiveType::Plane), {ground.value()});

    GLuint shadowMap, shadowBuffer;
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, 1024, 1024);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A `sampler2DShadow` needs the comparison mode; without it the lookup's result is undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    const GLenum none = GL_NONE;
    // This framebuffer has depth only, so colour output is switched off for it.
    glDrawBuffers(1, &none);

    const host::GlProgram depth("#define DEPTH\n", kBareVertex, kBareFragment);
    const host::GlProgram lit("", kBareVertex, kBareFragment);
    const Matrix viewProjection = picture.view.projection * picture.view.view;
    // Uniforms go to the program in use and stay with it, so these are set once and only `uColor`
    // changes inside the loop.
    glUseProgram(depth.Id());
    glUniformMatrix4fv(depth.Uniform("uViewProjection"), 1, GL_FALSE, &sun.shadowViewProjection.columns[0].x);
    glUseProgram(lit.Id());
    glUniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.columns[0].x);
    glUniformMatrix4fv(lit.Uniform("uShadowMatrix"), 1, GL_FALSE, &sun.shadowViewProjection.columns[0].x);
    // Negated because the shader wants the direction towards the sun.
    glUniform3f(lit.Uniform("uToSun"), -sun.direction.x, -sun.direction.y, -sun.direction.z);
    glUniform3f(lit.Uniform("uAmbient"), picture.ambient.r, picture.ambient.g, picture.ambient.b);
    glUniform3f(lit.Uniform("uSunColor"), sun.color.r, sun.color.g, sun.color.b);
    glUniform1f(lit.Uniform("uShadowStrength"), sun.shadowStrength);
    // The sampler reads texture unit 1, so the shadow map is bound to that unit just below.
    glUniform1i(lit.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The meshes' front faces wind clockwise; under GL's default, culling would remove the visible
    // sides.
    glFrontFace(GL_CW);

    const Color boxColor = world.boxMaterial->GetColor();
    const Color groundColor = world.groundMaterial->GetColor();
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowBuffer);
        glViewport(0, 0, 1024, 1024);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the sun against self-shadowing. It is
        // switched off again before the visible pass, whose depths must not shift.
        glPolygonOffset(1.5f, 2);
        glUseProgram(depth.Id());
        boxMesh.Draw();
        groundMesh.Draw();
        glDisable(GL_POLYGON_OFFSET_FILL);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The viewport is not part of a framebuffer's state, so each pass sets its own.
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(picture.clearColor.r, picture.clearColor.g, picture.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(lit.Id());
        glUniform4f(lit.Uniform("uColor"), boxColor.r, boxColor.g, boxColor.b, 1);
        boxMesh.Draw();
        glUniform4f(lit.Uniform("uColor"), groundColor.r, groundColor.g, groundColor.b, 1);
        groundMesh.Draw();
        context.Finish();
    }
    // The one added is the ground, so a full field gives 3,001.
    state.counters["instances"] = static_cast<double>(boxes.size() + 1);
}
BENCHMARK(BoxesBare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
