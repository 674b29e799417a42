/*
 * Checks where layout groups and size fitters put rectangles. The tests build a parent with a
 * group, add children of known sizes, and call host.Step so that the layout runs before anything
 * is read. A changed group setting therefore needs another Step before positions are checked
 * again. Positions are read through TopLeft, in the same direction as padding and spacing: right
 * and down from the parent's top left corner.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using LayoutGroupTest = UiTest;

/// The top-left corner of a rectangle, from its parent's top left, y down.
Vector2 TopLeft(const Ref<RectTransform>& rect) {
    // The parent must exist and carry a RectTransform as well, since its corner is the origin.
    const Ref<RectTransform> parent = rect->Owner()->Parent()->Get<RectTransform>();
    // Corner 1 is the top left one; y is subtracted the other way round below because world y
    // points up.
    const Vector3 corner = rect->WorldCorners()[1];
    const Vector3 origin = parent->WorldCorners()[1];
    return {corner.x - origin.x, origin.y - corner.y};
}

TEST_F(LayoutGroupTest, VerticalGroupsStackChildrenFromTheTopAndSkipInactiveOnes) {
    const Ref<RectTransform> list = AddRect(canvasObject, "List", {}, {300, 600});
    const Ref<VerticalLayoutGroup> group = list->Owner()->Add<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    const Ref<RectTransform> a = AddRect(list->Owner(), "A", {}, {100, 40});
    const Ref<RectTransform> hidden = AddRect(list->Owner(), "Hidden", {}, {100, 40});
    hidden->Owner()->SetActive(false);
    const Ref<RectTransform> b = AddRect(list->Owner(), "B", {}, {80, 60});
    host.Step();
    EXPECT_THAT(TopLeft(a), Near(Vector2{10, 20}));
    // An inactive child takes neither its height nor a gap: 20 of padding + 40 + 5 = 65.
    EXPECT_THAT(TopLeft(b), Near(Vector2{10, 65}));

    group->childAlignment = TextAnchor::UpperCenter;
    group->controlChildWidth = group->childForceExpandWidth = true;
    hidden->Owner()->SetActive(true);
    host.Step();
    // The controlled width is the 300 of the list less 10 of padding on each side; the height is
    // not controlled and stays 40.
    EXPECT_THAT(a->Size(), Near(Vector2{280, 40}));
    // The third child now also has the activated one above it: 20 + 40 + 5 + 40 + 5 = 110.
    EXPECT_THAT(TopLeft(b), Near(Vector2{10, 110}));
    // Plain children whose width the group controls ask for none of it.
    EXPECT_THAT(group->PreferredSize(*list), Near(Vector2{20, 20 + 40 + 5 + 40 + 5 + 60}));

    // Reversed, the last child comes first from the top, with the same padding and spacing.
    group->reverseArrangement = true;
    host.Step();
    // From the top: B at 20, the middle child at 20 + 60 + 5 = 85, and A at 85 + 40 + 5 = 130.
    EXPECT_THAT(TopLeft(b), Near(Vector2{10, 20}));
    EXPECT_THAT(TopLeft(hidden), Near(Vector2{10, 85}));
    EXPECT_THAT(TopLeft(a), Near(Vector2{10, 130}));
}

TEST_F(LayoutGroupTest, HorizontalGroupsShareTheRoomWhenTheyExpand) {
    const Ref<RectTransform> row = AddRect(canvasObject, "Row", {}, {400, 100});
    const Ref<HorizontalLayoutGroup> group = row->Owner()->Add<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleRight;
    const Ref<RectTransform> a = AddRect(row->Owner(), "A", {}, {50, 50});
    const Ref<RectTransform> b = AddRect(row->Owner(), "B", {}, {70, 20});
    host.Step();
    // The children and the gap take 50 + 10 + 70 = 130, so right alignment starts them at 400 -
    // 130 = 270. Each is centred vertically on its own: (100 - 50) / 2 = 25 and (100 - 20) / 2 =
    // 40.
    EXPECT_THAT(TopLeft(a), Near(Vector2{270, 25}));
    EXPECT_THAT(TopLeft(b), Near(Vector2{330, 40}));

    group->controlChildWidth = group->childForceExpandWidth = true;
    group->controlChildHeight = group->childForceExpandHeight = true;
    host.Step();
    // The 390 left after the gap is split evenly, whatever widths the children had before.
    EXPECT_THAT(a->Size(), Near(Vector2{195, 100}));
    EXPECT_THAT(TopLeft(b), Near(Vector2{205, 0}));
}

TEST_F(LayoutGroupTest, GridsFillRowsAndAFitterSizesTheContentToThem) {
    const Ref<RectTransform> content = AddRect(canvasObject, "Content", {}, {425, 10});
    const Ref<GridLayoutGroup> grid = content->Owner()->Add<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    content->Owner()->Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Ref<RectTransform>> cells;
    cells.reserve(6);
    for (int i = 0; i < 6; ++i) cells.push_back(AddRect(content->Owner(), "Cell", {}, {1, 1}));
    host.Step();
    // Three cells of 100 and two gaps fit in 425, a fourth would not.
    EXPECT_THAT(TopLeft(cells[2]), Near(Vector2{220, 0}));
    EXPECT_THAT(TopLeft(cells[3]), Near(Vector2{0, 60}));
    EXPECT_THAT(cells[5]->Size(), Near(Vector2{100, 50}));
    // Six cells in three columns make two rows, 50 + 10 + 50 = 110. The fitter replaces the height
    // of 10 and leaves the width, on which the column count depends.
    EXPECT_NEAR(content->Size().y, 110, 1e-3f);

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    host.Step();
    // With two columns the last cell is in column 1 of row 2, at 1 * 110 and 2 * 60. Three rows
    // and two gaps make the height 170.
    EXPECT_THAT(TopLeft(cells[5]), Near(Vector2{110, 120}));
    EXPECT_NEAR(content->Size().y, 170, 1e-3f);
}

TEST_F(LayoutGroupTest, AFitterGrowsAWrappingTextDownwards) {
    const Ref<RectTransform> rect = AddRect(canvasObject, "Note", {}, {200, 10});
    const Ref<Text> text = rect->Owner()->Add<Text>();
    text->text = "A text long enough to need a few lines";
    text->fontSize = 30;
    rect->Owner()->Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    host.Step();
    EXPECT_NEAR(rect->Size().y, text->PreferredHeight(200), 1e-3f);
    // PreferredSize measures the text unwrapped, so its height is one line; more than twice that
    // shows the text has wrapped onto several.
    EXPECT_GT(rect->Size().y, text->PreferredSize().y * 2);
    EXPECT_FLOAT_EQ(rect->Size().x, 200);
}

}  // namespace
}  // namespace tests
