#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/GuiStyle.h"

namespace engine {

/// The immediate-mode pass: what components draw from `OnGui`, over everything else, in the order they draw it.
/// Its coordinates are screen pixels from the top left, y down.
class Gui : public Service<Gui> {
public:
    /// Multiplies every texture and text that follows. White at the start of each pass.
    static Color Tint() { return Current().tint_; }
    static void SetTint(Color tint) { Current().tint_ = tint; }
    /// Applied to everything that follows. The identity at the start of each pass.
    static const Matrix& DrawingMatrix() { return Current().matrix_; }
    static void SetDrawingMatrix(const Matrix& matrix) { Current().matrix_ = matrix; }
    /// Turns the drawing matrix by `degrees`, clockwise on the screen, about `pivot`.
    static void RotateAroundPivot(float degrees, Vector2 pivot);

    static void DrawTexture(Rect rect, const TexturePtr& texture);
    /// The style's background over `rect`, and the text inside its padding.
    static void Label(Rect rect, std::string_view text, const GuiStyle& style);
    /// A label placed under the last one laid out in this pass, from the top left, as large as its text.
    static void LayoutLabel(std::string_view text, const GuiStyle& style);

    /// For the runtime: before and after the components' `OnGui` steps.
    void Begin(Vector2Int screen);
    void End(std::vector<Sheet>& sheets);

private:
    void Add(const TexturePtr& texture, bool distanceField, const std::vector<SheetVertex>& vertices);
    SheetVertex Corner(Vector2 guiPoint, Vector2 uv, Color32 color) const;

    Color tint_ = kWhite;
    Matrix matrix_;
    Vector2Int screen_{540, 960};
    float layoutY_ = 0;
    std::vector<Sheet> sheets_;
};

}  // namespace engine
