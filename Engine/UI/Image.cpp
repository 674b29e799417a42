/*
 * Builds the triangles of a sprite or a plain coloured box: one quad, nine slices, or a part
 * filled along a line or around the centre. NeedsBuild takes a snapshot of everything the shape
 * depends on and compares it with the last one. Build then reads the rectangle from that snapshot,
 * so NeedsBuild must have run before it. Positions and texture coordinates are cut in step, so a
 * partial fill crops the picture instead of squeezing it.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace engine {

namespace {

Vector2 MapToUv(Vector2 point, Rect rect, Rect uv) {
    // A rectangle without width or height maps to the lower edge of the texture area instead of
    // dividing by zero.
    const Vector2 t{rect.width > 0 ? (point.x - rect.x) / rect.width : 0,
                    rect.height > 0 ? (point.y - rect.y) / rect.height : 0};
    return uv.Min() + uv.Size() * t;
}

}  // namespace

Vector2 Image::NativeSize() const { return sprite ? sprite.rect.Size() : Vector2{}; }

void Image::SetNativeSize() {
    if (sprite) Rectangle()->SetSize(NativeSize());
}

// A field that changes the shape has to be listed here, or changing it will not cause a rebuild.
Image::Built Image::Current() const {
    return {
        Rectangle()->GetRect(), color, sprite, type, fillAmount, fillMethod, fillOrigin, fillClockwise, preserveAspect,
        pixelsPerUnitMultiplier};
}

bool Image::NeedsBuild() {
    Built current = Current();
    // The first call has no snapshot to compare with and always asks for a build.
    if (built_ && *built_ == current) return false;
    built_ = std::move(current);
    return true;
}

void Image::Build(std::vector<SheetVertex>& vertices) {
    Rect rect = built_->rect;
    const Color32 shade = Color32::From(color);
    Rect uv{0, 0, 1, 1};
    if (sprite) {
        const auto width = static_cast<float>(sprite.texture->Width());
        const auto height = static_cast<float>(sprite.texture->Height());
        // A sprite at x 64, 64 wide, in a texture 256 wide covers u from 0.25 to 0.5.
        uv = {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width, sprite.rect.height / height};
    }
    // Returns before the aspect step, so preserveAspect has no effect on sliced images.
    if (type == Type::Sliced && sprite) return BuildSliced(vertices, rect, uv, shade);

    if (preserveAspect && sprite && sprite.rect.width > 0 && sprite.rect.height > 0 && rect.height > 0) {
        const float aspect = sprite.rect.width / sprite.rect.height;
        const Vector2 center = rect.Center();
        Vector2 size = rect.Size();
        // Shrinks the longer side: a square sprite in a 200 by 100 rectangle becomes 100 by 100,
        // centred.
        if (size.x / size.y > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        rect = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    if (type != Type::Filled) return AddQuad(vertices, rect, uv, shade);

    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial) return BuildRadial(vertices, rect, uv, shade);
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // An origin that does not belong to the direction, such as Top for a horizontal fill, counts
    // as the left or bottom edge.
    const bool fromFar = fillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
    Rect part = rect, partUv = uv;
    if (horizontal) {
        part.width *= amount;
        partUv.width *= amount;
        // A quarter fill from the right in a width of 200 is 50 wide and starts 150 further right.
        if (fromFar) part.x += rect.width - part.width, partUv.x += uv.width - partUv.width;
    } else {
        part.height *= amount;
        partUv.height *= amount;
        if (fromFar) part.y += rect.height - part.height, partUv.y += uv.height - partUv.height;
    }
    AddQuad(vertices, part, partUv, shade);
}

void Image::BuildSliced(std::vector<SheetVertex>& vertices, Rect rect, Rect uv, Color32 color) const {
    // At 200 pixels per unit and a multiplier of 1, a border of 20 pixels becomes 10 canvas units.
    const float unitsPerPixel = 100 / sprite.pixelsPerUnit * pixelsPerUnitMultiplier;
    // Left, bottom, right, top, in canvas units, shrunk evenly when the rectangle is smaller than the borders.
    float left = sprite.border.x * unitsPerPixel, bottom = sprite.border.y * unitsPerPixel;
    float right = sprite.border.z * unitsPerPixel, top = sprite.border.w * unitsPerPixel;
    if (left + right > rect.width && left + right > 0) {
        // Borders of 60 and 40 in a width of 50 are halved to 30 and 20, which leaves no middle
        // column.
        const float k = rect.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const auto width = static_cast<float>(sprite.texture->Width());
    const auto height = static_cast<float>(sprite.texture->Height());
    // The texture cuts use the full borders even when the drawn ones were shrunk, so corners are
    // scaled down, not cropped.
    const float us[4] = {uv.x, uv.x + sprite.border.x / width, uv.x + uv.width - sprite.border.z / width,
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + sprite.border.y / height, uv.y + uv.height - sprite.border.w / height,
                         uv.y + uv.height};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Rect box{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (box.width <= 0 || box.height <= 0) continue;
            AddQuad(vertices, box, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color);
        }
    }
}

void Image::BuildRadial(std::vector<SheetVertex>& vertices, Rect rect, Rect uv, Color32 color) const {
    // Angles run counter-clockwise from +x, in degrees; the sweep starts at the middle of the origin edge.
    const float start = fillOrigin == FillOrigin::Right  ? 0
                        : fillOrigin == FillOrigin::Top  ? 90
                        : fillOrigin == FillOrigin::Left ? 180
                                                         : 270;
    // Never zero, because Build returns early on an empty fill; the divisions by the sweep below
    // rely on that.
    const float sweep = 360 * Clamp01(fillAmount) * (fillClockwise ? -1 : 1);
    // The sweep is measured as if the rectangle were square, so that a quarter fill reaches a corner.
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() / 2;
    const auto edgePoint = [&](float degrees) {
        const Vector2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        // Stretches the direction to the edge of a square reaching 1 each way: at 45 degrees,
        // 0.707 times 1.414 lands on the corner (1, 1).
        const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        return center + direction * half * reach;
    };
    std::vector<float> angles{start};
    const float corners[4] = {45, 135, 225, 315};
    // The sweep can run a full turn either way from the start, so the corners are tried one turn
    // back and one ahead as well.
    for (int turn = -1; turn <= 1; ++turn) {
        for (float corner : corners) {
            const float angle = corner + 360.0f * static_cast<float>(turn);
            // The fraction of the sweep at which the corner lies, positive in both directions.
            // From 90 with a clockwise quarter, the corner at 45 gives -45 / -90 = 0.5 and is
            // kept.
            const float along = (angle - start) / sweep;
            if (along > 0 && along < 1) angles.push_back(angle);
        }
    }
    // Sorted by that fraction, since a clockwise sweep meets the corners in falling order. The
    // start angle stays first.
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);

    const SheetVertex middle{{center.x, center.y, 0}, MapToUv(center, rect, uv), color};
    // Each pair of neighbouring angles makes one triangle with the centre. As the corners are
    // among the angles, no triangle cuts one off.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        vertices.push_back(middle);
        vertices.push_back({{a.x, a.y, 0}, MapToUv(a, rect, uv), color});
        vertices.push_back({{b.x, b.y, 0}, MapToUv(b, rect, uv), color});
    }
}

}  // namespace engine
