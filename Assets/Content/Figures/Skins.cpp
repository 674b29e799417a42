/*
 * Builds the hats and costumes from two tables, HatList and CostumeList, and paints their shop
 * tiles in software from the same data. A hat's parts become meshes through MeshOf when worn and
 * flat polygons through Faces when pictured; a costume's pattern function is sampled into a body
 * texture and again onto a drawn shirt. Canvas fills polygons in call order, so callers must paint
 * from back to front. An entry's index in its table is its id throughout, which ties child
 * objects, materials and catalogue items together. Tables, materials and pictures are made on
 * first use and kept.
 */
#include "Content/Figures/Skins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Palette.h"

namespace content {

using namespace engine;

namespace {

/// Pixels of a tile picture, square.
constexpr int kPicture = 128;
/// Pixels of a costume's pattern, square.
constexpr int kPattern = 64;

// Chooses both the mesh worn (MeshOf) and the outline painted (Faces), so a new value needs a case
// in each.
enum class Kind { Box, Round, Point, Ball };

/// One shape of a hat, placed on the top of the head; `tilt` turns it about z, in degrees.
struct Part {
    Kind kind;
    Color color;
    Vector3 centre;
    // Full extents, not half: a box of height 0.12 centred at y 0.06 stands exactly on the head's
    // top.
    Vector3 size;
    float tilt = 0;
};

// The shop's terms for one skin. The entries marked `video` carry a price of 0.
struct Offer {
    const char* name;
    int price;
    bool video;
};

struct Hat {
    Offer offer;
    std::vector<Part> parts;
};

// kBlack, kRuby and kLeatherDark also colour costume patterns further down, so changing one of
// them alters both hats and shirts.
constexpr Color kBlack = Color::FromHex(0x2b2b33);
constexpr Color kGold = Color::FromHex(0xf5c542);
constexpr Color kRuby = Color::FromHex(0xd93a52);
constexpr Color kLeather = Color::FromHex(0x9a5b2e);
constexpr Color kLeatherDark = Color::FromHex(0x6e3d1d);
constexpr Color kPurple = Color::FromHex(0x7a4fc9);
constexpr Color kSteel = Color::FromHex(0x9aa3ad);
constexpr Color kHorn = Color::FromHex(0xf3e6c4);

// The order here is the id order: moving or inserting an entry shifts the ids of those after it,
// and the count has to agree with Skins::kHats.
const std::vector<Hat>& HatList() {
    // Order and tiny z offsets within a hat matter to its picture. Parts are sorted by centre z
    // with ties left in list order, so the Top Hat's band at z 0.001 is painted after the crown at
    // z 0 and stays visible. Its slightly larger width, 0.352 against 0.34, keeps it outside the
    // crown on the mesh as well.
    static const std::vector<Hat> hats = {
        {{"Cap", 0, false},
         {{Kind::Box, palette::kShirtBlue, {0, 0.06f, -0.01f}, {0.42f, 0.12f, 0.42f}},
          {Kind::Box, palette::kTrousers, {0, 0.015f, 0.26f}, {0.38f, 0.03f, 0.18f}},
          {Kind::Ball, palette::kWhiteTrim, {0, 0.13f, 0}, {0.07f, 0.05f, 0.07f}}}},
        {{"Top Hat", 150, false},
         {{Kind::Round, kBlack, {0, 0.015f, 0}, {0.6f, 0.03f, 0.6f}},
          {Kind::Round, kBlack, {0, 0.22f, 0}, {0.34f, 0.4f, 0.34f}},
          {Kind::Round, kRuby, {0, 0.07f, 0.001f}, {0.352f, 0.07f, 0.352f}}}},
        {{"Cowboy", 300, false},
         {{Kind::Box, kLeather, {0, 0.02f, 0}, {0.74f, 0.04f, 0.62f}},
          {Kind::Box, kLeather, {-0.25f, 0.06f, 0}, {0.14f, 0.04f, 0.6f}, 25},
          {Kind::Box, kLeather, {0.25f, 0.06f, 0}, {0.14f, 0.04f, 0.6f}, -25},
          {Kind::Box, kLeather, {0, 0.14f, 0}, {0.34f, 0.2f, 0.32f}},
          {Kind::Box, kLeatherDark, {0, 0.07f, 0.001f}, {0.35f, 0.05f, 0.33f}}}},
        {{"Crown", 0, true},
         {{Kind::Round, kGold, {0, 0.07f, 0}, {0.42f, 0.14f, 0.42f}},
          {Kind::Point, kGold, {-0.14f, 0.2f, 0.12f}, {0.12f, 0.14f, 0.12f}},
          {Kind::Point, kGold, {0, 0.22f, 0.15f}, {0.12f, 0.18f, 0.12f}},
          {Kind::Point, kGold, {0.14f, 0.2f, 0.12f}, {0.12f, 0.14f, 0.12f}},
          {Kind::Point, kGold, {0, 0.2f, -0.14f}, {0.12f, 0.14f, 0.12f}},
          {Kind::Ball, kRuby, {0, 0.07f, 0.21f}, {0.09f, 0.09f, 0.05f}}}},
        {{"Chef", 500, false},
         {{Kind::Round, Color::FromHex(0xd8d3c8), {0, 0.07f, 0}, {0.4f, 0.14f, 0.4f}},
          {Kind::Ball, kWhite, {0, 0.27f, 0}, {0.52f, 0.32f, 0.5f}},
          {Kind::Ball, Color::FromHex(0xe2ddd2), {0.1f, 0.3f, 0.12f}, {0.2f, 0.16f, 0.24f}}}},
        {{"Beanie", 0, true},
         {{Kind::Box, kRuby, {0, 0.08f, 0}, {0.43f, 0.16f, 0.43f}},
          {Kind::Box, palette::kWhiteTrim, {0, 0.02f, 0}, {0.45f, 0.06f, 0.45f}},
          {Kind::Ball, palette::kWhiteTrim, {0, 0.21f, 0}, {0.15f, 0.14f, 0.15f}}}},
        {{"Viking", 900, false},
         {{Kind::Ball, kSteel, {0, 0.02f, 0}, {0.46f, 0.3f, 0.46f}},
          {Kind::Box, kLeatherDark, {0, 0.0f, 0.002f}, {0.47f, 0.05f, 0.47f}},
          {Kind::Point, kHorn, {-0.27f, 0.14f, 0}, {0.1f, 0.24f, 0.1f}, 35},
          {Kind::Point, kHorn, {0.27f, 0.14f, 0}, {0.1f, 0.24f, 0.1f}, -35}}},
        {{"Wizard", 0, true},
         {{Kind::Round, kPurple, {0, 0.015f, 0}, {0.62f, 0.03f, 0.62f}},
          {Kind::Point, kPurple, {0, 0.3f, 0}, {0.36f, 0.58f, 0.36f}},
          {Kind::Ball, kGold, {0.05f, 0.24f, 0.13f}, {0.08f, 0.08f, 0.04f}},
          {Kind::Ball, kGold, {-0.06f, 0.38f, 0.09f}, {0.06f, 0.06f, 0.04f}}}},
    };
    return hats;
}

// The pattern is a plain function pointer, so it depends on uv alone and gives the same cloth on
// the body texture and the tile.
struct Costume {
    Offer offer;
    /// The cloth's colour at a point of the torso's face, uv 0..1 from its bottom left.
    Color (*pattern)(float u, float v);
};

constexpr Color kDenim = Color::FromHex(0x3f6fb5);
constexpr Color kNavy = Color::FromHex(0x263a6e);
constexpr Color kSun = Color::FromHex(0xf7c530);

Color Plain(float, float) { return palette::kShirtBlue; }
// Eight bands, navy first: v 0.3 gives 2.4, cut to 2, navy; v 0.9 gives 7, white. The cast cuts
// towards zero, so a v just below 0 at a tile's edge still falls in band 0.
Color Stripes(float, float v) { return static_cast<int>(v * 8) % 2 ? palette::kWhiteTrim : kNavy; }
Color Overalls(float u, float v) {
    // Both straps are 0.12 wide and centred on u 0.26 and 0.74, the same centres as the buttons of
    // radius 0.04, which therefore sit wholly on them.
    const bool strap = (u > 0.2f && u < 0.32f) || (u > 0.68f && u < 0.8f);
    if (v < 0.55f || strap)
        return std::hypot(u - 0.26f, v - 0.6f) < 0.04f || std::hypot(u - 0.74f, v - 0.6f) < 0.04f ? kSun : kDenim;
    return kSun;
}
Color Tuxedo(float u, float v) {
    // The bow tie is tested first because it lies inside the shirt front's wedge. The strip within
    // 0.02 of the middle is left out of it and falls through to white, which parts the two halves.
    if (std::abs(u - 0.5f) < 0.13f && std::abs(v - 0.86f) < 0.06f && std::abs(u - 0.5f) > 0.02f) return kRuby;
    // The wedge opens upwards from v 0.15: at v 0.65 it reaches 0.15 to each side of the middle.
    if (std::abs(u - 0.5f) < std::max(0.0f, (v - 0.15f) * 0.3f)) return palette::kWhiteTrim;
    return kBlack;
}
Color Polka(float u, float v) {
    // The centre of the quarter-wide cell that holds the point: u 0.3 is in cell 1, whose centre
    // is 1.5 / 4 = 0.375.
    const float cu = (std::floor(u * 4) + 0.5f) / 4, cv = (std::floor(v * 4) + 0.5f) / 4;
    return std::hypot(u - cu, v - cv) < 0.08f ? palette::kWhiteTrim : palette::kShirtGreen;
}
Color Hero(float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.58f);
    // The smaller radius must be tested first, or the outer disc would swallow the inner one. The
    // belt below spans v 0.03 to 0.13, clear of the disc's lowest point at 0.33.
    if (r < 0.13f) return kRuby;
    if (r < 0.25f) return kSun;
    return std::abs(v - 0.08f) < 0.05f ? kSun : kRuby;
}
Color Checks(float u, float v) {
    // Neighbouring squares differ by one in the sum, so the colours alternate: (0.3, 0.6) gives 1
    // + 2 = 3, odd, orange.
    return (static_cast<int>(u * 4) + static_cast<int>(v * 4)) % 2 ? palette::kShirtOrange : kLeatherDark;
}
Color Camo(float u, float v) {
    // The inner sine bends the first wave so that the patches look irregular. The sum lies within
    // -2..2 and is cut into three colours; at (0, 0) it is 0, the middle green.
    const float w = std::sin(u * 11 + std::sin(v * 7) * 2) + std::sin(v * 9 - u * 5);
    if (w > 0.8f) return Color::FromHex(0x3d4a2a);
    if (w > -0.3f) return Color::FromHex(0x6b7d3c);
    return Color::FromHex(0xa89b6a);
}

// Index is id here too: CostumeMaterials and CostumeCatalogue both walk this list in order, and
// its length has to agree with Skins::kCostumes.
const std::vector<Costume>& CostumeList() {
    static const std::vector<Costume> costumes = {
        {{"Blue Tee", 0, false}, Plain},  {{"Sailor", 200, false}, Stripes}, {{"Overalls", 400, false}, Overalls},
        {{"Tuxedo", 0, true}, Tuxedo},    {{"Polka", 300, false}, Polka},    {{"Hero", 0, true}, Hero},
        {{"Checks", 600, false}, Checks}, {{"Camo", 0, true}, Camo},
    };
    return costumes;
}

const MeshPtr& MeshOf(Kind kind) {
    switch (kind) {
        case Kind::Box: return Shapes::Cube();
        case Kind::Round: return Shapes::Column();
        case Kind::Point: return Shapes::Cone();
        case Kind::Ball: break;
    }
    // Ball returns here rather than in the switch, so that the function ends in a return on every
    // path.
    return Shapes::Ball();
}

/// How far up the picture a unit of depth moves: the tiles look at a hat from the front and a little above, so
/// the back of a part shows above its front and its top face shows.
constexpr float kDepthRise = 0.35f;

/// One flat patch of a tile picture, a convex polygon in the hat's x and raised y.
struct Face {
    std::vector<Vector2> corners;
    Color color;
};

// `from` and `to` count half turns anticlockwise from +x: 0 to 2 is the whole ellipse, 1 to 2 its
// lower half, running from the left end through the bottom to the right.
std::vector<Vector2> Ellipse(Vector2 centre, Vector2 half, float from = 0, float to = 2) {
    std::vector<Vector2> corners;
    constexpr int kSteps = 20;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = std::numbers::pi_v<float> * (from + (to - from) * static_cast<float>(i) / kSteps);
        corners.push_back(centre + Vector2{half.x * std::cos(a), half.y * std::sin(a)});
    }
    return corners;
}

/// What a part shows of itself in the picture: its front, and its top where it has one, back to front.
std::vector<Face> Faces(const Part& part) {
    const Vector2 half{part.size.x / 2, part.size.y / 2};
    const float depth = part.size.z * kDepthRise;
    // The front face's centre, lowered by how far forward it stands.
    const Vector2 front{part.centre.x, part.centre.y - (part.centre.z + part.size.z / 2) * kDepthRise};
    // The top is lightened and the front darkened, so that the faces of a single-coloured part can
    // be told apart.
    const Color top = Lerp(part.color, kWhite, 0.2f);
    const Color side = Lerp(part.color, palette::kInk, 0.12f);
    std::vector<Face> faces;
    switch (part.kind) {
        case Kind::Box:
            // The top is a strip as tall as the raised depth, resting on the front's upper edge.
            // For the cap's first box the front's centre is 0.06 - 0.2 * 0.35 = -0.01, so the
            // front spans -0.07 to 0.05 and the top goes on to 0.197.
            faces.push_back({{front + Vector2{-half.x, half.y}, front + Vector2{half.x, half.y},
                              front + Vector2{half.x, half.y + depth}, front + Vector2{-half.x, half.y + depth}},
                             top});
            faces.push_back(
                {{front - half, front + Vector2{half.x, -half.y}, front + half, front + Vector2{-half.x, half.y}},
                 side});
            break;
        case Kind::Round: {
            // A column seen from above the front: a rectangle between two ellipses of its depth.
            const Vector2 middle{front.x, front.y + depth / 2};
            // The lower rim runs left to right and the two upper corners close it anticlockwise,
            // which keeps the outline convex as Inside requires. The top ellipse is added
            // afterwards to cover the straight upper edge.
            std::vector<Vector2> body = Ellipse(middle + Vector2{0, -half.y}, {half.x, depth / 2}, 1, 2);
            body.push_back(middle + Vector2{half.x, half.y});
            body.push_back(middle + Vector2{-half.x, half.y});
            faces.push_back({body, side});
            faces.push_back({Ellipse(middle + Vector2{0, half.y}, {half.x, depth / 2}), top});
            break;
        }
        case Kind::Point: {
            const Vector2 middle{front.x, front.y + depth / 2};
            // The near half of the base rim joined to the tip, still convex; a cone has no top
            // face to add.
            std::vector<Vector2> body = Ellipse(middle + Vector2{0, -half.y}, {half.x, depth / 2}, 1, 2);
            body.push_back(middle + Vector2{0, half.y});
            faces.push_back({body, side});
            break;
        }
        case Kind::Ball:
            // A ball is painted at its width and height alone; depth only shifts its centre. The
            // second, smaller ellipse is a highlight up and to the left.
            faces.push_back({Ellipse({front.x, front.y + depth / 2}, half), part.color});
            faces.push_back({Ellipse({front.x - half.x * 0.3f, front.y + depth / 2 + half.y * 0.35f},
                                     {half.x * 0.3f, half.y * 0.22f}),
                             top});
            break;
    }
    // The same turn as the mesh's z rotation, about the part's centre, anticlockwise seen from the front.
    const float a = part.tilt * std::numbers::pi_v<float> / 180;
    // Adding half the depth cancels the half taken off for `front`, leaving centre.y - centre.z *
    // kDepthRise, the part's own centre as pictured.
    const Vector2 pivot{front.x, front.y + depth / 2};
    for (Face& face : faces) {
        for (Vector2& c : face.corners) {
            const Vector2 d = c - pivot;
            // The Viking's left horn, tilted 35, has its tip at d (0, 0.12), which turns to about
            // (-0.07, 0.10), so it leans outwards.
            c = pivot + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
        }
    }
    return faces;
}

/// Signed distance inside a convex polygon, positive within, for either winding.
float Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    // Twice the signed area by the shoelace sum. Only its sign is used: positive for anticlockwise
    // corners, negative for clockwise.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0 ? 1.0f : -1.0f;
    float inside = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vector2 edge = b - a;
        const float length = std::hypot(edge.x, edge.y);
        // Two corners on the same point give an edge with no direction to measure from, and its
        // length is the divisor below.
        if (length <= 0) continue;
        // The cross product over the edge's length is the distance to that edge's line, and the
        // smallest one wins. In a 10 by 10 square the point (3, 5) gets 3, 7, 5 and 5, so 3. This
        // holds for convex outlines only.
        inside = std::min(inside, winding * (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / length);
    }
    return inside;
}

/// A picture on which polygons are painted in order, each over the last, with a darker rim so that shapes of one
/// colour stay apart. Coordinates are in the picture's own units, mapped onto its pixels by `scale` and `origin`.
class Canvas {
public:
    // `origin` is the point that lands on the picture's pixel corner (0, 0), and `scale` is pixels
    // per unit. The picture starts fully transparent.
    Canvas(Vector2 origin, float scale)
        : texture_(std::make_shared<Texture>(kPicture, kPicture, Color{1, 1, 1, 0})), origin_(origin), scale_(scale) {}

    // `colour` is asked once for each pixel touched, at its centre in picture units, which may lie
    // up to half a pixel outside the polygon.
    void Fill(const std::vector<Vector2>& polygon, const std::function<Color(Vector2)>& colour) {
        std::vector<Vector2> pixels;
        pixels.reserve(polygon.size());
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Vector2& c : polygon) {
            // Corners go to pixels before distances are measured, so the soft edge and the rim
            // keep the same width at any scale.
            pixels.push_back((c - origin_) * scale_);
            low = {std::min(low.x, pixels.back().x), std::min(low.y, pixels.back().y)};
            high = {std::max(high.x, pixels.back().x), std::max(high.y, pixels.back().y)};
        }
        // A pixel whose centre lies half a pixel or more outside the polygon gets none of it; the rest of the picture
        // is not looked at, as the catalogues' pictures are painted while the game starts.
        const auto first = [](float edge) { return std::clamp(static_cast<int>(std::floor(edge - 1)), 0, kPicture); };
        // An exclusive end. Both bounds are clamped to the picture, so a polygon running off it
        // never addresses a pixel outside the texture.
        const auto last = [](float edge) { return std::clamp(static_cast<int>(std::ceil(edge + 1)), 0, kPicture); };
        for (int y = first(low.y); y < last(high.y); ++y) {
            for (int x = first(low.x); x < last(high.x); ++x) {
                const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float inside = Inside(pixels, centre);
                // Smooths the edge over one pixel: a centre on the outline is half covered, half a
                // pixel inside is full, half a pixel outside is none.
                const float cover = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Color paint = colour(centre / scale_ + origin_);
                // The outermost 2.5 pixels are mixed with ink to make the rim.
                if (inside < 2.5f) paint = Lerp(paint, palette::kInk, 0.45f);
                const Color under = texture_->Pixel(x, y);
                // Colour mixes by cover, while alpha builds up: half cover on an opaque pixel
                // gives 0.5 + 1 * 0.5 = 1, so painting over never thins what is there.
                const Color over{Lerp(under.r, paint.r, cover), Lerp(under.g, paint.g, cover),
                                 Lerp(under.b, paint.b, cover), cover + under.a * (1 - cover)};
                // On an empty pixel the paint is stored unmixed, since blending with the
                // transparent white beneath would leave a pale fringe round the shape.
                texture_->SetPixel(x, y, under.a > 0 ? over : paint.WithAlpha(cover));
            }
        }
    }

    Sprite Done() const { return Sprite::Whole(texture_); }

private:
    TexturePtr texture_;
    Vector2 origin_;
    float scale_;
};

Sprite HatPicture(const Hat& hat) {
    // Sorting pointers leaves the shared hat table in its own order.
    std::vector<const Part*> parts;
    for (const Part& part : hat.parts) parts.push_back(&part);
    // Back to front, as the eye meets them.
    std::ranges::stable_sort(parts, {}, [](const Part* part) { return part->centre.z; });
    // A first pass over the faces only measures them, so that hats of any size can be fitted and
    // centred before painting.
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Part* part : parts) {
        for (const Face& face : Faces(*part))
            for (const Vector2& c : face.corners) {
                low = {std::min(low.x, c.x), std::min(low.y, c.y)};
                high = {std::max(high.x, c.x), std::max(high.y, c.y)};
            }
    }
    const Vector2 extent = high - low;
    // The longer side fills 90% of the tile, about 115 of 128 pixels; a hat 0.6 across gets 192
    // pixels a unit. The extent is a divisor, so a hat needs at least one part with some size.
    const float scale = static_cast<float>(kPicture) * 0.9f / std::max(extent.x, extent.y);
    const Vector2 middle = (low + high) / 2;
    // Stepping back half a picture, in units, from the hat's middle puts that middle at pixel (64,
    // 64).
    Canvas canvas(middle - Vector2{1, 1} * (static_cast<float>(kPicture) / 2 / scale), scale);
    for (const Part* part : parts)
        for (const Face& face : Faces(*part)) canvas.Fill(face.corners, [&face](Vector2) { return face.color; });
    return canvas.Done();
}

/// A shirt from the front: short sleeves, the torso in its pattern, and the neck.
Sprite CostumePicture(const Costume& costume) {
    // A fixed window from -0.6 to 0.6 on both axes, so the shirts all come out the same size.
    Canvas canvas({-0.6f, -0.6f}, static_cast<float>(kPicture) / 1.2f);
    const Vector2 low{-0.3f, -0.45f}, high{0.3f, 0.4f};
    // Sleeves take one flat colour, sampled near the torso's upper left edge: white for Stripes,
    // black for Tuxedo.
    const Color sleeve = costume.pattern(0.02f, 0.9f);
    // Sleeves go first because they reach in to x 0.2 on either side, and the torso, 0.3 wide each
    // way, must cover their inner ends.
    canvas.Fill({{-0.28f, 0.12f}, {-0.5f, 0.2f}, {-0.42f, 0.42f}, {-0.2f, 0.4f}}, [&](Vector2) { return sleeve; });
    canvas.Fill({{0.28f, 0.12f}, {0.2f, 0.4f}, {0.42f, 0.42f}, {0.5f, 0.2f}}, [&](Vector2) { return sleeve; });
    // Maps the torso's rectangle to uv: the point (0, -0.025) becomes (0.5, 0.5).
    canvas.Fill({low, {high.x, low.y}, high, {low.x, high.y}}, [&](Vector2 p) {
        return costume.pattern((p.x - low.x) / (high.x - low.x), (p.y - low.y) / (high.y - low.y));
    });
    // The neck comes last, as it cuts into the torso's top edge from y 0.4 down to 0.33.
    canvas.Fill({{-0.09f, 0.4f}, {0.09f, 0.4f}, {0.05f, 0.33f}, {-0.05f, 0.33f}},
                [](Vector2) { return palette::kSkin; });
    return canvas.Done();
}

// The id doubles as the view order, so tiles follow the table's order.
std::shared_ptr<SkinData> Entry(int id, const Offer& offer, Sprite picture) {
    auto skin = std::make_shared<SkinData>();
    skin->id = id;
    skin->name = offer.name;
    skin->viewOrderId = id;
    skin->sprite = std::move(picture);
    skin->price = offer.price;
    skin->isPurchasableByRV = offer.video;
    return skin;
}

}  // namespace

// The holder should have no children beforehand, since a hat is found by its child index, which
// must equal its id.
void Skins::Hats(Ref<Object> holder) {
    const std::vector<Hat>& hats = HatList();
    for (std::size_t id = 0; id < hats.size(); ++id) {
        const Ref<Object> hat = holder->AddChild(hats[id].offer.name);
        int i = 0;
        for (const Part& part : hats[id].parts)
            Shapes::Add(hat, "Part" + std::to_string(i++), MeshOf(part.kind), part.color, part.centre, part.size,
                        {0, 0, part.tilt});
        hat->SetActive(id == 0);
    }
}

const std::vector<MaterialPtr>& Skins::CostumeMaterials() {
    static const std::vector<MaterialPtr> materials = [] {
        std::vector<MaterialPtr> made;
        for (const Costume& costume : CostumeList()) {
            auto texture = std::make_shared<Texture>(kPattern, kPattern);
            // Sampling at pixel centres keeps uv between 0.5 / 64 and 63.5 / 64, so it never
            // reaches 1, where Stripes and Checks would step into an extra band.
            for (int y = 0; y < kPattern; ++y)
                for (int x = 0; x < kPattern; ++x)
                    texture->SetPixel(x, y,
                                      costume.pattern((static_cast<float>(x) + 0.5f) / kPattern,
                                                      (static_cast<float>(y) + 0.5f) / kPattern));
            auto material = std::make_shared<Material>();
            material->name = std::string("Costume ") + costume.offer.name;
            material->SetMainTexture(std::move(texture));
            made.push_back(std::move(material));
        }
        return made;
    }();
    return materials;
}

std::shared_ptr<SkinScriptableObject> Skins::HatCatalogue() {
    // Painting is the costly part, so the pictures are made on the first call and reused, while
    // the entries below are created anew each time.
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> drawn;
        for (const Hat& hat : HatList()) drawn.push_back(HatPicture(hat));
        return drawn;
    }();
    auto catalogue = std::make_shared<SkinScriptableObject>();
    // Pictures were drawn in table order, so one index fits both the picture and its offer.
    for (std::size_t id = 0; id < pictures.size(); ++id)
        catalogue->items.push_back(Entry(static_cast<int>(id), HatList()[id].offer, pictures[id]));
    return catalogue;
}

std::shared_ptr<SkinScriptableObject> Skins::CostumeCatalogue() {
    // Kept apart from the hats' pictures, so the costumes are painted only when this catalogue is
    // first asked for.
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> drawn;
        for (const Costume& costume : CostumeList()) drawn.push_back(CostumePicture(costume));
        return drawn;
    }();
    auto catalogue = std::make_shared<SkinScriptableObject>();
    for (std::size_t id = 0; id < pictures.size(); ++id)
        catalogue->items.push_back(Entry(static_cast<int>(id), CostumeList()[id].offer, pictures[id]));
    return catalogue;
}

}  // namespace content
