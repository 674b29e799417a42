/*
 * Checks the description that the engine derives from a component class: a bit for each step that
 * the class or one of its bases overrides, and a name without namespaces. The small classes below
 * override different callbacks so that their bits can be compared.
 */
#include "Engine/Scene/ComponentType.h"

#include <gtest/gtest.h>

namespace {

using engine::Bit;
using engine::Component;
using engine::ComponentType;
using engine::Step;

namespace game {
struct Data : Component {};
}  // namespace game

struct Walker : Component {
    void OnFrame() override {}
};

// Overrides only the late step itself and gets its Frame bit through Walker.
struct Runner : Walker {
    void OnLateFrame() override {}
};

struct Sensor : Component {
    // Overriding the exit callback alone is enough to set the Trigger bit.
    void OnTriggerExit(engine::Ref<engine::Collider>) override {}
    void OnMoved() override {}
};

TEST(ComponentTypeTest, KnowsWhichStepsATypeDefinesThroughItsBases) {
    EXPECT_EQ(ComponentType::Of<game::Data>().steps, 0);
    EXPECT_EQ(ComponentType::Of<Walker>().steps, Bit(Step::Frame));
    EXPECT_EQ(ComponentType::Of<Runner>().steps, Bit(Step::Frame) | Bit(Step::LateFrame));
    EXPECT_EQ(ComponentType::Of<Sensor>().steps, Bit(Step::Trigger) | Bit(Step::Moved));
    EXPECT_NE(ComponentType::Of<Walker>().index, ComponentType::Of<Runner>().index);
}

TEST(ComponentTypeTest, NamesTypesWithoutTheirNamespaces) {
    EXPECT_EQ(engine::TypeName(typeid(game::Data)), "Data");
    EXPECT_EQ(engine::TypeName(typeid(Runner)), "Runner");
}

}  // namespace
