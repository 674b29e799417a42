/*
 * Draws one sample from each mesh builder call in a table into a single picture and checks that
 * each is visible. The test puts the shapes on a grid under one camera and one light, lets the
 * host fill a draw list, renders that list and reads the pixels back. Around the projected origin
 * of each object it counts samples that differ from the background colour. The picture is also
 * written as a PNG for a person to look at, which no check reads.
 */
#include <functional>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Other/Tools/Msh.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

constexpr int kWidth = 1200;
constexpr int kHeight = 900;

struct Shape {
    const char* name;
    std::function<void(const MeshPtr&)> build;
    Color color;
};

/// Every builder's output, as a game would place it, for one picture to look at.
const std::vector<Shape>& Shapes() {
    // Built on the first call and kept, so the loop below can call Shapes() repeatedly and hold
    // references into the table.
    static const std::vector<Shape> shapes = {
        {"box",
         [](const MeshPtr& m) {
             Msh::Box(m, {1.2f, 1, 0.8f});
         },
         Color::FromHex(0xd84a3a)},
        {"cone", [](const MeshPtr& m) { Msh::Cone(m, 24, 0.7f, 0, 1.4f, true); }, Color::FromHex(0xe8c43a)},
        {"cylinder", [](const MeshPtr& m) { Msh::Cone(m, 24, 0.6f, 0.6f, 1.2f, true); }, Color::FromHex(0x9a5ad8)},
        {"uv sphere", [](const MeshPtr& m) { Msh::UvSphere(m, 24, 12, 0.7f, true); }, Color::FromHex(0x3a7bd8)},
        {"icosphere", [](const MeshPtr& m) { Msh::IcoSphere(m, 2, 0.7f); }, Color::FromHex(0x3ab8a8)},
        {"torus", [](const MeshPtr& m) { Msh::Torus(m, 32, 12, 0.55f, 0.2f, true); }, Color::FromHex(0xf08a2a)},
        {"lathe",
         [](const MeshPtr& m) {
             Msh::RotModel(m, true, true, 16, {{0.35f, -0.7f}, {0.65f, -0.3f}, {0.45f, 0.3f}, {0.25f, 0.7f}}, {});
         },
         Color::FromHex(0x8fbf6a)},
        {"open road",
         [](const MeshPtr& m) {
             Msh::Road(m, false, {{-0.8f, 0, -0.6f}, {0, 0, -0.2f}, {0.3f, 0, 0.7f}}, {0.5f, 0.3f});
         },
         Color::FromHex(0x777777)},
        {"looped road",
         [](const MeshPtr& m) {
             // The first point isn't repeated at the end; the true flag joins the fourth point
             // back to it.
             Msh::Road(m, true, {{-0.7f, 0, -0.7f}, {0.7f, 0, -0.7f}, {0.7f, 0, 0.7f}, {-0.7f, 0, 0.7f}}, {0.4f, 0.3f});
         },
         Color::FromHex(0x555599)},
        {"sector", [](const MeshPtr& m) { Msh::SectorSegment(m, 0.9f, 0.5f, 0, 270, 120, 12, false); },
         Color::FromHex(0xd86aa8)},
        {"segment", [](const MeshPtr& m) { Msh::SectorSegment(m, 0.9f, 0.5f, 0, 270, 200, 16, true); },
         Color::FromHex(0xa8d86a)},
        {"placed flat sphere",
         [](const MeshPtr& m) {
             Msh::UvSphere(m, 10, 6, 0.6f, false);
             // Has to follow the builder, since it moves the vertices that are already in the
             // mesh.
             Msh::UpdTf(m, Tf(Vector3{0, 0.1f, 0}, Vector3{0, 0, 30}, Vector3{1.3f, 1, 1}));
         },
         Color::FromHex(0xc8a070)},
    };
    return shapes;
}

class MshPictureTest : public EngineTest {
protected:
    // The host's screen, the GL context and the capture share one size, so a projected screen
    // point can be used directly as a pixel position.
    MshPictureTest() { host.input.screen = {kWidth, kHeight}; }

    // Declared before the renderer on purpose: members are constructed in this order and destroyed
    // in reverse, so the context exists for the renderer's whole life.
    host::GlContext context{kWidth, kHeight};
    host::Renderer renderer;
    DrawList picture;
};

TEST_F(MshPictureTest, EveryBuilderIsSeenWithBackFacesCulled) {
    const Ref<Object> camera = NewObject("Camera");
    camera->tag = "MainCamera";
    camera->SetPosition({0, 8, -6.5f});
    // Looking 52 degrees down from a height of 8 meets the ground about 8 / tan 52° = 6.25 ahead,
    // at z = -0.25, close to the middle row of the grid.
    camera->SetEulerAngles({52, 0, 0});
    const Ref<Camera> view = camera->Add<Camera>();
    view->fieldOfView = 56;
    view->backgroundColor = {0.93f, 0.93f, 0.9f, 1};
    NewObject("Sun")->Add<Light>();
    FindObject("Sun")->SetEulerAngles({50, 30, 0});

    // Four columns and three rows, each shape turned to show its top and two sides.
    std::vector<Ref<Object>> placed;
    for (std::size_t i = 0; i < Shapes().size(); ++i) {
        const Shape& shape = Shapes()[i];
        // Shape 6, the lathe, gets column 2 and row 1, which puts it at x = (2 - 1.5) * 2.6 = 1.3
        // and z = 0. A thirteenth shape would start a fourth row at z = -5.2, nearer the camera.
        const auto column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
        const Ref<Object> object = NewObject(shape.name);
        object->SetPosition({(column - 1.5f) * 2.6f, 0, (1 - row) * 2.6f});
        object->SetEulerAngles({-15, 35, 0});
        MeshPtr mesh = std::make_shared<Mesh>();
        shape.build(mesh);
        const auto material = std::make_shared<Material>();
        material->SetColor(shape.color);
        object->Add<MeshRenderer>(mesh, material);
        placed.push_back(object);
    }

    // The order matters: the host fills the list, the renderer draws it into the context, and only
    // then is there something to read.
    host.Draw(picture);
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    const host::Capture capture = renderer.Read({0, 0, kWidth, kHeight});
    capture.WritePng(testing::TempDir() + "brickstead-mesh-builders.png");

    // Some shapes have a hole or an empty corner where their origin is: look for colour all around it.
    for (const Ref<Object>& object : placed) {
        const Vector3 centre = view->WorldToScreenPoint(object->Position());
        int drawn = 0;
        // Steps of 4 from -60 to 60 give 31 × 31 = 961 samples, so passing needs a bit more than a
        // tenth of them. The projected origin has to lie at least 60 pixels inside the picture for
        // the index below to stay within the capture.
        for (int dy = -60; dy <= 60; dy += 4) {
            for (int dx = -60; dx <= 60; dx += 4) {
                const int x = static_cast<int>(centre.x) + dx, y = static_cast<int>(centre.y) + dy;
                // Screen y counts up from the bottom while the capture's rows run from the top, so
                // y = 0 reads row 899. Each pixel takes four bytes.
                const std::size_t at = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
                const Color pixel = Color::FromBytes(capture.rgba[at], capture.rgba[at + 1], capture.rgba[at + 2]);
                drawn += Distance(pixel, view->backgroundColor) > 0.1f;
            }
        }
        EXPECT_GT(drawn, 100) << object->name << " is hardly drawn";
    }
}

}  // namespace
}  // namespace tests
