// The synthesiser's sound effects: weapons, the player, enemies and the menu.
// Index: gunshots, explosions and the rocket; mechanical clacks and slides
// (reloads, clicks); whooshes; footsteps; the formant voice (grunts, zombies,
// the dog, the boss, the head-shot call); small interface sounds; the table.
#include <array>

#include "engine/audio/SynthDsp.h"

namespace engine::synth {

namespace {

// --- gunshots ---------------------------------------------------------------

struct Shot {
    float crack, crackTau;                  // the supersonic snap
    float cutoffFrom, cutoffTo, cutoffTau;  // the muzzle blast's low-pass sweep
    // Time constant of the blast's loudness; its brightness falls separately with cutoffTau.
    float blastTau;
    // thumpTau fades the punch's level only. The fall from thumpFrom to thumpTo uses a fixed 0.03
    // s constant in Gunshot.
    float thump, thumpFrom, thumpTo, thumpTau;  // low punch
    float tail, tailTau;                        // rumble after the blast
    float echoDelay, echo;                      // 0: no echo
    std::uint64_t seed;
};

// Sums four layers per sample: high-passed snap, swept blast, sine punch and brown-noise rumble.
// Each filter and oscillator belongs to one layer, because sharing one would mix their states.
Buffer Gunshot(double seconds, const Shot& s) {
    Buffer clip = Silence(seconds);
    Noise noise(s.seed);
    Filter snap, body, rumble;
    Osc punch;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float t = TimeOf(i);
        // This draw feeds both snap and blast, and Brown() takes a second one below. Adding,
        // removing or reordering draws changes all later samples, so it calls for a new
        // kSynthVersion.
        const float n = noise.White();
        const float crack = snap.High(n, 2500.0f) * Decay(t, s.crackTau) * s.crack;
        // The cutoff closes as the shot fades: for the pistol it starts at 7000 Hz and after 0.04
        // s has come down to 500 + 6500 / e, about 2890 Hz.
        const float blast = body.Low(n, Glide(t, s.cutoffFrom, s.cutoffTo, s.cutoffTau), 0.9f) * Decay(t, s.blastTau);
        const float low = punch.Sine(Glide(t, s.thumpFrom, s.thumpTo, 0.03f)) * Decay(t, s.thumpTau) * s.thump;
        const float tail = rumble.Low(noise.Brown(), 350.0f) * Decay(t, s.tailTau) * s.tail;
        // The first sample is multiplied by 0 and full level comes after about 18 samples, short
        // enough to keep the snap but without a step from silence.
        clip[i] = Attack(t, 0.0008f) * (crack + blast + low + tail);
    }
    // Runs on the finished sum so that all layers repeat together. The sniper's 0.4 at 0.23 s
    // returns at 0.4 of the level, then at 0.16 after 0.46 s.
    if (s.echo > 0.0f) AddEcho(clip, s.echoDelay, s.echo);
    return clip;
}

// The values are positional and follow the field order of Shot, here and in the other shots. The
// two zeros before the seed switch the echo off.
Buffer PistolShot(double seconds) {
    return Gunshot(seconds, {0.7f, 0.010f, 7000, 500, 0.04f, 0.07f, 0.9f, 220, 60, 0.07f, 0.5f, 0.12f, 0, 0, 101});
}
Buffer RifleShot(double seconds) {
    return Gunshot(seconds,
                   {1.0f, 0.014f, 9000, 600, 0.05f, 0.10f, 1.0f, 180, 50, 0.10f, 0.8f, 0.20f, 0.11f, 0.25f, 102});
}
Buffer SmgShot(double seconds) {
    return Gunshot(seconds, {0.6f, 0.008f, 8000, 700, 0.03f, 0.05f, 0.7f, 260, 70, 0.05f, 0.3f, 0.07f, 0, 0, 103});
}
Buffer ShotgunShot(double seconds) {
    return Gunshot(seconds,
                   {0.8f, 0.016f, 6000, 300, 0.08f, 0.16f, 1.4f, 140, 40, 0.16f, 1.0f, 0.30f, 0.13f, 0.25f, 104});
}
Buffer SniperShot(double seconds) {
    return Gunshot(seconds,
                   {1.3f, 0.012f, 10000, 500, 0.05f, 0.12f, 1.2f, 160, 45, 0.14f, 0.9f, 0.35f, 0.23f, 0.4f, 105});
}

// --- explosions and the rocket --------------------------------------------

Buffer Blast(double seconds, std::uint64_t seed, float depth) {
    // A smaller depth lowers the end of the rumble's sweep and the start of the boom: 0.8 gives 96
    // Hz and 72 Hz in place of 120 and 90. The boom's final 28 Hz doesn't move.
    Buffer clip = Silence(seconds);
    Noise noise(seed);
    Filter snap, body, sparks;
    Osc boom;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        const float crack = snap.High(n, 1500.0f) * Decay(t, 0.03f) * 0.8f;
        const float rumble =
            body.Low(noise.Brown(), Glide(t, 2000.0f, 120.0f * depth, 0.35f), 0.8f) * Decay(t, 0.7f) * 2.2f;
        const float low = boom.Sine(Glide(t, 90.0f * depth, 28.0f, 0.25f)) * Decay(t, 0.45f) * 1.2f;
        // Debris: sparse clicks that thin out.
        const float grain = noise.Chance(0.02f * Decay(t, 0.5f)) ? noise.White() * 3.0f : 0.0f;
        // Grains start at about 441 a second (0.02 of 22050) and fall to about 162 after half a
        // second. They're muted for the first 80 ms, though the filter keeps running so its state
        // is current when they become audible.
        const float debris = sparks.Band(grain, 3000.0f, 2.0f) * (t > 0.08f ? 1.0f : 0.0f);
        clip[i] = Attack(t, 0.002f) * (crack + rumble + low + debris);
    }
    // The repeats come after the per-sample loop and stay within the clip's length; what would
    // ring past the end is lost.
    AddEcho(clip, 0.17f, 0.25f);
    return clip;
}

Buffer Explosion1(double seconds) { return Blast(seconds, 201, 1.0f); }
Buffer Explosion2(double seconds) { return Blast(seconds, 202, 0.8f); }

Buffer RocketLaunch(double seconds) {
    Buffer clip = Silence(seconds);
    Noise noise(203);
    Filter pop, whoosh, hiss, rumble;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        const float ignition = pop.Low(n, 1800.0f) * Decay(t, 0.04f) * 1.5f;
        // The jet's centre climbs from 400 Hz by 6000 Hz a second for 0.35 s, then decays from
        // 2900 Hz towards 400 Hz with a 0.6 s constant. The filter works out new coefficients
        // whenever the centre changes.
        const float centre = t < 0.35f ? 400.0f + 6000.0f * t : 2500.0f * Decay(t - 0.35f, 0.6f) + 400.0f;
        const float jet = whoosh.Band(n, centre, 1.5f) * Attack(t, 0.06f) * Decay(t, 0.55f) * 1.6f;
        const float air = hiss.High(n, 5000.0f) * Attack(t, 0.1f) * Decay(t, 0.35f) * 0.4f;
        const float low = rumble.Low(noise.Brown(), 200.0f) * Decay(t, 0.5f) * 1.2f;
        clip[i] = Attack(t, 0.002f) * (ignition + jet + air + low);
    }
    return clip;
}

// --- mechanics: clacks and slides ------------------------------------------

// A metal part hitting home: a filtered tick and two decaying partials.
void Clack(Buffer& clip, float at, float hz, float tau, float level, std::uint64_t seed) {
    // Six time constants bring the ring down to e^-6, about 0.25%, so Place's closing fade removes
    // almost nothing. With tau 0.03 the event lasts 0.19 s. The lambda owns its noise, filter and
    // oscillators, so each clack starts from fresh state and depends only on its arguments.
    Place(clip, at, 6.0f * tau + 0.01f, false,
          [noise = Noise(seed), body = Filter(), a = Osc(), b = Osc(), hz, tau, level](float t) mutable {
              const float tick = body.Band(noise.White() * Decay(t, 0.003f), hz, 6.0f) * 2.0f;
              // The upper partial is not a whole multiple of the lower, which makes the ring
              // metallic instead of a clear note. It also dies twice as fast: 1100 Hz pairs with
              // 3036 Hz.
              const float ring = 0.5f * a.Sine(hz) * Decay(t, tau) + 0.3f * b.Sine(hz * 2.76f) * Decay(t, 0.5f * tau);
              return level * Attack(t, 0.0005f) * (tick + ring);
          });
}

// Metal sliding on metal: band noise whose centre sweeps.
void Slide(Buffer& clip, float at, float seconds, float fromHz, float toHz, float level, std::uint64_t seed) {
    Place(clip, at, seconds, false,
          [noise = Noise(seed), band = Filter(), seconds, fromHz, toHz, level](float t) mutable {
              // Moves in a straight line from fromHz to toHz, and fromHz may be the higher. Swell
              // is zero at both ends, so a slide needs no attack of its own.
              const float centre = fromHz + (toHz - fromHz) * (t / seconds);
              return level * Swell(t, seconds) * band.Band(noise.White(), centre, 3.0f);
          });
}

Buffer EmptyClick(double seconds) {
    Buffer clip = Silence(seconds);
    Clack(clip, 0.0f, 3200.0f, 0.012f, 1.0f, 301);
    // A quieter, lower tick 25 ms later, close enough to be heard as part of the same click.
    Clack(clip, 0.025f, 2100.0f, 0.010f, 0.4f, 302);
    return clip;
}

Buffer Reload(double seconds) {
    Buffer clip = Silence(seconds);
    // Each slide runs up to the clack that stops it: this one spans 0.05 to 0.17 s, where the next
    // clack begins. Moving one means moving its partner. Events are added into the buffer, so
    // overlaps sum.
    Slide(clip, 0.05f, 0.12f, 1500, 2500, 0.3f, 303);
    Clack(clip, 0.17f, 1100, 0.03f, 1.0f, 304);  // magazine out
    Slide(clip, 0.45f, 0.10f, 1200, 1800, 0.25f, 305);
    Clack(clip, 0.60f, 800, 0.04f, 1.0f, 306);  // magazine in
    Clack(clip, 0.63f, 2400, 0.015f, 0.5f, 307);
    Slide(clip, 0.95f, 0.12f, 1200, 3000, 0.5f, 308);  // slide back
    Clack(clip, 1.08f, 1800, 0.03f, 1.0f, 309);        // and home
    Clack(clip, 1.10f, 3500, 0.01f, 0.4f, 310);
    return clip;
}

Buffer ShotgunPump(double seconds) {
    Buffer clip = Silence(seconds);
    Slide(clip, 0.02f, 0.12f, 900, 1600, 0.5f, 311);
    Clack(clip, 0.14f, 900, 0.035f, 1.0f, 312);
    // The sweep runs the other way for the return stroke and ends at 0.42 s, just before the
    // closing clack. That clack would last until 0.62 s; Place drops what lies past the clip's 0.6
    // s.
    Slide(clip, 0.30f, 0.12f, 1600, 900, 0.5f, 313);
    Clack(clip, 0.43f, 1200, 0.03f, 1.0f, 314);
    return clip;
}

Buffer WeaponReady(double seconds) {
    Buffer clip = Silence(seconds);
    Slide(clip, 0.02f, 0.15f, 1000, 2600, 0.45f, 315);
    Clack(clip, 0.18f, 1500, 0.03f, 1.0f, 316);
    Clack(clip, 0.20f, 3000, 0.012f, 0.4f, 317);
    return clip;
}

// --- whooshes ---------------------------------------------------------------

void Whoosh(Buffer& clip, float at, float seconds, float lowHz, float highHz, float level, std::uint64_t seed) {
    Place(clip, at, seconds, false,
          [noise = Noise(seed), band = Filter(), seconds, lowHz, highHz, level](float t) mutable {
              // One curve drives both level and centre, so the whoosh is highest when loudest and
              // falls back again. For 700 to 3200 Hz over 0.3 s, the centre is 1950 Hz at 0.075 s,
              // 3200 Hz at 0.15 s and back at 700 Hz at the end.
              const float rise = Swell(t, seconds);
              return level * rise * band.Band(noise.White(), lowHz + (highHz - lowHz) * rise, 2.0f);
          });
}

Buffer WeaponSwitch(double seconds) {
    Buffer clip = Silence(seconds);
    Whoosh(clip, 0.0f, 0.2f, 400, 900, 0.5f, 318);
    // Lands 20 ms after the whoosh has ended.
    Clack(clip, 0.22f, 2000, 0.02f, 0.5f, 319);
    return clip;
}

Buffer KnifeSwing1(double seconds) {
    Buffer clip = Silence(seconds);
    Whoosh(clip, 0.0f, 0.3f, 700, 3200, 1.0f, 320);
    return clip;
}
Buffer KnifeSwing2(double seconds) {
    Buffer clip = Silence(seconds);
    Whoosh(clip, 0.0f, 0.26f, 900, 3800, 1.0f, 321);
    return clip;
}

Buffer GrenadeThrow(double seconds) {
    Buffer clip = Silence(seconds);
    Clack(clip, 0.02f, 4000, 0.015f, 0.6f, 322);  // the pin
    Whoosh(clip, 0.15f, 0.4f, 400, 1500, 0.9f, 323);
    return clip;
}

// --- footsteps --------------------------------------------------------------

// One step: a low thud and a gravel crunch; `weight` 0 ... 1.
void Step(Buffer& clip, float at, float weight, std::uint64_t seed) {
    Place(clip, at, 0.25f, false, [noise = Noise(seed), thud = Filter(), grit = Filter(), weight](float t) mutable {
        const float n = noise.White();
        // Weight raises cutoff, length and level together: 0.5 gives 255 Hz, a 0.04 s decay and a
        // gain of 3, while 1 gives 330 Hz, 0.05 s and 4.
        const float low =
            thud.Low(n, 180.0f + 150.0f * weight) * Decay(t, 0.03f + 0.02f * weight) * (2.0f + 2.0f * weight);
        // Lets about a quarter of the noise samples through, which breaks the hiss into grit.
        // Chance draws from the same generator, so every sample uses two draws.
        const float grain = noise.Chance(0.25f) ? n : 0.0f;
        const float crunch = grit.Band(grain, 2500.0f, 1.5f) * Decay(t, 0.03f) * (0.6f + 0.4f * weight);
        return Attack(t, 0.002f) * (low + crunch);
    });
}

Buffer Footstep(double seconds) {
    Buffer clip = Silence(seconds);
    Step(clip, 0.0f, 0.6f, 401);
    return clip;
}

// Loops of two steps (left and right) per clip.
Buffer FootstepsWalk(double seconds) {
    Buffer clip = Silence(seconds);
    // In a 1.0 s clip the steps fall at 0.01 and 0.51 s, so the gap is half a second across the
    // loop's seam as well. Slightly different weights and seeds keep the two feet from sounding
    // identical.
    Step(clip, 0.01f, 0.5f, 402);
    Step(clip, float(seconds) * 0.5f + 0.01f, 0.45f, 403);
    return clip;
}
Buffer FootstepsRun(double seconds) {
    Buffer clip = Silence(seconds);
    Step(clip, 0.01f, 0.9f, 404);
    // A step lasts 0.25 s, so in the 0.66 s clip this one runs from 0.34 to 0.59 s. Loops get no
    // closing fade and Place doesn't wrap here; a much shorter clip would cut the step at the
    // seam.
    Step(clip, float(seconds) * 0.5f + 0.01f, 0.85f, 405);
    return clip;
}
Buffer FootstepsCrouch(double seconds) {
    Buffer clip = Silence(seconds);
    Step(clip, 0.01f, 0.15f, 406);
    Step(clip, float(seconds) * 0.5f + 0.01f, 0.1f, 407);
    return clip;
}
Buffer LadderClimb(double seconds) {
    Buffer clip = Silence(seconds);
    for (int rung = 0; rung < 2; ++rung) {
        const float at = 0.01f + float(seconds) * 0.5f * float(rung);
        // The rungs ring at 620 and 540 Hz. With tau 0.08 a clack lasts 0.49 s, so the second,
        // starting at 0.51 s, ends right at the loop's 1.0 s. A longer tau would be cut off there.
        Clack(clip, at, 620.0f - 80.0f * float(rung), 0.08f, 1.0f, 408 + std::uint64_t(rung));
        Clack(clip, at + 0.01f, 1400.0f, 0.04f, 0.4f, 410 + std::uint64_t(rung));
    }
    return clip;
}

// --- the formant voice ------------------------------------------------------

struct Vowel {
    // Centres of three resonances in Hz, lowest first. AddVoice mixes them at levels 1, 0.6 and
    // 0.35, so f1 and f2 shape the vowel most.
    float f1, f2, f3;
};
constexpr Vowel kA{730, 1090, 2440};
constexpr Vowel kE{530, 1840, 2480};
constexpr Vowel kO{570, 840, 2410};
constexpr Vowel kU{300, 870, 2240};
constexpr Vowel kUh{640, 1190, 2390};
constexpr Vowel kAe{660, 1720, 2410};

struct VoiceSpec {
    float seconds;
    // The pitch approaches pitchTo but doesn't reach it; the closer it gets depends on pitchTau
    // against seconds.
    float pitchFrom, pitchTo, pitchTau;  // glide of the fundamental, Hz
    Vowel from, to;                      // vowel morph over the sound
    float rasp;                          // 0 ... 1: breath and growl in the source
    float sub;                           // level of the octave below (size, menace)
    // A depth of 0 switches the flutter off whatever growlHz is.
    float growlHz, growlDepth;           // amplitude flutter of a rough throat
    float size;                          // formant scale: < 1 bigger, > 1 smaller
    // Both lie inside seconds: a 0.18 s voice with release 0.03 starts to fall at 0.15 s.
    float attack, release;
    std::uint64_t seed;
};

// A glottal buzz through three vowel formants.
void AddVoice(Buffer& clip, float at, const VoiceSpec& v, float level) {
    // The captured copies are the voice's whole state, new for each call. The buzz and the octave
    // below need separate oscillators because each advances its own phase.
    Place(clip, at, v.seconds, false,
          [v, level, noise = Noise(v.seed), buzz = Osc(), low = Osc(), flutter = Osc(), wobble = 0.0f,
           formants = std::array<Filter, 3>{}](float t) mutable {
              // A leaky average over about 200 samples, or 9 ms, turns white noise into a slow
              // drift. It bends the pitch below in proportion to rasp, so a rasp of 0 leaves the
              // glide steady.
              wobble = 0.995f * wobble + 0.005f * noise.White();
              const float hz = Glide(t, v.pitchFrom, v.pitchTo, v.pitchTau) * (1.0f + 4.0f * wobble * v.rasp);
              const float pulse = buzz.Saw(hz) + v.sub * low.Saw(0.5f * hz);
              // The noise opens and closes with the buzz: without a sub, a pulse of -1 silences it
              // and +1 lets it through in full. Breath therefore sounds part of the voice instead
              // of laid over it.
              const float breath = noise.White() * (0.5f + 0.5f * pulse);
              // Cross-fades from pure buzz at rasp 0 to pure breath at 1, with the breath raised
              // by half.
              const float source = (1.0f - v.rasp) * pulse + v.rasp * 1.5f * breath;
              const float u = t / v.seconds;
              const float f1 = (v.from.f1 + (v.to.f1 - v.from.f1) * u) * v.size;
              const float f2 = (v.from.f2 + (v.to.f2 - v.from.f2) * u) * v.size;
              const float f3 = (v.from.f3 + (v.to.f3 - v.from.f3) * u) * v.size;
              // Dividing the centre by a fixed width sets Q so that the band stays about 90, 110
              // or 150 Hz wide while the vowel moves. A first formant of 730 Hz gets Q 8.1. Band()
              // evens out the gain, so a higher Q doesn't make the formant louder.
              const float voiced = formants[0].Band(source, f1, f1 / 90.0f) +
                                   0.6f * formants[1].Band(source, f2, f2 / 110.0f) +
                                   0.35f * formants[2].Band(source, f3, f3 / 150.0f);
              // Swings between 1 - growlDepth and 1, so a depth of 0.6 dips to 0.4 of the level
              // and never boosts it.
              const float rough = 1.0f - v.growlDepth * (0.5f + 0.5f * flutter.Sine(v.growlHz));
              return level * rough * voiced * Attack(t, v.attack) * Release(t, v.seconds - v.release, v.release);
          });
}

// Unvoiced consonants and breath: band noise with a swell.
void AddHiss(Buffer& clip, float at, float seconds, float hz, float q, float level, std::uint64_t seed) {
    Place(clip, at, seconds, false, [noise = Noise(seed), band = Filter(), seconds, hz, q, level](float t) mutable {
        // Rises within 10 ms, holds until 70% of the length and falls to zero over the rest. The
        // proportional release lets the same shape serve a 25 ms consonant and a 160 ms one.
        return level * band.Band(noise.White(), hz, q) * Attack(t, 0.01f) * Release(t, seconds * 0.7f, seconds * 0.3f);
    });
}

Buffer Grunt(double seconds, float pitch, Vowel from, Vowel to, std::uint64_t seed) {
    Buffer clip = Silence(seconds);
    // Leaves 20 ms of silence after the voice. The pitch heads for 65% of its start: 190 Hz glides
    // towards 123.5 and is near 148 after 0.15 s.
    const float voiced = float(seconds) - 0.02f;
    AddVoice(clip, 0.0f, {voiced, pitch, pitch * 0.65f, 0.15f, from, to, 0.15f, 0.0f, 0, 0, 1.0f, 0.01f, 0.08f, seed},
             1.0f);
    return clip;
}
Buffer PainGrunt1(double seconds) { return Grunt(seconds, 190, kUh, kA, 501); }
Buffer PainGrunt2(double seconds) { return Grunt(seconds, 170, kAe, kUh, 502); }
Buffer PainGrunt3(double seconds) { return Grunt(seconds, 210, kA, kO, 503); }

Buffer Jump(double seconds) {
    Buffer clip = Silence(seconds);
    // The short voice ends at 0.12 s while the whoosh runs from 0.02 to 0.32 s, so the effort is
    // heard first and the movement carries on.
    AddVoice(clip, 0.0f, {0.12f, 220, 180, 0.1f, kUh, kUh, 0.3f, 0, 0, 0, 1.0f, 0.01f, 0.05f, 504}, 0.6f);
    Whoosh(clip, 0.02f, 0.3f, 300, 900, 0.5f, 505);
    return clip;
}

Buffer Land(double seconds) {
    Buffer clip = Silence(seconds);
    // This brown-noise thud gives the landing its weight; the step at full weight adds the grit of
    // the ground, and a faint whoosh covers the start.
    Place(clip, 0.0f, 0.35f, false, [noise = Noise(506), thud = Filter()](float t) mutable {
        return Attack(t, 0.002f) * thud.Low(noise.Brown(), 150.0f) * Decay(t, 0.08f) * 4.0f;
    });
    Step(clip, 0.0f, 1.0f, 507);
    Whoosh(clip, 0.0f, 0.15f, 300, 700, 0.3f, 508);
    return clip;
}

Buffer ZombieGroan(double seconds, float pitch, Vowel from, Vowel to, std::uint64_t seed) {
    Buffer clip = Silence(seconds);
    // For pitch 95 the voice sinks from 109 Hz towards 76 Hz. The 0.15 s attack makes it swell in,
    // a size of 0.95 moves the formants down by 5%, and the flutter halves the level 24 times a
    // second.
    AddVoice(clip, 0.0f,
             {float(seconds) - 0.05f, pitch * 1.15f, pitch * 0.8f, 0.6f, from, to, 0.45f, 0.3f, 24.0f, 0.5f, 0.95f,
              0.15f, 0.35f, seed},
             1.0f);
    return clip;
}
Buffer ZombieGroan1(double seconds) { return ZombieGroan(seconds, 95, kO, kA, 601); }
Buffer ZombieGroan2(double seconds) { return ZombieGroan(seconds, 85, kU, kO, 602); }
Buffer ZombieGroan3(double seconds) { return ZombieGroan(seconds, 105, kA, kUh, 603); }

Buffer ZombieAttack(double seconds, float pitch, std::uint64_t seed) {
    Buffer clip = Silence(seconds);
    // Compared with the groan, a 0.02 s attack, more rasp and a faster, deeper flutter make it
    // burst out. At pitch 160 it drops towards 112 Hz.
    AddVoice(clip, 0.0f,
             {float(seconds) - 0.05f, pitch, pitch * 0.7f, 0.25f, kA, kAe, 0.6f, 0.35f, 34.0f, 0.6f, 1.0f, 0.02f, 0.2f,
              seed},
             1.0f);
    return clip;
}
Buffer ZombieAttack1(double seconds) { return ZombieAttack(seconds, 160, 604); }
Buffer ZombieAttack2(double seconds) { return ZombieAttack(seconds, 140, 605); }

Buffer DogBark(double seconds) {
    Buffer clip = Silence(seconds);
    // Two barks, the second from 0.3 s and a little lower and quieter. Size 1.4 lifts the first
    // formant of kA from 730 to 1022 Hz, as in a small throat, and the 0.05 s pitch constant gives
    // the sharp drop.
    AddVoice(clip, 0.0f, {0.15f, 560, 330, 0.05f, kA, kUh, 0.3f, 0, 0, 0, 1.4f, 0.004f, 0.06f, 701}, 1.0f);
    AddVoice(clip, 0.3f, {0.17f, 520, 300, 0.05f, kA, kUh, 0.35f, 0, 0, 0, 1.4f, 0.004f, 0.07f, 702}, 0.9f);
    return clip;
}

Buffer BossRoar(double seconds) {
    Buffer clip = Silence(seconds);
    // The voice stops 0.3 s before the clip does, which leaves room for the first echo at 0.21 s.
    // Size 0.8 lowers all formants by a fifth.
    AddVoice(clip, 0.0f, {float(seconds) - 0.3f, 72, 46, 0.9f, kA, kO, 0.7f, 0.5f, 20.0f, 0.6f, 0.8f, 0.12f, 0.6f, 703},
             1.0f);
    // A rumble under the roar for the same span. It has no release and is still near a tenth of
    // its decay curve at the end, so Place's 5 ms fade is what closes it.
    Place(clip, 0.0f, float(seconds) - 0.3f, false, [noise = Noise(704), low = Filter()](float t) mutable {
        return low.Low(noise.Brown(), 120.0f) * Attack(t, 0.2f) * Decay(t, 0.9f) * 1.5f;
    });
    AddEcho(clip, 0.21f, 0.3f);
    return clip;
}

// "Head shot", spoken by a deep announcer voice.
Buffer HeadshotVoice(double seconds) {
    Buffer clip = Silence(seconds);
    constexpr Vowel kOh{600, 900, 2400};
    // The sounds are timed by hand: the breath overlaps the first vowel from 0.05 s, and the "sh"
    // that begins at 0.36 s overlaps the second from 0.49 s, so that they join. The silence from
    // 0.275 to 0.36 s separates the two words; moving one event means checking its neighbours.
    AddHiss(clip, 0.00f, 0.07f, 1800, 1.0f, 0.25f, 801);  // h
    AddVoice(clip, 0.05f, {0.18f, 132, 118, 0.2f, kE, kE, 0.05f, 0.1f, 0, 0, 1.0f, 0.02f, 0.03f, 802}, 1.0f);
    AddHiss(clip, 0.25f, 0.025f, 3000, 1.5f, 0.3f, 803);  // d
    AddHiss(clip, 0.36f, 0.16f, 3200, 1.2f, 0.5f, 804);   // sh
    AddVoice(clip, 0.49f, {0.24f, 118, 88, 0.25f, kOh, kOh, 0.05f, 0.1f, 0, 0, 1.0f, 0.02f, 0.04f, 805}, 1.0f);
    AddHiss(clip, 0.78f, 0.03f, 4500, 1.5f, 0.35f, 806);  // t
    AddEcho(clip, 0.09f, 0.3f);
    return clip;
}

// --- interface --------------------------------------------------------------

Buffer MenuClick(double seconds) {
    Buffer clip = Silence(seconds);
    // Spans the whole clip, since the tone's 0.012 s decay has all but died away by 0.08 s. The
    // noise tick is gone far sooner and only sharpens the start.
    Place(clip, 0.0f, float(seconds), false, [tone = Osc(), noise = Noise(901), tick = Filter()](float t) mutable {
        return Attack(t, 0.0005f) *
               (tone.Sine(1500.0f) * Decay(t, 0.012f) + tick.High(noise.White(), 4000.0f) * Decay(t, 0.003f) * 0.5f);
    });
    return clip;
}

Buffer SpinTick(double seconds) {
    Buffer clip = Silence(seconds);
    // Lasts 6 x 0.006 + 0.01 = 0.046 s, which just fits the 0.05 s clip.
    Clack(clip, 0.0f, 2800.0f, 0.006f, 1.0f, 902);
    return clip;
}

// A rising blip pair.
Buffer PopUp(double seconds) {
    Buffer clip = Silence(seconds);
    for (int i = 0; i < 2; ++i) {
        // The first blip glides from 600 towards 900 Hz, and the second starts at 900 and heads
        // for 1350, so the pair climbs as one. The second spans 0.11 to 0.29 s and overlaps the
        // end of the first.
        const float from = 600.0f * (1.0f + 0.5f * float(i));
        Place(clip, 0.11f * float(i), 0.18f, false, [tone = Osc(), from](float t) mutable {
            return tone.Triangle(Glide(t, from, from * 1.5f, 0.03f)) * Attack(t, 0.004f) * Decay(t, 0.06f);
        });
    }
    return clip;
}

// Two bright metallic pings.
Buffer Coins(double seconds) {
    Buffer clip = Silence(seconds);
    const float notes[] = {Midi(88), Midi(95)};  // E6, B6
    for (int i = 0; i < 2; ++i) {
        // Each ping lasts to the clip's end, so the second, starting at 0.09 s, gets 0.51 s and
        // the first rings on beneath it.
        Place(clip, 0.09f * float(i), float(seconds) - 0.09f * float(i), false,
              [a = Osc(), b = Osc(), hz = notes[i]](float t) mutable {
                  // The narrow square gives the bright strike and fades first. The sine at 2.4
                  // times the note, not a whole multiple, outlasts it and leaves the metallic
                  // ring.
                  return Attack(t, 0.002f) *
                         (a.Square(hz, 0.3f) * 0.5f * Decay(t, 0.12f) + b.Sine(hz * 2.4f) * 0.4f * Decay(t, 0.2f));
              });
    }
    return clip;
}

// Columns are name, seconds, peak, loop and voice. Changing one of the first four alters the cache
// key by itself; changing what a voice function computes doesn't, and needs a higher
// kSynthVersion. Names must stay unique, because the lookup returns the first match. The row order
// is also the order in which SynthClipNames lists them.
constexpr SynthEntry kEffects[] = {
    {"pistol_shot", 0.45, 0.95f, false, PistolShot},
    {"rifle_shot", 0.7, 0.95f, false, RifleShot},
    {"smg_shot", 0.3, 0.9f, false, SmgShot},
    {"shotgun_shot", 0.9, 0.95f, false, ShotgunShot},
    {"sniper_shot", 1.4, 0.95f, false, SniperShot},
    {"rocket_launch", 1.2, 0.9f, false, RocketLaunch},
    {"explosion_1", 2.4, 0.95f, false, Explosion1},
    {"explosion_2", 2.4, 0.95f, false, Explosion2},
    {"empty_click", 0.15, 0.7f, false, EmptyClick},
    {"reload", 1.3, 0.8f, false, Reload},
    {"shotgun_pump", 0.6, 0.8f, false, ShotgunPump},
    {"weapon_ready", 0.45, 0.7f, false, WeaponReady},
    {"weapon_switch", 0.35, 0.6f, false, WeaponSwitch},
    {"knife_swing_1", 0.35, 0.8f, false, KnifeSwing1},
    {"knife_swing_2", 0.3, 0.8f, false, KnifeSwing2},
    {"grenade_throw", 0.6, 0.7f, false, GrenadeThrow},
    {"footstep", 0.3, 0.6f, false, Footstep},
    {"footsteps_walk", 1.0, 0.55f, true, FootstepsWalk},
    {"footsteps_run", 0.66, 0.6f, true, FootstepsRun},
    {"footsteps_crouch", 1.4, 0.4f, true, FootstepsCrouch},
    {"ladder_climb", 1.0, 0.5f, true, LadderClimb},
    {"jump", 0.4, 0.6f, false, Jump},
    {"land", 0.45, 0.7f, false, Land},
    {"pain_grunt_1", 0.4, 0.8f, false, PainGrunt1},
    {"pain_grunt_2", 0.35, 0.8f, false, PainGrunt2},
    {"pain_grunt_3", 0.45, 0.8f, false, PainGrunt3},
    {"zombie_groan_1", 1.6, 0.85f, false, ZombieGroan1},
    {"zombie_groan_2", 1.8, 0.85f, false, ZombieGroan2},
    {"zombie_groan_3", 1.4, 0.85f, false, ZombieGroan3},
    {"zombie_attack_1", 0.8, 0.9f, false, ZombieAttack1},
    {"zombie_attack_2", 0.7, 0.9f, false, ZombieAttack2},
    {"dog_bark", 0.7, 0.85f, false, DogBark},
    {"boss_roar", 2.4, 0.95f, false, BossRoar},
    {"headshot_voice", 1.1, 0.9f, false, HeadshotVoice},
    {"menu_click", 0.08, 0.5f, false, MenuClick},
    {"spin_tick", 0.05, 0.45f, false, SpinTick},
    {"popup", 0.3, 0.6f, false, PopUp},
    {"coins", 0.6, 0.6f, false, Coins},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep pointers
// to its entries.
std::span<const SynthEntry> EffectEntries() { return kEffects; }

}  // namespace engine::synth
