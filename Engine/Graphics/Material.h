#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

namespace engine {

/// Factors of a blend, by the numbers that the integer properties "_SrcBlend" and "_DstBlend" hold.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// How a material is drawn, as read from its properties, keywords and queue.
struct DrawState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    bool depthWrite = true;
    /// Fragments whose alpha is below `cutoff` are dropped.
    bool alphaTest = false;
    float cutoff = 0.5f;
    /// The colour is multiplied by its alpha before blending.
    bool premultiply = false;
    int queue = Shader::kGeometryQueue;

    bool IsBlended() const { return source != BlendFactor::One || destination != BlendFactor::Zero; }
};

/// A texture with the offset and scale of its uvs.
struct TextureSlot {
    TexturePtr texture;
    Vector2 offset;
    Vector2 scale{1, 1};
};

/// The look of a surface: a shader and its properties. Renderers share materials; `Renderer::GetMaterial` makes a
/// renderer's own copy.
///
/// Properties are found by name. The main colour is "_Color" and the main texture "_MainTex"; "_SrcBlend",
/// "_DstBlend" and "_ZWrite" (integers), "_Cutoff" (a float) and the keywords "_ALPHATEST_ON",
/// "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON" decide how it is drawn. A property that was never set reads as the
/// shader's default: white, no texture, 0, except that a new material is opaque: "_SrcBlend" 1, "_DstBlend" 0,
/// "_ZWrite" 1 and "_Cutoff" 0.5.
class Material : public Asset {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// On the standard shader.
    Material();
    explicit Material(const Shader& shader, std::string name = {});

    std::string name;

    const Shader& GetShader() const { return *shader_; }
    void SetShader(const Shader& shader);

    Color GetColor() const { return GetColor(kColor); }
    void SetColor(Color color) { SetColor(kColor, color); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    bool HasColor(std::string_view property) const { return colors_.contains(property); }

    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 MainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }
    TexturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

    /// -1 stands for the shader's own queue, which is what `DrawState::queue` then reports.
    int RenderQueue() const { return queue_; }
    void SetRenderQueue(int queue);

    /// Cheap: worked out again only after a change.
    const DrawState& State() const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    TextureSlot* FindSlot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;
    TextureSlot& Slot(std::string_view property);
    void Changed();

    const Shader* shader_;
    Table<Color> colors_;
    Table<TextureSlot> textures_;
    Table<int> ints_;
    Table<float> floats_;
    std::set<std::string, std::less<>> keywords_;
    int queue_ = -1;

    mutable DrawState state_;
    mutable bool stateStale_ = true;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
