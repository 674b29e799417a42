/*
 * Builds canvases and the pieces on them in code. Open puts a dark blocker and a card on a new
 * canvas and adds the Overlay component to the canvas's own object, so Close destroys the whole
 * tree. The Add helpers build on each other: a button is a panel with a label, and a panel is a
 * rectangle with an image.
 */
#include "Sdk/Overlay.h"

#include "Engine/Core/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace sdk {

using namespace engine;

Ref<Overlay> Overlay::Open(std::string name, Vector2 cardSize) {
    const Ref<Canvas> canvas = NewCanvas(std::move(name), kSortOrder);
    const Ref<Object> root = canvas->Owner();
    const Ref<Image> blocker = AddFill(root, "Blocker")->Owner()->Add<Image>();
    blocker->color = kInk.WithAlpha(0.8f);
    const Ref<Overlay> overlay = root->Add<Overlay>();
    overlay->card_ = AddPanel(root, "Card", {}, cardSize, kPaper)->Owner();
    return overlay;
}

void Overlay::Close() { Destroy(Owner()); }

void Overlay::OnEnable() {
    ++running_;
    Input::SetCaptured(true);
}

void Overlay::OnDisable() {
    --running_;
    // Going from 2 to 1 keeps input captured; only reaching 0 releases it, so one overlay closing
    // can't free the input under another.
    Input::SetCaptured(running_ > 0);
}

Ref<Canvas> Overlay::NewCanvas(std::string name, int sortOrder) {
    const Ref<Object> root = NewObject(std::move(name));
    // Keeps the canvas through a change of scene, so a card or banner stays until it is destroyed.
    KeepAcrossScenes(root);
    const Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

Ref<RectTransform> Overlay::AddRect(Ref<Object> parent, std::string name, Vector2 position, Vector2 size) {
    const Ref<RectTransform> rect = parent->AddChild(std::move(name))->Add<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Ref<RectTransform> Overlay::AddFill(Ref<Object> parent, std::string name) {
    const Ref<RectTransform> rect = parent->AddChild(std::move(name))->Add<RectTransform>();
    // Anchors on opposite corners with no extra size make it follow the parent's rectangle.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
    return rect;
}

Ref<Image> Overlay::AddPanel(Ref<Object> parent, std::string name, Vector2 position, Vector2 size, Color color) {
    const Ref<Image> image = AddRect(parent, std::move(name), position, size)->Owner()->Add<Image>();
    image->color = color;
    return image;
}

Ref<Text> Overlay::AddLabel(Ref<Object> parent, std::string name, std::string text, Vector2 position, Vector2 size,
                            float fontSize, Color color) {
    const Ref<Text> label = AddRect(parent, std::move(name), position, size)->Owner()->Add<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // Lets taps pass through to the button the label lies on.
    label->raycastTarget = false;
    return label;
}

Ref<Button> Overlay::AddButton(Ref<Object> parent, std::string label, Vector2 position, Vector2 size,
                               std::function<void()> onClick) {
    // `label` is copied here for the object's name and moved only on the next line; in the reverse
    // order the name would come from a moved-from string.
    const Ref<Image> face = AddPanel(parent, label, position, size, kAccent);
    AddLabel(face->Owner(), "Label", std::move(label), {}, size, 48, kPaper);
    const Ref<Button> button = face->Owner()->Add<Button>();
    button->onClick.Add(Ref<Entity>(button), [onClick = std::move(onClick)] { onClick(); });
    return button;
}

}  // namespace sdk
