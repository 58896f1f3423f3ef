/*
 * Keeps enabled world texts registered with the current runtime's renderer and projects their
 * positions to the screen.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldText::Reflect(Reflector& r) {
    r.Field("text", text_);
    r.Field("fontSize", fontSize_);
    r.Field("color", color_);
    r.Field("bold", bold_);
}

void WorldText::OnEnable() { Runtime::Current().Get<Renderer>().Add(*this); }
void WorldText::OnDisable() { Runtime::Current().Get<Renderer>().Remove(*this); }

std::optional<Vec2> WorldTextScreenPoint(const Camera& camera, const Vec3& world) {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // Negated so that a NaN depth also yields nothing; a point exactly on the near plane still
    // shows.
    if (!(screen.z >= camera.NearClipPlane())) return std::nullopt;
    return Vec2(screen);
}

}  // namespace engine
