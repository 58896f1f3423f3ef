/*
 * Keeps the chosen level as an index into names_, valid because an empty list is refused before
 * any index is computed.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

QualitySettings::QualitySettings(std::vector<std::string> names) : names_(std::move(names)) {
    if (names_.empty()) throw std::invalid_argument("QualitySettings needs at least one level");
    level_ = int(names_.size()) - 1;
}

void QualitySettings::Level(int level) { level_ = std::clamp(level, 0, int(names_.size()) - 1); }

}  // namespace engine
