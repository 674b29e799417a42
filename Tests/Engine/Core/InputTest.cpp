#include "Engine/Core/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameInput;
using engine::Input;
using engine::PointerEvent;
using Kind = PointerEvent::Kind;

FrameInput Events(std::initializer_list<Kind> kinds) {
    FrameInput frame;
    for (const Kind kind : kinds) frame.pointer.push_back({kind, {100, 200}});
    return frame;
}

// A card over the game takes a press that begins under it, until that press ends; the game sees the next one,
// also when the finger lifts and lands again within one frame.
TEST(InputTest, WithholdsOnlyThePressThatBeganWhileCaptured) {
    Input input;
    Input::SetCaptured(true);
    input.BeginFrame(Events({Kind::Down}));
    EXPECT_FALSE(Input::WentDown());
    EXPECT_FALSE(Input::IsHeld());

    Input::SetCaptured(false);
    input.BeginFrame(Events({Kind::Move}));
    EXPECT_FALSE(Input::IsHeld());
    EXPECT_TRUE(Input::Touches().empty());

    input.BeginFrame(Events({Kind::Up, Kind::Down}));
    EXPECT_TRUE(Input::WentDown());
    EXPECT_TRUE(Input::IsHeld());

    input.BeginFrame(Events({Kind::Up}));
    EXPECT_TRUE(Input::WentUp());
    EXPECT_FALSE(Input::IsHeld());
}

}  // namespace
