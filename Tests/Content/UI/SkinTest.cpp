// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/Skin.h"

#include <vector>

#include "Content/UI/Palette.h"
#include "Content/UI/ScreenSet.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Palette;
using content::Skin;

/// What every image, shadow and text of a tree looks like, in tree order.
struct Look {
    std::vector<Color> colours;
    std::vector<const Font*> fonts;

    explicit Look(Ref<Object> root) { Read(*root); }
    bool operator==(const Look&) const = default;

    void Read(const Object& object) {
        if (const Ref<Image> image = object.Get<Image>()) colours.push_back(image->color);
        if (const Ref<Shadow> shadow = object.Get<Shadow>()) colours.push_back(shadow->effectColor);
        if (const Ref<Text> text = object.Get<Text>()) {
            colours.push_back(text->color);
            // No font is the text font.
            fonts.push_back(text->font ? text->font.get() : Font::Text().get());
        }
        for (const Ref<Object>& child : object.Children()) Read(*child);
    }
};

/// The screens in a development build, which applies the skin every frame; the skin is put back after each test.
class SkinTest : public EngineTest {
protected:
    SkinTest() : EngineTest({.screen = {1080, 1920}, .isDevelopmentBuild = true}) {
        host.input.screen = {1080, 1920};
        content::ScreenSet::RegisterTemplates();
        screens = content::ScreenSet::Build(NewObject("Screens"));
    }
    ~SkinTest() override { *Skin::Data() = saved; }

    const FlexibleUIData saved = *Skin::Data();
    content::ScreenSet screens;
};

TEST_F(SkinTest, TheScreensKeepTheirLookUntilTheSkinChangesAndThenFollowIt) {
    host.Step();
    const Look before(screens.root);
    Skin::MarkTree(screens.root);
    host.Step();
    EXPECT_TRUE(Look(screens.root) == before) << "the skin holds the theme's own values";
    EXPECT_GT(screens.root->GetAllInChildren<FlexibleUIType>(Search::All).size(), 100u);

    Skin::Data()->colors[Skin::kGreen] = {0.1f, 0.2f, 0.9f, 1};
    Skin::Data()->colors[Skin::kCream] = {0.3f, 0.3f, 0.3f, 1};
    Skin::Data()->fonts[Skin::kTextFont] = Font::Icons();
    host.Step();
    EXPECT_EQ(screens.menu.play.face->color, (Color{0.1f, 0.2f, 0.9f, 1}));
    EXPECT_EQ(screens.menu.play.root->Get<Shadow>()->effectColor, Palette::kGreenShade) << "its lip is another entry";
    EXPECT_EQ(screens.menu.play.label->font, Font::Icons());
    EXPECT_EQ(screens.menu.play.label->color, kWhite);
    EXPECT_EQ(screens.menu.playerName->Owner()->Get<Image>()->color, (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(screens.menu.settings.icon->font, Font::Icons()) << "icons keep the icon font";

    // Colours of their own, such as the menu's clear tap area, are left alone.
    EXPECT_EQ(screens.menu.tapToPlay->Owner()->Get<Image>()->color, (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tests
