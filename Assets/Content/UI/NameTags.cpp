#include "Content/UI/NameTags.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Content/Production/SalePoints.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"
#include "Main/screens/Follow.h"
#include "Main/screens/HWP.h"
#include "Main/screens/HWPManager.h"

namespace content {

using namespace engine;

namespace {

constexpr std::string_view kFollowNamePath = "Main/FollowName";
constexpr int kArrowSize = 64;
/// Where the tag's icon sits over the character's feet, just above the head.
constexpr Vector3 kOverHead{0, 2.3f, 0};
/// The 3D name's height over the character's feet.
constexpr float kFollowNameHeight = 2.6f;

/// A white triangle whose tip is at the bottom edge, with a dark rim so that it reads on any ground.
TexturePtr ArrowTexture() {
    auto texture = std::make_shared<Texture>(kArrowSize, kArrowSize, Color{1, 1, 1, 0});
    const float size = kArrowSize;
    for (int y = 0; y < kArrowSize; ++y) {
        for (int x = 0; x < kArrowSize; ++x) {
            // Distance inside the triangle with its base along the top and its tip at the bottom centre.
            const float px = x + 0.5f, py = y + 0.5f;
            const float half = (py - 2) / (size - 4) * (size / 2 - 4);
            const float inside = std::min({half - std::abs(px - size / 2), size - 2 - py, py - 2});
            const float alpha = std::clamp(inside / 1.5f, 0.0f, 1.0f);
            const float rim = std::clamp((inside - 3) / 1.5f, 0.0f, 1.0f);
            const float shade = 0.15f + 0.85f * rim;
            texture->SetPixel(x, y, Color{shade, shade, shade, alpha});
        }
    }
    return texture;
}

/// A white disc with a dark rim: the tint makes it the character's colour.
TexturePtr IconTexture() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<Texture>(kSize, kSize, Color{1, 1, 1, 0});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float r = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
            const float alpha = std::clamp((kSize / 2.0f - 1 - r) / 1.5f, 0.0f, 1.0f);
            const float shade = 0.15f + 0.85f * std::clamp((kSize / 2.0f - 6 - r) / 1.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color{shade, shade, shade, alpha});
        }
    }
    return texture;
}

void FollowName(Ref<Object> root) {
    root->Add<Follow>();
    // Tilted like the camera, so the name reads square on.
    const Ref<Object> text = root->AddChild("Name", {0, kFollowNameHeight, 0});
    text->SetLocalEulerAngles({SalePoints::kViewPitch, 0, 0});
    const Ref<TextMesh> label = text->Add<TextMesh>();
    label->size = 1.1f;
    label->outlineColor = Color{0.05f, 0.06f, 0.12f, 1};
    label->outlineWidth = 0.09f;
    label->depthTest = false;
}

}  // namespace

void NameTags::Register() { Templates::Register(std::string(kFollowNamePath), FollowName); }

Ref<HWPManager> NameTags::Manager(Ref<Object> object, Ref<Object> viewer) {
    const Ref<HWPManager> manager = object->Add<HWPManager>();
    manager->LocalPlayer = viewer;
    manager->OffScreenIconSize = 28;
    manager->offScreenArrowDis = 4;
    manager->offScreenNameDis = 70;
    GuiStyle& style = manager->TextStyle;
    style.normal.textColor = kWhite;
    style.alignment = TextAnchor::MiddleCenter;
    style.padding = {10, 10, 4, 4};
    return manager;
}

Ref<HWP> NameTags::Tag(Ref<Object> character) {
    static const TexturePtr icon = IconTexture();
    static const TexturePtr arrow = ArrowTexture();
    const Ref<HWP> tag = character->Add<HWP>();
    tag->info.m_Icon = icon;
    tag->info.arrow.ArrowIcon = arrow;
    tag->info.Offset = kOverHead;
    tag->info.m_MaxSize = 22;
    // A steady colour keeps the names readable.
    tag->info.isPalpitin = false;
    return tag;
}

}  // namespace content
