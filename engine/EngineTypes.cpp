/*
 * Hands one registry to each module's registration function in turn, so the types of a new module
 * reach the registry once its own call is added to this list.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterNavigationTypes(types);
    RegisterParticleTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
