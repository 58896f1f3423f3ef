#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/particles/ParticleTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
}

}  // namespace engine
