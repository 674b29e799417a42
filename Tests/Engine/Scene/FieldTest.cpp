/*
 * Checks that a component's members can be read and written by name. A component hands out a table
 * of names and member pointers; FindField picks one entry, whose get and set take the component to
 * act on and carry the value as std::any. Instance, private and static members are covered, then
 * absent names and wrong types.
 */
#include "Engine/Scene/Field.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;

enum class Mode { Idle, Busy };

/// Offers a public, a private and a static field by name, as a debug panel would read them.
class Controller : public Component {
public:
    std::span<const Field> Fields() const override {
        // Static, because the returned span only points at the array and must stay valid after the
        // call.
        static const Field fields[] = {
            {"coins", &Controller::coins}, {"speed", &Controller::speed_}, {"mode", &Controller::mode_}};
        return fields;
    }

    float Speed() const { return speed_; }
    static Mode CurrentMode() { return mode_; }
    static void Reset() { mode_ = Mode::Idle; }

    int coins = 10;

private:
    float speed_ = 1.5f;
    static inline Mode mode_ = Mode::Idle;
};

struct Plain : Component {};

class FieldTest : public tests::EngineTest {
protected:
    // The static mode outlives each test's objects, so a Busy left by one test would otherwise
    // reach the next.
    FieldTest() { Controller::Reset(); }
};

TEST_F(FieldTest, InstanceAndStaticFieldsAreReadAndWrittenByName) {
    const Ref<Controller> first = NewObject()->Add<Controller>();
    const Ref<Controller> second = NewObject()->Add<Controller>();
    const Field* coins = first->FindField("coins");
    const Field* speed = first->FindField("speed");
    const Field* mode = first->FindField("mode");
    ASSERT_TRUE(coins && speed && mode);

    EXPECT_EQ(std::any_cast<int>(coins->get(*first)), 10);
    coins->set(*second, 25);
    EXPECT_EQ(second->coins, 25);
    EXPECT_EQ(first->coins, 10);
    speed->set(*first, 3.0f);
    EXPECT_EQ(first->Speed(), 3.0f);
    mode->set(*first, Mode::Busy);
    EXPECT_EQ(Controller::CurrentMode(), Mode::Busy);
    EXPECT_EQ(std::any_cast<Mode>(mode->get(*second)), Mode::Busy);
}

TEST_F(FieldTest, MissingFieldsAndWrongValuesAreReported) {
    const Ref<Controller> controller = NewObject()->Add<Controller>();
    const Ref<Plain> plain = NewObject()->Add<Plain>();
    EXPECT_EQ(controller->FindField("Coins"), nullptr);
    EXPECT_EQ(plain->FindField("coins"), nullptr);
    // The std::any must hold exactly an int: a float is refused rather than rounded, and coins
    // stays 10.
    EXPECT_THROW(controller->FindField("coins")->set(*controller, 2.5f), std::bad_any_cast);
    EXPECT_EQ(controller->coins, 10);
    EXPECT_THROW(controller->FindField("coins")->get(*plain), std::bad_cast);
}

}  // namespace
