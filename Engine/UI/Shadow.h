#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Draws a copy of its object's graphic behind it, moved by `distance` canvas units and coloured `effectColor`
/// (whose alpha multiplies the graphic's).
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 distance{1, -1};

    void OnEnable() override;
    void OnDisable() override;

    /// What the graphic compares to see whether the effect changed.
    virtual void Describe(std::vector<float>& values) const;
    /// Adds to `behind` what goes under the graphic's own vertices, or changes those in place.
    virtual void Apply(const std::vector<SheetVertex>& body, std::vector<SheetVertex>& behind, bool distanceField,
                       std::vector<SheetVertex>& own) const;

protected:
    virtual bool IsOutline() const { return false; }
    void AddCopy(const std::vector<SheetVertex>& body, Vector2 offset, std::vector<SheetVertex>& behind) const;
};

}  // namespace engine
