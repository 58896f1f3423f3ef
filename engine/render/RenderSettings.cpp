/*
 * Exposes the fog, ambient and sky fields to a Reflector under fixed names. Enabling appends the
 * component to the Renderer's list, whose last entry wins, so disabling and re-enabling one makes
 * its look apply.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderSettings::Reflect(Reflector& r) {
    r.Field("fog", fog_);
    r.Field("fogMode", fogMode_);
    r.Field("fogColor", fogColor_);
    r.Field("fogDensity", fogDensity_);
    r.Field("fogStart", fogStart_);
    r.Field("fogEnd", fogEnd_);
    r.Field("ambientColor", ambient_);
    r.Field("skyTop", skyTop_);
    r.Field("skyHorizon", skyHorizon_);
    r.Field("skyBottom", skyBottom_);
}

void RenderSettings::OnEnable() { Runtime::Current().Get<Renderer>().Add(*this); }
void RenderSettings::OnDisable() { Runtime::Current().Get<Renderer>().Remove(*this); }

}  // namespace engine
