#pragma once

namespace engine {

class TypeRegistry;

// The particle module's component types: "ParticleSystem".
void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
