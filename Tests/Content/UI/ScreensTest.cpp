#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Content/UI/MaterialCounterRow.h"
#include "Content/UI/MaterialIcons.h"
#include "Content/UI/PressScale.h"
#include "Content/UI/ScreenSet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/FontLayout.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/screens/ShopItem.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Sdk/OfflineAdverts.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::ScreenSet;

struct Window {
    const char* name;
    Vector2Int screen;
};

/// The default window, the tallest and the widest that the game fills, in a phone's size and at the default height.
const Window kWindows[] = {{"540x960", {540, 960}},
                           {"9x21", {1080, 2520}},
                           {"3x4", {810, 1080}},
                           {"411x960", {411, 960}},
                           {"720x960", {720, 960}}};

/// What the advert banner covers at the bottom of the default window, in its pixels: the canvas matches the width,
/// and the default window is half the reference width.
constexpr float kBanner = sdk::OfflineAdverts::kBannerHeight / 2;
constexpr float kMinTap = 44;
/// The smallest letters that read on a phone at the default window, in its pixels.
constexpr float kMinLetters = 12;
const std::string kBalance = "9999999999";

/// One state of the screens, as the screens' scripts would leave it. Only the front screen's controls may take
/// taps; a modal screen covers the rest, and the open drawer covers the content of the drawers that rise behind it.
struct Scene {
    const char* name;
    std::function<Ref<Object>(ScreenSet&)> show;
    std::function<std::vector<Ref<Object>>(ScreenSet&)> covered = [](ScreenSet&) { return std::vector<Ref<Object>>{}; };
    /// Screens drawn over the front one that take no taps, whose texts are read with it.
    std::function<std::vector<Ref<Object>>(ScreenSet&)> over = [](ScreenSet&) { return std::vector<Ref<Object>>{}; };
    /// Parts that slide over the rest of their screen by design, whose texts are not compared with what lies under.
    std::function<std::vector<Ref<Object>>(ScreenSet&)> floating = [](ScreenSet&) {
        return std::vector<Ref<Object>>{};
    };
};

class ScreensTest : public EngineTest, public testing::WithParamInterface<Window> {
protected:
    ScreensTest() : EngineTest({.screen = GetParam().screen}) {
        host.input.screen = GetParam().screen;
        ScreenSet::RegisterTemplates();
        BuildBackdrop();
        screens = ScreenSet::Build(NewObject("Screens"));
    }

    /// A plot of ground with a few blocks and a material row, so the screens are judged over a game.
    void BuildBackdrop() {
        const Ref<Object> camera = NewObject("Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0, 14, -12});
        camera->SetEulerAngles({48, 0, 0});
        camera->Add<Camera>()->backgroundColor = Color::FromHex(0x9fd8f5);
        NewObject("Sun")->Add<Light>();
        FindObject("Sun")->SetEulerAngles({50, 30, 0});
        const auto box = [](std::string name, Vector3 at, Vector3 size, int hex) {
            const Ref<Object> object = NewObject(std::move(name));
            object->SetPosition(at);
            object->SetLocalScale(size);
            const auto material = std::make_shared<Material>();
            material->SetColor(Color::FromHex(hex));
            object->Add<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube), material);
            return object;
        };
        box("Ground", {0, -0.5f, 4}, {30, 1, 40}, 0x8cc56a);
        box("House", {0, 1.5f, 2}, {4, 3, 4}, 0xd8704a);
        box("Machine", {-4.5f, 0.75f, -3}, {2, 1.5f, 2}, 0x5a82c8);
        box("Machine", {4.5f, 0.75f, -3}, {2, 1.5f, 2}, 0xe0b040);

        content::MaterialCounterRow row = content::MaterialCounterRow::Build(FindObject("House"), 0);
        row.root->SetParent({});
        row.root->SetPosition({0, 4.6f, 2});
        row.root->SetRotation(camera->Rotation());
        row.root->SetLocalScale({0.012f, 0.012f, 0.012f});
        row.backing->SetActive(true);
        const Ref<Object> counter = Templates::Load(content::MaterialCounterRow::kCounter);
        const std::pair<MachineType, int> materials[] = {
            {MachineType::Wood, 0xb07a48}, {MachineType::Brick, 0xd0583c}, {MachineType::Glass, 0x8ad4f0}};
        for (const auto& [type, hex] : materials) {
            const Ref<Object> copy = Copy(counter, row.root);
            const Ref<Object> icon = copy->ChildAt(1)->ChildAt(0);
            icon->Get<Image>()->sprite = content::MaterialIcons::For(type);
            icon->Get<Image>()->color = Color::FromHex(hex);
            icon->ChildAt(0)->SetActive(type == MachineType::Glass);
            content::MaterialCounterRow::Count(*copy)->text = std::to_string(4 + static_cast<int>(type));
        }
        // The last counter has no separator.
        row.root->ChildAt(1)->ChildAt(0)->SetActive(false);
    }

    /// Rectangles on the picture, in pixels from the bottom left, read back through the canvas's own mapping.
    static Rect ScreenRect(const RectTransform& rect) {
        const Vector2 origin = *rect.ScreenToLocal({0, 0});
        const Vector2 step = *rect.ScreenToLocal({1, 1}) - origin;
        const Rect local = rect.GetRect();
        const float left = (local.x - origin.x) / step.x, bottom = (local.y - origin.y) / step.y;
        return {left, bottom, local.width / step.x, local.height / step.y};
    }

    /// The room that a text asks for at the size it is shown, on lines as wide as its rectangle when it wraps.
    static Vector2 Preferred(Text& text) {
        TextSettings settings;
        settings.font = text.font;
        settings.size = text.ShownSize();
        settings.wrap = text.wrap;
        return FontLayout::Measure(text.text, settings,
                                   text.wrap ? text.Rectangle()->Size().x : std::numeric_limits<float>::infinity());
    }

    /// Where a text's letters stand on the picture: its measured size, placed in its rectangle as its alignment says.
    static Rect InkBox(Text& text) {
        const Vector2 room = text.Rectangle()->Size();
        const Vector2 used = Preferred(text);
        const Rect box = ScreenRect(*text.Rectangle());
        const float width = std::min(used.x, room.x) * box.width / room.x;
        const float height = std::min(used.y, room.y) * box.height / room.y;
        const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        return {box.x + (box.width - width) * static_cast<float>(column) / 2,
                box.y + (box.height - height) * static_cast<float>(2 - row) / 2, width, height};
    }

    static bool Overlap(const Rect& a, const Rect& b, float slack) {
        return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > slack &&
               std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > slack;
    }

    /// Buttons that a player could tap now, were nothing over them.
    static std::vector<Ref<Selectable>> Tappable(Ref<Object> root, const std::vector<Ref<Object>>& covered = {}) {
        std::vector<Ref<Selectable>> found;
        for (const Ref<Selectable>& control : root->GetAllInChildren<Selectable>()) {
            const bool hidden =
                std::ranges::any_of(covered, [&](const Ref<Object>& o) { return control->Owner()->IsWithin(o); });
            if (control->IsInteractable() && !hidden) found.push_back(control);
        }
        return found;
    }

    /// Every check that holds for any state of the screens; failures name the state.
    void Check(const std::string& state, Ref<Object> front, const std::vector<Ref<Object>>& covered,
               const std::vector<Ref<Object>>& over, const std::vector<Ref<Object>>& floating) {
        const Vector2 window{static_cast<float>(GetParam().screen.x), static_cast<float>(GetParam().screen.y)};
        const float toDefault = 540 / window.x;
        const Ref<Button> tapToPlay = screens.menu.tapToPlay;
        const std::vector<Ref<Selectable>> tappable = Tappable(front, covered);
        for (const Ref<Selectable>& control : Tappable(screens.root)) {
            if (std::ranges::find(tappable, control) != tappable.end()) continue;
            const Ref<Graphic> hit = EventSystem::HitAt(ScreenRect(*control->Owner()->Get<RectTransform>()).Center());
            EXPECT_FALSE(hit && hit->Owner()->GetInParents<Selectable>() == control)
                << state << "/" << control->Owner()->name << " takes taps through the screen in front";
        }
        for (const Ref<Selectable>& control : tappable) {
            const Ref<RectTransform> rect = control->Owner()->Get<RectTransform>();
            const Rect box = ScreenRect(*rect);
            const std::string name = state + "/" + control->Owner()->name;
            EXPECT_GE(std::min(box.width, box.height) * toDefault, kMinTap) << name << " is too small to tap";
            EXPECT_GE(box.y * toDefault, kBanner - 0.5f) << name << " reaches under the banner";
            if (control->Owner()->Get<Button>() && control != Ref<Selectable>(tapToPlay)) {
                EXPECT_TRUE(control->Owner()->Get<content::PressScale>()) << name << " does not sink when pressed";
            }
            const Ref<Graphic> hit = EventSystem::HitAt(box.Center());
            EXPECT_TRUE(hit && hit->Owner()->GetInParents<Selectable>() == control)
                << name << " is covered at its centre by " << (hit ? hit->Owner()->name : "nothing");
            for (const Ref<Selectable>& other : tappable) {
                if (other == control || control == Ref<Selectable>(tapToPlay) || other == Ref<Selectable>(tapToPlay))
                    continue;
                const Rect next = ScreenRect(*other->Owner()->Get<RectTransform>());
                const bool apart = box.x + box.width <= next.x + 1 || next.x + next.width <= box.x + 1 ||
                                   box.y + box.height <= next.y + 1 || next.y + next.height <= box.y + 1;
                EXPECT_TRUE(apart) << name << " overlaps " << other->Owner()->name;
            }
        }
        // The banner strip takes no taps of ours, wherever they land in it.
        for (float x = 2; x < window.x; x += 16) {
            const Ref<Graphic> hit = EventSystem::HitAt({x, kBanner / toDefault - 1});
            EXPECT_FALSE(hit && hit->Owner()->GetInParents<Selectable>() &&
                         hit->Owner()->GetInParents<Selectable>()->IsInteractable())
                << state << ": " << hit->Owner()->name << " takes taps under the banner at x " << x;
        }
        for (const Ref<Text>& text : screens.root->GetAllInChildren<Text>()) {
            if (!text->Owner()->IsActive() || text->text.empty()) continue;
            const std::string name = state + "/" + text->Owner()->Parent()->name + "/" + text->Owner()->name;
            const Vector2 used = Preferred(*text);
            const Vector2 room = text->Rectangle()->Size();
            EXPECT_LE(used.x, room.x + 0.5f) << name << " \"" << text->text << "\" overflows its width";
            const float letters = text->ShownSize() * ScreenRect(*text->Rectangle()).height / room.y * toDefault;
            if (text->font != Font::Icons()) {
                EXPECT_GE(letters, kMinLetters) << name << " \"" << text->text << "\" is too small to read";
            }
            EXPECT_LE(used.y, room.y + 0.5f) << name << " \"" << text->text << "\" overflows its height";
            const Rect box = ScreenRect(*text->Rectangle());
            EXPECT_TRUE(box.x >= -1 && box.y >= -1 && box.x + box.width <= window.x + 1 &&
                        box.y + box.height <= window.y + 1)
                << name << " leaves the picture";
        }
        // Texts that the player reads together, the front screen's and those shown over it, stand apart.
        std::vector<Ref<Text>> read;
        std::vector<Ref<Object>> together = over;
        together.push_back(front);
        for (const Ref<Object>& screen : together) {
            for (const Ref<Text>& text : screen->GetAllInChildren<Text>()) {
                const bool hidden =
                    std::ranges::any_of(covered, [&](const Ref<Object>& o) { return text->Owner()->IsWithin(o); });
                if (text->Owner()->IsActive() && text->IsEnabled() && !text->text.empty() && text->color.a > 0 &&
                    !hidden)
                    read.push_back(text);
            }
        }
        const auto layer = [&](const Ref<Text>& text) {
            const auto on =
                std::ranges::find_if(floating, [&](const Ref<Object>& o) { return text->Owner()->IsWithin(o); });
            return on == floating.end() ? Ref<Object>{} : *on;
        };
        for (std::size_t i = 0; i < read.size(); ++i) {
            for (std::size_t j = i + 1; j < read.size(); ++j) {
                if (layer(read[i]) != layer(read[j])) continue;
                EXPECT_FALSE(Overlap(InkBox(*read[i]), InkBox(*read[j]), 2 / toDefault))
                    << state << "/" << read[i]->Owner()->Parent()->name << "/" << read[i]->Owner()->name << " \""
                    << read[i]->text << "\" overlaps " << read[j]->Owner()->Parent()->name << "/"
                    << read[j]->Owner()->name << " \"" << read[j]->text << "\"";
            }
        }
    }

    ScreenSet screens;
};

void ShowOnly(ScreenSet& set, std::initializer_list<Ref<Object>> shown) {
    for (const Ref<Object>& screen :
         {set.menu.root, set.hud.root, set.pause.root, set.levelCompleted.root, set.worldRank.root, set.loading.root,
          set.menu.settingsPanel.root, set.tutorial.root})
        screen->SetActive(std::find(shown.begin(), shown.end(), screen) != shown.end());
}

/// What the open drawer hides of the two that rise behind it: all but their open buttons.
std::vector<Ref<Object>> Behind(const content::Drawers::Drawer& first, const content::Drawers::Drawer& second) {
    return {first.content, first.root->FindChild("Title"), second.content, second.root->FindChild("Title")};
}

/// The upgrade drawer opened, as play starts, with the other two risen behind it.
void OpenUpgrades(ScreenSet& set) {
    for (const content::Drawers::Drawer* drawer :
         {&set.hud.drawers.upgrades, &set.hud.drawers.costumes, &set.hud.drawers.hats})
        drawer->root->Get<RectTransform>()->SetAnchoredPosition(
            {content::Drawers::kPanelShift, content::Drawers::kOpenHeight});
    set.hud.drawers.speed.title->text = "SPEED";
    set.hud.drawers.capacity.title->text = "CAPACITY";
}

/// The markers that the level bar lays out in stage mode for level 7 at stage 1, in their states.
void PreviewMarkers(const content::LevelBarWidget& bar) {
    const auto marker = [&](const char* path, float x, const char* state, const char* level) {
        const Ref<Object> copy = Copy(Templates::Load(path), bar.root);
        copy->SetLocalPosition({x, 0, 0});
        copy->Get<Animator>()->Play(state);
        if (const Ref<Object> text = copy->FindChild("Level")) text->Get<Text>()->text = level;
    };
    marker(content::LevelBarWidget::kLevelMarker, -95, "StageDone", "7");
    marker(content::LevelBarWidget::kStageMarker, 0, "StageSelected", "");
    marker(content::LevelBarWidget::kLevelMarker, 95, "StageNone", "8");
}

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"menu",
         [](ScreenSet& s) {
             ShowOnly(s, {s.menu.root});
             return s.menu.root;
         }},
        {"settings",
         [](ScreenSet& s) {
             ShowOnly(s, {s.menu.root, s.menu.settingsPanel.root});
             return s.menu.settingsPanel.root;
         }},
        {"hud",
         [](ScreenSet& s) {
             ShowOnly(s, {s.hud.root});
             s.hud.coins.value->text = kBalance;
             s.hud.hammers.value->text = kBalance;
             PreviewMarkers(s.hud.levelBar);
             // A boost that is running: counting down and not tappable.
             s.hud.offers[2].timer->text = "04:59";
             s.hud.offers[2].button.button->interactable = false;
             // The upgrade drawer opens as play starts, and the other two rise with it.
             OpenUpgrades(s);
             s.hud.drawers.speed.price->text = "$7680";
             s.hud.drawers.speed.level->text = "Level 10";
             s.hud.drawers.capacity.price->text = "$1638400";
             s.hud.drawers.capacity.level->text = "Level 80";
             return s.hud.root;
         },
         [](ScreenSet& s) { return Behind(s.hud.drawers.costumes, s.hud.drawers.hats); }},
        {"first level",
         [](ScreenSet& s) {
             ShowOnly(s, {s.hud.root});
             // Play has just begun: the upgrade drawer rises, the hint shows how to move and the pointer stands over
             // the wood machine at the plot's lower left.
             OpenUpgrades(s);
             s.hud.drawers.speed.price->text = "Free";
             s.hud.drawers.capacity.price->text = "Free";
             const content::TutorialScreen& tutorial = s.tutorial;
             tutorial.root->SetActive(true);
             tutorial.hint->SetActive(true);
             tutorial.pointer->SetActive(true);
             tutorial.pointer->ChildAt(1)->SetActive(false);
             // The view keeps its angle of sight over the window's height, so the machine stands as far from the
             // middle in units of the canvas's height.
             const Vector2Int window = Camera::PixelSize();
             const float height = 1080.0f * static_cast<float>(window.y) / static_cast<float>(window.x);
             tutorial.pointer->SetLocalPosition(Vector3{-160, -100, 0} * (height / 1920));
             return s.hud.root;
         },
         [](ScreenSet& s) { return Behind(s.hud.drawers.costumes, s.hud.drawers.hats); },
         [](ScreenSet& s) { return std::vector{s.tutorial.root}; }},
        {"hat shop",
         [](ScreenSet& s) {
             ShowOnly(s, {s.hud.root});
             const content::Drawers& drawers = s.hud.drawers;
             drawers.hats.root->SetSiblingIndex(drawers.hats.root->Parent()->ChildCount() - 1);
             // The dearest tile, locked, with its price showing.
             const Ref<Object> tile = drawers.hatShop.tile.root;
             Child(tile, ShopItem::kPriceLabel)->SetActive(true);
             Child<Text>(tile, ShopItem::kPriceText)->text = "600";
             return s.hud.root;
         },
         [](ScreenSet& s) { return Behind(s.hud.drawers.costumes, s.hud.drawers.upgrades); }},
        {"pause",
         [](ScreenSet& s) {
             ShowOnly(s, {s.hud.root, s.pause.root});
             return s.pause.root;
         }},
        {"offer",
         [](ScreenSet& s) {
             ShowOnly(s, {s.levelCompleted.root});
             s.levelCompleted.level->text = "LEVEL 128";
             s.levelCompleted.money->text = "$" + kBalance;
             s.levelCompleted.video.label->text = "GET 3X";
             s.levelCompleted.multiplierMoney->text = "$" + kBalance;
             s.levelCompleted.pointer->SetAnchoredPosition({150, 0});
             return s.levelCompleted.root;
         }},
        {"result",
         [](ScreenSet& s) {
             ShowOnly(s, {s.levelCompleted.root});
             content::LevelCompletedScreen& screen = s.levelCompleted;
             for (const Ref<Object>& offer : {screen.video.root, screen.noThanks.root, screen.multiplier})
                 offer->SetActive(false);
             for (const Ref<Object>& result : {screen.next.root, screen.result, screen.hammerLine})
                 result->SetActive(true);
             // The hammer variant's layout, with everything under the hammer line moved down to make room.
             const Ref<Object> line = screen.result->ChildAt(0);
             line->SetLocalPosition(line->LocalPosition() + Vector3{0, -100, 0});
             for (const Ref<Object>& moved : {screen.video.root, screen.next.root, screen.noThanks.root}) {
                 const Ref<RectTransform> rect = moved->Get<RectTransform>();
                 rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, -100});
             }
             screen.resultMoney->text = "$" + kBalance;
             return screen.root;
         }},
        {"world rank",
         [](ScreenSet& s) {
             ShowOnly(s, {s.worldRank.root});
             const content::WorldRankScreen& screen = s.worldRank;
             // The rows in view, at their longest: the player's among them, as the scroll ends.
             const Ref<Object> list = screen.list->Owner();
             const auto fill = [](Ref<Object> row, std::string name) {
                 row->ChildAt(3)->Get<Text>()->text = "#" + kBalance.substr(0, 7);
                 row->ChildAt(4)->Get<Text>()->text = "$" + kBalance;
                 row->ChildAt(5)->Get<Text>()->text = std::move(name);
             };
             for (int k = 0; k < 7; ++k) fill(Copy(Templates::Load(content::WorldRankScreen::kRow), list), "Henderson");
             fill(screen.playerRow->Owner(), "WWWWWWWWWWWWWW");
             screen.list->SetSizeDelta({content::WorldRankScreen::kRowWidth, 7 * 75 + 35});
             screen.name->SetTextWithoutNotify("WWWWWWWWWWWWWW");
             return screen.root;
         },
         [](ScreenSet&) { return std::vector<Ref<Object>>{}; }, [](ScreenSet&) { return std::vector<Ref<Object>>{}; },
         // The player's row rides over the list as the rank climbs.
         [](ScreenSet& s) { return std::vector{s.worldRank.playerRow->Owner()}; }},
        {"loading",
         [](ScreenSet& s) {
             ShowOnly(s, {s.loading.root});
             return s.loading.root;
         }},
    };
    return scenes;
}

TEST_P(ScreensTest, EveryScreenFitsTapsAndReadsInEveryWindow) {
    const Vector2Int size = GetParam().screen;
    host::GlContext context{size.x, size.y};
    host::Renderer renderer;
    const int columns = 4, rows = static_cast<int>(Scenes().size() + columns - 1) / columns;
    host::Capture sheet{size.x * columns, size.y * rows, {}};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);

    for (std::size_t i = 0; i < Scenes().size(); ++i) {
        const Scene& scene = Scenes()[i];
        const Ref<Object> front = scene.show(screens);
        DrawList picture;
        // The second frame shows what the first one laid out and the animators posed.
        host.Draw(picture);
        host.Draw(picture);
        Check(scene.name, front, scene.covered(screens), scene.over(screens), scene.floating(screens));

        renderer.Draw(picture, {0, 0, size.x, size.y});
        const host::Capture shot = renderer.Read({0, 0, size.x, size.y});
        const int left = static_cast<int>(i % columns) * size.x, top = static_cast<int>(i / columns) * size.y;
        for (int y = 0; y < size.y; ++y)
            std::copy_n(shot.rgba.begin() + static_cast<std::ptrdiff_t>(y) * size.x * 4, size.x * 4,
                        sheet.rgba.begin() + (static_cast<std::ptrdiff_t>(top + y) * sheet.width + left) * 4);
    }
    sheet.WritePng(testing::TempDir() + "brickstead-screens-" + GetParam().name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreensTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
