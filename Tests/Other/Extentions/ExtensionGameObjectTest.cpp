/*
 * Exercises short helpers that act on an object, on a component or on a reported contact, over a
 * small tree built anew for each fixture test. Many calls swap the root for the component that
 * sits on it and expect the same outcome, since a helper works on the object behind its target.
 * Lookups that must deliver something throw on an empty reference or a bad index, while a few,
 * such as Find and Enabled, answer with none or false. Destruction is only scheduled, so the tests
 * step the host before they look at the tree again.
 */
#include "Other/Extentions/ExtensionGameObject.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionCollision.h"
#include "Other/Extentions/ExtensionCollision2D.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::Object;
using engine::Vector3;
using testing::ElementsAre;
using tests::Near;

// Two empty kinds that differ only in type, so a lookup by kind can find one and pass over the
// other.
struct Mark : engine::Component {};
struct Other : engine::Component {};

// a
// ├── c0
// │   ├── g0
// │   ├── g1
// │   └── g2
// ├── c1
// └── c2
class ExtensionGameObjectTest : public tests::EngineTest {
protected:
    ExtensionGameObjectTest() {
        // The members below are initialised before this body runs, so c0 already exists.
        for (const char* name : {"g0", "g1", "g2"}) c0->AddChild(name);
    }

    // The declaration order matters: a has to exist before children are added to it, and the order
    // of the AddChild calls gives c0, c1 and c2 the indices 0, 1 and 2 that the paths use.
    Ref<Object> a = engine::NewObject("a");
    Ref<Object> c0 = a->AddChild("c0");
    Ref<Object> c1 = a->AddChild("c1");
    Ref<Object> c2 = a->AddChild("c2");
    Ref<Mark> mark = a->Add<Mark>();
};

TEST_F(ExtensionGameObjectTest, IndexAndTextPathsNameTheSameChild) {
    const Ref<Object> g2 = c0->ChildAt(2);
    struct Case {
        Ref<Object> byIndices, byText;
        Ref<Object> expected;
    };
    // A text path is read for its numbers and other characters only separate them, so "0/2",
    // "x0-2" and "0,2" all mean child 0, then its child 2. Text without a number takes no step and
    // names the object itself.
    for (const Case& c : {Case{Child(a), Child(a, ""), a}, Case{Child(a), Child(a, "Block"), a},
                          Case{Child(a, 0, 2), Child(a, "0/2"), g2}, Case{Child(a, 0, 2), Child(a, "x0-2"), g2},
                          Case{Child(mark, 0, 2), Child(mark, "0,2"), g2}, Case{ChildGo(a, 1), ChildGo(a, "1"), c1}}) {
        EXPECT_EQ(c.byIndices, c.expected);
        EXPECT_EQ(c.byText, c.expected);
    }
    // The first 0 is the climb, which leads from c1 to its parent a. The remaining 0 and 1 are the
    // path down from there, through c0 to g1.
    EXPECT_EQ(ParentChild(c1, 0, 0, 1), c0->ChildAt(1));
    EXPECT_EQ(ParentChild(c1, 0, "0/1"), c0->ChildAt(1));
}

TEST_F(ExtensionGameObjectTest, BadPathsAndEmptyTargetsThrowTheEngineErrors) {
    EXPECT_THROW(Child(a, 0, 3), std::out_of_range);
    EXPECT_THROW(Child(a, "5"), std::out_of_range);
    // The number does not fit an int, and this is reported apart from an index that is merely too
    // high.
    EXPECT_THROW(Child(a, "0/99999999999"), std::overflow_error);
    EXPECT_THROW(Child(Ref<Object>()), engine::EmptyReference);
    EXPECT_THROW(Child(Ref<Mark>(), 0), engine::EmptyReference);
    // The root has no parent whose children could be counted.
    EXPECT_THROW(Sibling(a), engine::EmptyReference);
    // FindGo needs a result and throws, where Find with the same name returns an empty reference.
    EXPECT_THROW(FindGo(a, "nobody"), engine::EmptyReference);
    EXPECT_FALSE(Find(a, "nobody"));
    EXPECT_EQ(Find(a, "c0/g1"), c0->ChildAt(1));
    EXPECT_THROW(RbV0(a), engine::EmptyReference);
    EXPECT_THROW(RbV0(mark), engine::EmptyReference);
    EXPECT_THROW(RenMat(a), engine::EmptyReference);
}

TEST_F(ExtensionGameObjectTest, ParentClimbsOneLevelMoreThanItIsAsked) {
    const Ref<Object> g0 = c0->ChildAt(0);
    // The number counts the levels beyond the direct parent, and a negative one counts as 0. From
    // g0, 0 and -3 both give c0, and 1 gives a.
    EXPECT_EQ(Parent(g0), c0);
    EXPECT_EQ(Parent(g0, 1), a);
    EXPECT_EQ(Parent(g0, -3), c0);
    // One level above the root is an empty reference, which may be returned. Climbing on from it
    // throws, and ParentGo throws as soon as its result is empty.
    EXPECT_FALSE(Parent(c0, 1));
    EXPECT_THROW(Parent(c0, 2), engine::EmptyReference);
    EXPECT_THROW(ParentGo(c0, 1), engine::EmptyReference);
    EXPECT_EQ(Parent<Mark>(c0), mark);
}

TEST_F(ExtensionGameObjectTest, SiblingsCountEveryChildOfTheParent) {
    EXPECT_EQ(Sibling(c1), c0);
    // The caller is counted among its siblings, so number 0 for the first child is that child
    // itself.
    EXPECT_EQ(Sibling(c0), c0);
    SiblingHide(c0, 2);
    EXPECT_FALSE(c2->IsActiveSelf());
    EXPECT_TRUE(c1->IsActiveSelf());
    ChildShow(a, "2");
    EXPECT_TRUE(c2->IsActiveSelf());
    ParentChildHide(c2, 0, 0, 1);
    EXPECT_FALSE(c0->ChildAt(1)->IsActiveSelf());
}

TEST_F(ExtensionGameObjectTest, ChildrenOfAKindSkipTheOthersAndAreDestroyedByTheirPosition) {
    c0->Add<Other>();
    const Ref<Other> second = c2->Add<Other>();
    // c1 has no Other and is left out, so c2 is number 1 in this list although it is child 2 of a.
    // DestroyChilds below uses these filtered positions.
    ASSERT_THAT(Childs<Other>(a), ElementsAre(c0->Get<Other>(), second));
    EXPECT_THAT(Childs(a), ElementsAre(c0, c1, c2));

    DestroyChilds<Other>(a, 1);
    EXPECT_TRUE(c2) << "destruction waits for the end of the frame";
    host.Step();
    EXPECT_THAT(Childs(a), ElementsAre(c0, c1));

    DestroyChilds<Other>(mark);
    host.Step();
    EXPECT_THAT(Childs(a), ElementsAre(c1));
}

TEST_F(ExtensionGameObjectTest, DestroyingChildrenPastTheListThrowsAfterSchedulingTheOnesBefore) {
    c0->Add<Other>();
    // The filtered list holds only c0. It is scheduled before position 1 fails, and the exception
    // does not undo that: c0 is gone after the next step.
    EXPECT_THROW(DestroyChilds<Other>(a, 0, 2), std::out_of_range);
    host.Step();
    EXPECT_THAT(Childs(a), ElementsAre(c1, c2));
    DestroyChilds(a, 1);
    host.Step();
    EXPECT_THAT(Childs(a), ElementsAre(c1));
}

TEST_F(ExtensionGameObjectTest, GcaListsTheObjectsOwnComponentsTwice) {
    c0->Add<Mark>();
    c1->Add<Mark>();
    c1->SetActive(false);
    // The object's own components come first, and the search through the subtree then finds them
    // again. The Mark on c1 is missing because c1 is inactive.
    EXPECT_THAT(Gca<Mark>(a), ElementsAre(mark, mark, c0->Get<Mark>()));
    EXPECT_THAT(Gca<Mark>(c2), testing::IsEmpty());
    EXPECT_TRUE(Contains<Mark>(a));
    EXPECT_FALSE(Contains<Other>(mark));
}

TEST_F(ExtensionGameObjectTest, EnabledIsTheOwnFlagOfALivingObject) {
    a->SetActive(false);
    // The flag of the parent does not count: c0 keeps its own although a is switched off.
    EXPECT_TRUE(Enabled(c0));
    EXPECT_FALSE(Enabled(a));
    EXPECT_FALSE(Enabled(mark));
    EXPECT_FALSE(Enabled(Ref<Object>()));
    EXPECT_FALSE(Enabled(Ref<Mark>()));
    a->SetActive(true);
    // A component answers with the flag of its object, so switching the component itself off
    // changes nothing.
    mark->SetEnabled(false);
    EXPECT_TRUE(Enabled(mark));

    Destroy(c1);
    EXPECT_TRUE(Enabled(c1));
    host.Step();
    EXPECT_FALSE(Enabled(c1));
}

TEST_F(ExtensionGameObjectTest, DestroyOfAComponentEndsItsObjectWithTheSubtree) {
    const Ref<Mark> low = c0->Add<Mark>();
    const Ref<Object> g0 = c0->ChildAt(0);
    Destroy(low, 2);
    // The delay is 2 seconds: after 1.5 the object still lives, after 2.5 it is gone together with
    // g0.
    host.StepSeconds(1.5f);
    EXPECT_TRUE(c0);
    host.StepSeconds(1);
    EXPECT_FALSE(c0);
    EXPECT_FALSE(g0);
    Destroy(mark);
    host.Step();
    EXPECT_FALSE(a);
}

TEST_F(ExtensionGameObjectTest, ActiveOfAComponentSwitchesItsWholeObject) {
    const Ref<engine::Text> label = c0->Add<engine::Text>();
    Active(label, false);
    EXPECT_FALSE(c0->IsActiveSelf());
    // The child's own flag was not touched; it is inactive because its parent is.
    EXPECT_FALSE(c0->ChildAt(0)->IsActive());
    Show(label);
    EXPECT_TRUE(label->IsRunning());
}

TEST_F(ExtensionGameObjectTest, UiColourIsTheImageBeforeTheTextAndOtherwiseTheFallback) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The text is added before the image, so the red result further down shows that the image wins
    // by kind and not by the order of adding.
    c0->Add<engine::Text>()->color = blue;
    EXPECT_EQ(UiCol(c0), blue);
    c0->Add<engine::Image>()->color = red;
    EXPECT_EQ(UiCol(c0), red);
    EXPECT_EQ(UiCol(c1, blue), blue);
    EXPECT_EQ(UiCol(c1), engine::Color());
}

TEST_F(ExtensionGameObjectTest, MaterialsAreTheRenderersOwnAndCanBeMadeTransparent) {
    // One material is given to both renderers, so a change made through one of them would show
    // here if the renderer did not have its own copy.
    const auto shared = std::make_shared<engine::Material>();
    a->Add<engine::MeshRenderer>(nullptr, shared);
    c0->Add<engine::MeshRenderer>(nullptr, shared);
    const engine::Color green{0, 1, 0, 1};
    RenMatCol(mark, green);
    EXPECT_EQ(RenMatCol(a), green);
    EXPECT_NE(shared->GetColor(), green);
    RenMatCol(a, "_Rim", green);
    EXPECT_EQ(RenMatCol(a, "_Rim"), green);

    const auto lis = MatLisTransparent(a);
    // As with Gca, the root's own entry comes twice: two renderers give three entries, the first
    // two being the same material.
    ASSERT_EQ(lis.size(), 3u);
    EXPECT_EQ(lis[0], lis[1]);
    EXPECT_EQ(lis[0], RenMat(a));
    for (const auto& material : lis) {
        EXPECT_TRUE(material->State().IsBlended());
        EXPECT_FALSE(material->State().depthWrite);
        EXPECT_EQ(material->State().queue, engine::Shader::kTransparentQueue);
    }
    EXPECT_FALSE(shared->State().IsBlended());
}

TEST_F(ExtensionGameObjectTest, PerAxisSettersAndAddersChangeOnlyTheirAxes) {
    a->SetPosition({1, 2, 3});
    c0->SetLocalScale({2, 2, 2});
    // This sets the world position. c0 stands at the place of its parent, (1, 2, 3), so only x
    // changes.
    TpX(c0, 5);
    EXPECT_THAT(Tp(c0), Near(Vector3{5, 2, 3}));
    TlsDy(mark, 1);
    EXPECT_THAT(Tls(a), Near(Vector3{1, 2, 1}));
    TpD(c1, 1, 2, 3);
    TpDx(c2, 1);
    TpDy(c2, 2);
    TpDz(c2, 3);
    EXPECT_THAT(Tp(c2), Near(Tp(c1)));
    TleXz(c1, 30, 45);
    EXPECT_THAT(Tle(c1), Near(Vector3{30, 0, 45}));
    // World scale multiplies down the tree: (1, 2, 1) of a, stretched by TlsDy above, times (2, 2,
    // 2) gives (2, 4, 2).
    EXPECT_THAT(Ts(c0), Near(Vector3{2, 4, 2}));
}

TEST_F(ExtensionGameObjectTest, ConversionsAndMotionFollowTheObjectsPlacement) {
    a->SetPosition({1, 0, 0});
    TfRot(a, 0, 90, 0);
    // A turn of 90 degrees about y points the object's z axis along world x. A direction is only
    // turned, while a point also gets the position (1, 0, 0) added and lands at x 2.
    EXPECT_THAT(TfDir(a, 0, 0, 1), Near(Vector3{1, 0, 0}));
    EXPECT_THAT(TfPnt(a, 0, 0, 1), Near(Vector3{2, 0, 0}));
    EXPECT_THAT(TfInvPnt(a, TfPnt(a, 1, 2, 3)), Near(Vector3{1, 2, 3}));
    // Without a space argument the move follows the object's own axes, so z 1 raises world x from
    // 1 to 2. The same move in world space then changes z.
    TfTra(a, 0, 0, 1);
    EXPECT_THAT(Tp(a), Near(Vector3{2, 0, 0}));
    TfTra(a, 0, 0, 1, engine::Space::World);
    EXPECT_THAT(Tp(a), Near(Vector3{2, 0, 1}));
    // The object is at (2, 0, 0) from the pivot. Turned by -90 degrees about y this becomes (0, 0,
    // 2), which added to the pivot gives z 3.
    TfRotAround(a, {0, 0, 1}, {0, 1, 0}, -90);
    EXPECT_THAT(Tp(a), Near(Vector3{0, 0, 3}));
    TfLookAt(c0, Vector3{0, 0, 10});
    EXPECT_THAT(c0->Forward(), Near(Vector3{0, 0, 1}));
}

TEST_F(ExtensionGameObjectTest, SiblingOrderAndParentKeepTheWorldPlacement) {
    SibLast(c0);
    EXPECT_THAT(Childs(a), ElementsAre(c1, c2, c0));
    SibFirst(c0);
    SibIdx(c2, 1);
    EXPECT_THAT(Childs(a), ElementsAre(c0, c2, c1));
    EXPECT_EQ(SibIdx(c1), 2);
    a->SetPosition({0, 5, 0});
    // With a second object Parent sets the parent instead of reading it, and an empty one
    // detaches. The height of 5 came from a, so it must survive the change.
    Parent(c1, Ref<Object>());
    EXPECT_FALSE(Parent(c1));
    EXPECT_THAT(Tp(c1), Near(Vector3{0, 5, 0}));
    Parent(c1, c0);
    EXPECT_EQ(Parent(c1), c0);
}

TEST_F(ExtensionGameObjectTest, ContactsActOnTheObjectThatTheyReport) {
    const engine::Collision contact{.object = a};
    const Collision2D flat{a};
    EXPECT_EQ(Child(contact, 0, 1), c0->ChildAt(1));
    EXPECT_EQ(Child(flat, "0/1"), c0->ChildAt(1));
    EXPECT_EQ(Gc<Mark>(contact), mark);
    EXPECT_FALSE(Enabled(Collision2D{}));
    EXPECT_TRUE(Tag(flat, ""));
}

TEST(ExtensionRigidbody, ConstraintPresetsReplaceTheWholeMask) {
    tests::TestHost host;
    const Ref<Object> body = engine::NewObject("body");
    const Ref<engine::Rigidbody> rb = body->Add<engine::Rigidbody>();
    const Ref<Mark> mark = body->Add<Mark>();
    struct Case {
        void (*apply)(Ref<engine::Rigidbody>);
        int mask;
    };
    // Position x, y and z are the bits 2, 4 and 8, and the rotations are 16, 32 and 64. All
    // positions make 14, all rotations 112, and y with all rotations 4 + 112 = 116. Flags left out
    // are false. The cases share one body without a reset, so 14 right after 126 shows that old
    // bits are cleared.
    for (const Case& c :
         {Case{[](Ref<engine::Rigidbody> r) { Constraints(r, false, true, false, true, true, true); }, 116},
          Case{FreezeAll, 126}, Case{FreezePos, 14}, Case{FreezeRot, 112}, Case{None, 0},
          Case{[](Ref<engine::Rigidbody> r) { Constraints(r, true); }, 2}}) {
        c.apply(rb);
        EXPECT_EQ(static_cast<int>(rb->Constraints()), c.mask);
    }
    RbFreezePos(mark);
    RbNone(body);
    EXPECT_EQ(static_cast<int>(rb->Constraints()), 0);

    rb->SetVelocity({1, 2, 3});
    RbV0(mark);
    EXPECT_EQ(rb->Velocity(), Vector3());
    RbNoG(mark);
    EXPECT_FALSE(rb->UseGravity());
    RbUseG(body);
    EXPECT_TRUE(rb->UseGravity());
    EXPECT_EQ(Rb(mark), rb);
}

}  // namespace
