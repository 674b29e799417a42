/*
 * Gathers SDL events into one frame of input, which TakeFrame hands over. SetLayout supplies the
 * scale and game area that turn window positions into game pixels, so it must run before pointer
 * events and again when the sizes change. Press, minimise and quit states outlive the frame.
 */
#include "Host/EventTranslator.h"

#include <SDL.h>

#include <utility>

namespace host {

using engine::Key;
using engine::PointerEvent;

void EventTranslator::SetLayout(engine::Vector2Int windowSize, engine::Vector2Int drawableSize) {
    // A window without an area keeps the previous scale, which avoids dividing by zero. A width of
    // 540 units drawn with 1080 pixels gives 2.
    if (windowSize.x > 0 && windowSize.y > 0) {
        scale_ = {static_cast<float>(drawableSize.x) / windowSize.x, static_cast<float>(drawableSize.y) / windowSize.y};
    }
    drawableHeight_ = drawableSize.y;
    area_ = GameArea(drawableSize);
}

// Keeps presses paired: a Down counts only inside the game area and while nothing is pressed, and
// an Up only after such a Down. An Up outside the area still counts, so a drag that leaves it can
// end.
void EventTranslator::AddPointer(PointerEvent::Kind kind, int x, int y) {
    // Events name the window unit under the pointer; its centre, in pixels, turned over so that y grows upwards.
    const engine::Vector2 pixel{(x + 0.5f) * scale_.x, drawableHeight_ - (y + 0.5f) * scale_.y};
    // Makes the position relative to the area's corner. At scale 2 and a drawable height of 1920,
    // window row 0 lies at pixel 1919 before this step.
    const engine::Vector2 position = pixel - engine::Vector2{static_cast<float>(area_.x), static_cast<float>(area_.y)};

    if (kind == PointerEvent::Kind::Down) {
        const bool inside = position.x >= 0 && position.x < area_.width && position.y >= 0 && position.y < area_.height;
        if (pressed_ || !inside) return;
        pressed_ = true;
    } else if (kind == PointerEvent::Kind::Up) {
        if (!pressed_) return;
        pressed_ = false;
    } else if (!frame_.pointer.empty() && frame_.pointer.back().kind == PointerEvent::Kind::Move) {
        // Only where the pointer ends up between two presses matters to a frame.
        frame_.pointer.back().position = position;
        // The earlier Move was updated in place; adding another would record it twice.
        return;
    }
    frame_.pointer.push_back({kind, position});
}

void EventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons must not reach AddPointer, where their release would end the left
            // button's press.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            AddPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: AddPointer(PointerEvent::Kind::Move, event.motion.x, event.motion.y); break;
        // Appended, as one frame may receive several text events.
        case SDL_TEXTINPUT: frame_.text += event.text.text; break;
        case SDL_KEYDOWN:
            // A held key repeats; only Backspace means to.
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: frame_.keys.push_back(Key::Backspace); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!event.key.repeat) frame_.keys.push_back(Key::Enter);
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (!event.key.repeat) frame_.keys.push_back(Key::Escape);
                    break;
            }
            break;
    }
}

engine::FrameInput EventTranslator::TakeFrame(float elapsed) {
    // Leaves an empty frame behind, so no event is delivered twice, while `pressed_` stays and
    // lets a press span frames.
    engine::FrameInput frame = std::exchange(frame_, {});
    frame.elapsed = elapsed;
    frame.screen = area_.Size();
    return frame;
}

}  // namespace host
