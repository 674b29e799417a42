/*
 * Checks the path of a log message from the static log calls to the listeners alive at that
 * moment, including the trace that a tracer may add on the way.
 */
#include "Engine/Core/Log.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using engine::LogListener;
using engine::LogMessage;
using engine::LogType;

TEST(LogTest, ListenersGetTypeTextAndTraceUntilTheyEnd) {
    std::vector<LogMessage> messages;
    auto listener = std::make_unique<LogListener>([&](const LogMessage& message) { messages.push_back(message); });

    engine::Log::Warning("low on ", 3, " bricks");
    engine::Log::Write({LogType::Error, "broken", "in Machine"});
    // Destroying the listener is what unsubscribes it, so the message after this must not reach
    // the vector.
    listener.reset();
    engine::Log::Info("unheard");

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, LogType::Warning);
    EXPECT_EQ(messages[0].text, "low on 3 bricks");
    EXPECT_FALSE(messages[0].IsError());
    EXPECT_EQ(messages[1].trace, "in Machine");
    EXPECT_TRUE(messages[1].IsError());
    EXPECT_EQ(engine::ToText(messages[1].type), "Error");
}

TEST(LogTest, WhatAListenerLogsIsDropped) {
    int heard = 0;
    const LogListener listener([&](const LogMessage&) {
        ++heard;
        // Without the drop, this call would enter the same listener again and recurse without end.
        engine::Log::Error("from inside the listener");
    });
    engine::Log::Info("once");
    EXPECT_EQ(heard, 1);
}

TEST(LogTest, TheTracerFillsOnlyAMissingTrace) {
    std::vector<std::string> traces;
    const LogListener listener([&](const LogMessage& message) { traces.push_back(message.trace); });
    engine::Log::SetTracer([] { return std::string("in Player"); });
    engine::Log::Info("plain");
    engine::Log::Write({LogType::Error, "own", "in Truck"});
    // The tracer belongs to the log as a whole and outlasts this test unless it is cleared.
    // Afterwards a message without a trace arrives with an empty one.
    engine::Log::SetTracer(nullptr);
    engine::Log::Info("untraced");
    EXPECT_THAT(traces, testing::ElementsAre("in Player", "in Truck", ""));
}

}  // namespace
