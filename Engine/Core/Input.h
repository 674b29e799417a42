#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Core/Vector.h"

namespace engine {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vector2 position;
};

enum class Key { Backspace, Enter, Escape };

/// All that the host hands the engine for one frame.
struct FrameInput {
    /// Real seconds since the last frame.
    float elapsed = 1.0f / 60;
    /// The pixels that the game fills, without any side bars.
    Vector2Int screen{540, 960};
    std::vector<PointerEvent> pointer;
    /// Typed characters, UTF-8.
    std::string text;
    std::vector<Key> keys;
};

struct Touch {
    int id = 0;
    Vector2 position;
};

/// The pointer and keyboard as of this frame. There is one pointer, mouse or finger, and it is touch 0.
class Input : public Service<Input> {
public:
    static Vector2 Position() { return Current().position_; }
    static bool IsHeld() { return Current().held_ && !Current().withheld_; }
    /// A tap shorter than a frame goes down and up in the same one.
    static bool WentDown() { return Current().wentDown_ && !Current().withheld_; }
    static bool WentUp() { return Current().wentUp_ && !Current().withheld_; }
    /// Touch 0 from the frame in which it goes down to the one in which it goes up; else empty.
    static std::vector<Touch> Touches();
    static Vector2Int ScreenSize() { return Current().frame_.screen; }

    /// While captured, and until a press that began then has ended, the queries above report no press. The UI reads
    /// `Events`, so whatever covers the screen still works.
    static void SetCaptured(bool captured) { Current().captured_ = captured; }
    static const FrameInput& Events() { return Current().frame_; }

    void BeginFrame(const FrameInput& frame);

private:
    FrameInput frame_;
    Vector2 position_;
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool captured_ = false;
    bool withheld_ = false;
};

}  // namespace engine
