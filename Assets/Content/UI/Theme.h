#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/FontLayout.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

/// The one look of every screen: rounded panels made in code, buttons that sink and darken while pressed, bold
/// outlined text and icon glyphs. Sizes are canvas units of the 1080 × 1920 reference canvas, which is half a pixel
/// each at the default 540 × 960 window.
class Theme {
public:
    /// The smallest side of anything that can be tapped: 44 pixels at the default window.
    static constexpr float kMinTap = 96;
    /// Canvas units at the bottom of the picture that the advert banner may cover, with a finger's gap above it: the
    /// banner of the advert network stands 160 units tall.
    static constexpr float kBannerClearance = 180;
    /// The corner of panels and buttons unless a builder says otherwise.
    static constexpr float kCorner = 36;

    enum class Tone { Green, Orange, Blue, Red, Grey, Coin };

    struct ButtonParts {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        /// Empty when the button has no label or no icon.
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Text> icon;
    };

    /// A pill of glass with an icon disc at its left and a number that shrinks to fit.
    struct CounterParts {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Text> value;
    };

    /// White rounded rectangle with a soft rim, 9-sliced; tint it with the image's colour. A corner of one slice pixel
    /// per canvas unit is `kSpriteCorner` units round.
    static const engine::Sprite& RoundedSprite();
    static constexpr float kSpriteCorner = 60;
    /// A white disc with a soft rim, for badges and markers.
    static const engine::Sprite& DiscSprite();

    static engine::Color Face(Tone tone);
    static engine::Color Shade(Tone tone);

    /// A child rectangle pinned at `anchor` of its parent, whose same point (as pivot) is `position` from it.
    static engine::Ref<engine::RectTransform> Pin(engine::Ref<engine::Object> parent, std::string name,
                                                  engine::Vector2 anchor, engine::Vector2 position,
                                                  engine::Vector2 size);
    /// A child rectangle over all of its parent, inset by `inset` on every side.
    static engine::Ref<engine::RectTransform> Fill(engine::Ref<engine::Object> parent, std::string name,
                                                   float inset = 0);

    /// A rounded image on `object`, with corners `corner` canvas units round.
    static engine::Ref<engine::Image> Rounded(engine::Ref<engine::Object> object, engine::Color color,
                                              float corner = kCorner);
    /// A rounded image with a lip of `shade` under it, `depth` units deep.
    static engine::Ref<engine::Image> Raised(engine::Ref<engine::Object> object, engine::Color color,
                                             engine::Color shade, float depth = 10, float corner = kCorner);
    /// A modal card: a cream body with a coloured header band holding the title.
    static engine::Ref<engine::Object> Card(engine::Ref<engine::Object> parent, std::string name, engine::Vector2 size,
                                            std::string title);

    /// Bold, white, outlined in ink; it shrinks to fit its rectangle, never below half its size.
    static engine::Ref<engine::Text> Label(engine::Ref<engine::Object> object, std::string text, float size,
                                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                           engine::Color color = engine::kWhite);
    /// A glyph of the icon font, centred in its rectangle, with the same rim as labels.
    static engine::Ref<engine::Text> Icon(engine::Ref<engine::Object> object, char32_t glyph, float size,
                                          engine::Color color = engine::kWhite);
    static std::string GlyphText(char32_t glyph);

    /// A button of `size`: an icon at the left of the label, or alone when `label` is empty; no icon for glyph 0.
    static ButtonParts Button(engine::Ref<engine::Object> parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, Tone tone, std::string label,
                              char32_t glyph = 0);
    static CounterParts Counter(engine::Ref<engine::Object> parent, std::string name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, char32_t glyph, Tone disc,
                                std::string value);
    /// A screen canvas on the reference size, matched to the picture's width, as a child of `parent`.
    static engine::Ref<engine::Object> ScreenCanvas(engine::Ref<engine::Object> parent, std::string name,
                                                    int sortOrder);
    /// A world canvas of `size` canvas units at `localPosition` under `parent`, each unit `scale` world units, facing
    /// the camera.
    static engine::Ref<engine::Object> WorldCanvas(engine::Ref<engine::Object> parent, std::string name,
                                                   engine::Vector2 size, engine::Vector3 localPosition, float scale);
    /// A full-picture rectangle that takes the taps that would reach what lies behind a modal screen.
    static engine::Ref<engine::Image> Blocker(engine::Ref<engine::Object> screen, engine::Color color = {0, 0, 0, 0});
};

}  // namespace content
