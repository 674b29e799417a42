#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/FontLayout.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Text standing in the world, in its object's x-y plane: read from in front, looking along the object's forward
/// axis. Sizes are world units before the object's scale.
class TextMesh : public Component {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    /// Empty means the shipped text font.
    FontPtr font;
    /// The height of one em.
    float size = 1;
    Color color = kWhite;
    /// The point of the text block that sits at the object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// How lines of different lengths line up with each other.
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool richText = true;
    /// A rim around the letters, in world units; none while the width is 0.
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    /// Whether solid things in front hide it.
    bool depthTest = true;
    /// Draw order among the world's sheet groups.
    int order = 0;

    /// The text block's width and height.
    Vector2 Bounds();

    /// The canvas system calls it for each drawn frame.
    void Draw(std::vector<SheetGroup>& groups);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Built {
        std::string text;
        FontPtr font;
        float size, lineSpacing, outlineWidth;
        Color color, outlineColor;
        TextAnchor anchor;
        Alignment alignment;
        bool richText;
        bool operator==(const Built&) const = default;
    };
    Built Current() const;
    void Rebuild();

    std::optional<Built> built_;
    std::vector<SheetVertex> vertices_;
    Vector2 bounds_;
    TexturePtr atlas_;
};

}  // namespace engine
