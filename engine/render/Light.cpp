/*
 * Registers a light with the renderer when it is enabled, removes it when it is disabled, and
 * exposes its settings to the reflector.
 */
#include "engine/render/Light.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

void Light::Reflect(Reflector& r) {
    r.Field("type", type_);
    r.Field("color", color_);
    r.Field("intensity", intensity_);
    r.Field("range", range_);
}

void Light::OnEnable() { Runtime::Current().Get<Renderer>().Add(*this); }
void Light::OnDisable() { Runtime::Current().Get<Renderer>().Remove(*this); }

}  // namespace engine
