// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <string>
#include <vector>

#include "../../Sdk/SdkTest.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/Skins.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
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

namespace tests {
namespace {

using namespace engine;

/// The game as it starts from the saved values that a test sets first, with its two shop drawers.
class SkinShopSceneTest : public SdkTest {
protected:
    // The state is static and outlives each test, so it is set before any scene loads; otherwise a
    // game left playing by an earlier test would count as started here.
    SkinShopSceneTest() : SdkTest({.ads = sdk::AdsMode::Watch}) { GameController::State = GameState::Starting; }
    // The runtime outlives this body, so the calls into it find it and cannot throw.
    ~SkinShopSceneTest() override {  // NOLINT(bugprone-exception-escape)
        GameController::State = GameState::Starting;
        Time::SetScale(1);
        ABTestManager::Instance = nullptr;
        OrrinHelper::Instance = nullptr;
    }

    // Loading goes on over several frames, so the host steps until scene 1 is open and its
    // controller exists. The shop's manager is fetched only after three more frames.
    void Start() {
        content::RegisterScenes();
        Scenes::Load(0);
        ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(1) && GameController::Instance(); }));
        host.Step(3);
        shop = SkinManager::Instance();
    }

    /// The drawers are on the HUD, which play shows.
    void Play() {
        Start();
        host.Tap({540, 1100});
        ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    }

    /// Opens the drawer by a tap on its button, unless it is open, and shows the tile of `id` in the row.
    Ref<ShopItem> Reach(const Ref<ShopUI>& drawer, int id) {
        if (!drawer->isOpen) {
            // A drawer has two buttons that open it, and the tap must land on the one that is
            // active now.
            const Ref<Button> open = drawer->openBtn->Owner()->IsActive() ? drawer->openBtn : drawer->openBtnSmall;
            host.Tap(Center(*open->Owner()));
            EXPECT_TRUE(drawer->isOpen) << "the drawer's button opens it";
        }
        const Ref<ShopItem> tile = drawer->items.at(id);
        const Ref<ScrollRect> row = drawer->itemsTf->Owner()->Parent()->Get<ScrollRect>();
        // The id is also the tile's index in the row. The first tile maps to 0 and the last to 1;
        // with 8 tiles, id 3 gives 3/7, about 0.43. Without the casts, integer division would give
        // 0 for all but the last.
        row->SetHorizontalNormalizedPosition(static_cast<float>(id) / static_cast<float>(drawer->items.size() - 1));
        // Callers aim at the tile's centre on the screen, so the drawer and the row get time to
        // come to rest first.
        host.StepSeconds(1.5f);
        return tile;
    }

    // Takes a tile that Reach has just shown, since the tap goes to a place on the screen and not
    // to the tile itself.
    void TapTile(const Ref<ShopItem>& tile) {
        host.Tap(Center(*tile->Owner()));
        host.Step(2);
        EXPECT_TRUE(tile->Owner()->GetInParents<ShopUI>()->isOpen) << "a tap on a tile keeps its drawer open";
    }

    // Gives the index of the one active hat, -1 when none is active and -2 when several are. A
    // match with an expected index therefore also proves that the other hats are hidden.
    static int WornHat() {
        const Ref<Object> hats = A::Player()->Hats;
        int worn = -1;
        for (int i = 0; i < hats->ChildCount(); ++i) {
            if (!hats->ChildAt(i)->IsActiveSelf()) continue;
            if (worn >= 0) return -2;
            worn = i;
        }
        return worn;
    }

    // Follows the order of children in the player's figure down to its body. The shared material
    // is returned so that it can be compared with an entry of the catalogue.
    static MaterialPtr Costume() {
        const Ref<Object> body = A::Player()->Owner()->ChildAt(0)->ChildAt(0)->ChildAt(content::Figure::kBody);
        return body->Get<SkinnedMeshRenderer>()->SharedMaterial();
    }

    /// The displayed state of each tile: 'S' selected, 'U' unlocked, 'C' for coins, 'V' for a video.
    static std::string States(const Ref<ShopUI>& drawer) {
        std::string states;
        for (const Ref<ShopItem>& tile : drawer->items) {
            const Ref<Object> root = tile->btn->Owner();
            // Walks down from the tile's button by child indices and reads the label's own active
            // flag, so a closed drawer doesn't change the answer.
            const auto on = [&](std::span<const int> path) {
                Ref<Object> o = root;
                for (int i : path) o = o->ChildAt(i);
                return o->IsActiveSelf();
            };
            // The first active label in this order decides, so a tile that showed both its
            // selected and its name label would count as 'S'. A tile with none of them gives '?',
            // which no expected string contains.
            states += on(ShopItem::kSelectedLabel) ? 'S'
                      : on(ShopItem::kNameLabel)   ? 'U'
                      : on(ShopItem::kPriceLabel)  ? 'C'
                      : on(ShopItem::kVideoLabel)  ? 'V'
                                                   : '?';
        }
        return states;
    }

    // Belongs to the loaded scene: Start sets it, and a test that loads the scene again must fetch
    // it again.
    Ref<SkinManager> shop;
};

TEST_F(SkinShopSceneTest, AtFirstStartSkinZeroIsUnlockedAndWornAndEveryOtherTileShowsItsPrice) {
    Start();
    EXPECT_EQ(Str(Data::UnlockedHatSkins), "0");
    EXPECT_EQ(WornHat(), 0);
    EXPECT_EQ(Costume(), content::Skins::CostumeMaterials()[0]);
    // One letter per tile in order of id: 0 is selected, 3, 5 and 7 are for a video, and the other
    // four cost coins.
    EXPECT_EQ(States(shop->hatUI), "SCCVCVCV");
    EXPECT_EQ(States(shop->costumeUI), "SCCVCVCV");
    const auto n = static_cast<float>(content::Skins::kHats);
    // For 8 tiles this is 279 for the spacing and 1520 for the tiles, 1799 in all.
    EXPECT_FLOAT_EQ(shop->hatUI->itemsTf->Size().x, 35 * n - 1 + 190 * n);
    EXPECT_EQ(Child<Text>(shop->hatUI->items[1]->btn->Owner(), ShopItem::kPriceText)->text, "150");
    EXPECT_LT(shop->hatUI->Owner()->Get<RectTransform>()->AnchoredPosition().y, 0) << "drawers rest closed";
}

TEST_F(SkinShopSceneTest, RowsBuiltUnderTheMenuStartAtTheirFirstTileOncePlayShowsThem) {
    Start();
    // The substring also matches "Coroutine", so a logged complaint about a routine on a hidden
    // row fails here.
    for (const std::string& line : TakeLog()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("routine")));
    // Left anywhere by the layout while hidden, the rows are brought back to their start when they are shown.
    for (const Ref<ShopUI>& drawer : {shop->hatUI, shop->costumeUI}) drawer->scrollbar->SetValueWithoutNotify(1);
    // Play would call Start again and load the scenes anew, which would lose the scrollbar values
    // set above; hence the tap is made here.
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    host.Step(2);
    for (const Ref<ShopUI>& drawer : {shop->hatUI, shop->costumeUI})
        EXPECT_EQ(drawer->scrollbar->Value(), 0) << drawer->Owner()->name;
}

TEST_F(SkinShopSceneTest, ACoinSkinIsBoughtOnlyWhileTheBalanceCoversItAndThenWorn) {
    Set(Data::Coin, 500);
    Play();
    const Ref<ShopItem> dear = Reach(shop->costumeUI, 6);
    EXPECT_FALSE(dear->btn->interactable) << "600 coins";
    // Called directly, since the disabled button would swallow a tap; this shows that the purchase
    // itself checks the balance too.
    dear->Purchase();
    EXPECT_EQ(I(Data::Coin), 500);
    EXPECT_EQ(Str(Data::UnlockedCostumeSkins), "0");

    TapTile(Reach(shop->costumeUI, 4));
    // Costume 4 costs 300, so 500 coins become 200.
    EXPECT_EQ(I(Data::Coin), 200);
    EXPECT_EQ(Str(Data::UnlockedCostumeSkins), "0,4");
    EXPECT_EQ(I(Data::SelectedCostumeSkin), 4);
    EXPECT_EQ(Costume(), content::Skins::CostumeMaterials()[4]);
    // Against the first state, tile 0 went from 'S' to 'U' and tile 4 from 'C' to 'S'.
    EXPECT_EQ(States(shop->costumeUI), "UCCVSVCV");
    host.Step(2);
    // This tile was affordable with the 500 coins at the start, so its button must be updated
    // after a purchase of another tile.
    EXPECT_FALSE(shop->costumeUI->items[2]->btn->interactable) << "400 coins, with 200 left";

    // The hat drawer's button swaps the drawers; a press outside them closes both.
    Reach(shop->hatUI, 0);
    EXPECT_FALSE(shop->costumeUI->isOpen);
    host.Tap({540, 1300});
    EXPECT_FALSE(shop->hatUI->isOpen);

    // Back to the first costume: a tap on an unlocked tile selects it and charges nothing.
    TapTile(Reach(shop->costumeUI, 0));
    EXPECT_EQ(I(Data::Coin), 200);
    EXPECT_EQ(States(shop->costumeUI), "SCCVUVCV");
    EXPECT_EQ(Costume(), content::Skins::CostumeMaterials()[0]);
}

TEST_F(SkinShopSceneTest, ADragAlongTheRowScrollsItAndTapsNoTile) {
    Play();
    const Ref<ShopItem> first = Reach(shop->hatUI, 0);
    const Vector2 from = Center(*shop->hatUI->items[2]->Owner());
    host.Press(from);
    host.Step();
    // Ten moves of 40 with a frame after each make a drag of 400 that the row sees as it happens,
    // rather than one leap.
    for (int i = 1; i <= 10; ++i) {
        host.MoveTo(from - Vector2{40.0f * i, 0});
        host.Step();
    }
    host.Release();
    host.Step(2);
    // The bound adds the 400 of the drag to two tile widths of 190, less 40 of slack: from.x -
    // 740.
    EXPECT_LT(Center(*first->Owner()).x, from.x - 400 - 190 * 2 + 40) << "the row follows the finger";
    EXPECT_GT(shop->hatUI->scrollbar->Value(), 0);
    EXPECT_EQ(Str(Data::UnlockedHatSkins), "0");
    EXPECT_TRUE(shop->hatUI->isOpen);
}

TEST_F(SkinShopSceneTest, AVideoSkinIsUnlockedAndWornOnlyByAVideoWatchedToItsEnd) {
    // With coins to spare, a charge made by mistake would show as a lower balance.
    Set(Data::Coin, 5000);
    Play();
    struct Case {
        const char* name;
        sdk::AdsMode ads;
        bool failShows;
        bool pays;
    };
    // All cases run in one scene, so their order matters: the two that unlock nothing come first
    // and leave the list at "0" for the next.
    for (const Case c :
         {Case{"skipped", sdk::AdsMode::Skip, false, false}, Case{"failed", sdk::AdsMode::Watch, true, false},
          Case{"watched", sdk::AdsMode::Watch, false, true}}) {
        SCOPED_TRACE(c.name);
        sdk.settings.ads = c.ads;
        sdk.settings.failShows = c.failShows;
        TapTile(Reach(shop->hatUI, 3));
        // Stepping a second past the video's length lets a watched one finish and its reward
        // arrive before the checks.
        host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 1);
        EXPECT_EQ(I(Data::Coin), 5000) << "a video skin costs no coins";
        EXPECT_EQ(Str(Data::UnlockedHatSkins), c.pays ? "0,3" : "0");
        EXPECT_EQ(WornHat(), c.pays ? 3 : 0);
        EXPECT_EQ(States(shop->hatUI), c.pays ? "UCCSCVCV" : "SCCVCVCV");
    }
}

TEST_F(SkinShopSceneTest, StoredSkinsComeBackAfterARestartAndDamagedOnesStartNothingWrong) {
    struct Case {
        const char* name;
        const char* unlocked;
        int selected;
        const char* kept;
        int worn;
        const char* states;
    };
    Start();
    // Unreadable and empty entries are dropped, so "0,x,5,,7," keeps 0, 5 and 7. Skin 0 is
    // unlocked even when the list is empty, and a selection of 42 falls back to it.
    for (const Case c : {Case{"bought before", "0,2,5", 2, "0,2,5", 2, "UCSVCUCV"},
                         Case{"damaged list", "0,x,5,,7,", 5, "0,5,7", 5, "UCCVCSCU"},
                         Case{"selection outside the catalogue", "0,1", 42, "0,1", 0, "SUCVCVCV"},
                         Case{"an empty list", "", 0, "0", 0, "SCCVCVCV"}}) {
        SCOPED_TRACE(c.name);
        Set(Data::UnlockedHatSkins, std::string(c.unlocked));
        Set(Data::SelectedHatSkin, c.selected);
        // Loading the game's scene again stands in for a restart: the new manager reads the values
        // just stored.
        Scenes::Load(1);
        host.Step(5);
        shop = SkinManager::Instance();
        EXPECT_EQ(SkinManager::JoinIds(shop->unlockedHats), c.kept);
        EXPECT_EQ(WornHat(), c.worn);
        // The corrected selection is also written back, so a stored 42 becomes 0.
        EXPECT_EQ(I(Data::SelectedHatSkin), c.worn);
        EXPECT_EQ(States(shop->hatUI), c.states);
    }
}

}  // namespace
}  // namespace tests
