#pragma once

#include <utility>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineTest.h"

namespace tests {

/// A screen at the reference size, so canvas units are pixels, with one screen canvas whose centre is the screen's.
class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest({.screen = {1080, 1920}}) {
        canvasObject = engine::NewObject("Canvas");
        canvas = canvasObject->Add<engine::Canvas>();
        host.Step();
    }

    /// A rectangle pinned by its centre at `position` from the parent's centre.
    static engine::Ref<engine::RectTransform> AddRect(engine::Ref<engine::Object> parent, std::string name,
                                                      engine::Vector2 position, engine::Vector2 size) {
        const engine::Ref<engine::Object> object = parent->AddChild(std::move(name));
        const engine::Ref<engine::RectTransform> rect = object->Add<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static engine::Ref<engine::Image> AddImage(engine::Ref<engine::Object> parent, std::string name,
                                               engine::Vector2 position, engine::Vector2 size) {
        return AddRect(parent, std::move(name), position, size)->Owner()->Add<engine::Image>();
    }

    /// Screen pixels of a point given from the canvas's centre.
    static engine::Vector2 Pixel(engine::Vector2 fromCenter) { return fromCenter + engine::Vector2{540, 960}; }

    /// Runs a frame and keeps its picture, seen through `view`.
    engine::DrawList Draw(const engine::View& view = {.screen = {1080, 1920}}) {
        engine::DrawList picture;
        picture.view = view;
        host.Runtime().Frame(std::exchange(host.input, {.elapsed = host.input.elapsed, .screen = host.input.screen}),
                             &picture);
        return picture;
    }

    engine::Ref<engine::Object> canvasObject;
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace tests
