#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace sdk {

/// The screens of the offline SDKs, drawn with the engine's UI above everything the game draws: a screen canvas on
/// the 1080 × 1920 reference, a blocker that takes every tap, and a card in the middle. While any overlay runs, the
/// game's pointer queries report no press. It lives across scene changes until `Close`.
class Overlay : public engine::Component {
public:
    /// Above any canvas of the game; the banner lies just under the overlays.
    static constexpr int kSortOrder = 30000;

    /// A new overlay whose card is `cardSize` canvas units, centred.
    static engine::Ref<Overlay> Open(std::string name, engine::Vector2 cardSize);

    /// The card, for what the overlay shows.
    engine::Ref<engine::Object> Card() const { return card_; }
    /// Ends the overlay at the end of the frame.
    void Close();

    void OnEnable() override;
    void OnDisable() override;

    // Pieces of the SDKs' screens. Positions are of the centre, from the centre of the parent's rectangle.
    static engine::Ref<engine::Canvas> NewCanvas(std::string name, int sortOrder);
    static engine::Ref<engine::RectTransform> AddRect(engine::Ref<engine::Object> parent, std::string name,
                                                      engine::Vector2 position, engine::Vector2 size);
    /// Stretched over the whole of the parent's rectangle.
    static engine::Ref<engine::RectTransform> AddFill(engine::Ref<engine::Object> parent, std::string name);
    static engine::Ref<engine::Image> AddPanel(engine::Ref<engine::Object> parent, std::string name,
                                               engine::Vector2 position, engine::Vector2 size, engine::Color color);
    /// Centred in its box, wrapped to it, and no target for taps.
    static engine::Ref<engine::Text> AddLabel(engine::Ref<engine::Object> parent, std::string name, std::string text,
                                              engine::Vector2 position, engine::Vector2 size, float fontSize,
                                              engine::Color color);
    static engine::Ref<engine::Button> AddButton(engine::Ref<engine::Object> parent, std::string label,
                                                 engine::Vector2 position, engine::Vector2 size,
                                                 std::function<void()> onClick);

    static constexpr engine::Color kInk = engine::Color::FromHex(0x222831);
    static constexpr engine::Color kPaper = engine::Color::FromHex(0xf4f1ea);
    static constexpr engine::Color kAccent = engine::Color::FromHex(0x2f6fb0);

private:
    engine::Ref<engine::Object> card_;
    static inline int running_ = 0;
};

}  // namespace sdk
