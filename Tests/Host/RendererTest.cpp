/*
 * Builds small scenes, draws them with OpenGL into an offscreen framebuffer and compares single
 * pixels, or counts of blended ones, with the colours expected. A frame takes three steps in a
 * fixed order: host.Draw gathers the scene into the draw list, renderer.Draw turns the list into
 * pixels, and Read copies them back. Render does all three; tests that add sheets by hand run the
 * steps themselves, so that the sheets go in between the first and the second. Positions to look
 * at mostly come from the camera's own projection.
 */
#include "Host/Renderer.h"

#include <array>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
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

/// A square sheet of `size` from (x, y), its uvs across it, as two triangles.
std::vector<SheetVertex> Square(float x, float y, float size, Color32 color) {
    // The corner's u and v also place it, so the texture spans the square once. Both triangles
    // share the diagonal from (0, 0) to (1, 1).
    const auto corner = [&](float u, float v) { return SheetVertex{{x + size * u, y + size * v, 0}, {u, v}, color}; };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
}

class RendererTest : public EngineTest {
protected:
    // The scene must believe in the same screen size as the framebuffer has, or the points that
    // the camera projects would not match the pixels read.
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
        // The capture holds its top row first, so y is flipped: y 0 is row 959 of a picture 960
        // high. There are four bytes to a pixel, and x and y are not checked against the size.
        const std::size_t at = (static_cast<std::size_t>(capture.height - 1 - y) * capture.width + x) * 4;
        return Color::FromBytes(capture.rgba[at], capture.rgba[at + 1], capture.rgba[at + 2], capture.rgba[at + 3]);
    }

    Capture Render() {
        host.Draw(picture);
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        return renderer.Read({0, 0, kWidth, kHeight});
    }

    // Declared before the renderer, so the context exists when the renderer is made and until
    // after it is destroyed.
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
    // A picture to look at, beside the checks below.
    capture.WritePng(testing::TempDir() + "brickstead-primitives.png");

    // Projects a point of the world to the pixel that shows it. Whatever is nearest on that line
    // of sight is what gets read, so the point must be in open view.
    const auto at = [&](Vector3 world) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return PixelAt(capture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    const Color sphere = at({0, 0.5f, 0});
    EXPECT_GT(sphere.b, sphere.r + 0.2f) << "the blue sphere is drawn where the camera says it is";
    EXPECT_THAT(PixelAt(capture, 10, kHeight - 10), Within(picture.clearColor, 0.01f)) << "the sky is at the top";

    // The sun comes from the front right and above: the ground behind the sphere, away from the sun, is darker than
    // the open ground beside it.
    const Vector3 down = picture.sun->direction;
    // Follows the sunlight from the sphere's centre down to the ground. With the sun at 50
    // degrees, down.y is about -0.77, so the step is 0.5 / 0.77 = 0.65 and the height comes out as
    // 0.5 - 0.5 = 0.
    const Vector3 shadowPoint = Vector3{0, 0.5f, 0} + down * (0.5f / -down.y);
    const Color open = at({-1.2f, 0, -1.5f});
    const Color shade = at(shadowPoint);
    EXPECT_LT(shade.g, open.g - 0.15f);
}

TEST_F(RendererTest, SoftShadowsHaveWiderEdgesThanHardOnes) {
    // From straight above: a dark floating board, and its shadow on the white ground beside it.
    AddCamera({0, 10, 0}, {90, 0, 0});
    const Ref<Light> sun = AddSun({60, 90, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, kWhite);
    AddPrimitive(PrimitiveType::Cube, {-2, 2, 0}, kBlack)->SetLocalScale({3, 0.2f, 3});
    // The map fits this small view closely; made coarse, each of its texels spans a few pixels and filtering shows.
    Graphics::Current().settings.shadowMapSize = 128;
    // Draws a frame and counts, along one row of pixels, those whose red lies between dark and
    // lit. These are the shadow's edge: the run without shadows must count 0, which shows that
    // neither the bare ground nor the board falls in this range.
    const auto edgeWidth = [&] {
        const Capture capture = Render();
        int width = 0;
        for (int x = 0; x < kWidth; ++x) {
            const float r = PixelAt(capture, x, kHeight / 2 + 100).r;
            if (r > 0.55f && r < 0.95f) ++width;
        }
        return width;
    };
    sun->shadows = LightShadows::Hard;
    const int hard = edgeWidth();
    sun->shadows = LightShadows::Soft;
    const int soft = edgeWidth();
    // Without this a scene that shows no shadow edge at all could pass for a hard one.
    EXPECT_GT(hard, 0);
    EXPECT_GT(soft, hard);
    sun->shadows = LightShadows::None;
    EXPECT_EQ(edgeWidth(), 0);
}

TEST_F(RendererTest, ShadowsTrailTheirCasterByOneFrameUnlessTheViewJumps) {
    // From straight above, a dark board floating over white ground, the sun low from the left: its shadow falls
    // 1.15 to the right of it, and shows past its right edge.
    const Ref<Camera> camera = AddCamera({0, 10, 0}, {90, 0, 0});
    // At 60 degrees the light moves 2 / tan 60° = 1.15 sideways on its way down from height 2. The
    // board spans -0.75 to 0.75, so its shadow lies from about 0.4 to 1.9.
    AddSun({60, 90, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, kWhite)->SetLocalScale({20, 1, 20});
    const Ref<Object> board = AddPrimitive(PrimitiveType::Cube, {0, 2, 0}, kBlack);
    board->SetLocalScale({1.5f, 0.2f, 1.5f});
    // Whether the ground at x on the screen's middle row lies in shadow.
    const auto shadowAt = [&](const Capture& capture, float x) {
        const Vector3 screen = camera->WorldToScreenPoint({x, 0, 0});
        // The black board would pass as shadow too, so the x values asked for must lie clear of it
        // as seen from above.
        return PixelAt(capture, static_cast<int>(screen.x), static_cast<int>(screen.y)).r < 0.8f;
    };
    EXPECT_TRUE(shadowAt(Render(), 1.5f)) << "the first frame waits for its own shadow map";

    // The new shadow should lie from about -1.6 to -0.1. So 1.5 tests the old place and -0.5 the
    // new one, and no point is in both.
    board->SetPosition({-2, 2, 0});
    // Each Render is one frame for the shadow's delay, so an extra call here would shift what the
    // checks below see.
    Capture capture = Render();
    EXPECT_TRUE(shadowAt(capture, 1.5f)) << "one frame on, the shadow is still where the board was";
    EXPECT_FALSE(shadowAt(capture, -0.5f));
    capture = Render();
    EXPECT_FALSE(shadowAt(capture, 1.5f)) << "two frames on, it has followed";
    EXPECT_TRUE(shadowAt(capture, -0.5f));

    // A cut to a view far away: that frame's own map, as the last one covers none of it.
    camera->Owner()->SetPosition({60, 10, 0});
    AddPrimitive(PrimitiveType::Plane, {60, 0, 0}, kWhite)->SetLocalScale({20, 1, 20});
    board->SetPosition({60, 2, 0});
    // Around 60 the shadow lies from about 60.4 to 61.9. A map left from the view around 0 could
    // not show it.
    EXPECT_TRUE(shadowAt(Render(), 61.5f));
}

TEST_F(RendererTest, BlendsTexturesWithOffsetsAndSmoothsEdges) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    camera->backgroundColor = kBlack;

    // Left half red and right half green, shifted by half its width: green comes first.
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->smooth = false;
    // With the offset, u runs from 0.5 to 1.5 across the wall, so its right half reads past 1 and
    // has to wrap round to red. Smoothing is off to keep each half one flat colour.
    texture->repeat = true;
    const Ref<Object> wall = AddPrimitive(PrimitiveType::Quad, {0, 1, 0}, kWhite);
    const MaterialPtr tiled = std::make_shared<Material>(*Shader::Find("Unlit"));
    tiled->SetMainTexture(texture);
    tiled->SetMainTextureOffset({0.5f, 0});
    wall->Get<MeshRenderer>()->SetSharedMaterial(tiled);

    // Half see-through white in front of a blue one.
    const MaterialPtr blue = std::make_shared<Material>(*Shader::Find("Unlit"));
    blue->SetColor(Color{0, 0, 1, 1});
    AddPrimitive(PrimitiveType::Quad, {0, -1, 1}, kWhite)->Get<MeshRenderer>()->SetSharedMaterial(blue);
    const MaterialPtr glass = std::make_shared<Material>(*Shader::Find("Unlit"));
    glass->SetColor(Color{1, 1, 1, 0.5f});
    // The colour seen is half the glass plus half of what is behind it: 0.5 × white + 0.5 × blue =
    // (0.5, 0.5, 1).
    glass->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    glass->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    glass->SetInt("_ZWrite", 0);
    // The blue quad must be in the picture before the glass is blended over it. Drawn the other
    // way round, the glass would mix with the black background.
    glass->SetRenderQueue(Shader::kTransparentQueue);
    AddPrimitive(PrimitiveType::Quad, {0, -1, 0}, kWhite)->Get<MeshRenderer>()->SetSharedMaterial(glass);

    const auto at = [&](const Capture& capture, Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return PixelAt(capture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // A white diamond, whose slanted edges fall between pixels.
    const MaterialPtr white = std::make_shared<Material>(*Shader::Find("Unlit"));
    const Ref<Object> diamond = AddPrimitive(PrimitiveType::Quad, {1.6f, 0, 0}, kWhite);
    diamond->Get<MeshRenderer>()->SetSharedMaterial(white);
    diamond->SetEulerAngles({0, 0, 45});
    diamond->SetLocalScale({0.5f, 0.5f, 1});
    // Counts the grey pixels in a box of 81 × 41 around the diamond's centre. White on black has
    // no greys of its own, so each one found is a blended edge.
    const auto edgeShades = [&](const Capture& capture) {
        const Vector3 center = camera->WorldToScreenPoint({1.6f, 0, 0});
        int shades = 0;
        for (int dy = -20; dy <= 20; ++dy) {
            for (int dx = -40; dx <= 40; ++dx) {
                const float r = PixelAt(capture, static_cast<int>(center.x) + dx, static_cast<int>(center.y) + dy).r;
                if (r > 0.1f && r < 0.9f) ++shades;
            }
        }
        return shades;
    };

    // Both kinds of smoothing are off for the first picture. Its count of 0 is the base that gives
    // the later counts their meaning.
    Graphics::Current().settings.antiAliasing = 0;
    Graphics::Current().settings.smoothEdges = false;
    const Capture sharp = Render();
    EXPECT_THAT(at(sharp, {-0.25f, 1, 0}), Near(Color{0, 1, 0, 1}));
    EXPECT_THAT(at(sharp, {0.25f, 1, 0}), Near(Color{1, 0, 0, 1}));
    EXPECT_THAT(at(sharp, {0, -1, 0}), Within(Color{0.5f, 0.5f, 1, 1}, 0.02f));
    EXPECT_EQ(edgeShades(sharp), 0);

    Graphics::Current().settings.antiAliasing = 4;
    EXPECT_GT(edgeShades(Render()), 0) << "multisampling blends the edges into the black";

    // Multisampling goes off again, so any greys now come from the edge filter alone.
    Graphics::Current().settings.antiAliasing = 0;
    Graphics::Current().settings.smoothEdges = true;
    const Capture smoothed = Render();
    EXPECT_GT(edgeShades(smoothed), 0) << "the edge filter blends them too";
    EXPECT_THAT(at(smoothed, {-0.25f, 1, 0}), Near(Color{0, 1, 0, 1})) << "and keeps the colours away from edges";
    EXPECT_THAT(at(smoothed, {0.25f, 1, 0}), Near(Color{1, 0, 0, 1}));
    EXPECT_THAT(at(smoothed, {0, -1, 0}), Within(Color{0.5f, 0.5f, 1, 1}, 0.02f));
}

TEST_F(RendererTest, SmoothedEdgesStayInTheirViewportAndLeaveTheScreenSheetsAsDrawn) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    // The first frame paints the whole framebuffer white. The second clears to black within its
    // viewport, so white at the sides proves that nothing was written there.
    camera->backgroundColor = kWhite;
    Graphics::Current().settings.smoothEdges = true;
    (void)Render();

    // A black picture in the middle of the framebuffer, with side bars left as they were: a slanted white quad in
    // the world and a slanted white triangle on the screen.
    camera->backgroundColor = kBlack;
    const MaterialPtr white = std::make_shared<Material>(*Shader::Find("Unlit"));
    const Ref<Object> diamond = AddPrimitive(PrimitiveType::Quad, {0, 1, 0}, kWhite);
    diamond->Get<MeshRenderer>()->SetSharedMaterial(white);
    diamond->SetEulerAngles({0, 0, 30});
    // Covers x from 100 up to 440, so the pixels at 50 and 490 lie on the bars and 105 just
    // inside.
    const host::Viewport middle{100, 0, 340, kHeight};
    host.Draw(picture);
    const Color32 ink{255, 255, 255, 255};
    picture.screenSheets.push_back(
        {.vertices = {{{20, 100, 0}, {}, ink}, {{120, 300, 0}, {}, ink}, {{220, 100, 0}, {}, ink}}});
    renderer.Draw(picture, middle);
    const Capture capture = renderer.Read({0, 0, kWidth, kHeight});

    EXPECT_THAT(PixelAt(capture, 50, 500), Near(kWhite)) << "left of the viewport";
    EXPECT_THAT(PixelAt(capture, 490, 500), Near(kWhite)) << "right of it";
    EXPECT_THAT(PixelAt(capture, 105, 900), Near(kBlack)) << "inside it, the clear colour reaches the edge";
    // Counts the grey pixels in a box given by its lower left corner and size.
    const auto shades = [&](int left, int bottom, int width, int height) {
        int count = 0;
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                const float r = PixelAt(capture, x, y).r;
                if (r > 0.1f && r < 0.9f) ++count;
            }
        }
        return count;
    };
    const Vector3 seen = camera->WorldToScreenPoint({0, 1, 0});
    // The camera answers for a screen 540 wide, while the viewport is 340 wide and starts at 100.
    // The quad's centre at 270 thus lands on 100 + 270 × 340 / 540 = 270. The heights are equal,
    // so y needs no scaling.
    const int x = middle.x + static_cast<int>(seen.x * middle.width / kWidth);
    const int y = static_cast<int>(seen.y);
    EXPECT_THAT(PixelAt(capture, x, y), Near(kWhite)) << "the quad is where the camera sees it";
    EXPECT_GT(shades(x - 60, y - 60, 120, 120), 0) << "its edges are smoothed";
    // The box holds slanted edges of white on black; a single grey pixel would mean that the edge
    // filter had run over the screen sheets.
    EXPECT_EQ(shades(middle.x, 80, 160, 240), 0) << "the triangle's are not";
}

TEST_F(RendererTest, DrawsSheetsInTheWorldAndOnTheScreenWithClipsAndDistanceFields) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    camera->backgroundColor = kBlack;
    Graphics::Current().settings.antiAliasing = 0;
    // Every vertex also carries a red and a width of 0.3 for the rim of a distance field. A plain
    // sheet shows nothing of them, as the pure green expected below confirms.
    const auto quad = [](Rect area, Color32 color, float z = 0) {
        const auto corner = [&](float x, float y) {
            return SheetVertex{
                {area.x + area.width * x, area.y + area.height * y, z}, {x, y}, color, {255, 0, 0, 255}, 0.3f};
        };
        return std::vector<SheetVertex>{corner(0, 0), corner(0, 1), corner(1, 1),
                                        corner(0, 0), corner(1, 1), corner(1, 0)};
    };
    // A distance field that rises from 0 at the left edge to 1 at the right: outside, then the rim, then inside.
    auto field = std::make_shared<Texture>(64, 1);
    // The distance is in the alpha channel, in steps of 1/63. Stretched over 540 pixels, it is
    // about 0.04 at x 20, 0.40 at x 215 and 0.93 at x 500, which are the three places looked at.
    for (int x = 0; x < 64; ++x) field->SetPixel(x, 0, {1, 1, 1, x / 63.0f});

    host.Draw(picture);
    picture.screenSheets.push_back(
        {.clip = Rect{0, 0, 100, 960}, .vertices = quad({0, 0, 200, 100}, {0, 255, 0, 255})});
    picture.screenSheets.push_back(
        {.texture = field, .distanceField = true, .vertices = quad({0, 300, 540, 100}, {255, 255, 255, 255})});
    // A world sheet behind a wall hides where the wall stands, unless it ignores depth.
    SheetGroup group;
    // The two sheets differ in place and depth test alone, and both stand at z 2. The wall added
    // later is at z 1, nearer the camera at -5, and is wide enough to cover both.
    group.sheets.push_back({.vertices = quad({-2, 1.5f, 1, 1}, {0, 0, 255, 255}, 2)});
    group.sheets.push_back({.depthTest = false, .vertices = quad({0.5f, 1.5f, 1, 1}, {0, 0, 255, 255}, 2)});
    picture.worldSheets.push_back(group);
    const MaterialPtr grey = std::make_shared<Material>(*Shader::Find("Unlit"));
    grey->SetColor({0.5f, 0.5f, 0.5f, 1});
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    Capture capture = renderer.Read({0, 0, kWidth, kHeight});
    EXPECT_THAT(PixelAt(capture, 50, 50), Near(Color{0, 1, 0, 1}));
    EXPECT_THAT(PixelAt(capture, 150, 50), Near(Color{0, 0, 0, 1})) << "clipped away";
    EXPECT_THAT(PixelAt(capture, 20, 350), Near(Color{0, 0, 0, 1})) << "outside the field";
    EXPECT_THAT(PixelAt(capture, 215, 350), Within(Color{1, 0, 0, 1}, 0.05f)) << "in the rim";
    EXPECT_THAT(PixelAt(capture, 500, 350), Near(Color{1, 1, 1, 1})) << "inside";

    // Now with a wall in front of both world sheets.
    AddPrimitive(PrimitiveType::Quad, {0, 2, 1}, kWhite)->SetLocalScale({6, 2, 1});
    FindObject("Quad")->Get<MeshRenderer>()->SetSharedMaterial(grey);
    // The wall came into the scene after the first picture was gathered, so the scene is gathered
    // again and the sheets are added to it once more.
    host.Draw(picture);
    picture.worldSheets.push_back(group);
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    capture = renderer.Read({0, 0, kWidth, kHeight});
    const auto at = [&](Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return PixelAt(capture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    EXPECT_THAT(at({-1.5f, 2, 2}), Within(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f)) << "hidden behind the wall";
    EXPECT_THAT(at({1, 2, 2}), Near(Color{0, 0, 1, 1})) << "drawn over the wall";
}

TEST_F(RendererTest, ScreenSheetsThatOverlapKeepTheirOrderWhateverTheirLook) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    camera->backgroundColor = kBlack;
    auto grey = std::make_shared<Texture>(1, 1);
    grey->SetPixel(0, 0, {0.5f, 0.5f, 0.5f, 1});
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, halfGreen{0, 255, 0, 128}, white{255, 255, 255, 255};

    host.Draw(picture);
    // Plain, textured, plain, textured: the two plain squares look alike, and so do the textured ones.
    picture.screenSheets.push_back({.vertices = Square(100, 100, 40, red)});
    picture.screenSheets.push_back({.texture = grey, .vertices = Square(120, 100, 40, white)});
    picture.screenSheets.push_back({.vertices = Square(140, 100, 40, blue)});
    // Apart from the others, over a half-transparent plain square: it may join the first textured one, not the
    // plain ones.
    picture.screenSheets.push_back({.texture = grey, .vertices = Square(300, 300, 40, white)});
    // Over grey the green gives 0.5 × 0.5 = 0.25 for red and blue, and 0.5 + 0.25 = 0.75 for
    // green. Drawn too early, it would vanish under the opaque grey and leave 0.5 in each.
    picture.screenSheets.push_back({.vertices = Square(320, 300, 40, halfGreen)});
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    const Capture capture = renderer.Read({0, 0, kWidth, kHeight});

    EXPECT_THAT(PixelAt(capture, 110, 120), Near(Color{1, 0, 0, 1})) << "red alone";
    EXPECT_THAT(PixelAt(capture, 130, 120), Within(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f)) << "grey over red";
    EXPECT_THAT(PixelAt(capture, 150, 120), Near(Color{0, 0, 1, 1})) << "blue over grey";
    EXPECT_THAT(PixelAt(capture, 310, 320), Within(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f)) << "grey alone";
    EXPECT_THAT(PixelAt(capture, 330, 320), Within(Color{0.25f, 0.75f, 0.25f, 1}, 0.02f)) << "green over grey";
}

TEST_F(RendererTest, WorldSheetsThatOverlapOnTheScreenKeepTheirOrderWhateverTheirLook) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    camera->backgroundColor = kBlack;
    // The edge filter is turned off to leave the colours of these small squares as they were
    // blended.
    Graphics::Current().settings.smoothEdges = false;
    auto grey = std::make_shared<Texture>(1, 1);
    grey->SetPixel(0, 0, {0.5f, 0.5f, 0.5f, 1});
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, halfGreen{0, 255, 0, 128}, white{255, 255, 255, 255};

    host.Draw(picture);
    // As on the screen: plain, textured, plain, each over the last; then, in a canvas of its own and apart from
    // them, a textured square under a half-transparent plain one.
    SheetGroup overlapping;
    // Sizes are in world units here: the squares are 0.4 wide and overlap by 0.2, so x 0.3 lies in
    // red and grey and x 0.5 in grey and blue. All stand at z 0, so depth cannot settle which is
    // in front and the order in the list has to.
    overlapping.sheets.push_back({.vertices = Square(0, 0, 0.4f, red)});
    overlapping.sheets.push_back({.texture = grey, .vertices = Square(0.2f, 0, 0.4f, white)});
    overlapping.sheets.push_back({.vertices = Square(0.4f, 0, 0.4f, blue)});
    SheetGroup apart;
    apart.sheets.push_back({.texture = grey, .vertices = Square(-1.5f, 1, 0.4f, white)});
    apart.sheets.push_back({.vertices = Square(-1.3f, 1, 0.4f, halfGreen)});
    // Replaces whatever world sheets the list held. The order matters within each group, and the
    // two groups do not overlap on the screen.
    picture.worldSheets = {overlapping, apart};
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    const Capture capture = renderer.Read({0, 0, kWidth, kHeight});
    const auto at = [&](float x, float y) {
        const Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
        return PixelAt(capture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };

    EXPECT_THAT(at(0.1f, 0.2f), Near(Color{1, 0, 0, 1})) << "red alone";
    EXPECT_THAT(at(0.3f, 0.2f), Within(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f)) << "grey over red";
    EXPECT_THAT(at(0.5f, 0.2f), Near(Color{0, 0, 1, 1})) << "blue over grey";
    EXPECT_THAT(at(-1.4f, 1.2f), Within(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f)) << "grey alone";
    EXPECT_THAT(at(-1.2f, 1.2f), Within(Color{0.25f, 0.75f, 0.25f, 1}, 0.02f)) << "green over grey";
}

TEST_F(RendererTest, ScreenSheetsShowThroughWhereWhatIsOverThemIsNotOpaque) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {});
    camera->backgroundColor = kBlack;
    // Opaque but for one column, a sixth of the way in from the right.
    auto window = std::make_shared<Texture>(8, 8);
    // Without smoothing, the clear column keeps its full width of 8 pixels and no opaque neighbour
    // bleeds into it.
    window->smooth = false;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) window->SetPixel(x, y, {1, 1, 1, x == 5 ? 0.0f : 1.0f});
    }
    const Color32 red{255, 0, 0, 255}, white{255, 255, 255, 255}, almostWhite{255, 255, 255, 254};
    const Color shownRed{1, 0, 0, 1};

    host.Draw(picture);
    // A small red square under a large one, looked at 5 pixels above its middle.
    struct Case {
        const char* what;
        Vector2 under;
        Sheet over;
        Color seen;
    };
    // A sheet may hide the one below it just where it is fully opaque. An alpha of 254 lets 1/255
    // of the red through, so green and blue are 254/255. The clip ends at y 420 and the look is at
    // 425. The window's texels are 8 pixels wide, so column 5 spans x 320 to 328 and the look at
    // 324 goes through it.
    const Case cases[] = {
        {"opaque", {100, 100}, {.vertices = Square(80, 80, 100, white)}, kWhite},
        {"almost opaque",
         {300, 100},
         {.vertices = Square(280, 80, 100, almostWhite)},
         Color{1, 254 / 255.0f, 254 / 255.0f, 1}},
        {"opaque but clipped below the look",
         {100, 420},
         {.clip = Rect{0, 0, 540, 420}, .vertices = Square(80, 380, 100, white)},
         shownRed},
        {"opaque but for the column looked through",
         {324, 412},
         {.texture = window, .vertices = Square(280, 380, 64, white)},
         shownRed},
    };
    // All the cases go into one picture. They lie far enough apart not to touch, and each red
    // square is added before the sheet that covers it.
    for (const Case& c : cases) {
        picture.screenSheets.push_back({.vertices = Square(c.under.x - 10, c.under.y - 10, 20, red)});
        picture.screenSheets.push_back(c.over);
    }
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    const Capture capture = renderer.Read({0, 0, kWidth, kHeight});
    for (const Case& c : cases) {
        EXPECT_THAT(PixelAt(capture, static_cast<int>(c.under.x), static_cast<int>(c.under.y) + 5),
                    Within(c.seen, 0.002f))
            << c.what;
    }
}

}  // namespace
}  // namespace tests
