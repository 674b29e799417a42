/*
 * Exercises the object tree: child order, tags and layers, placements, parenting, activity,
 * component queries and placement notices. Local values combine with those of the ancestors to
 * give world values, so most tests set up a parent and compare what the child reads. Activity is
 * inherited the same way and decides which components a query finds. Lifecycle lines go to a
 * journal shared between tests, which the fixture empties first.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using tests::Near;
using tests::Recorder;

// Press derives from Machine so that the queries can be shown to match by base type.
struct Machine : Component {};
struct Press : Machine {};

/// Counts the placement notices that reach it.
struct Follower : Component {
    void OnMoved() override { ++notices; }
    int notices = 0;
};

class ObjectTest : public tests::EngineTest {
protected:
    ObjectTest() { Recorder::Take(); }
};

// Flattens the objects to their names, so that an order can be compared with plain strings.
std::vector<std::string> Names(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (const Ref<Object>& object : objects) names.push_back(object->name);
    return names;
}

TEST_F(ObjectTest, ChildrenKeepTheirOrderAndABadIndexThrows) {
    const Ref<Object> root = NewObject("Root");
    const Ref<Object> a = root->AddChild("A");
    root->AddChild("B");
    const Ref<Object> c = root->AddChild("C");
    a->AddChild("Knob")->AddChild("Tip");

    EXPECT_THAT(Names(root->Children()), ElementsAre("A", "B", "C"));
    EXPECT_EQ(root->ChildAt(2), c);
    EXPECT_EQ(c->Parent(), root);
    EXPECT_FALSE(root->Parent());
    // Three children have the indices 0 to 2; both neighbours of that range are tried.
    EXPECT_THROW(root->ChildAt(3), std::out_of_range);
    EXPECT_THROW(root->ChildAt(-1), std::out_of_range);

    EXPECT_EQ(root->FindChild("A/Knob/Tip")->name, "Tip");
    EXPECT_EQ(root->FindChild("B")->name, "B");
    // Each part of a path must be a direct child of the one before. Tip lies under Knob, so
    // leaving Knob out finds nothing.
    EXPECT_FALSE(root->FindChild("A/Tip"));
    EXPECT_FALSE(root->FindChild("Missing"));

    c->SetSiblingIndex(0);
    EXPECT_THAT(Names(root->Children()), ElementsAre("C", "A", "B"));
    EXPECT_EQ(a->SiblingIndex(), 1);
    // An index past the end is clamped to the last place, unlike in ChildAt, where it throws.
    a->SetSiblingIndex(99);
    EXPECT_THAT(Names(root->Children()), ElementsAre("C", "B", "A"));
}

TEST_F(ObjectTest, TagsAndLayers) {
    const Ref<Object> brick = NewObject("Brick");
    brick->tag = "Brick";
    EXPECT_TRUE(brick->HasTag("Brick"));
    EXPECT_FALSE(brick->HasTag("Glass"));

    brick->SetLayer(31);
    EXPECT_EQ(brick->Layer(), 31);
    // Layers run from 0 to 31, and a refused value leaves the old one in place.
    EXPECT_THROW(brick->SetLayer(32), std::out_of_range);
    EXPECT_THROW(brick->SetLayer(-1), std::out_of_range);
    EXPECT_EQ(brick->Layer(), 31);
}

TEST_F(ObjectTest, PlacementsComposeDownTheHierarchy) {
    const Ref<Object> parent = NewObject("Parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    // The parent's scale makes the child's (1, 0, 0) into (2, 0, 0), its turn makes that (0, 0,
    // -2), and adding (1, 2, 3) gives (1, 2, 1). The order is scale, turn, move.
    const Ref<Object> child = parent->AddChild("Child", {1, 0, 0});
    child->SetLocalEulerAngles({0, 30, 0});

    // A positive turn about y takes +x to -z.
    EXPECT_THAT(child->Position(), Near(Vector3{1, 2, 1}));
    EXPECT_THAT(child->EulerAngles(), Near(Vector3{0, 120, 0}));
    EXPECT_THAT(child->LocalEulerAngles(), Near(Vector3{0, 30, 0}));
    EXPECT_THAT(child->WorldScale(), Near(Vector3{2, 2, 2}));
    EXPECT_THAT(parent->Forward(), Near(Vector3{1, 0, 0}));

    // A point takes scale, turn and offset: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3,
    // 2, 3). A vector leaves out the offset, and a direction leaves out the scale as well.
    EXPECT_THAT(parent->TransformPoint({0, 0, 1}), Near(Vector3{3, 2, 3}));
    EXPECT_THAT(parent->TransformVector({0, 0, 1}), Near(Vector3{2, 0, 0}));
    EXPECT_THAT(parent->TransformDirection({0, 0, 1}), Near(Vector3{1, 0, 0}));
    EXPECT_THAT(parent->InverseTransformPoint({3, 2, 3}), Near(Vector3{0, 0, 1}));
    EXPECT_THAT(parent->InverseTransformVector({2, 0, 0}), Near(Vector3{0, 0, 1}));
    EXPECT_THAT(parent->InverseTransformDirection({1, 0, 0}), Near(Vector3{0, 0, 1}));

    // The world position is converted to a local one by undoing the parent's steps in reverse: (5,
    // 5, 5) less (1, 2, 3) is (4, 3, 2), turned back it is (-2, 3, 4), and halved (-1, 1.5, 2).
    child->SetPosition({5, 5, 5});
    EXPECT_THAT(child->Position(), Near(Vector3{5, 5, 5}));
    EXPECT_THAT(child->LocalPosition(), Near(Vector3{-1, 1.5f, 2}));
    child->SetEulerAngles({0, 0, 0});
    // Cancelling the parent's 90 degrees takes -90, which reads back as 270.
    EXPECT_THAT(child->LocalEulerAngles(), Near(Vector3{0, 270, 0}));

    // Moving the parent carries the child along.
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_THAT(child->Position(), Near(Vector3{4, 3, 2}));
}

TEST_F(ObjectTest, EulerAnglesReadBackWithinOneTurn) {
    const Ref<Object> object = NewObject();
    // Each angle reads back between 0 and 360: -30 as 330, -90 as 270 and 400 as 40.
    object->SetLocalEulerAngles({-30, -90, 400});
    EXPECT_THAT(object->LocalEulerAngles(), Near(Vector3{330, 270, 40}));
    // Turned about z, then x, then y.
    object->SetLocalEulerAngles({90, 0, 90});
    // The turn about z takes up to -x, and the turn about x leaves it there. With x first, up
    // would end at +z instead.
    EXPECT_THAT(object->Up(), Near(Vector3{-1, 0, 0}));
}

TEST_F(ObjectTest, LossyScaleKeepsItsSignsAndReadsAcrossRotatedParents) {
    const Ref<Object> parent = NewObject();
    parent->SetLocalScale({1, 2, 3});
    const Ref<Object> child = parent->AddChild("Child");
    child->SetLocalScale({-1, 1, 2});
    // Scales multiply axis by axis: 1 * -1, 2 * 1 and 3 * 2.
    EXPECT_THAT(child->WorldScale(), Near(Vector3{-1, 2, 6}));
    // The child has no turn of its own, so turning the parent must not swap or mix the axes of its
    // world scale.
    parent->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(child->WorldScale(), Near(Vector3{-1, 2, 6}));
}

TEST_F(ObjectTest, MovesTranslatesRotatesAndLooks) {
    const Ref<Object> object = NewObject();
    object->SetLocalEulerAngles({0, 90, 0});
    // Without a space argument the move follows the object's own axes: after a quarter turn about
    // y, its +z is the world's +x.
    object->Translate({0, 0, 2});
    EXPECT_THAT(object->Position(), Near(Vector3{2, 0, 0}));
    object->Translate({0, 0, 2}, Space::World);
    EXPECT_THAT(object->Position(), Near(Vector3{2, 0, 2}));

    object->Rotate(Quaternion::Euler(90, 0, 0));
    EXPECT_THAT(object->Forward(), Near(Vector3{0, -1, 0}));
    // The object looks straight down, so a turn about the world's y axis leaves Forward alone and
    // shows only in Right.
    object->Rotate(Quaternion::Euler(0, 90, 0), Space::World);
    EXPECT_THAT(object->Forward(), Near(Vector3{0, -1, 0}));
    EXPECT_THAT(object->Right(), Near(Vector3{-1, 0, 0}));

    object->LookAt({2, 0, 10});
    EXPECT_THAT(object->Forward(), Near(Vector3{0, 0, 1}));
    // Its own position gives no direction to look in, so the rotation must stay as it was.
    object->LookAt(object->Position());
    EXPECT_THAT(object->Forward(), Near(Vector3{0, 0, 1}));
}

TEST_F(ObjectTest, ReparentingIsImmediateAndKeepsTheWorldPlacement) {
    const Ref<Object> from = NewObject("From");
    const Ref<Object> to = NewObject("To");
    to->SetLocalPosition({10, 0, 0});
    to->SetLocalEulerAngles({0, 90, 0});
    to->SetLocalScale({2, 2, 2});
    const Ref<Object> item = from->AddChild("Item", {1, 2, 3});
    item->SetLocalEulerAngles({0, 45, 0});

    // By default the world placement is kept, so the local values are worked out anew: under a
    // parent of scale 2 the item must have a local scale of 0.5 to stay at 1.
    item->SetParent(to);
    EXPECT_EQ(item->Parent(), to);
    EXPECT_EQ(from->ChildCount(), 0);
    EXPECT_THAT(item->Position(), Near(Vector3{1, 2, 3}));
    EXPECT_THAT(item->EulerAngles(), Near(Vector3{0, 45, 0}));
    EXPECT_THAT(item->WorldScale(), Near(Vector3{1, 1, 1}));

    item->SetParent(from, false);
    EXPECT_THAT(item->LocalPosition(), Near(item->Position()));

    // An empty reference makes the item a root, next to From and To.
    item->SetParent({});
    EXPECT_FALSE(item->Parent());
    EXPECT_EQ(RootObjects().size(), 3u);
    // Neither an object itself nor one of its descendants may become its parent, since that would
    // close a loop in the tree.
    EXPECT_THROW(from->SetParent(from), std::invalid_argument);
    item->SetParent(from);
    EXPECT_THROW(from->SetParent(item), std::invalid_argument);
    EXPECT_TRUE(item->IsWithin(from));
    EXPECT_FALSE(from->IsWithin(item));
}

TEST_F(ObjectTest, ActivityFollowsTheAncestorsAndReparenting) {
    const Ref<Object> shown = NewObject("Shown");
    const Ref<Object> hidden = NewObject("Hidden");
    hidden->SetActive(false);
    const Ref<Object> item = shown->AddChild("Item");
    item->Add<Recorder>("item");
    // Drops the lines from adding the recorder, so that just the activity changes remain.
    Recorder::Take();

    item->SetParent(hidden);
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_FALSE(item->IsActive());
    hidden->SetActive(true);
    EXPECT_TRUE(item->IsActive());
    // The item has left this parent, so hiding it adds no third line.
    shown->SetActive(false);
    EXPECT_THAT(Recorder::Take(), ElementsAre("item disable", "item enable"));
    EXPECT_FALSE(shown->IsActive());
}

TEST_F(ObjectTest, ComponentQueriesGoByTypeAndSkipInactiveObjects) {
    const Ref<Object> root = NewObject("Root");
    const Ref<Object> shown = root->AddChild("Shown");
    const Ref<Object> hidden = root->AddChild("Hidden");
    hidden->SetActive(false);
    const Ref<Press> rootPress = root->Add<Press>();
    const Ref<Machine> rootMachine = root->Add<Machine>();
    const Ref<Press> shownPress = shown->Add<Press>();
    const Ref<Press> hiddenPress = hidden->Add<Press>();
    const Ref<Object> deep = hidden->AddChild("Deep");

    // The Press was added before the plain Machine and matches as a derived type, so it comes
    // first.
    EXPECT_EQ(root->Get<Machine>(), Ref<Machine>(rootPress));
    EXPECT_EQ(root->Get<Press>(), rootPress);
    EXPECT_FALSE(shown->Get<Follower>());
    EXPECT_EQ(root->GetAll<Machine>().size(), 2u);

    EXPECT_EQ(shown->GetInChildren<Press>(), shownPress);
    EXPECT_EQ(hidden->GetInChildren<Press>(), hiddenPress) << "the object itself counts, active or not";
    // Hidden is inactive, so its Press is passed over unless Search::All is given.
    EXPECT_EQ(root->GetAllInChildren<Press>(), (std::vector<Ref<Press>>{rootPress, shownPress}));
    EXPECT_EQ(root->GetAllInChildren<Press>(Search::All),
              (std::vector<Ref<Press>>{rootPress, shownPress, hiddenPress}));

    EXPECT_EQ(shown->GetInParents<Machine>(), Ref<Machine>(shownPress));
    // Deep has no components, so the search climbs. Hidden is inactive and skipped by default,
    // which leaves the root's Press.
    EXPECT_EQ(deep->GetInParents<Press>(), rootPress);
    EXPECT_EQ(deep->GetInParents<Press>(Search::All), hiddenPress);
    // Results run from the object outwards, and within one object in the order the components were
    // added.
    EXPECT_EQ(shown->GetAllInParents<Machine>(), (std::vector<Ref<Machine>>{shownPress, rootPress, rootMachine}));
    EXPECT_EQ(deep->GetAllInParents<Press>(Search::All), (std::vector<Ref<Press>>{hiddenPress, rootPress}));
}

TEST_F(ObjectTest, APlacementNoticeComesOnceUntilThePlacementIsReadAgain) {
    const Ref<Object> parent = NewObject();
    const Ref<Follower> follower = parent->AddChild("Child")->Add<Follower>();
    (void)follower->Owner()->Position();

    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 10, 0});
    // Two changes without a read between them give one notice; reading the position arms the next.
    EXPECT_EQ(follower->notices, 1);
    (void)follower->Owner()->Position();
    parent->SetLocalScale({2, 2, 2});
    EXPECT_EQ(follower->notices, 2);
    (void)follower->Owner()->Position();
    parent->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(follower->notices, 2) << "setting the same placement is no move";
    // Detaching keeps the world placement and still counts as a move.
    follower->Owner()->SetParent({});
    EXPECT_EQ(follower->notices, 3);
}

}  // namespace
