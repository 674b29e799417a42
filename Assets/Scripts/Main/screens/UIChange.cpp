/*
 * Fades a collected group of texts and images through one factor, and applies a colour or font
 * across the open scenes. `Alpha` has to run before the per-frame fade has anything to act on,
 * while the two batch operations work without it and end by saving the scenes.
 */
#include "Main/screens/UIChange.h"

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace {

template <class T>
void Fade(const std::vector<Ref<T>>& items, const std::vector<float>& alphas, float alpha) {
    for (std::size_t i = 0; i < items.size() && i < alphas.size(); ++i) {
        // Scales the recorded alpha, not the current one, so the fade does not compound: a
        // recorded 0.5 at factor 0.5 shows 0.25 on every frame.
        if (items[i]) items[i]->color.a = alphas[i] * alpha;
    }
}

template <class T>
void Collect(Ref<engine::Object> group, std::vector<Ref<T>>& items, std::vector<float>& alphas) {
    items = Gca<T>(group);
    for (const Ref<T>& item : items) alphas.push_back(item->color.a);
}

template <class T>
void Recolor(engine::Color from, engine::Color to) {
    for (const Ref<T>& item : A::FOsOT<T>()) {
        // Items of a nearly equal colour are left alone.
        if (item->color == from) item->color = to;
    }
}

}  // namespace

void UIChange::OnFrame() {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    Fade(tmpLis, tmpALis, alpha);
    Fade(txtLis, txtALis, alpha);
    Fade(imgLis, imgALis, alpha);
}

void UIChange::Alpha() {
    Collect(Owner(), tmpLis, tmpALis);
    Collect(Owner(), txtLis, txtALis);
    Collect(Owner(), imgLis, imgALis);
}

void UIChange::Color() {
    Recolor<engine::TextMesh>(color, color2);
    Recolor<engine::Text>(color, color2);
    Recolor<engine::Image>(color, color2);
    A::SaveOpenScenes();
}

void UIChange::Font() {
    for (const Ref<engine::TextMesh>& text : A::FOsOT<engine::TextMesh>()) text->font = tmpFont;
    for (const Ref<engine::Text>& text : A::FOsOT<engine::Text>()) text->font = font;
    A::SaveOpenScenes();
}
