/*
 * Plays one main clip and overlapping one-shots, and tracks their positions from the audio
 * system's time instead of asking the voices. Each clock holds a position and the moment it was
 * taken, so elapsed time must be folded in before pitch or pause changes. The clocks decide what
 * IsPlaying and Time answer. Once voiced_ is set, stops and changes are passed on to the audio
 * system as well.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Ticks.h"

namespace engine {

namespace {

// Clip ends compare in whole microseconds, as the routines' waits do, so a
// 1 s clip ends on the 60th frame at 60 frames a second despite rounding.
bool Reached(double position, double end) { return ToTicks(position) >= ToTicks(end); }

}  // namespace

// A clock with value 2 taken at time 10 reads 3.5 at time 13 with pitch 0.5. When not running it
// stays at value.
double AudioSource::Clock::At(double now, float pitch, bool running) const {
    return running ? value + (now - since) * double(pitch) : value;
}

// Call this with the pitch and running state that applied until now, before changing either.
void AudioSource::Clock::Rebase(double now, float pitch, bool running) {
    value = At(now, pitch, running);
    since = now;
}

AudioSystem& AudioSource::System() const { return Runtime::Current().Get<AudioSystem>(); }

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip_);
    r.Field("volume", volume_);
    r.Field("pitch", pitch_);
    r.Field("loop", loop_);
    r.Field("playOnAwake", playOnAwake_);
    r.Field("mute", mute_);
    // Content may hold values out of range; they are clamped as in the setters.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    pitch_ = std::clamp(pitch_, 0.0f, kMaxPitch);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Clip(Ref<AudioClip> clip) {
    if (clip == clip_) return;
    // Only the main clip stops; one-shots already sounding go on.
    StopMain();
    clip_ = clip;
}

void AudioSource::Volume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    RefreshVoices();
}

void AudioSource::Pitch(float pitch) {
    pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    if (pitch == pitch_) return;
    if (mainActive_ || oneShotsEnd_ > 0.0) {
        const double now = System().Now();
        Settle(now);
        // Time so far counts at the old pitch. Changing pitch_ first would apply the new one to
        // the whole stretch since the last rebase. One-shots ignore Pause, so their clock always
        // runs.
        main_.Rebase(now, pitch_, !paused_);
        oneShots_.Rebase(now, pitch_, true);
    }
    pitch_ = pitch;
    RefreshVoices();
}

void AudioSource::Loop(bool loop) {
    if (loop == loop_) return;
    if (mainActive_) {
        const double now = System().Now();
        // Done while loop_ has its old value, so a clip that already ended is not revived by
        // turning looping on. When looping is turned off at position 7 of a 2 s clip, the position
        // becomes 1 and one clip second remains.
        Settle(now);
        // Keep the current pass only, so the clip ends at its end rather than at once.
        if (mainActive_ && !loop) main_ = {std::fmod(MainPosition(now), mainLength_), now};
    }
    loop_ = loop;
    RefreshVoices();
}

void AudioSource::Mute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    RefreshVoices();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Runtime::Current().Log().Warning("audio source on '{}' is disabled and cannot play", gameObject()->Name());
        return;
    }
    StopMain();
    const AudioClip* clip = clip_.Get();
    if (!clip || clip->Seconds() <= 0.0) return;
    AudioSystem& system = System();
    mainActive_ = true;
    mainLength_ = clip->Seconds();
    main_ = {0.0, system.Now()};
    system.StartVoice(*this, *clip, false, 1.0f);
    voiced_ = true;
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    const AudioClip* c = clip.Get();
    if (!c) return;
    if (!IsActiveAndEnabled()) {
        Runtime::Current().Log().Warning("audio source on '{}' is disabled and cannot play", gameObject()->Name());
        return;
    }
    if (c->Seconds() <= 0.0) return;
    AudioSystem& system = System();
    // Holds the latest end among the one-shots, as a position on their clock. At position 3 a 2 s
    // clip sets it to 5; a 0.5 s clip started at 4 would end at 4.5, so 5 stays.
    oneShotsEnd_ = std::max(oneShotsEnd_, oneShots_.At(system.Now(), pitch_, true) + c->Seconds());
    system.StartVoice(*this, *c, true, std::max(volumeScale, 0.0f));
    voiced_ = true;
}

void AudioSource::Pause() {
    if (!mainActive_ || paused_) return;
    const double now = System().Now();
    // A clip that has reached its end is marked finished here and so cannot be paused.
    Settle(now);
    if (!mainActive_) return;
    main_.Rebase(now, pitch_, true);
    paused_ = true;
    System().HoldMain(*this, true);
}

void AudioSource::UnPause() {
    if (!mainActive_ || !paused_) return;
    // The position was stored by Pause; moving only the start moment leaves the paused time out.
    main_.since = System().Now();
    paused_ = false;
    System().HoldMain(*this, false);
}

void AudioSource::Stop() {
    if (voiced_) System().StopVoices(*this, false);
    mainActive_ = false;
    paused_ = false;
    oneShots_ = {};
    // Zero means that no one-shot is pending, which IsPlaying and Pitch rely on.
    oneShotsEnd_ = 0.0;
}

bool AudioSource::IsPlaying() const {
    if (!mainActive_ && oneShotsEnd_ == 0.0) return false;
    const double now = System().Now();
    return MainPlaying(now) || !Reached(oneShots_.At(now, pitch_, true), oneShotsEnd_);
}

float AudioSource::Time() const {
    if (!mainActive_) return 0.0f;
    const double now = System().Now();
    // A paused clip still reports its position, while a finished one reports 0.
    if (!paused_ && !MainPlaying(now)) return 0.0f;
    const double position = MainPosition(now);
    return float(loop_ ? std::fmod(position, mainLength_) : position);
}

double AudioSource::MainPosition(double now) const { return main_.At(now, pitch_, !paused_); }

bool AudioSource::MainPlaying(double now) const {
    return mainActive_ && !paused_ && (loop_ || !Reached(MainPosition(now), mainLength_));
}

void AudioSource::Settle(double now) {
    // Reaching the end does not clear mainActive_ by itself, so methods that change playback call
    // this first.
    if (mainActive_ && !loop_ && Reached(MainPosition(now), mainLength_)) mainActive_ = false;
}

void AudioSource::StopMain() {
    // Also a voice still ringing out after its clip ended on the clock.
    if (voiced_) System().StopVoices(*this, true);
    mainActive_ = false;
    paused_ = false;
}

void AudioSource::RefreshVoices() {
    if (voiced_) System().RefreshVoices(*this);
}

}  // namespace engine
