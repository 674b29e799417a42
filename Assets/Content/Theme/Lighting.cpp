#include "Content/Theme/Lighting.h"

#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

Ref<Object> Lighting::AddSun(Ref<Object> parent) {
    const Ref<Object> sun = parent ? parent->AddChild("Sun") : NewObject("Sun");
    // From behind the camera's left shoulder, so fronts are lit and shadows fall back and to the right.
    sun->SetLocalEulerAngles({52, 35, 0});
    const Ref<Light> light = sun->Add<Light>();
    light->color = palette::kSun;
    light->intensity = 1.05f;
    light->shadows = LightShadows::Soft;
    light->shadowStrength = 0.55f;
    return sun;
}

void Lighting::Apply(RenderSettings& settings) {
    settings.ambientLight = palette::kAmbient;
    settings.shadowDistance = 60;
}

void Lighting::Apply(Camera& camera) { camera.backgroundColor = palette::kSky; }

}  // namespace content
