/*
 * Applies one colour and one font from the shared skin to the component that `type` selects on the
 * same object. A missing component, or an empty list in the skin, leaves the current look alone.
 */
#include "Main/screens/FlexibleUIType.h"

#include <optional>

#include "Engine/UI/Image.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

namespace {

// An index out of range falls back to the first item: index 5 in a list of three gives item 0.
// Only an empty list gives nothing, so an empty font entry still counts as a pick.
template <class T>
std::optional<T> Pick(const std::vector<T>& items, int index) {
    if (items.empty()) return std::nullopt;
    return items[index >= 0 && index < static_cast<int>(items.size()) ? index : 0];
}

}  // namespace

void FlexibleUIType::OnSkinUI() {
    if (!skinData || !skinData->isUpdate) return;
    const std::optional<engine::Color> color = Pick(skinData->colors, colorIdx);
    const std::optional<engine::FontPtr> font = Pick(skinData->fonts, fontIdx);
    const auto paintText = [&](const Ref<engine::Text>& text) {
        if (!text || !color) return;
        // With `isAplha` set, the text takes the skin's colour but keeps its own opacity; images
        // and shadows take the skin's alpha as well.
        const float keep = text->color.a;
        text->color = *color;
        if (isAplha) text->color.a = keep;
    };
    const auto setFont = [&](const Ref<engine::Text>& text) {
        if (text && font) text->font = *font;
    };
    switch (type) {
        case UIType::Image:
            if (const Ref<engine::Image> image = Owner()->Get<engine::Image>(); image && color) image->color = *color;
            break;
        case UIType::Text:
            paintText(Owner()->Get<engine::Text>());
            setFont(Owner()->Get<engine::Text>());
            break;
        case UIType::Shadow:
            if (const Ref<engine::Shadow> shadow = Owner()->Get<engine::Shadow>(); shadow && color)
                shadow->effectColor = *color;
            break;
        case UIType::TextColor: paintText(Owner()->Get<engine::Text>()); break;
        case UIType::TextFont: setFont(Owner()->Get<engine::Text>()); break;
    }
}
