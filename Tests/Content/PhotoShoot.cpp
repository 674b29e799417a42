/*
 * Matches the host's screen to the picture size, lights the scene when the camera is made, then
 * draws one host frame through the renderer and saves the pixels as a PNG.
 */
#include "PhotoShoot.h"

#include <gtest/gtest.h>

#include "Content/Theme/Lighting.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Scene.h"

namespace tests {

namespace {

engine::Vector2Int Screen(TestHost& host, engine::Vector2Int size) {
    host.input.screen = size;
    return size;
}

}  // namespace

// Screen runs while size_ is initialised, so the host has its new screen size before the context
// exists; renderer_, declared last, is built after the context.
PhotoShoot::PhotoShoot(TestHost& host, engine::Vector2Int size)
    : host_(host), size_(Screen(host, size)), context_(size.x, size.y) {}

engine::Ref<engine::Camera> PhotoShoot::Camera(engine::Vector3 position, engine::Vector3 euler) {
    const engine::Ref<engine::Object> camera = engine::NewObject("Camera");
    camera->tag = "MainCamera";
    camera->SetPosition(position);
    camera->SetEulerAngles(euler);
    const engine::Ref<engine::Camera> view = camera->Add<engine::Camera>();
    content::Lighting::Apply(*view);
    content::Lighting::Apply(engine::Graphics::Current().settings);
    content::Lighting::AddSun();
    return view;
}

void PhotoShoot::Take(const std::string& file) {
    engine::DrawList picture;
    host_.Draw(picture);
    renderer_.Draw(picture, {0, 0, size_.x, size_.y});
    // The name is appended as it is, with no separator added.
    renderer_.Read({0, 0, size_.x, size_.y}).WritePng(testing::TempDir() + file);
}

}  // namespace tests
