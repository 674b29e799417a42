/*
 * Checks how an event treats its listeners when one throws, when an owner dies, and when the list
 * changes in the middle of a send. Listeners note what they hear, and the notes are compared after
 * the sends.
 */
#include "Engine/Core/Event.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace {

using engine::Entity;
using engine::Event;
using engine::LogMessage;
using engine::Ref;
using testing::ElementsAre;

// Derives from Entity so that an event can hold it as an owner and notice when it is gone.
struct Listener : Entity {
    void Heard(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(EventTest, AThrowingListenerEndsAloneAndIsLogged) {
    std::vector<LogMessage> messages;
    // Collects what is logged while it lives, which is how the swallowed exception becomes visible
    // to the test.
    const engine::LogListener log([&](const LogMessage& message) { messages.push_back(message); });
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int value) { calls.push_back("first " + std::to_string(value)); });
    event.Add([](int) { throw std::runtime_error("broken listener"); });
    event.Add([&](int value) { calls.push_back("third " + std::to_string(value)); });

    event.Send(4);

    EXPECT_THAT(calls, ElementsAre("first 4", "third 4"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, engine::LogType::Exception);
    EXPECT_EQ(messages[0].text, "broken listener");
}

TEST(EventTest, AListenerWithAnOwnerEndsWithIt) {
    Event<int> event;
    auto owner = std::make_unique<Listener>();
    Listener other;
    event.Add(owner.get(), &Listener::Heard);
    event.Add(&other, &Listener::Heard);

    event.Send(1);
    // The owner goes without being removed from the event. The next send must skip it rather than
    // call into a dead object, and still reach the other listener.
    owner.reset();
    event.Send(2);
    event.Remove(Ref<Entity>(&other));
    event.Send(3);

    EXPECT_THAT(other.heard, ElementsAre(1, 2));
}

TEST(EventTest, ChangesDuringASendTakeEffectFromTheNext) {
    Event<> event;
    int late = 0;
    int early = 0;
    Listener owner;
    event.Add(Ref<Entity>(&owner), [&] {
        ++early;
        event.Add([&] { ++late; });
        // The listener removes itself while it is running. It has added the late one just before,
        // which therefore first hears the second send and is added only once.
        event.Remove(Ref<Entity>(&owner));
    });

    event.Send();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    event.Send();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

}  // namespace
