// The synthesiser's music: two loops and the musical cues (jingles, the alert
// sting). Instruments first, then the scores, then the table. Loops are
// written into a buffer of exactly their bar count; notes that ring past the
// end wrap to the start, so the loop joins without a seam.
#include <array>

#include "engine/audio/SynthDsp.h"

namespace engine::synth {

namespace {

// --- instruments ------------------------------------------------------------
// Each places one note; `wrap` is true in loops.

void Kick(Buffer& clip, float at, float level, bool wrap) {
    Place(clip, at, 0.4f, wrap, [tone = Osc(), level](float t) mutable {
        return level * Attack(t, 0.002f) * tone.Sine(Glide(t, 150.0f, 45.0f, 0.04f)) * Decay(t, 0.16f);
    });
}

void Snare(Buffer& clip, float at, float level, bool wrap, std::uint64_t seed) {
    Place(clip, at, 0.3f, wrap, [noise = Noise(seed), band = Filter(), tone = Osc(), level](float t) mutable {
        const float rattle = band.Band(noise.White(), 1800.0f, 0.8f) * Decay(t, 0.09f);
        const float body = tone.Sine(185.0f) * Decay(t, 0.05f) * 0.6f;
        return level * Attack(t, 0.002f) * (rattle + body);
    });
}

void Hat(Buffer& clip, float at, float level, float tau, bool wrap, std::uint64_t seed) {
    Place(clip, at, 6.0f * tau, wrap, [noise = Noise(seed), high = Filter(), level, tau](float t) mutable {
        return level * Attack(t, 0.002f) * high.High(noise.White(), 7000.0f) * Decay(t, tau);
    });
}

// Two detuned saws through a soft low-pass: slow chords.
void Pad(Buffer& clip, float at, float gate, float note, float level, bool wrap) {
    constexpr float kRelease = 0.9f;
    Place(clip, at, gate + kRelease, wrap,
          [a = Osc(), b = Osc(), low = Filter(), hz = Midi(note), gate, level](float t) mutable {
              const float raw = a.Saw(hz * 1.0015f) + b.Saw(hz * 0.9985f);
              return level * low.Low(raw, 900.0f) * Attack(t, 0.5f) * Release(t, gate, kRelease);
          });
}

// Plucked saw bass with a closing filter.
void Bass(Buffer& clip, float at, float gate, float note, float level, bool wrap) {
    Place(clip, at, gate + 0.04f, wrap,
          [saw = Osc(), sub = Osc(), low = Filter(), hz = Midi(note), gate, level](float t) mutable {
              const float cutoff = 180.0f + 1400.0f * Decay(t, 0.07f);
              const float raw = saw.Saw(hz) + 0.5f * sub.Sine(0.5f * hz);
              return level * low.Low(raw, cutoff, 1.2f) * Attack(t, 0.003f) * Release(t, gate, 0.04f);
          });
}

// Triangle lead with a late vibrato.
void Lead(Buffer& clip, float at, float gate, float note, float level, bool wrap) {
    Place(clip, at, gate + 0.15f, wrap,
          [tri = Osc(), sq = Osc(), lfo = Osc(), low = Filter(), hz = Midi(note), gate, level](float t) mutable {
              const float vibrato = 1.0f + 0.006f * Attack(t - 0.2f, 0.3f) * lfo.Sine(5.0f);
              const float raw = tri.Triangle(hz * vibrato) + 0.3f * sq.Square(hz * vibrato, 0.25f);
              const float shape = 0.7f + 0.3f * Decay(t, 0.12f);
              return level * low.Low(raw, 2400.0f) * shape * Attack(t, 0.02f) * Release(t, gate, 0.15f);
          });
}

// Inharmonic partials over a plain one: bells and chimes.
void Bell(Buffer& clip, float at, float note, float tau, float level, bool wrap) {
    Place(clip, at, 5.0f * tau, wrap, [a = Osc(), b = Osc(), c = Osc(), hz = Midi(note), tau, level](float t) mutable {
        const float tone = a.Sine(hz) * Decay(t, tau) + 0.4f * b.Sine(hz * 2.76f) * Decay(t, 0.4f * tau) +
                           0.2f * c.Sine(hz * 5.4f) * Decay(t, 0.2f * tau);
        return level * Attack(t, 0.002f) * tone;
    });
}

// Bright saw stack with a falling filter: stabs and fanfares.
void Brass(Buffer& clip, float at, float gate, float note, float level, bool wrap) {
    Place(clip, at, gate + 0.3f, wrap,
          [a = Osc(), b = Osc(), low = Filter(), hz = Midi(note), gate, level](float t) mutable {
              const float raw = a.Saw(hz) + b.Saw(hz * 1.003f);
              return level * low.Low(raw, 700.0f + 3500.0f * Decay(t, 0.25f)) * Attack(t, 0.01f) *
                     Release(t, gate, 0.3f);
          });
}

// --- scores -----------------------------------------------------------------

struct Note {
    float beat, beats, pitch;
};

// Places a melody of notes at `beatSeconds` per beat.
template <class Instrument>
void Play(Buffer& clip, std::span<const Note> notes, float beatSeconds, float level, Instrument instrument) {
    for (const Note& n : notes) instrument(clip, n.beat * beatSeconds, n.beats * beatSeconds * 0.95f, n.pitch, level);
}

// Menu: 8 bars at 100 beats a minute in A minor (Am F Dm E), pads, a slow
// bass, a chiming arpeggio, a sparse lead and a half-time beat.
constexpr float kMenuBpm = 100.0f;
constexpr int kMenuBars = 8;

Buffer MenuMusic(double seconds) {
    Buffer clip = Silence(seconds);
    const float beat = 60.0f / kMenuBpm;
    constexpr std::array<std::array<float, 3>, 4> kChords = {{{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}}};
    std::uint64_t seed = 1000;
    for (int bar = 0; bar < kMenuBars; ++bar) {
        const float start = float(bar) * 4.0f * beat;
        const auto& chord = kChords[std::size_t(bar / 2)];
        if (bar % 2 == 0)
            for (float note : chord) Pad(clip, start, 8.0f * beat - 0.9f, note, 0.12f, true);
        Bass(clip, start, 1.8f * beat, chord[0] - 12.0f, 0.35f, true);
        Bass(clip, start + 2.0f * beat, 1.8f * beat, chord[0] - 12.0f, 0.3f, true);
        for (int step = 0; step < 8; ++step) {  // arpeggio in eighths: 1 3 5 8 5 3 1 3
            constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 0, 1};
            const int i = kOrder[step];
            const float note = (i == 3 ? chord[0] + 12.0f : chord[std::size_t(i)]) + 12.0f;
            Bell(clip, start + float(step) * 0.5f * beat, note, 0.35f, 0.08f, true);
        }
        Kick(clip, start, 0.5f, true);
        Snare(clip, start + 2.0f * beat, 0.25f, true, seed++);
        for (int off = 0; off < 4; ++off) Hat(clip, start + (float(off) + 0.5f) * beat, 0.06f, 0.03f, true, seed++);
    }
    constexpr Note kMelody[] = {{0, 2, 76},  {2, 1, 74},  {3, 1, 72},  {4, 3, 71},  {8, 2, 72},  {10, 1, 74},
                                {11, 1, 76}, {12, 3, 77}, {16, 2, 74}, {18, 1, 76}, {19, 1, 77}, {20, 2, 81},
                                {22, 2, 79}, {24, 2, 80}, {26, 1, 77}, {27, 1, 76}, {28, 3, 76}};
    Play(clip, kMelody, beat, 0.16f,
         [](Buffer& c, float at, float gate, float note, float level) { Lead(c, at, gate, note, level, true); });
    return clip;
}

// Gameplay: 12 bars at 128 beats a minute in D minor, driving bass in
// eighths, power-chord stabs, a riff, and a full beat.
constexpr float kGameBpm = 128.0f;
constexpr int kGameBars = 12;

Buffer GameplayMusic(double seconds) {
    Buffer clip = Silence(seconds);
    const float beat = 60.0f / kGameBpm;
    // Roots per bar: Dm Dm Bb C | Dm Dm Gm A | Bb C Dm A
    constexpr float kRoots[kGameBars] = {50, 50, 46, 48, 50, 50, 43, 45, 46, 48, 50, 45};
    std::uint64_t seed = 2000;
    for (int bar = 0; bar < kGameBars; ++bar) {
        const float start = float(bar) * 4.0f * beat;
        const float root = kRoots[bar];
        for (int e = 0; e < 8; ++e) {
            const float note = root - 12.0f + ((e % 4 == 3) ? 12.0f : 0.0f);
            Bass(clip, start + float(e) * 0.5f * beat, 0.42f * beat, note, 0.35f, true);
        }
        Brass(clip, start, 0.6f * beat, root, 0.09f, true);
        Brass(clip, start, 0.6f * beat, root + 7.0f, 0.07f, true);
        Kick(clip, start, 0.8f, true);
        Kick(clip, start + 1.5f * beat, 0.6f, true);
        Kick(clip, start + 2.0f * beat, 0.8f, true);
        Snare(clip, start + beat, 0.45f, true, seed++);
        Snare(clip, start + 3.0f * beat, 0.45f, true, seed++);
        for (int e = 0; e < 8; ++e)
            Hat(clip, start + float(e) * 0.5f * beat, e % 2 ? 0.05f : 0.09f, e == 7 ? 0.12f : 0.03f, true, seed++);
    }
    constexpr Note kRiff[] = {
        {0, 1, 74},  {1.5f, 0.5f, 77},  {2, 1, 81},  {4, 1, 79},  {5, 1, 77},        {6, 1.5f, 76},   // Dm
        {8, 1, 77},  {9.5f, 0.5f, 74},  {10, 1, 77}, {12, 1, 76}, {13.5f, 0.5f, 72}, {14, 1, 76},     // Bb C
        {16, 1, 74}, {17.5f, 0.5f, 77}, {18, 1, 81}, {20, 1, 79}, {21, 1, 77},       {22, 1.5f, 76},  // Dm
        {24, 1, 79}, {25.5f, 0.5f, 70}, {26, 1, 74}, {28, 1, 73}, {29.5f, 0.5f, 76}, {30, 1, 81},     // Gm A
        {32, 1, 77}, {33, 1, 74},       {34, 1, 70}, {35, 1, 74}, {36, 1, 76},       {37, 1, 72},
        {38, 1, 67}, {39, 1, 72},       {40, 1, 74}, {41, 1, 77}, {42, 1, 81},       {43, 1, 77},
        {44, 2, 76}, {46, 1.5f, 73},  // Dm A
    };
    Play(clip, kRiff, beat, 0.13f,
         [](Buffer& c, float at, float gate, float note, float level) { Lead(c, at, gate, note, level, true); });
    return clip;
}

// --- cues -------------------------------------------------------------------

// A rising arpeggio into a held C major chord.
Buffer MissionSuccess(double seconds) {
    Buffer clip = Silence(seconds);
    constexpr float kArpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Bell(clip, 0.12f * float(i), kArpeggio[i], 0.4f, 0.3f, false);
    for (float note : {60.0f, 64.0f, 67.0f, 72.0f}) Brass(clip, 0.5f, 1.2f, note, 0.12f, false);
    Bell(clip, 0.5f, 84, 0.6f, 0.25f, false);
    Kick(clip, 0.5f, 0.6f, false);
    return clip;
}

// A slow chromatic fall onto a low E minor chord.
Buffer MissionFailed(double seconds) {
    Buffer clip = Silence(seconds);
    constexpr Note kFall[] = {{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 4, 64}};
    Play(clip, kFall, 0.35f, 0.25f,
         [](Buffer& c, float at, float gate, float note, float level) { Lead(c, at, gate, note, level, false); });
    for (float note : {40.0f, 52.0f, 55.0f, 59.0f}) Pad(clip, 1.05f, 0.9f, note, 0.15f, false);
    Kick(clip, 1.05f, 0.8f, false);
    return clip;
}

// A dissonant orchestral hit: the moment an enemy notices the player.
Buffer AlertSting(double seconds) {
    Buffer clip = Silence(seconds);
    for (float note : {52.0f, 53.0f, 58.0f, 76.0f, 77.0f}) Brass(clip, 0.0f, 0.25f, note, 0.15f, false);
    Kick(clip, 0.0f, 0.9f, false);
    Place(clip, 0.0f, float(seconds), false, [noise = Noise(3000), high = Filter()](float t) mutable {
        return high.High(noise.White(), 3000.0f) * Attack(t, 0.003f) * Decay(t, 0.35f) * 0.25f;
    });
    return clip;
}

constexpr double Bars(int bars, float bpm) { return double(bars) * 4.0 * 60.0 / double(bpm); }

constexpr SynthEntry kMusic[] = {
    {"music_menu", Bars(kMenuBars, kMenuBpm), 0.7f, true, MenuMusic},
    {"music_gameplay", Bars(kGameBars, kGameBpm), 0.7f, true, GameplayMusic},
    {"mission_success", 2.4, 0.8f, false, MissionSuccess},
    {"mission_failed", 2.8, 0.8f, false, MissionFailed},
    {"alert_sting", 1.3, 0.85f, false, AlertSting},
};

}  // namespace

std::span<const SynthEntry> MusicEntries() { return kMusic; }

}  // namespace engine::synth
