#pragma once

namespace engine {

class TypeRegistry;

// Registers AudioClip (data asset) and AudioSource (component).
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
