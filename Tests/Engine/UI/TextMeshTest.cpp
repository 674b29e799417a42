/*
 * Checks that a TextMesh draws its letters in world space, offset from its object's position
 * according to its anchor. Bounds gives the text's size, from which the expected lower left corner
 * is worked out for each anchor, and a rendered frame supplies the actual vertices.
 */
#include "Engine/UI/TextMesh.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

using TextMeshTest = EngineTest;

TEST_F(TextMeshTest, StandsInTheWorldAnchoredAtItsObject) {
    const Ref<Object> sign = NewObject("Price");
    sign->SetPosition({2, 3, 4});
    const Ref<TextMesh> text = sign->Add<TextMesh>();
    text->text = "<color=yellow>20</color>";
    text->size = 0.5f;
    struct Case {
        TextAnchor anchor;
        Vector2 expectedMin;
    };
    const Vector2 bounds = text->Bounds();
    // With no width, the three anchors would all expect the same x and the cases would prove
    // little.
    ASSERT_GT(bounds.x, 0);
    const Case cases[] = {{TextAnchor::LowerLeft, {0, 0}},
                          {TextAnchor::MiddleCenter, {-bounds.x / 2, -bounds.y / 2}},
                          {TextAnchor::UpperRight, {-bounds.x, -bounds.y}}};
    for (const Case& c : cases) {
        text->anchor = c.anchor;
        // A fresh list for each frame, so that exactly one group can be expected.
        DrawList picture;
        host.Runtime().Frame({}, &picture);
        ASSERT_EQ(picture.worldSheets.size(), 1u);
        const SheetGroup& group = picture.worldSheets[0];
        EXPECT_THAT(group.origin, Near(Vector3{2, 3, 4}));
        ASSERT_EQ(group.sheets.size(), 1u);
        EXPECT_TRUE(group.sheets[0].distanceField);
        // Two letters of six vertices each; the colour tags add no quads and only set the colour.
        EXPECT_EQ(group.sheets[0].vertices.size(), 12u);
        EXPECT_EQ(group.sheets[0].vertices[0].color, (Color32{255, 255, 0, 255}));
        Vector2 low{1e9f, 1e9f};
        for (const SheetVertex& vertex : group.sheets[0].vertices) {
            low = Min(low, Vector2{vertex.position.x, vertex.position.y});
            EXPECT_FLOAT_EQ(vertex.position.z, 4);
        }
        // The quads reach a little past the letters, by the field's margin and the side bearing.
        EXPECT_THAT(low - Vector2({2, 3}), Within(c.expectedMin, 0.15f)) << static_cast<int>(c.anchor);
    }
    // An inactive object must leave no group at all, not an empty one.
    sign->SetActive(false);
    DrawList picture;
    host.Runtime().Frame({}, &picture);
    EXPECT_TRUE(picture.worldSheets.empty());
}

}  // namespace
}  // namespace tests
