#pragma once
// Synthesised clips kept in the data folder, so the game renders each one once
// per synthesiser version rather than at every start. A file whose key, length
// or size does not match is rendered and written again.
#include <memory>
#include <string_view>

#include "engine/audio/AudioPcm.h"

namespace engine {

class DataFolder;
class Logger;

// The named clip from `sound-cache/<name>.pcm`, rendered (and written there)
// when missing or stale; null for an unknown name. A cache that cannot be
// written is logged and the rendering is used as it is.
[[nodiscard]] std::shared_ptr<const AudioPcm> LoadSynthClip(std::string_view name, DataFolder& folder, Logger& log);

}  // namespace engine
