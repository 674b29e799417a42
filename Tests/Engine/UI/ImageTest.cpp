/*
 * Checks the triangles an Image generates for its fill, slicing, aspect and effect settings. Most
 * checks change a setting and read Vertices again directly, with no frame in between. They compare
 * covered area or the leftmost x rather than whole vertex lists, so they do not depend on how a
 * shape is cut into triangles. The images sit at the canvas's centre, so an image 100 wide spans x
 * from -50 to 50.
 */
#include "Engine/UI/Image.h"

#include <cmath>

#include "Engine/UI/Outline.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using ImageTest = UiTest;

// Sums half the cross product of two edges for each three vertices. The absolute value makes
// winding irrelevant, but overlapping triangles count twice. An empty list gives 0, which the case
// with a fill amount of 0 relies on.
float Area(const std::vector<SheetVertex>& vertices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vector3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// An empty list gives the starting value of 1e9, which fails the comparisons made here.
float MinX(const std::vector<SheetVertex>& vertices) {
    float x = 1e9f;
    for (const SheetVertex& vertex : vertices) x = std::min(x, vertex.position.x);
    return x;
}

TEST_F(ImageTest, FilledImagesCoverTheirShareFromTheirOrigin) {
    const Ref<Image> image = AddImage(canvasObject, "Fill", {}, {200, 100});
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.3f},
        {Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.75f},
        // Every eighth of a turn from the middle of an edge reaches the next corner or edge middle.
        {Image::FillMethod::Radial, Image::FillOrigin::Bottom, 0.125f},
        {Image::FillMethod::Radial, Image::FillOrigin::Top, 0.625f},
        {Image::FillMethod::Radial, Image::FillOrigin::Left, 1},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        // The full area is 20000, so 0.3 must cover 6000. For the radial eighth, the triangle
        // between the centre, an edge's middle and a corner has legs of 100 and 50, so its area is
        // 2500, exactly an eighth of the whole even though the image is not square.
        EXPECT_NEAR(Area(image->Vertices()), 200 * 100 * c.amount, 1) << static_cast<int>(c.method) << " " << c.amount;
    }
    // Filling from the right keeps the right edge.
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = Image::FillOrigin::Right;
    image->fillAmount = 0.25f;
    // A quarter of 200 is 50 wide, so the filled strip runs from x = 50 to the right edge at 100.
    EXPECT_NEAR(MinX(image->Vertices()), 50, 1e-3f);
}

TEST_F(ImageTest, RadialFillSweepsClockwiseFromItsOrigin) {
    const Ref<Image> image = AddImage(canvasObject, "Clock", {}, {100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial;
    image->fillOrigin = Image::FillOrigin::Top;
    image->fillAmount = 0.25f;
    // A quarter clockwise from twelve o'clock is the top right quarter.
    EXPECT_NEAR(MinX(image->Vertices()), 0, 1e-3f);
    image->fillClockwise = false;
    // Counterclockwise, the same quarter is the top left one, which reaches the left edge at -50.
    EXPECT_NEAR(MinX(image->Vertices()), -50, 1e-3f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndPreservedAspectFits) {
    const auto texture = std::make_shared<Texture>(30, 30, kWhite);
    Sprite sprite = Sprite::Whole(texture);
    sprite.border = {10, 10, 10, 10};
    const Ref<Image> image = AddImage(canvasObject, "Panel", {}, {300, 60});
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    const std::vector<SheetVertex>& sliced = image->Vertices();
    // Three columns by three rows of patches, each with six vertices.
    ASSERT_EQ(sliced.size(), 9u * 6);
    // The first column is the left border: 10 units wide, the texture's first third.
    EXPECT_FLOAT_EQ(sliced[2].position.x - sliced[0].position.x, 10);
    EXPECT_NEAR(sliced[2].uv.x, 1.0f / 3, 1e-5f);
    EXPECT_NEAR(Area(sliced), 300 * 60, 1e-2f);

    image->type = Image::Type::Simple;
    image->preserveAspect = true;
    // A square texture in a 300 by 60 rectangle is limited by the height, leaving 60 by 60.
    EXPECT_NEAR(Area(image->Vertices()), 60 * 60, 1e-2f);
}

TEST_F(ImageTest, ShadowAndOutlineDrawShiftedCopiesBehind) {
    const Ref<Image> image = AddImage(canvasObject, "Badge", {}, {100, 100});
    const Ref<Shadow> shadow = image->Owner()->Add<Shadow>();
    shadow->distance = {4, -4};
    // Six vertices for the shadow come first and six for the image follow, so the shadow is
    // painted underneath. Its left edge is at -50 + 4 = -46.
    ASSERT_EQ(image->Vertices().size(), 12u);
    EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, -46);
    EXPECT_EQ(image->Vertices()[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(image->Vertices()[6].color, (Color32{255, 255, 255, 255}));

    image->Owner()->Add<Outline>();
    // The outline adds four copies of the image, 24 vertices, to the 12 already there. It does not
    // copy the shadow as well, which is why disabling the shadow below takes away just six.
    EXPECT_EQ(image->Vertices().size(), 36u);
    shadow->SetEnabled(false);
    EXPECT_EQ(image->Vertices().size(), 30u);
}

}  // namespace
}  // namespace tests
