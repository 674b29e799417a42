#pragma once

#include <optional>

#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Graphic.h"

namespace engine {

/// A sprite, or plain colour without one, in its rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    /// Horizontal: left, right. Vertical: bottom, top. Radial: the edge the sweep starts from.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Sprite sprite;
    Type type = Type::Simple;
    /// 0..1 of the picture that a filled image shows.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial only.
    bool fillClockwise = true;
    /// Simple and filled: the largest rectangle of the sprite's shape that fits, centred.
    bool preserveAspect = false;
    /// Sliced: how many canvas units one border pixel takes, times the sprite's 100 / pixels per unit.
    float pixelsPerUnitMultiplier = 1;

    /// The sprite's size in pixels, or nothing without a sprite.
    Vector2 NativeSize() const;
    void SetNativeSize();

    TexturePtr SheetTexture() const override { return sprite.texture; }

protected:
    bool NeedsBuild() override;
    void Build(std::vector<SheetVertex>& vertices) override;

private:
    struct Built {
        Rect rect;
        Color color;
        Sprite sprite;
        Type type;
        float fillAmount;
        FillMethod fillMethod;
        FillOrigin fillOrigin;
        bool fillClockwise;
        bool preserveAspect;
        float pixelsPerUnitMultiplier;
        bool operator==(const Built&) const = default;
    };
    Built Current() const;

    void BuildSliced(std::vector<SheetVertex>& vertices, Rect rect, Rect uv, Color32 color) const;
    void BuildRadial(std::vector<SheetVertex>& vertices, Rect rect, Rect uv, Color32 color) const;

    std::optional<Built> built_;
};

}  // namespace engine
