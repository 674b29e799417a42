/*
 * Registers a light with the current Graphics while it is enabled.
 */
#include "Engine/Graphics/Light.h"

#include "Engine/Graphics/Graphics.h"

namespace engine {

void Light::OnEnable() { Graphics::Current().Add(*this); }

void Light::OnDisable() { Graphics::Current().Remove(*this); }

}  // namespace engine
