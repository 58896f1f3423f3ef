/*
 * Binds each of the renderer's component and asset classes to a string name in the TypeRegistry
 * given, the name here being spelled like the class, so renaming a class leaves its registered
 * name alone until the string changes too.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<Camera>("Camera");
    types.Register<MeshRenderer>("MeshRenderer");
    types.Register<Light>("Light");
    types.Register<RenderSettings>("RenderSettings");
    types.Register<CharacterRig>("CharacterRig");
    types.Register<WorldText>("WorldText");
    types.Register<Material>("Material");
    types.Register<MeshData>("MeshData");
}

}  // namespace engine
