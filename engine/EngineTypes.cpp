#include "engine/EngineTypes.h"

#include "engine/particles/ParticleTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterParticleTypes(types);
}

}  // namespace engine
