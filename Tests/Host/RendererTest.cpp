#include "Host/Renderer.h"

#include <array>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using host::Capture;
using host::GlContext;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RendererTest : public EngineTest {
protected:
    RendererTest() { host.input.screen = {kWidth, kHeight}; }

    Ref<Camera> AddCamera(Vector3 position, Vector3 angles) {
        const Ref<Object> object = NewObject("Camera");
        object->tag = "MainCamera";
        object->SetPosition(position);
        object->SetEulerAngles(angles);
        return object->Add<Camera>();
    }

    Ref<Light> AddSun(Vector3 angles) {
        const Ref<Object> object = NewObject("Sun");
        object->SetEulerAngles(angles);
        return object->Add<Light>();
    }

    Ref<Object> AddPrimitive(PrimitiveType type, Vector3 position, Color color) {
        const Ref<Object> object = CreatePrimitive(type);
        object->SetPosition(position);
        object->Get<MeshRenderer>()->Material()->SetColor(color);
        return object;
    }

    /// Pixel (x, y) from the bottom left.
    Color PixelAt(const Capture& capture, int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(capture.height - 1 - y) * capture.width + x) * 4;
        return Color::FromBytes(capture.rgba[at], capture.rgba[at + 1], capture.rgba[at + 2], capture.rgba[at + 3]);
    }

    Capture Render() {
        host.Draw(picture);
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        return renderer.Read({0, 0, kWidth, kHeight});
    }

    GlContext context{kWidth, kHeight};
    host::Renderer renderer;
    DrawList picture;
};

TEST_F(RendererTest, AllPrimitivesStandInTheSunWithSoftShadows) {
    AddCamera({0, 6, -9}, {30, 0, 0});
    AddSun({50, -30, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, Color::FromHex(0x8fbf6a))->SetLocalScale({2, 1, 2});
    AddPrimitive(PrimitiveType::Cube, {-2.5f, 0.5f, 0}, Color::FromHex(0xd84a3a));
    AddPrimitive(PrimitiveType::Sphere, {0, 0.5f, 0}, Color::FromHex(0x3a7bd8));
    AddPrimitive(PrimitiveType::Capsule, {2.5f, 1, 0}, Color::FromHex(0xe8c43a));
    AddPrimitive(PrimitiveType::Cylinder, {-2.5f, 1, 3}, Color::FromHex(0x9a5ad8));
    AddPrimitive(PrimitiveType::Quad, {0, 1, 3}, Color::FromHex(0xf08a2a));
    AddPrimitive(PrimitiveType::Cube, {2.5f, 0.5f, 3}, kWhite)->SetLocalScale({1, 1, 1});

    const Capture capture = Render();
    capture.WritePng("/tmp/brickstead-primitives.png");

    const Vector3 sphere = Camera::Main()->WorldToScreenPoint({0, 0.5f, 0});
    const Color center = PixelAt(capture, static_cast<int>(sphere.x), static_cast<int>(sphere.y));
    EXPECT_GT(center.b, center.r + 0.2f) << "the blue sphere is drawn where the camera says it is";
}

}  // namespace
}  // namespace tests
