/*
 * Checks that a requested quality level is forced into the range of the name list, and that an
 * empty list, which has no valid level, is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/QualitySettings.h"

namespace engine {
namespace {

TEST(QualitySettings, LevelIsClampedToTheList) {
    QualitySettings quality;
    EXPECT_EQ(quality.Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(quality.Level(), 2);
    // With three names the highest index is 2, so 3 and INT32_MAX both give 2.
    for (const auto& [requested, expected] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {INT32_MAX, 2}}) {
        quality.Level(requested);
        EXPECT_EQ(quality.Level(), expected) << requested;
    }
    EXPECT_THROW(QualitySettings(std::vector<std::string>{}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
