/*
 * Reflects the mesh choice and material, and registers the component with the current Runtime's
 * Renderer for as long as it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::Reflect(Reflector& r) {
    r.Field("mesh", mesh_);
    r.Field("meshData", meshData_);
    r.Field("material", material_);
}

void MeshRenderer::OnEnable() { Runtime::Current().Get<Renderer>().Add(*this); }
void MeshRenderer::OnDisable() { Runtime::Current().Get<Renderer>().Remove(*this); }

}  // namespace engine
