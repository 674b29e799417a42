/*
 * Checks what Copy makes of an object with its children and components. Links that lead into the
 * copied subtree must point at the copied counterparts, and links that lead out of it must stay as
 * they are. The first test fills a Links component, copies its object and checks both sides, also
 * after part of the original is gone. The second checks flags and placement, with and without a
 * given position.
 */
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using tests::Near;

struct Part : Component {
    void Hit() { ++hits; }
    int hits = 0;
};

/// Links of every kind that a copy must re-point when they lead into its subtree.
struct Links : Component {
    Ref<Object> inside;
    Ref<Object> outside;
    std::vector<Ref<Part>> parts;
    // The link sits in the capture of a callable, out of sight of the fields of this type, and
    // must be re-pointed all the same.
    std::function<Ref<Part>()> pick;
    Event<> poked;
    int value = 0;
};

/// Notes where its object stood when it was created.
struct Placed : Component {
    // Runs while the copy is being made, so the noted position tells whether placing came before
    // creation.
    void OnCreate() override { seen = Owner()->Position(); }
    Vector3 seen;
};

class CopyTest : public tests::EngineTest {};

TEST_F(CopyTest, LinksIntoTheSubtreeFollowTheCopyAndLinksOutOfItStay) {
    const Ref<Object> shelf = NewObject("Shelf");
    const Ref<Part> shelfPart = shelf->Add<Part>();
    const Ref<Object> crate = NewObject("Crate");
    const Ref<Object> lid = crate->AddChild("Lid");
    const Ref<Part> lidPart = lid->Add<Part>();
    const Ref<Links> links = crate->Add<Links>();
    links->inside = lid;
    links->outside = shelf;
    // One link leads into the crate and one out of it, so the copy must treat the elements of a
    // single list differently.
    links->parts = {lidPart, shelfPart};
    links->pick = [lidPart] { return lidPart; };
    links->poked.Add(lidPart, &Part::Hit);
    links->poked.Add(shelfPart, &Part::Hit);
    links->value = 3;

    const Ref<Object> copy = Copy(crate);
    const Ref<Links> copied = copy->Get<Links>();
    const Ref<Object> copiedLid = copy->ChildAt(0);
    const Ref<Part> copiedPart = copiedLid->Get<Part>();
    // If both were the same object, the checks below would compare the original with itself.
    ASSERT_NE(copiedLid, lid);

    EXPECT_EQ(copied->inside, copiedLid);
    EXPECT_EQ(copied->outside, shelf);
    EXPECT_EQ(copied->parts, (std::vector<Ref<Part>>{copiedPart, shelfPart}));
    EXPECT_EQ(copied->pick(), copiedPart);
    EXPECT_EQ(copied->value, 3);
    // Re-pointing must change the copy alone and leave the original's links on its own lid.
    EXPECT_EQ(links->inside, lid);
    EXPECT_EQ(links->pick(), lidPart);

    // The copied event reaches the copied lid and the shared shelf once each, and the original lid
    // not at all.
    copied->poked.Send();
    EXPECT_EQ(copiedPart->hits, 1);
    EXPECT_EQ(lidPart->hits, 0);
    EXPECT_EQ(shelfPart->hits, 1);

    // The copy's listeners end with the copy's parts, not with the original's.
    Destroy(lid);
    // The lid goes only at the end of the frame, so the step is needed before the copied event is
    // sent again.
    host.Step();
    copied->poked.Send();
    EXPECT_EQ(copiedPart->hits, 2);
}

TEST_F(CopyTest, KeepsNamesFlagsAndPlacementsAndPlacesBeforeCreation) {
    const Ref<Object> holder = NewObject("Holder");
    holder->SetLocalPosition({0, 10, 0});
    const Ref<Object> original = NewObject("Crate");
    original->tag = "Wood";
    original->SetLayer(4);
    original->SetLocalPosition({1, 2, 3});
    original->SetLocalEulerAngles({0, 45, 0});
    original->SetLocalScale({2, 2, 2});
    original->AddChild("Hidden")->SetActive(false);
    // A disabled component on an active object is still created, so OnCreate also runs in the
    // copies made below.
    original->Add<Placed>()->SetEnabled(false);

    // Without a given position the local placement is kept, not the world one. Below a holder at y
    // = 10, the local y = 2 puts the copy at y = 12 in the world.
    const Ref<Object> beside = Copy(original, holder);
    EXPECT_EQ(beside->name, "Crate");
    EXPECT_EQ(beside->tag, "Wood");
    EXPECT_EQ(beside->Layer(), 4);
    EXPECT_EQ(beside->Parent(), holder);
    EXPECT_THAT(beside->LocalPosition(), Near(Vector3{1, 2, 3}));
    EXPECT_THAT(beside->LocalEulerAngles(), Near(Vector3{0, 45, 0}));
    EXPECT_THAT(beside->LocalScale(), Near(Vector3{2, 2, 2}));
    EXPECT_FALSE(beside->ChildAt(0)->IsActiveSelf());
    EXPECT_FALSE(beside->Get<Placed>()->IsEnabled());

    const Ref<Object> placed = Copy(original, {5, 0, 0}, Quaternion::Euler(0, 90, 0), holder);
    // The copy already stood at its final place when OnCreate ran. Placing it afterwards would
    // have left another position here.
    EXPECT_THAT(placed->Get<Placed>()->seen, Near(Vector3{5, 0, 0}));
    // The given position counts in world space, so y = 0 below a holder at y = 10 becomes a local
    // y of -10.
    EXPECT_THAT(placed->LocalPosition(), Near(Vector3{5, -10, 0}));
    EXPECT_THAT(placed->EulerAngles(), Near(Vector3{0, 90, 0}));
    // Only the holder and the original are roots, since both copies went below the holder.
    EXPECT_EQ(RootObjects().size(), 2u);
}

}  // namespace
