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

enum class Kind { Box, Round, Point, Ball };

/// One shape of a hat, placed on the top of the head; `tilt` turns it about z, in degrees.
struct Part {
    Kind kind;
    Color color;
    Vector3 centre;
    Vector3 size;
    float tilt = 0;
};

struct Offer {
    const char* name;
    int price;
    bool video;
};

struct Hat {
    Offer offer;
    std::vector<Part> parts;
};

constexpr Color kBlack = Color::FromHex(0x2b2b33);
constexpr Color kGold = Color::FromHex(0xf5c542);
constexpr Color kRuby = Color::FromHex(0xd93a52);
constexpr Color kLeather = Color::FromHex(0x9a5b2e);
constexpr Color kLeatherDark = Color::FromHex(0x6e3d1d);
constexpr Color kPurple = Color::FromHex(0x7a4fc9);
constexpr Color kSteel = Color::FromHex(0x9aa3ad);
constexpr Color kHorn = Color::FromHex(0xf3e6c4);

const std::vector<Hat>& HatList() {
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
         {{Kind::Round, palette::kWhiteTrim, {0, 0.07f, 0}, {0.4f, 0.14f, 0.4f}},
          {Kind::Ball, palette::kWhiteTrim, {0, 0.27f, 0}, {0.52f, 0.32f, 0.5f}},
          {Kind::Ball, Color::FromHex(0xe7e1d6), {0.1f, 0.3f, 0.12f}, {0.2f, 0.16f, 0.24f}}}},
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

struct Costume {
    Offer offer;
    /// The cloth's colour at a point of the torso's face, uv 0..1 from its bottom left.
    Color (*pattern)(float u, float v);
};

constexpr Color kDenim = Color::FromHex(0x3f6fb5);
constexpr Color kNavy = Color::FromHex(0x263a6e);
constexpr Color kSun = Color::FromHex(0xf7c530);

Color Plain(float, float) { return palette::kShirtBlue; }
Color Stripes(float, float v) { return static_cast<int>(v * 8) % 2 ? palette::kWhiteTrim : kNavy; }
Color Overalls(float u, float v) {
    const bool strap = (u > 0.2f && u < 0.32f) || (u > 0.68f && u < 0.8f);
    if (v < 0.55f || strap)
        return std::hypot(u - 0.26f, v - 0.6f) < 0.04f || std::hypot(u - 0.74f, v - 0.6f) < 0.04f ? kSun : kDenim;
    return kSun;
}
Color Tuxedo(float u, float v) {
    if (std::abs(u - 0.5f) < 0.13f && std::abs(v - 0.86f) < 0.06f && std::abs(u - 0.5f) > 0.02f) return kRuby;
    if (std::abs(u - 0.5f) < std::max(0.0f, (v - 0.15f) * 0.3f)) return palette::kWhiteTrim;
    return kBlack;
}
Color Polka(float u, float v) {
    const float cu = (std::floor(u * 4) + 0.5f) / 4, cv = (std::floor(v * 4) + 0.5f) / 4;
    return std::hypot(u - cu, v - cv) < 0.08f ? palette::kWhiteTrim : palette::kShirtGreen;
}
Color Hero(float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.58f);
    if (r < 0.13f) return kRuby;
    if (r < 0.25f) return kSun;
    return std::abs(v - 0.08f) < 0.05f ? kSun : kRuby;
}
Color Checks(float u, float v) {
    return (static_cast<int>(u * 4) + static_cast<int>(v * 4)) % 2 ? palette::kShirtOrange : kLeatherDark;
}
Color Camo(float u, float v) {
    const float w = std::sin(u * 11 + std::sin(v * 7) * 2) + std::sin(v * 9 - u * 5);
    if (w > 0.8f) return Color::FromHex(0x3d4a2a);
    if (w > -0.3f) return Color::FromHex(0x6b7d3c);
    return Color::FromHex(0xa89b6a);
}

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
    return Shapes::Ball();
}

/// A part's outline seen from the front, a convex polygon in the hat's x and y.
std::vector<Vector2> Outline(const Part& part) {
    std::vector<Vector2> corners;
    const Vector2 half{part.size.x / 2, part.size.y / 2};
    switch (part.kind) {
        case Kind::Box:
        case Kind::Round: corners = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}; break;
        case Kind::Point: corners = {{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}; break;
        case Kind::Ball:
            for (int i = 0; i < 20; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 20;
                corners.push_back({half.x * std::cos(a), half.y * std::sin(a)});
            }
            break;
    }
    // The same turn as the mesh's z rotation, anticlockwise seen from the front.
    const float a = part.tilt * std::numbers::pi_v<float> / 180;
    for (Vector2& c : corners)
        c = Vector2{c.x * std::cos(a) - c.y * std::sin(a), c.x * std::sin(a) + c.y * std::cos(a)};
    for (Vector2& c : corners) c += Vector2{part.centre.x, part.centre.y};
    return corners;
}

/// Signed distance inside a convex polygon, positive within, for either winding.
float Inside(const std::vector<Vector2>& polygon, Vector2 p) {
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
        if (length <= 0) continue;
        inside = std::min(inside, winding * (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / length);
    }
    return inside;
}

/// A picture on which polygons are painted in order, each over the last, with a darker rim so that shapes of one
/// colour stay apart. Coordinates are in the picture's own units, mapped onto its pixels by `scale` and `origin`.
class Canvas {
public:
    Canvas(Vector2 origin, float scale)
        : texture_(std::make_shared<Texture>(kPicture, kPicture, Color{1, 1, 1, 0})), origin_(origin), scale_(scale) {}

    void Fill(const std::vector<Vector2>& polygon, const std::function<Color(Vector2)>& colour) {
        std::vector<Vector2> pixels;
        for (const Vector2& c : polygon) pixels.push_back((c - origin_) * scale_);
        for (int y = 0; y < kPicture; ++y) {
            for (int x = 0; x < kPicture; ++x) {
                const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float inside = Inside(pixels, centre);
                const float cover = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Color paint = colour(centre / scale_ + origin_);
                if (inside < 2.5f) paint = Lerp(paint, palette::kInk, 0.45f);
                const Color under = texture_->Pixel(x, y);
                const Color over{Lerp(under.r, paint.r, cover), Lerp(under.g, paint.g, cover),
                                 Lerp(under.b, paint.b, cover), cover + under.a * (1 - cover)};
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
    std::vector<const Part*> parts;
    for (const Part& part : hat.parts) parts.push_back(&part);
    // Back to front, as the eye meets them.
    std::ranges::stable_sort(parts, {}, [](const Part* part) { return part->centre.z; });
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Part* part : parts) {
        for (const Vector2& c : Outline(*part)) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
    }
    const Vector2 extent = high - low;
    const float scale = static_cast<float>(kPicture) * 0.9f / std::max(extent.x, extent.y);
    const Vector2 middle = (low + high) / 2;
    Canvas canvas(middle - Vector2{1, 1} * (static_cast<float>(kPicture) / 2 / scale), scale);
    for (const Part* part : parts) canvas.Fill(Outline(*part), [part](Vector2) { return part->color; });
    return canvas.Done();
}

/// A shirt from the front: short sleeves, the torso in its pattern, and the neck.
Sprite CostumePicture(const Costume& costume) {
    Canvas canvas({-0.6f, -0.6f}, static_cast<float>(kPicture) / 1.2f);
    const Vector2 low{-0.3f, -0.45f}, high{0.3f, 0.4f};
    const Color sleeve = costume.pattern(0.02f, 0.9f);
    canvas.Fill({{-0.28f, 0.12f}, {-0.5f, 0.2f}, {-0.42f, 0.42f}, {-0.2f, 0.4f}}, [&](Vector2) { return sleeve; });
    canvas.Fill({{0.28f, 0.12f}, {0.2f, 0.4f}, {0.42f, 0.42f}, {0.5f, 0.2f}}, [&](Vector2) { return sleeve; });
    canvas.Fill({low, {high.x, low.y}, high, {low.x, high.y}}, [&](Vector2 p) {
        return costume.pattern((p.x - low.x) / (high.x - low.x), (p.y - low.y) / (high.y - low.y));
    });
    canvas.Fill({{-0.09f, 0.4f}, {0.09f, 0.4f}, {0.05f, 0.33f}, {-0.05f, 0.33f}},
                [](Vector2) { return palette::kSkin; });
    return canvas.Done();
}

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
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> drawn;
        for (const Hat& hat : HatList()) drawn.push_back(HatPicture(hat));
        return drawn;
    }();
    auto catalogue = std::make_shared<SkinScriptableObject>();
    for (std::size_t id = 0; id < pictures.size(); ++id)
        catalogue->items.push_back(Entry(static_cast<int>(id), HatList()[id].offer, pictures[id]));
    return catalogue;
}

std::shared_ptr<SkinScriptableObject> Skins::CostumeCatalogue() {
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
