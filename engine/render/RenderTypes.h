#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// Camera, MeshRenderer, Light, RenderSettings, CharacterRig, WorldText, and
// the data assets Material and MeshData.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
