#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Component.h"

namespace engine {

class RectTransform;

/// Something a UI rectangle shows. Its vertices are kept in the rectangle's own space and rebuilt only when what
/// they depend on has changed; each drawn frame only moves them to where the rectangle is.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether taps stop here: only raycast targets count for buttons and for "is the pointer over the UI".
    bool raycastTarget = true;

    /// The rectangle of the object; there is always one while the graphic runs.
    Ref<RectTransform> Rectangle() const;

    /// Multiplies `color`; set by the control that uses this graphic to show its state.
    Color tint = kWhite;

    /// Local-space triangles, three vertices each, up to date.
    const std::vector<SheetVertex>& Vertices();
    virtual TexturePtr SheetTexture() const { return nullptr; }
    virtual bool IsDistanceField() const { return false; }
    /// Forces the next `Vertices` to rebuild, for changes that the graphic cannot see, such as a texture's pixels.
    void SetDirty() { dirty_ = true; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// True when the vertices need building; compare against what was built last and remember it.
    virtual bool NeedsBuild() = 0;
    virtual void Build(std::vector<SheetVertex>& vertices) = 0;

    static void AddQuad(std::vector<SheetVertex>& vertices, Rect box, Rect uv, Color32 color, float slant = 0);

private:
    void ApplyEffects();

    std::vector<SheetVertex> vertices_;
    bool dirty_ = true;
    std::vector<float> builtEffects_;
};

}  // namespace engine
