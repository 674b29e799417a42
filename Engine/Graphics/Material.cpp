/*
 * Keeps a material's properties in one name-keyed table per type and derives the draw state from
 * them on demand. Property setters write their entry and go through Changed(), which marks the
 * cached state stale and the asset changed; State() rebuilds the cache at its next call. Getters
 * never create an entry but fall back to a default, while Slot() creates what it does not find.
 */
#include "Engine/Graphics/Material.h"

namespace engine {
namespace {

// Searches by string_view without building a string, which works because the tables compare with
// std::less<>.
template <class Table, class T>
T Lookup(const Table& table, std::string_view key, T fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

Material::Material() : Material(Shader::Standard()) {}

Material::Material(const Shader& shader, std::string name)
    : name(std::move(name)),
      shader_(&shader),
      ints_{{"_SrcBlend", static_cast<int>(BlendFactor::One)},
            {"_DstBlend", static_cast<int>(BlendFactor::Zero)},
            {"_ZWrite", 1}},
      floats_{{"_Cutoff", 0.5f}} {}

void Material::SetShader(const Shader& shader) {
    // Only the address is kept, so the shader must outlive the material.
    shader_ = &shader;
    Changed();
}

Color Material::GetColor(std::string_view property) const { return Lookup(colors_, property, kWhite); }

void Material::SetColor(std::string_view property, Color color) {
    colors_.insert_or_assign(std::string(property), color);
    Changed();
}

TextureSlot* Material::FindSlot(std::string_view property) {
    const auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

const TextureSlot* Material::FindSlot(std::string_view property) const {
    // The cast is sound because the other overload only searches and never writes.
    return const_cast<Material*>(this)->FindSlot(property);
}

TextureSlot& Material::Slot(std::string_view property) {
    if (TextureSlot* slot = FindSlot(property)) return *slot;
    // A new slot has offset 0 and scale 1, so the texture, offset and scale can be set in any
    // order without losing one another.
    return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Slot(property).texture = std::move(texture);
    Changed();
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vector2{};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property).offset = offset;
    Changed();
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property).scale = scale;
    Changed();
}

int Material::GetInt(std::string_view property) const { return Lookup(ints_, property, 0); }

void Material::SetInt(std::string_view property, int value) {
    ints_.insert_or_assign(std::string(property), value);
    Changed();
}

float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
    Changed();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword twice inserts nothing the second time, so the cached state and the
    // version stay as they are.
    if (keywords_.emplace(keyword).second) Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (const auto found = keywords_.find(keyword); found != keywords_.end()) {
        keywords_.erase(found);
        Changed();
    }
}

void Material::SetRenderQueue(int queue) {
    queue_ = queue;
    Changed();
}

void Material::Changed() {
    stateStale_ = true;
    MarkChanged();
}

const DrawState& Material::State() const {
    if (!stateStale_) return state_;
    const auto factor = [&](std::string_view property, BlendFactor fallback) {
        const int value = Lookup(ints_, property, static_cast<int>(fallback));
        // OneMinusSrcAlpha is the last factor, number 10. A stored 5 becomes SrcAlpha, while -1 or
        // 11 gives the fallback instead of an enumerator that does not exist.
        const bool known = value >= 0 && value <= static_cast<int>(BlendFactor::OneMinusSrcAlpha);
        return known ? static_cast<BlendFactor>(value) : fallback;
    };
    // Callers get a reference to this member, so a rebuild after a change also alters what they
    // hold.
    state_ = {
        .source = factor("_SrcBlend", BlendFactor::One),
        .destination = factor("_DstBlend", BlendFactor::Zero),
        .depthWrite = Lookup(ints_, "_ZWrite", 0) != 0,
        .alphaTest = IsKeywordEnabled("_ALPHATEST_ON"),
        .cutoff = Lookup(floats_, "_Cutoff", 0.5f),
        .premultiply = IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"),
        .queue = queue_ < 0 ? shader_->RenderQueue() : queue_,
    };
    stateStale_ = false;
    return state_;
}

}  // namespace engine
