/*
 * Ties the names "AudioClip" and "AudioSource" to their classes in the registry the caller passes.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioClip>("AudioClip");
    types.Register<AudioSource>("AudioSource");
}

}  // namespace engine
