/*
 * Checks the name tags, off-screen arrows and labels that the manager draws over characters. Every
 * part has a texture of its own, so a test draws a frame into a DrawList, picks out the quads that
 * use one texture, and compares their number, place and size. The camera sits at the origin and is
 * also the local player, so a character's position gives its distance directly. A step is needed
 * for new tags to register and for destroyed targets to be noticed, whereas moves and setting
 * changes show in the next draw.
 */
#include "Main/screens/HWPManager.h"

#include <memory>
#include <string>
#include <vector>

#include "../PlotFixture.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/production/Bot.h"
#include "Main/production/BotSpawner.h"
#include "Main/screens/HWPRayHelper.h"
#include "Main/screens/HWPUtility.h"

namespace tests {
namespace {

using namespace engine;

constexpr int kWidth = 400;
constexpr int kHeight = 800;

/// The quads drawn with one texture, each as its four corners in pass pixels (from the top left) with their uvs.
struct Quad {
    // The order is bottom left, top left, top right, bottom right in the quad's own frame, as
    // Quads fills it. Width therefore holds only for quads that are not rotated, while Centre
    // holds for arrows at any angle.
    Vector2 corners[4];
    Vector2 uvs[4];
    Vector2 Centre() const { return (corners[0] + corners[1] + corners[2] + corners[3]) / 4; }
    float Width() const { return corners[2].x - corners[0].x; }
    /// The middle of the texture's bottom edge, where an arrow's tip is.
    Vector2 BottomMiddle() const {
        // The texture coordinates turn with the quad, so picking the two corners with a low v
        // finds the tip edge whichever way the arrow points.
        Vector2 sum;
        int found = 0;
        for (int i = 0; i < 4; ++i)
            if (uvs[i].y < 0.5f) sum = sum + corners[i], ++found;
        return sum / static_cast<float>(found);
    }
};

/// A camera at the origin looking along +z, the characters on the bot spawner's list, and their name tags.
class HWPManagerTest : public GameStateTest {
protected:
    HWPManagerTest() : GameStateTest({.screen = {kWidth, kHeight}}) {
        // The controller is there for its settings only. Disabled, it runs no frames that could
        // change the state chosen below.
        NewObject("GameController")->Add<GameController>()->SetEnabled(false);
        // The limit is above the number of characters that any test creates, so arrows appear
        // unless a test lowers it.
        A::GC()->showFollowLive = 10;
        A::GC()->followType = FollowType::HudPointer;
        GameController::State = GameState::Playing;
        const Ref<Object> eye = NewObject("Camera");
        eye->tag = "MainCamera";
        eye->Add<Camera>();
        spawner = NewObject("Characters")->Add<BotSpawner>();
        manager = NewObject("Tags")->Add<HWPManager>();
        manager->LocalPlayer = eye;
        // Labels have no icon, so this background makes them countable as quads.
        manager->TextStyle.normal.background = label;
    }

    /// A character at `position` whose tag draws `icon`.
    Ref<HWP> Character(Vector3 position, TexturePtr icon) {
        const Ref<Object> body = NewObject("Bot");
        body->SetPosition(position);
        const Ref<Bot> bot = body->Add<Bot>();
        bot->SetEnabled(false);
        bot->data = {"Ada", 0, 0, false, true, kWhite};
        // The manager compares the size of this list with showFollowLive, so a character has to be
        // on it to count as one of those left.
        spawner->characters.emplace_back(bot);
        const Ref<HWP> tag = bot->Owner()->Add<HWP>();
        tag->info.character = bot;
        tag->info.text = "Ada";
        tag->info.m_Icon = std::move(icon);
        tag->info.arrow.ArrowIcon = arrow;
        tag->info.isPalpitin = false;
        return tag;
    }

    /// The quads of `texture` in one drawn frame.
    std::vector<Quad> Drawn(const TexturePtr& texture) {
        // Each call draws again, so checks that must concern the same pass should share one
        // DrawList and use Quads.
        DrawList picture;
        host.Draw(picture);
        return Quads(picture, texture);
    }

    static std::vector<Quad> Quads(const DrawList& picture, const TexturePtr& texture) {
        std::vector<Quad> quads;
        for (const Sheet& sheet : picture.screenSheets) {
            // Textures are compared by pointer, which keeps the equally white ones apart.
            if (sheet.texture != texture) continue;
            // Two triangles a quad: bottom left, top left, top right, and again with the bottom right.
            for (std::size_t v = 0; v + 5 < sheet.vertices.size(); v += 6) {
                Quad quad;
                // The second triangle repeats two corners of the first, and its last vertex, v +
                // 5, is the only new one.
                const std::size_t order[4] = {v, v + 1, v + 2, v + 5};
                for (int i = 0; i < 4; ++i) {
                    const Vector3 p = sheet.vertices[order[i]].position;
                    // Sheet positions count y from the bottom. Subtracting from the height makes
                    // it count from the top, as the expected values do.
                    quad.corners[i] = {p.x, kHeight - p.y};
                    quad.uvs[i] = sheet.vertices[order[i]].uv;
                }
                quads.push_back(quad);
            }
        }
        return quads;
    }

    const TexturePtr icon = std::make_shared<Texture>(64, 64, kWhite);
    const TexturePtr arrow = std::make_shared<Texture>(16, 16, kWhite);
    const TexturePtr label = std::make_shared<Texture>(4, 4, kWhite);
    Ref<BotSpawner> spawner;
    Ref<HWPManager> manager;
};

TEST_F(HWPManagerTest, TheFollowTypeChoosesTagsArrowsAndLabels) {
    const TexturePtr farIcon = std::make_shared<Texture>(64, 64, kWhite);
    Character({0, 0, 10}, icon);
    Character({30, 0, 10}, farIcon);  // far out to the right
    host.Step();
    struct Case {
        FollowType type;
        std::size_t tags, offScreenIcons, arrows, labels;
    };
    // The tag of the character out of view is drawn where it projects, off the screen.
    const Case cases[] = {
        {FollowType::None, 0, 0, 0, 0},
        {FollowType::Hud, 1, 1, 0, 2},
        {FollowType::HudPointer, 1, 2, 1, 3},
        {FollowType::HudPointerOff, 1, 2, 1, 2},
        {FollowType::Follow, 0, 0, 0, 0},
        {FollowType::FollowPointer, 0, 1, 1, 1},
        {FollowType::FollowPointerOff, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        A::GC()->followType = c.type;
        EXPECT_EQ(Drawn(icon).size(), c.tags) << static_cast<int>(c.type);
        EXPECT_EQ(Drawn(farIcon).size(), c.offScreenIcons) << static_cast<int>(c.type);
        EXPECT_EQ(Drawn(arrow).size(), c.arrows) << static_cast<int>(c.type);
        // Each label comes with its shadow.
        EXPECT_EQ(Drawn(label).size(), 2 * c.labels) << static_cast<int>(c.type);
    }

    // Off-screen arrows wait until few enough characters are left.
    A::GC()->followType = FollowType::HudPointer;
    // Two characters are on the list, so a limit of 1 holds the arrow back and a limit of 2, being
    // inclusive, lets it through.
    A::GC()->showFollowLive = 1;
    EXPECT_TRUE(Drawn(arrow).empty());
    A::GC()->showFollowLive = 2;
    EXPECT_EQ(Drawn(arrow).size(), 1u);
}

TEST_F(HWPManagerTest, ARecordWhoseTargetIsGoneIsDroppedWithoutSkippingTheNextOne) {
    const TexturePtr icons[] = {std::make_shared<Texture>(64, 64, kWhite), std::make_shared<Texture>(64, 64, kWhite),
                                std::make_shared<Texture>(64, 64, kWhite)};
    std::vector<Ref<HWP>> tags;
    tags.reserve(3);
    for (int i = 0; i < 3; ++i) tags.push_back(Character({static_cast<float>(i) - 1, 0, 10}, icons[i]));
    host.Step();
    ASSERT_EQ(manager->Huds.size(), 3u);
    Destroy(tags[1]->Owner());
    host.Step();
    // Both checks read this single picture. A second draw would no longer contain the dead record
    // and could hide a skipped neighbour.
    DrawList picture;
    host.Draw(picture);
    EXPECT_EQ(Quads(picture, icons[0]).size(), 1u);
    EXPECT_EQ(Quads(picture, icons[2]).size(), 1u) << "the record after the removed one is drawn in the same pass";
    EXPECT_EQ(manager->Huds.size(), 2u);

    // The last record going, and the one before it hidden, leave a pass with nothing to draw.
    Destroy(tags[2]->Owner());
    tags[0]->Hide();
    host.Step();
    EXPECT_TRUE(Drawn(icons[0]).empty());
    // A hidden record stays in the list and is merely not drawn, which is why Show brings it back
    // without another step.
    EXPECT_EQ(manager->Huds.size(), 1u);
    tags[0]->Show();
    EXPECT_EQ(Drawn(icons[0]).size(), 1u);
}

TEST_F(HWPManagerTest, TheBorderPointIsWhereTheRayFromTheCentreLeavesTheScreen) {
    struct Case {
        Vector2 at;
        Vector2 border;
    };
    // A size of 30 keeps the point 15 pixels inside the edges, so x runs from 15 to 385 and y from
    // 15 to 785. For {300, 0} the ray from the centre {200, 400} is {100, -400}. It meets y = 15
    // after 385 / 400 = 0.9625 of its length, at x = 200 + 96.25 = 296.25.
    const Case cases[] = {
        {{500, 400}, {385, 400}},      // right, level with the centre
        {{-100, 400}, {15, 400}},      // left
        {{200, -500}, {200, 15}},      // above
        {{200, 1300}, {200, 785}},     // below
        {{300, 0}, {296.25f, 15}},     // steeply up and right: through the top edge
        {{600, 500}, {385, 446.25f}},  // shallowly down and right: through the right edge
        {{200, 400}, {200, 785}},      // the centre itself: straight down
    };
    host.Step();
    for (const Case& c : cases)
        EXPECT_THAT(HWPUtility::GetPivot(c.at.x, c.at.y, 30), Within(c.border, 0.01f)) << c.at.x << ", " << c.at.y;
}

TEST_F(HWPManagerTest, AnArrowSitsAtTheBorderAndPointsAtItsTarget) {
    manager->offScreenArrowDis = 10;
    const Ref<HWP> tag = Character({30, 0, 10}, icon);
    tag->info.arrow.size = 40;
    host.Step();
    std::vector<Quad> arrows = Drawn(arrow);
    ASSERT_EQ(arrows.size(), 1u);
    // Half the arrow's size of 40 plus the distance of 10 puts its centre 30 pixels from the edge,
    // at x = 370.
    EXPECT_THAT(arrows[0].Centre(), Within(Vector2{kWidth - 20 - 10, kHeight / 2}, 0.01f));
    // The tip lies half the size, 20 pixels, from the centre, and 19 leaves room for rounding.
    EXPECT_GT(arrows[0].BottomMiddle().x, arrows[0].Centre().x + 19) << "the tip points right";
    // The icon's top left corner is held inside the screen.
    const std::vector<Quad> icons = Drawn(icon);
    ASSERT_EQ(icons.size(), 2u);
    // The first quad is the tag drawn where it projects, off the screen, so the second is the icon
    // that goes with the arrow. Corner 1 is its top left.
    EXPECT_THAT(icons[1].corners[1], Within(Vector2{kWidth - 25 - 20, kHeight / 2}, 0.01f));

    tag->Owner()->SetPosition({-30, 0, 10});
    arrows = Drawn(arrow);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_THAT(arrows[0].Centre(), Within(Vector2{20 + 10, kHeight / 2}, 0.01f));
    EXPECT_LT(arrows[0].BottomMiddle().x, arrows[0].Centre().x - 19) << "the tip points left";

    tag->Owner()->SetPosition({0, 30, 10});
    arrows = Drawn(arrow);
    ASSERT_EQ(arrows.size(), 1u);
    // Here y grows downwards, so a tip that points up has the smaller y.
    EXPECT_LT(arrows[0].BottomMiddle().y, arrows[0].Centre().y - 19) << "the tip points up";
    EXPECT_GE(arrows[0].Centre().y, 0);
}

TEST_F(HWPManagerTest, TheIconsSizeFollowsTheDistanceAndCloseRecordsCanBeHidden) {
    const Ref<HWP> tag = Character({0, 0, 80}, icon);
    host.Step();
    A::GC()->followType = FollowType::Hud;
    ASSERT_EQ(Drawn(icon).size(), 1u);
    EXPECT_NEAR(Drawn(icon)[0].Width(), 50, 1e-3f) << "grown with the distance, then capped";
    tag->info.m_TypeHud = HWPType::Increasing;
    EXPECT_NEAR(Drawn(icon)[0].Width(), 6.4f, 1e-3f);

    tag->info.HideOnCloseDistance = 10;
    // The limit itself is still visible: a record at 9.99 is hidden and one at exactly 10 is
    // drawn.
    tag->Owner()->SetPosition({0, 0, 9.99f});
    EXPECT_TRUE(Drawn(icon).empty());
    tag->Owner()->SetPosition({0, 0, 10});
    EXPECT_EQ(Drawn(icon).size(), 1u);
}

TEST_F(HWPManagerTest, TheDistanceLabelIsWholeMetresInBracketsAfterTheName) {
    EXPECT_EQ(HWPManager::DistanceLabel("", 12.4f, "\n"), "<color=whitte>[12m]</color>");
    // Halves round up, so 1234.5 becomes 1,235 with a comma for the thousands. The separator is
    // written only after a name, which is why the empty name above loses its line break.
    EXPECT_EQ(HWPManager::DistanceLabel("Ada", 1234.5f, "\n "), "Ada\n <color=whitte>[1,235m]</color>");
}

TEST_F(HWPManagerTest, ARayHelperRevealsADynamicTagWhileItPointsAtIt) {
    const Ref<HWP> tag = Character({0, 0, 10}, icon);
    tag->info.ShowDynamically = true;
    // The ray can only hit colliders, so the tagged character needs one as much as the wall does.
    tag->Owner()->Add<BoxCollider>();
    const Ref<Object> wall = NewObject("Wall");
    wall->SetPosition({20, 0, 0});
    wall->Add<BoxCollider>();
    const Ref<Object> eye = NewObject("Eye");
    eye->Add<HWPRayHelper>();
    host.Step(2);
    EXPECT_FALSE(tag->info.Hide);
    // The turns aim the ray along +x at the wall, then along -z where nothing stands. Only the ray
    // that hits nothing hides the tag again.
    eye->SetEulerAngles({0, 90, 0});
    host.Step();
    EXPECT_FALSE(tag->info.Hide) << "a wall without a tag keeps the tag shown";
    eye->SetEulerAngles({0, 180, 0});
    host.Step();
    EXPECT_TRUE(tag->info.Hide);
}

}  // namespace
}  // namespace tests
