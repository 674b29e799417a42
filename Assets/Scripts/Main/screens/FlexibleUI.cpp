/*
 * Runs the `OnSkinUI` hook on creation, and every frame in development builds.
 */
#include "Main/screens/FlexibleUI.h"

#include "Engine/Core/Application.h"

void FlexibleUI::OnCreate() { OnSkinUI(); }

void FlexibleUI::OnFrame() {
    if (engine::Application::Exists() && engine::Application::IsDevelopmentBuild()) OnSkinUI();
}
