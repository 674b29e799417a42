/*
 * Collects immediate-mode drawing into sheets of triangles between Begin and End. The drawing
 * calls build corners in y-down pixels, Corner applies the matrix and flips them to y-up, and Add
 * appends them to the current sheet. Tint, matrix and layout position are shared by all calls of a
 * pass and reset by Begin.
 */
#include "Engine/UI/Gui.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void Gui::RotateAroundPivot(float degrees, Vector2 pivot) {
    Gui& gui = Current();
    // In y-down coordinates a turn from +x towards +y is clockwise on the screen.
    const Matrix turn = Matrix::Place({pivot.x, pivot.y, 0}) *
                        Matrix::Place({}, Quaternion::AngleAxis(degrees, kForward)) *
                        Matrix::Place({-pivot.x, -pivot.y, 0});
    // The turn is applied after the existing matrix, so the pivot is in screen pixels, not in
    // already transformed coordinates.
    gui.matrix_ = turn * gui.matrix_;
}

SheetVertex Gui::Corner(Vector2 guiPoint, Vector2 uv, Color32 color) const {
    const Vector3 p = matrix_.TransformPoint({guiPoint.x, guiPoint.y, 0});
    // The flip comes after the matrix: on a screen 960 high, y 100 becomes 860.
    return {{p.x, static_cast<float>(screen_.y) - p.y, 0}, uv, color};
}

void Gui::DrawTexture(Rect rect, const TexturePtr& texture) {
    Gui& gui = Current();
    const Color32 color = Color32::From(gui.tint_);
    // Texture v runs up, the pass's y runs down: the rectangle's top shows the texture's top.
    const SheetVertex a = gui.Corner({rect.x, rect.y + rect.height}, {0, 0}, color);
    const SheetVertex b = gui.Corner({rect.x, rect.y}, {0, 1}, color);
    const SheetVertex c = gui.Corner({rect.x + rect.width, rect.y}, {1, 1}, color);
    const SheetVertex d = gui.Corner({rect.x + rect.width, rect.y + rect.height}, {1, 0}, color);
    gui.Add(texture, false, {a, b, c, a, c, d});
}

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    Gui& gui = Current();
    // Added before the text, so the background lies behind it.
    if (style.normal.background) DrawTexture(rect, style.normal.background);
    if (text.empty()) return;
    const Vector2 box{rect.width - style.padding.left - style.padding.right,
                      rect.height - style.padding.top - style.padding.bottom};
    // The tint goes in with the text colour, because the quads come back with colours of their own
    // and are drawn with those.
    const FontLayout layout = FontLayout::Of(text, style.Settings(Multiply(style.normal.textColor, gui.tint_)), box);
    const Vector2 origin{rect.x + style.padding.left + style.contentOffset.x,
                         rect.y + style.padding.top + style.contentOffset.y};
    std::vector<SheetVertex> vertices;
    vertices.reserve(layout.quads.size() * 6);
    for (const FontLayout::Quad& quad : layout.quads) {
        const Color32 color = Color32::From(quad.color);
        // Layout y runs up from the bottom of the box.
        const float top = origin.y + box.y - (quad.box.y + quad.box.height);
        // In a box 50 high, a quad at y 10 that is 20 high has its top 20 and its bottom 40 below
        // the origin.
        const float bottom = origin.y + box.y - quad.box.y;
        const float left = origin.x + quad.box.x;
        const float right = left + quad.box.width;
        const Rect& uv = quad.uv;
        const SheetVertex a = gui.Corner({left, bottom}, {uv.x, uv.y}, color);
        const SheetVertex b = gui.Corner({left + quad.slant, top}, {uv.x, uv.y + uv.height}, color);
        const SheetVertex c = gui.Corner({right + quad.slant, top}, {uv.x + uv.width, uv.y + uv.height}, color);
        const SheetVertex d = gui.Corner({right, bottom}, {uv.x + uv.width, uv.y}, color);
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
    gui.Add(layout.atlas, true, vertices);
}

void Gui::LayoutLabel(std::string_view text, const GuiStyle& style) {
    Gui& gui = Current();
    const auto width = static_cast<float>(gui.screen_.x);
    Vector2 size = style.CalcSize(text);
    // Wraps only what is too wide: on a screen 540 wide, a text of 600 becomes 540 wide and as
    // high as its wrapped lines.
    if (style.wordWrap && size.x > width) size = {width, style.CalcHeight(text, width)};
    Label({0, gui.layoutY_, size.x, size.y}, text, style);
    gui.layoutY_ += size.y;
}

void Gui::Add(const TexturePtr& texture, bool distanceField, const std::vector<SheetVertex>& vertices) {
    if (vertices.empty()) return;
    // Only the last sheet is extended, which keeps the drawing order: textures A, B, A make three
    // sheets, not two.
    if (sheets_.empty() || sheets_.back().texture != texture || sheets_.back().distanceField != distanceField)
        sheets_.push_back({texture, distanceField});
    std::vector<SheetVertex>& out = sheets_.back().vertices;
    out.insert(out.end(), vertices.begin(), vertices.end());
}

void Gui::Begin(Vector2Int screen) {
    screen_ = screen;
    tint_ = kWhite;
    matrix_ = {};
    layoutY_ = 0;
    sheets_.clear();
}

void Gui::End(std::vector<Sheet>& sheets) {
    // Appended after whatever the caller already holds. The moved-from sheets are then cleared.
    for (Sheet& sheet : sheets_) sheets.push_back(std::move(sheet));
    sheets_.clear();
}

}  // namespace engine
