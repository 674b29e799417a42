/*
 * Runs a row of material counters through host frames and checks the texts, order, fading and
 * visibility it ends up with. The fixture builds the row and a counter template. A test then
 * creates part groups, hands them to the row, changes a group's size or a global flag and steps
 * the host, because the counters follow their groups on a frame. Parts are found by child
 * position, so the order in which children are added here matters as much as their names.
 */
#include "Main/screens/ResourceCounterUI.h"

#include "Engine/UI/Image.h"
#include "Main/game/MaterialStatus.h"
#include "Main/screens/ResourceCounterItemUI.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

// The row's background is child 0 and the counters follow it. A test starts with four icons known
// to the row, but with no counter and no group.
class ResourceCounterUITest : public ScreensTest {
protected:
    ResourceCounterUITest() {
        // The separator is child 0 and the holder child 1, with the icon under the holder and the
        // glass overlay under the icon. So Child(counter, 0) is the separator and Child(counter,
        // 1, 0, 0) the overlay.
        Templates::Register("Test/Counter", [](Ref<Object> root) {
            const Ref<ResourceCounterItemUI> item = root->Add<ResourceCounterItemUI>();
            root->AddChild("Separator");
            const Ref<Object> holder = root->AddChild("Holder");
            item->ItemIcon = holder->AddChild("Icon")->Add<Image>();
            item->ItemIcon->Owner()->AddChild("Glass")->SetActive(false);
            item->ItemText = NewText("Count", root);
            // Text and image fade to different alphas, so a check can tell which of the two
            // colours was applied.
            item->TextColorTransparent = Color{0, 0, 0, 0.3f};
            item->ImageColorTransparent = Color{0, 0, 0, 0.4f};
        });
        const Ref<Object> root = NewObject("Row");
        // The row stays off until its template and icon list are set, because enabling it is what
        // enters IconsList into Icons.
        root->SetActive(false);
        root->AddChild("Background")->SetActive(false);
        row = root->Add<ResourceCounterUI>();
        row->ResourceCounterUiItem = Templates::Load("Test/Counter");
        // Metal is left out on purpose: adding a counter for it must throw. The number of entries
        // is also the number of log lines expected when the row is enabled again.
        for (MachineType type : {MachineType::Brick, MachineType::Glass, MachineType::Glass2, MachineType::Wood}) {
            row->IconsList.push_back({type, {}});
        }
        root->SetActive(true);
    }

    /// A part group of `maxsize` slots stacked 0.4 apart. One that cannot be built yet waits for an empty group
    /// before it whose slots lie below its own.
    Ref<MaterialStatus> NewGroup(std::string tag, int size, int maxsize, bool buildable = true) {
        // Groups of one test share a model and so are siblings. In a new model the blocker gets
        // index 0 and the group index 1; the blocker's slots run from -10 to -8.8, below the
        // group's first slot at 0.
        if (!model) model = NewObject("Model");
        if (!buildable) NewSlots(model->AddChild("Blocker"), 4, -10)->Owner()->tag = "Glass";
        const Ref<MaterialStatus> group = NewSlots(model->AddChild("Group"), maxsize, 0);
        group->Owner()->tag = std::move(tag);
        group->size = size;
        if (!buildable) group->BuildOrder = group->Owner()->SiblingIndex();
        return group;
    }

    // Keeps maxsize equal to the number of slot children. Four slots from base 0 stand at 0, 0.4,
    // 0.8 and 1.2.
    static Ref<MaterialStatus> NewSlots(Ref<Object> object, int count, float base) {
        const Ref<MaterialStatus> group = object->Add<MaterialStatus>();
        group->maxsize = count;
        for (int i = 0; i < count; ++i) object->AddChild("Slot", {0, base + 0.4f * static_cast<float>(i), 0});
        return group;
    }

    Ref<Object> model;

    // The row puts a new counter ahead of the earlier ones, so it is read from the first counter
    // position right after Add, before a frame can reorder the row.
    Ref<ResourceCounterItemUI> AddCounter(const Ref<MaterialStatus>& group, MachineType type = MachineType::Brick) {
        row->Add(type, group, {}, kWhite);
        return row->Owner()->ChildAt(ResourceCounterUI::kFirstCounter)->Get<ResourceCounterItemUI>();
    }

    // Starts at 1 to skip the background. Hidden counters are listed too, since only the position
    // counts here.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 1; i < row->Owner()->ChildCount(); ++i) names.push_back(row->Owner()->ChildAt(i)->name);
        return names;
    }

    Ref<Object> Background() const { return row->Owner()->ChildAt(ResourceCounterUI::kBackground); }

    Ref<ResourceCounterUI> row;
};

// Both groups lack 12 - 5 = 7 pieces. Brick shows half of that rounded up, 4, while glass shows
// all 7 until the bonus level makes it count in halves as well.
TEST_F(ResourceCounterUITest, CountsArePiecesOrHalfThePiecesLeft) {
    const Ref<ResourceCounterItemUI> brick = AddCounter(NewGroup("Brick", 5, 12));
    const Ref<ResourceCounterItemUI> glass = AddCounter(NewGroup("Glass", 5, 12), MachineType::Glass);
    host.Step();
    EXPECT_EQ(brick->ItemText->text, "4");
    EXPECT_EQ(glass->ItemText->text, "7");
    GameController::IsBonusLevel = true;
    host.Step();
    EXPECT_EQ(brick->ItemText->text, "4");
    EXPECT_EQ(glass->ItemText->text, "4");
}

// No frame is stepped here: name, overlay, first mark and background must be right as soon as Add
// returns.
TEST_F(ResourceCounterUITest, AddNamesTheCounterAndShowsTheGlassOverlayForGlassOnly) {
    const Ref<ResourceCounterItemUI> glass = AddCounter(NewGroup("Glass2", 0, 4), MachineType::Glass2);
    const Ref<ResourceCounterItemUI> brick = AddCounter(NewGroup("Brick", 0, 4), MachineType::Brick);
    EXPECT_EQ(glass->Owner()->name, "Glass2");
    EXPECT_TRUE(Child(glass->Owner(), 1, 0, 0)->IsActiveSelf());
    EXPECT_FALSE(Child(brick->Owner(), 1, 0, 0)->IsActiveSelf());
    EXPECT_TRUE(glass->FIRST) << "the first counter added";
    EXPECT_FALSE(brick->FIRST);
    EXPECT_TRUE(Background()->IsActiveSelf());
    EXPECT_THROW(row->Add(MachineType::Metal, NewGroup("Metal", 0, 4), {}, kWhite), std::out_of_range)
        << "a material without an icon";
}

TEST_F(ResourceCounterUITest, AFullGroupHidesItsCounterAndTheLastOneTheBackground) {
    const Ref<MaterialStatus> wood = NewGroup("Wood", 2, 4);
    const Ref<MaterialStatus> brick = NewGroup("Brick", 0, 4);
    const Ref<ResourceCounterItemUI> woodCounter = AddCounter(wood, MachineType::Wood);
    const Ref<ResourceCounterItemUI> brickCounter = AddCounter(brick);
    host.Step();
    EXPECT_THAT(Order(), ElementsAre("Brick", "Wood"));
    EXPECT_TRUE(Child(brickCounter->Owner(), 0)->IsActiveSelf()) << "a separator between the two";
    EXPECT_FALSE(Child(woodCounter->Owner(), 0)->IsActiveSelf()) << "none after the last visible one";

    // Filling wood, the counter added first but standing last, tests two handovers at once: brick
    // becomes the last visible counter and also takes over the first mark.
    wood->size = 4;
    host.Step();
    EXPECT_FALSE(woodCounter->Owner()->IsActiveSelf());
    EXPECT_FALSE(Child(brickCounter->Owner(), 0)->IsActiveSelf()) << "the new last visible one loses it at once";
    EXPECT_TRUE(Background()->IsActiveSelf());
    EXPECT_TRUE(brickCounter->FIRST) << "the full first counter handed its mark on";

    brick->size = 4;
    host.Step();
    EXPECT_FALSE(brickCounter->Owner()->IsActiveSelf());
    EXPECT_FALSE(Background()->IsActiveSelf());
    EXPECT_EQ(brickCounter->ItemText->text, "0");
}

// The blocked group is added first, so plain insertion would leave the order Brick, Wood. Wood in
// front therefore proves that the frame moved it.
TEST_F(ResourceCounterUITest, GroupsThatCannotBeBuiltYetGatherAtTheFrontFaded) {
    const Ref<MaterialStatus> later = NewGroup("Wood", 0, 4, false);
    const Ref<MaterialStatus> now = NewGroup("Brick", 0, 4, true);
    AddCounter(later, MachineType::Wood);
    const Ref<ResourceCounterItemUI> nowCounter = AddCounter(now);
    host.Step();
    EXPECT_THAT(Order(), ElementsAre("Wood", "Brick")) << "within one frame";
    const Ref<ResourceCounterItemUI> laterCounter = row->Owner()->ChildAt(1)->Get<ResourceCounterItemUI>();
    EXPECT_FLOAT_EQ(laterCounter->ItemText->color.a, 0.3f);
    EXPECT_FLOAT_EQ(laterCounter->ItemIcon->color.a, 0.4f);
    EXPECT_FLOAT_EQ(nowCounter->ItemIcon->color.a, 1);
    // Further frames must not move the counters again, which would show as an order that flips
    // from frame to frame.
    host.Step(3);
    EXPECT_THAT(Order(), ElementsAre("Wood", "Brick")) << "settled";
}

// The constructor has already enabled the row once, before the listener exists. Only the second
// enabling is logged, one message for each of the four icons already present.
TEST_F(ResourceCounterUITest, EnablingTheRowAgainKeepsTheIconsAndSaysSoPerEntry) {
    std::vector<std::string> log;
    const LogListener listener([&](const LogMessage& message) { log.push_back(message.text); });
    const auto icons = row->Icons;
    row->Owner()->SetActive(false);
    row->Owner()->SetActive(true);
    EXPECT_EQ(row->Icons.size(), icons.size());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Key already in dict"), 4);
}

// An empty group makes Add create the icon without a ResourceCounterItemUI. The frame step shows
// that the refresh copes with such a child, and the glass overlay is still switched on.
TEST_F(ResourceCounterUITest, APlainIconHasNoCountAndIsLeftOutOfTheRefresh) {
    row->Add(MachineType::Glass, {}, {}, kWhite);
    host.Step();
    const Ref<Object> icon = row->Owner()->ChildAt(1);
    EXPECT_FALSE(icon->Get<ResourceCounterItemUI>());
    EXPECT_TRUE(Child(icon, 1, 0, 0)->IsActiveSelf());
}

}  // namespace
}  // namespace tests
