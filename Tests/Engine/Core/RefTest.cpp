/*
 * Checks that a link to an entity notices when its target dies, even if another entity later takes
 * the same slot, and how links compare, convert and copy.
 */
#include "Engine/Core/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::EmptyReference;
using engine::Entity;
using engine::Ref;

struct Thing : Entity {
    int value = 7;
};

struct Special : Thing {};

TEST(RefTest, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> link = thing.get();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->value, 7);

    thing.reset();
    EXPECT_FALSE(link);
    EXPECT_THROW((void)link->value, EmptyReference);
    // A link that never had a target throws just like one whose target has died.
    EXPECT_THROW((void)*Ref<Thing>(), EmptyReference);
}

TEST(RefTest, AStaleLinkDoesNotReachTheEntityThatReusesItsSlot) {
    auto first = std::make_unique<Thing>();
    const Ref<Thing> stale = first.get();
    // Read before the reset, since the entity cannot be asked afterwards. The loop below keeps
    // every new entity alive, so slots stay taken until the freed one comes up.
    const std::uint32_t slot = first->Slot();
    first.reset();

    // Freed slots are handed out again; the generation tells the two apart.
    std::vector<std::unique_ptr<Thing>> others;
    while (others.empty() || others.back()->Slot() != slot) others.push_back(std::make_unique<Thing>());
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<Thing>(others.back().get()));
}

TEST(RefTest, LinksWithoutATargetAreEqualAndLiveOnesCompareByTarget) {
    auto a = std::make_unique<Thing>();
    auto b = std::make_unique<Thing>();
    Ref<Thing> toA = a.get();
    EXPECT_EQ(toA, Ref<Thing>(a.get()));
    EXPECT_NE(toA, Ref<Thing>(b.get()));

    a.reset();
    // A link whose target died equals an empty one, whatever it pointed to before.
    EXPECT_EQ(toA, Ref<Thing>());
    EXPECT_EQ(toA, nullptr);
}

TEST(RefTest, AsChecksTheDynamicType) {
    Special special;
    Thing plain;
    // Both links are declared for the base type, so As has to look at the object itself to tell
    // the two apart.
    const Ref<Entity> toSpecial = &special;
    const Ref<Entity> toPlain = &plain;
    EXPECT_TRUE(toSpecial.As<Special>());
    EXPECT_FALSE(toPlain.As<Special>());
    EXPECT_TRUE(toPlain.As<Thing>());
    EXPECT_FALSE(Ref<Entity>().As<Thing>());
}

TEST(RefTest, ATransientMemberStartsFreshInACopy) {
    struct Holder {
        engine::Transient<int> handle;
    };
    Holder original;
    original.handle.value = 5;
    const Holder copy = original;
    // The 5 stays with the original, and the copy starts from the default value of an int.
    EXPECT_EQ(copy.handle.value, 0);
}

}  // namespace
