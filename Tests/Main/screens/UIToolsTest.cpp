/*
 * Tests two tools that restyle UI items at run time. A UIChange collects the items under its own
 * object and then scales their alphas on each step, while its recolouring and font calls act at
 * once. A FlexibleUIType picks a colour and a font by index out of a shared skin and applies them
 * as soon as it is added; a development build also picks up later changes to the skin. The skin is
 * held by shared pointer, so a test that edits it after marking an object edits what the mark
 * reads. Frames run through host.Step(), and where a check comes before any step the effect has to
 * be immediate.
 */
#include <memory>
#include <string>

#include "Engine/Graphics/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/screens/FlexibleUIType.h"
#include "Main/screens/UIChange.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class UIChangeTest : public ScreensTest {
protected:
    // The fader sits on the group and the three items hang below it, where its collection finds
    // them. Text and image start with different alphas, 0.8 and 0.5, so a fader that wrote one
    // alpha to all of them would be noticed; the label keeps its default alpha of 1.
    UIChangeTest() {
        fader = NewObject("Group")->Add<UIChange>();
        text = NewText("Title", fader->Owner());
        text->color = {1, 1, 1, 0.8f};
        image = fader->Owner()->AddChild("Panel")->Add<Image>();
        image->color = {0.2f, 0.3f, 0.4f, 0.5f};
        label = fader->Owner()->AddChild("Label")->Add<TextMesh>();
    }

    Ref<UIChange> fader;
    Ref<Text> text;
    Ref<Image> image;
    Ref<TextMesh> label;
};

TEST_F(UIChangeTest, TheGroupShowsItsRecordedAlphasTimesTheFactor) {
    host.Step();
    fader->alpha = 0.5f;
    host.Step();
    EXPECT_EQ(text->color.a, 0.8f) << "nothing collected yet";

    // Until this call the fader has no items, so the factor set above had nothing to act on. From
    // here each step writes recorded alpha times factor: 0.8 * 0.5 = 0.4 for the text, 0.5 * 0.5 =
    // 0.25 for the image and 1 * 0.5 = 0.5 for the label.
    fader->Alpha();
    host.Step();
    EXPECT_FLOAT_EQ(text->color.a, 0.4f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    EXPECT_THAT(image->color.WithAlpha(1), Near(Color{0.2f, 0.3f, 0.4f, 1}));

    // A second collection keeps the first alphas, not the faded ones.
    fader->Alpha();
    // A factor above 1 is cut back to 1 by the step, which then restores the recorded alphas. Had
    // the second collection recorded the faded text, it would stay at 0.4 here instead of
    // returning to 0.8.
    fader->alpha = 1.5f;
    host.Step();
    EXPECT_EQ(fader->alpha, 1);
    EXPECT_FLOAT_EQ(text->color.a, 0.8f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);

    // The image has already been collected, so the fader has to get past an item that no longer
    // exists and still treat the text.
    Destroy(image->Owner());
    host.Step(2);
    EXPECT_FLOAT_EQ(text->color.a, 0.8f) << "a destroyed item is skipped";
}

TEST_F(UIChangeTest, ColourAndFontGoToEveryActiveItemOfTheirKind) {
    text->color = kWhite;
    image->color = kWhite;
    label->color = kWhite;
    const Ref<Text> grey = NewText("Grey");
    grey->color = kGrey;
    const Ref<Text> hidden = NewText("Hidden");
    hidden->color = kWhite;
    hidden->Owner()->SetActive(false);
    // The recolouring is a replacement: items that now have `color` get `color2`. The grey text
    // does not match and keeps its colour; the hidden one does match but is inactive, so it stays
    // white.
    fader->color = kWhite;
    fader->color2 = kRed;
    fader->Color();
    EXPECT_EQ(text->color, kRed);
    EXPECT_EQ(image->color, kRed);
    EXPECT_EQ(label->color, kRed);
    EXPECT_EQ(grey->color, kGrey);
    EXPECT_EQ(hidden->color, kWhite);

    // The two fonts go to different kinds of item: `font` to Text, `tmpFont` to TextMesh. Giving
    // them different values shows that neither reaches the other kind.
    fader->font = Font::Icons();
    fader->tmpFont = Font::Text();
    fader->Font();
    EXPECT_EQ(text->font, Font::Icons());
    EXPECT_EQ(grey->font, Font::Icons());
    EXPECT_EQ(label->font, Font::Text());
}

class FlexibleUITest : public GameStateTest {
protected:
    explicit FlexibleUITest(Settings settings = {}) : GameStateTest(std::move(settings)) {
        // Three colours make 0 to 2 the valid indices. The second has an alpha of 0.6, so a test
        // can tell the skin's alpha from an item's own.
        skin->colors = {{0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.8f, 0.7f, 0.6f}, kRed};
        skin->fonts = {Font::Text(), Font::Icons()};
    }

    // The skin is applied inside this call, so whatever the mark is to restyle must already be on
    // the object.
    Ref<FlexibleUIType> Mark(Ref<Object> object, FlexibleUIType::UIType type, int colour, int font = 0,
                             bool keepAlpha = false) {
        return object->Add<FlexibleUIType>(skin, type, colour, font, keepAlpha);
    }

    static Ref<Text> NewText(std::string name) { return NewObject(std::move(name))->Add<Text>(); }

    std::shared_ptr<FlexibleUIData> skin = std::make_shared<FlexibleUIData>();
};

TEST_F(FlexibleUITest, EachTypeTakesItsPartOfTheSkin) {
    using Type = FlexibleUIType::UIType;
    const Ref<Text> text = NewText("Text");
    text->color = {1, 1, 1, 0.3f};
    // With keepAlpha set, colour 1 supplies red, green and blue while the text keeps its alpha:
    // {0.9, 0.8, 0.7} with 0.3, not 0.6.
    Mark(text->Owner(), Type::Text, 1, 1, true);
    EXPECT_THAT(text->color, Near(Color{0.9f, 0.8f, 0.7f, 0.3f})) << "its own alpha, the skin's colour";
    EXPECT_EQ(text->font, Font::Icons());

    const Ref<Text> opaque = NewText("Opaque");
    opaque->color = {1, 1, 1, 0.3f};
    Mark(opaque->Owner(), Type::TextColor, 1, 1);
    EXPECT_THAT(opaque->color, Near(Color{0.9f, 0.8f, 0.7f, 0.6f}));
    EXPECT_FALSE(opaque->font) << "colour only";

    const Ref<Text> typeface = NewText("Font");
    Mark(typeface->Owner(), Type::TextFont, 2, 1);
    EXPECT_EQ(typeface->color, kWhite) << "font only";
    EXPECT_EQ(typeface->font, Font::Icons());

    const Ref<Object> panel = NewObject("Panel");
    const Ref<Image> face = panel->Add<Image>();
    const Ref<Shadow> lip = panel->Add<Shadow>();
    Mark(panel, Type::Image, 2);
    // Index 7 is outside the three colours and falls back to index 0 instead of failing.
    Mark(panel, Type::Shadow, 7);
    EXPECT_EQ(face->color, kRed);
    EXPECT_EQ(lip->effectColor, skin->colors[0]) << "past the end: the first colour";

    // What the type names is missing: nothing happens.
    const Ref<Object> bare = NewObject("Bare");
    Mark(bare, Type::Text, 0);
    Mark(bare, Type::Shadow, 0);
    Mark(bare, Type::Image, 0);
}

TEST_F(FlexibleUITest, ASkinSwitchedOffOrEmptyChangesNothing) {
    using Type = FlexibleUIType::UIType;
    // The switch has to be off before the mark is added, because adding applies the skin. The
    // later step and the direct OnSkinUI call must respect it as well.
    skin->isUpdate = false;
    const Ref<Image> image = NewObject("Panel")->Add<Image>();
    const Ref<FlexibleUIType> mark = Mark(image->Owner(), Type::Image, 2);
    host.Step();
    mark->OnSkinUI();
    EXPECT_EQ(image->color, kWhite);

    // The skin is on again but has no entries, so even the fallback to the first colour has
    // nothing to read, and the text must keep its defaults.
    skin->isUpdate = true;
    skin->colors.clear();
    skin->fonts.clear();
    const Ref<Text> text = NewText("Text");
    Mark(text->Owner(), Type::Text, 0, 0);
    EXPECT_EQ(text->color, kWhite);
    EXPECT_FALSE(text->font);
}

TEST_F(FlexibleUITest, TheGameAppliesTheSkinOnceWhenTheObjectIsCreated) {
    const Ref<Image> image = NewObject("Panel")->Add<Image>();
    Mark(image->Owner(), FlexibleUIType::UIType::Image, 0);
    // Changes the skin after the mark has applied it. Outside a development build the step must
    // not read it again, so the image keeps the old first colour.
    skin->colors[0] = kGrey;
    host.Step();
    EXPECT_EQ(image->color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

class DevelopmentSkinTest : public FlexibleUITest {
protected:
    DevelopmentSkinTest() : FlexibleUITest({.isDevelopmentBuild = true}) {}
};

TEST_F(DevelopmentSkinTest, ADevelopmentBuildShowsAChangeToTheSkinAtOnce) {
    const Ref<Image> image = NewObject("Panel")->Add<Image>();
    Mark(image->Owner(), FlexibleUIType::UIType::Image, 0);
    // The same steps as in the test before; the build setting alone makes the new colour appear.
    skin->colors[0] = kGrey;
    host.Step();
    EXPECT_EQ(image->color, kGrey);
}

}  // namespace
}  // namespace tests
