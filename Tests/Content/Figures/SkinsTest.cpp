// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "../../Sdk/SdkTest.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/Skins.h"
#include "Content/Scenes/Scenes.h"
#include "Content/Templates.h"
#include "Content/Theme/Lighting.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/ScrollRect.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/screens/ShopItem.h"
#include "Main/screens/ShopUI.h"
#include "Main/screens/SkinManager.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/OrrinHelper.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// How far apart two pictures of one size are: the mean difference of their channels, alpha included, 0 to 1.
float Apart(const Texture& a, const Texture& b) {
    // Both pictures are walked by the size of the first, so they have to be equally large and not
    // empty. Opaque black against opaque white gives 0.75, since alpha agrees.
    float sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
        }
    }
    return sum / static_cast<float>(4 * a.Width() * a.Height());
}

/// The share of a picture's pixels that are drawn.
float Drawn(const Texture& picture) {
    // A pixel counts as drawn when it is more than half opaque, so faint edges are left out.
    int drawn = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) drawn += picture.Pixel(x, y).a > 0.5f;
    return static_cast<float>(drawn) / static_cast<float>(picture.Width() * picture.Height());
}

// Compares the pictures within three groups: the shop tiles of the hats, those of the costumes,
// and the cloth worn on the body. A hat is never compared with a costume.
TEST(SkinsTest, EverySkinLooksUnlikeEveryOtherOnItsTileAndOnThePlayer) {
    struct Kind {
        const char* name;
        std::vector<TexturePtr> pictures;
    };
    std::vector<Kind> kinds{{"hat tiles", {}}, {"costume tiles", {}}, {"costume cloth", {}}};
    const auto hats = content::Skins::HatCatalogue();
    const auto costumes = content::Skins::CostumeCatalogue();
    for (const auto& skin : hats->items) kinds[0].pictures.push_back(skin->sprite.texture);
    for (const auto& skin : costumes->items) kinds[1].pictures.push_back(skin->sprite.texture);
    for (const MaterialPtr& cloth : content::Skins::CostumeMaterials())
        kinds[2].pictures.push_back(cloth->MainTexture());
    // Without these counts, an empty list would pass the loops below without a single comparison.
    ASSERT_EQ(kinds[0].pictures.size(), content::Skins::kHats);
    ASSERT_EQ(kinds[2].pictures.size(), content::Skins::kCostumes);
    for (const Kind& kind : kinds) {
        for (std::size_t i = 0; i < kind.pictures.size(); ++i) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(i));
            // The share of drawn pixels is asked of the tiles, which have a transparent background
            // to stand out from; the cloth is left out of it.
            if (kind.name != std::string("costume cloth")) {
                EXPECT_GT(Drawn(*kind.pictures[i]), 0.15f);
            }
            // Looking back at earlier pictures only takes each pair once: four pictures make six
            // comparisons.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(Apart(*kind.pictures[i], *kind.pictures[j]), 0.04f) << "alike: " << j;
        }
    }
}

/// The game at the size of its default window, drawn.
class SkinsPictureTest : public SdkTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    SkinsPictureTest() : SdkTest({.ads = sdk::AdsMode::Watch}) {
        GameController::State = GameState::Starting;
        content::RegisterScenes();
    }
    // The runtime outlives this body, so the calls into it find it and cannot throw.
    ~SkinsPictureTest() override {  // NOLINT(bugprone-exception-escape)
        // These are statics that the next test would otherwise find as this one left them.
        GameController::State = GameState::Starting;
        Time::SetScale(1);
        ABTestManager::Instance = nullptr;
        OrrinHelper::Instance = nullptr;
    }

    // Draws the scene as it stands, without stepping it, and leaves the pixels in the renderer,
    // where a later Read finds them. The path is printed so that the picture can be found in the
    // temporary folder.
    void Write(const std::string& name) {
        DrawList picture;
        host.Draw(picture);
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        const std::string path = testing::TempDir() + name;
        renderer.Read({0, 0, kWidth, kHeight}).WritePng(path);
        std::printf("%s\n", path.c_str());
    }

    // The context is declared before the renderer because members are built in this order and
    // destroyed in reverse: the renderer needs a context for as long as it lives.
    host::GlContext context{kWidth, kHeight};
    host::Renderer renderer;
};

TEST_F(SkinsPictureTest, PictureOfEveryHatAndCostumeOnThePlayer) {
    host.input.screen = {kWidth, kHeight};
    const Ref<Object> camera = NewObject("Camera");
    camera->tag = "MainCamera";
    camera->SetPosition({0, 3.2f, 8});
    // Turned by 180 degrees, the camera at z = 8 looks back along -z at the players' fronts.
    camera->SetEulerAngles({12, 180, 0});
    const Ref<Camera> view = camera->Add<Camera>();
    view->orthographic = true;
    view->orthographicSize = 3.6f;
    content::Lighting::Apply(*view);
    content::Lighting::Apply(Graphics::Current().settings);
    content::Lighting::AddSun();

    // One index picks both the hat and the costume, so there have to be at least as many costumes
    // as hats. Number 5, for example, stands in the lower row at x = (1 - 1.5) * 1.1 = -0.55.
    for (int i = 0; i < content::Skins::kHats; ++i) {
        // Two rows of four, facing the camera.
        const Vector3 place{(static_cast<float>(i % 4) - 1.5f) * 1.1f, i < 4 ? 2.3f : 0.0f, 0};
        const Ref<Object> player = Copy(Templates::Load("Main/Player"), place, {});
        // The figure is reached by child order, so a change to the player template's upper levels
        // has to be followed here.
        const Ref<Object> figure = player->ChildAt(0)->ChildAt(0)->ChildAt(0);
        const Ref<Object> hats = figure->FindChild(content::Figure::kHats);
        // Exactly one hat is left showing, whichever the template had on.
        for (int h = 0; h < hats->ChildCount(); ++h) hats->ChildAt(h)->SetActive(h == i);
        figure->ChildAt(content::Figure::kBody)
            ->Get<SkinnedMeshRenderer>()
            ->SetSharedMaterial(content::Skins::CostumeMaterials()[i]);
    }
    host.Step(3);
    Write("brickstead-skins.png");
}

TEST_F(SkinsPictureTest, TheTwoSpeedBoostsEachHaveTheirOwnLookOnThePlayer) {
    host.input.screen = {kWidth, kHeight};
    const Ref<Object> camera = NewObject("Camera");
    camera->tag = "MainCamera";
    // From behind and above, as the game's camera sees the player walk away.
    camera->SetPosition({0, 2.2f, -3.2f});
    camera->SetEulerAngles({25, 0, 0});
    const Ref<Camera> view = camera->Add<Camera>();
    content::Lighting::Apply(*view);
    content::Lighting::Apply(Graphics::Current().settings);
    content::Lighting::AddSun();
    const Ref<Object> character = Copy(Templates::Load("Main/Player"))->ChildAt(0);
    const Ref<Object> first = Child(character, Player::kSpeedEffect), second = Child(character, Player::kStackEffect);

    // The share of the pixels that differ plainly between two pictures.
    const auto apart = [](const host::Capture& a, const host::Capture& b) {
        // A pixel counts once, as soon as one of its colour channels is off by more than 24; alpha
        // is skipped. Both pictures need the same size.
        int differ = 0;
        for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 24) {
                    ++differ;
                    break;
                }
        return static_cast<float>(differ) / static_cast<float>(a.width * a.height);
    };
    std::vector<host::Capture> looks;
    // The empty reference of the first round equals neither effect, so both are hidden and the
    // picture serves as the measure for the other two.
    for (const auto& [name, shown] : {std::pair{"rest", Ref<Object>()}, {"boost-1", first}, {"boost-2", second}}) {
        first->SetActive(shown == first);
        second->SetActive(shown == second);
        host.Step(2);
        Write(std::string("brickstead-speed-") + name + ".png");
        // Reads back the frame that Write has just drawn, so the comparison uses the same pixels
        // as the saved picture.
        looks.push_back(renderer.Read({0, 0, kWidth, kHeight}));
    }
    // At 540 by 960 this share is 2592 pixels.
    EXPECT_GT(apart(looks[1], looks[0]), 0.005f) << "the first boost shows nothing";
    EXPECT_GT(apart(looks[2], looks[0]), 0.005f) << "the second boost shows nothing";
    EXPECT_GT(apart(looks[2], looks[1]), 0.005f) << "the two boosts look alike";
}

TEST_F(SkinsPictureTest, PictureOfTheOpenShops) {
    // The save is filled before the scenes load, so the shops open with these coins, hats and
    // choice.
    Set(Data::Coin, 700);
    Set(Data::UnlockedHatSkins, std::string("0,2"));
    Set(Data::SelectedHatSkin, 2);
    Scenes::Load(0);
    ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(1) && GameController::Instance(); }));
    host.Step(3);
    // The game waits in its starting state until it is tapped.
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    const Ref<SkinManager> shop = SkinManager::Instance();
    shop->hatUI->Open();
    // Gives the shop time to finish opening before the picture.
    host.StepSeconds(2);
    Write("brickstead-hat-shop.png");
    shop->hatUI->Close();
    shop->costumeUI->Open();
    host.StepSeconds(2);
    Write("brickstead-costume-shop.png");
    // A position of 1 is the far end of the row, so the last picture shows the costumes that the
    // one before cuts off.
    shop->costumeUI->itemsTf->Owner()->Parent()->Get<ScrollRect>()->SetHorizontalNormalizedPosition(1);
    host.StepSeconds(1);
    Write("brickstead-costume-shop-end.png");
}

}  // namespace
}  // namespace tests
