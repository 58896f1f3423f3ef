#pragma once
// The game's sounds, made by a small deterministic synthesiser instead of
// recordings. An AudioClip asset names one with {"synth": "<name>"}.
//
//   weapons    pistol_shot rifle_shot smg_shot shotgun_shot sniper_shot
//              rocket_launch explosion_1 explosion_2 empty_click reload
//              shotgun_pump weapon_ready weapon_switch knife_swing_1
//              knife_swing_2 grenade_throw
//   player     footstep jump land pain_grunt_1 pain_grunt_2 pain_grunt_3
//              loops: footsteps_walk footsteps_run footsteps_crouch ladder_climb
//   enemies    zombie_groan_1 zombie_groan_2 zombie_groan_3 zombie_attack_1
//              zombie_attack_2 dog_bark boss_roar
//   cues       alert_sting headshot_voice mission_success mission_failed
//   interface  menu_click popup coins spin_tick
//   music      music_menu (19.2 s) music_gameplay (22.5 s), seamless loops
//
// Every clip is mono at 22050 Hz and normalised to its own peak level, so the
// sounds keep a sensible balance at equal source volumes.
//
// Rendering costs real time (the two music loops most), so clips are rendered
// only when first played and kept in the data folder (SynthCache.h).
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/AudioPcm.h"

namespace engine {

// Every name SynthesizeClip accepts, effects first, then music and cues.
[[nodiscard]] std::span<const std::string_view> SynthClipNames();

// What a clip will be, known without rendering it.
struct SynthClipInfo {
    std::size_t frames = 0;
    int frequency = 0;
    // Changes whenever the rendered samples may: the synthesiser's version and
    // the clip's name, length, level and looping.
    std::uint64_t key = 0;
};
// False for an unknown name.
[[nodiscard]] bool DescribeSynthClip(std::string_view name, SynthClipInfo& out);

// Renders the named sound into `out`; false (and `out` untouched) for an
// unknown name. The same name gives the same samples on every call.
[[nodiscard]] bool SynthesizeClip(std::string_view name, AudioPcm& out);

}  // namespace engine
