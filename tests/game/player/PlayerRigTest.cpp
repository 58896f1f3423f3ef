/*
 * Loads the gameplay scene in a test runtime and checks which HUD marker is on after the player is
 * hit from a given point. The fixture runs two frames before it looks the player up. The test then
 * hits that one player from eight bearings in turn, so a hit also has to clear the marker an
 * earlier hit left on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Api.h"
#include "engine/scenario/ScenarioRunner.h"
#include "game/player/playercontroller.h"
#include "support/GameRuntime.h"

namespace {

// The gameplay scene's own player, as the content configures it.
struct PlayerRig : ::testing::Test {
    testing_support::GameRuntime t;
    playercontroller* player = nullptr;

    void SetUp() override {
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(2);
        player = engine::FindObjectOfType<playercontroller>();
        ASSERT_NE(player, nullptr);
    }
};

TEST_F(PlayerRig, TheMarkerAroundTheCrosshairPointsAtTheQuarterTheHitCameFrom) {
    const struct {
        float degrees;  // clockwise from straight ahead
        const char* marker;
    } cases[] = {{0, "Front"}, {30, "Front"}, {90, "Right"}, {-90, "Left"}, {-100, "Left"},
                 {150, "Back"}, {180, "Back"}, {-170, "Back"}};
    const char* markers[] = {"Front", "Right", "Back", "Left"};
    const engine::Transform& body = *player->transform();
    for (const auto& c : cases) {
        // Sine goes on x and cosine on z, so 0 degrees is ahead: 90 gives about (5, 0, 0), to the
        // right, and 180 about (0, 0, -5), behind.
        const float a = glm::radians(c.degrees);
        player->Damage(1.0f, body.TransformPoint({5.0f * std::sin(a), 0.0f, 5.0f * std::cos(a)}));
        for (const char* name : markers) {
            engine::GameObject* marker =
                engine::ScenarioRunner::FindByPath(std::string("Canvas/HUD/Direction Markers/") + name);
            ASSERT_NE(marker, nullptr) << name;
            EXPECT_EQ(marker->ActiveSelf(), std::string(name) == c.marker) << c.degrees << " degrees, " << name;
        }
    }
}

}  // namespace
