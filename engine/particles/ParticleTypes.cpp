/*
 * Ties the ParticleSystem class to its string name in the given type registry.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) { types.Register<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
