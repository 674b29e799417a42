#pragma once

#include "Engine/UI/Shadow.h"

namespace engine {

/// A rim of `effectColor` around the graphic, `distance` canvas units wide. Text draws it from its distance field;
/// other graphics get four shifted copies behind them.
class Outline : public Shadow {
public:
    void Apply(const std::vector<SheetVertex>& body, std::vector<SheetVertex>& behind, bool distanceField,
               std::vector<SheetVertex>& own) const override;

protected:
    bool IsOutline() const override { return true; }
};

}  // namespace engine
