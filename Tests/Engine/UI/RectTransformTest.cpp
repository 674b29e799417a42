#include "Engine/UI/RectTransform.h"

#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPlaceAndSizeTheRectangleWithinItsParent) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expectedInCanvas;
    };
    const Case cases[] = {
        // Pinned at the centre: the size is the size delta.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-40, -5, 100, 50}},
        // Pinned at the top right by its own top right corner.
        {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30}, {320, 830, 200, 100}},
        // Stretched over the whole width, 40 shorter than the parent's height.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {0, 0}, {-540, -940, 1080, 1880}},
        // Stretched along the bottom, 150 high.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 75}, {-540, -885, 1080, 150}},
    };
    for (const Case& c : cases) {
        const Ref<RectTransform> rect = canvasObject->AddChild("Case")->Add<RectTransform>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        const auto corners = rect->WorldCorners();
        EXPECT_THAT((Vector2{corners[0].x, corners[0].y}), Near(c.expectedInCanvas.Min()));
        EXPECT_THAT((Vector2{corners[2].x, corners[2].y}), Near(c.expectedInCanvas.Max()));
        EXPECT_THAT(rect->AnchoredPosition(), Near(c.anchoredPosition));
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    const Ref<RectTransform> corner = canvasObject->AddChild("Corner")->Add<RectTransform>();
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-50, -50});
    const Ref<RectTransform> bar = canvasObject->AddChild("Bar")->Add<RectTransform>();
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetSizeDelta({-100, 80});

    // A wider window at the same height: the canvas matches the width, so it gets shorter in canvas units.
    host.input.screen = {1440, 1920};
    host.Step();

    EXPECT_THAT(canvasObject->Get<RectTransform>()->Size(), Near(Vector2{1080, 1440}));
    EXPECT_THAT(corner->Owner()->Position(), Near(Vector3{490, 670, 0}));
    EXPECT_THAT(corner->AnchoredPosition(), Near(Vector2{-50, -50}));
    EXPECT_THAT(bar->Size(), Near(Vector2{980, 80}));
}

TEST_F(RectTransformTest, WithinAPassRectanglesStillFollowChangesAbove) {
    const Ref<RectTransform> root = canvasObject->Get<RectTransform>();
    const Ref<RectTransform> panel = canvasObject->AddChild("Panel")->Add<RectTransform>();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-680, -1620});
    const Ref<RectTransform> fill = panel->Owner()->AddChild("Fill")->Add<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({-20, -20});

    const RectTransform::Pass pass;
    root->RefreshUnder(nullptr);
    panel->RefreshUnder(&*root);
    fill->RefreshUnder(&*panel);
    EXPECT_THAT(fill->Size(), Near(Vector2{380, 280}));

    // A change to a parent that the pass has refreshed reaches the rectangles below it.
    panel->SetSizeDelta({-480, -1420});
    EXPECT_THAT(fill->Size(), Near(Vector2{580, 480}));

    // The root changes and the panel has not caught up: what the fill is refreshed from is not trusted.
    root->SetSizeDelta({1280, 2020});
    fill->RefreshUnder(&*panel);
    EXPECT_THAT(fill->Size(), Near(Vector2{780, 580}));
    EXPECT_THAT(panel->Size(), Near(Vector2{800, 600}));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndTheLocalPositionStaysTheTruth) {
    const Ref<RectTransform> rect = canvasObject->AddChild("Panel")->Add<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_THAT(rect->OffsetMin(), Near(Vector2{10, 20}));
    EXPECT_THAT(rect->OffsetMax(), Near(Vector2{-30, -40}));
    EXPECT_THAT(rect->Size(), Near(Vector2{1040, 1860}));

    // Scripts move rectangles by their local position too; the anchored position reads it back.
    const Vector2 before = rect->AnchoredPosition();
    rect->Owner()->SetLocalPosition(rect->Owner()->LocalPosition() + Vector3{0, -100, 0});
    EXPECT_THAT(rect->AnchoredPosition(), Near(before + Vector2{0, -100}));
}

TEST_F(RectTransformTest, ScreenPointsComeIntoTheRectanglesOwnSpace) {
    const Ref<RectTransform> rect = AddRect(canvasObject, "Turned", {100, 0}, {200, 100});
    rect->Owner()->SetLocalEulerAngles({0, 0, 90});
    host.Step();
    const std::optional<Vector2> local = rect->ScreenToLocal(Pixel({100, 50}));
    ASSERT_TRUE(local);
    EXPECT_THAT(*local, Within(Vector2{50, 0}, 0.01f));
    EXPECT_TRUE(rect->ContainsScreenPoint(Pixel({100, 90})));
    EXPECT_FALSE(rect->ContainsScreenPoint(Pixel({190, 0})));
}

}  // namespace
}  // namespace tests
