#pragma once
#include <string>
#include <vector>

namespace engine {

// The graphics quality levels offered on the settings screen, lowest first.
class QualitySettings {
public:
    // Starts at the highest level. Throws std::invalid_argument when empty.
    explicit QualitySettings(std::vector<std::string> names = {"Low", "Medium", "High"});

    [[nodiscard]] int Level() const { return level_; }
    // Clamped to the available levels.
    void Level(int level);
    [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
    int level_;
};

}  // namespace engine
