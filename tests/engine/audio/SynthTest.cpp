/*
 * Checks the sound synthesiser against a table of clip lengths and loop flags. The first test
 * walks the names the synthesiser reports and looks each one up in the table, so adding or
 * resizing a clip means editing its row as well. The second walks the looping rows and measures
 * the jump from the last sample back to the first. The third repeats a few clips to compare runs,
 * then tries a name that has no clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

struct Expected {
    double seconds;
    bool loops;
};

// Every synthesised sound with its length; loops must join without a click.
const std::map<std::string, Expected, std::less<>> kClips = {
    {"pistol_shot", {0.45, false}},    {"rifle_shot", {0.7, false}},
    {"smg_shot", {0.3, false}},        {"shotgun_shot", {0.9, false}},
    {"sniper_shot", {1.4, false}},     {"rocket_launch", {1.2, false}},
    {"explosion_1", {2.4, false}},     {"explosion_2", {2.4, false}},
    {"empty_click", {0.15, false}},    {"reload", {1.3, false}},
    {"shotgun_pump", {0.6, false}},    {"weapon_ready", {0.45, false}},
    {"weapon_switch", {0.35, false}},  {"knife_swing_1", {0.35, false}},
    {"knife_swing_2", {0.3, false}},   {"grenade_throw", {0.6, false}},
    {"footstep", {0.3, false}},        {"footsteps_walk", {1.0, true}},
    {"footsteps_run", {0.66, true}},   {"footsteps_crouch", {1.4, true}},
    {"ladder_climb", {1.0, true}},     {"jump", {0.4, false}},
    {"land", {0.45, false}},           {"pain_grunt_1", {0.4, false}},
    {"pain_grunt_2", {0.35, false}},   {"pain_grunt_3", {0.45, false}},
    {"zombie_groan_1", {1.6, false}},  {"zombie_groan_2", {1.8, false}},
    {"zombie_groan_3", {1.4, false}},  {"zombie_attack_1", {0.8, false}},
    {"zombie_attack_2", {0.7, false}}, {"dog_bark", {0.7, false}},
    {"boss_roar", {2.4, false}},       {"headshot_voice", {1.1, false}},
    {"menu_click", {0.08, false}},     {"spin_tick", {0.05, false}},
    {"popup", {0.3, false}},           {"coins", {0.6, false}},
    {"music_menu", {19.2, true}},      {"music_gameplay", {22.5, true}},
    {"mission_success", {2.4, false}}, {"mission_failed", {2.8, false}},
    {"alert_sting", {1.3, false}},
};

TEST(Synth, MakesEveryListedClipAtItsLengthAndAudible) {
    // Equal counts catch a row whose clip is gone; the lookup in the loop catches a clip that has
    // no row.
    ASSERT_EQ(SynthClipNames().size(), kClips.size());
    for (std::string_view name : SynthClipNames()) {
        SCOPED_TRACE(name);
        const auto expected = kClips.find(name);
        ASSERT_NE(expected, kClips.end());
        AudioPcm pcm;
        ASSERT_TRUE(SynthesizeClip(name, pcm));
        EXPECT_EQ(pcm.channels, 1);
        // The tolerance of 0.1 ms is one whole sample at 10 kHz, so rounding a length to whole
        // samples passes at that rate or above.
        EXPECT_NEAR(pcm.Seconds(), expected->second.seconds, 1e-4);
        double energy = 0.0;
        float peak = 0.0f;
        for (float s : pcm.samples) {
            // Needed before the peak: std::max keeps the old peak when compared with NaN, so a NaN
            // sample would not show there.
            ASSERT_TRUE(std::isfinite(s));
            energy += double(s) * s;
            peak = std::max(peak, std::fabs(s));
        }
        // Root mean square as loudness: a steady sine of amplitude 0.0141 sits right at the 0.01
        // limit, so near silence fails.
        EXPECT_GT(std::sqrt(energy / double(pcm.samples.size())), 0.01);
        EXPECT_LE(peak, 1.0f);
        if (!expected->second.loops) {
            EXPECT_NEAR(pcm.samples.back(), 0.0f, 1e-3f);  // no click at the end
        }
    }
}

TEST(Synth, LoopsJoinWithoutAClick) {
    for (const auto& [name, expected] : kClips) {
        if (!expected.loops) continue;
        SCOPED_TRACE(name);
        AudioPcm pcm;
        ASSERT_TRUE(SynthesizeClip(name, pcm));
        const auto& s = pcm.samples;
        double steps = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += std::fabs(s[i] - s[i - 1]);
        const double typical = steps / double(s.size() - 1);
        // The seam may be three times the mean step between neighbours, plus a small allowance for
        // quiet clips. With a mean step of 0.01 the limit is 0.031.
        EXPECT_LE(std::fabs(s.back() - s.front()), 3.0 * typical + 1e-3);
    }
    AudioPcm menu;
    ASSERT_TRUE(SynthesizeClip("music_menu", menu));
    EXPECT_GE(menu.Seconds(), 15.0);
    EXPECT_LE(menu.Seconds(), 30.0);
}

TEST(Synth, IsDeterministicAndRejectsUnknownNames) {
    for (const char* name : {"explosion_1", "headshot_voice", "music_menu"}) {
        AudioPcm a, b;
        ASSERT_TRUE(SynthesizeClip(name, a));
        ASSERT_TRUE(SynthesizeClip(name, b));
        EXPECT_EQ(a.samples, b.samples) << name;
    }
    AudioPcm untouched;
    // A marker value, to show that a refused name leaves the caller's buffer alone.
    untouched.frequency = 1234;
    EXPECT_FALSE(SynthesizeClip("kazoo_solo", untouched));
    EXPECT_EQ(untouched.frequency, 1234);
}

}  // namespace
}  // namespace engine
