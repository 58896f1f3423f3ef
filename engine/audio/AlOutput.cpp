/*
 * Plays clip samples through OpenAL, to a sound device or into a caller's buffer, using a fixed
 * pool of sources. OpenDevice and OpenLoopback create the device and context, and Finish fills the
 * pool. Start then finds or uploads the clip's buffer, acquires a voice and sets it up. Voices are
 * freed lazily: one that rang out keeps its owner until Acquire or Stop releases it. OpenAL's
 * current context is shared by the process, so methods bind their own before touching sources,
 * buffers or the listener.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cassert>
#include <cstdio>

#include "engine/audio/AlOutputImpl.h"

namespace engine {

namespace {

// While it lives, the process's stderr goes nowhere. The sound libraries write
// their own lines there when probing for a device (ALSA's configuration errors,
// OpenAL's driver errors); the audio system reports the outcome in one line.
class QuietStderr {
public:
    QuietStderr() {
        // Text buffered so far still belongs on the real stderr.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If either descriptor is missing, stderr stays as it was. After dup2, descriptor 2 refers
        // to /dev/null by itself, so the extra one can be closed.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flush before restoring, or text buffered during the quiet time would appear on the real
        // stderr.
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

AlOutput::AlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

std::unique_ptr<AlOutput> AlOutput::OpenDevice(int voices, std::string& error) {
    ALCdevice* device = nullptr;
    {
        // The scope covers just the opening of the device, so stderr works again for whatever
        // follows.
        const QuietStderr quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        error = "no sound device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // The error code is read while the device is still open. No AlOutput owns the device yet,
        // so it is closed by hand; once one exists, its destructor does that.
        error = fmt::format("the sound device gave no context (ALC error 0x{:x})", unsigned(alcGetError(device)));
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<AlOutput> out(new AlOutput(device, context));
    // Without the extension both pointers stay null and PauseDevice does nothing.
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        out->pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
        out->resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    }
    return Finish(std::move(out), voices, error);
}

std::unique_ptr<AlOutput> AlOutput::OpenLoopback(int voices, int frequency, std::string& error) {
    // Asked with a null device, because the extension is needed before there is a device to ask.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open(nullptr);
    if (!device) {
        error = "the loopback device did not open";
        return nullptr;
    }
    // Plain stereo floats: no head-related filtering, no limiter, so levels can be compared.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 frequency,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = fmt::format("the loopback device refused {} Hz stereo floats", frequency);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<AlOutput> out(new AlOutput(device, context));
    out->render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    return Finish(std::move(out), voices, error);
}

// Takes ownership of the half-built output: returning null destroys it, and the destructor then
// frees its sources, context and device.
std::unique_ptr<AlOutput> AlOutput::Finish(std::unique_ptr<AlOutput> out, int voices, std::string& error) {
    out->Bind();
    if (!alIsExtensionPresent("AL_EXT_FLOAT32")) {
        error = "the sound device takes no float samples";
        return nullptr;
    }
    out->voices_.reserve(std::size_t(voices));
    // Clears an older error, so the check in the loop sees only what alGenSources reports.
    alGetError();
    for (int i = 0; i < voices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A device may give fewer sources than asked for. If 32 are wanted and the 17th fails, the
        // pool has 16 voices; only an empty pool is a failure.
        if (alGetError() != AL_NO_ERROR) break;
        // Sounds are 2D: at the listener, whatever the listener does.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        out->voices_.emplace_back().source = source;
    }
    if (out->voices_.empty()) {
        error = "the sound device gave no voices";
        return nullptr;
    }
    return out;
}

// The order matters. Sources let go of their buffers first, since OpenAL refuses to delete a
// buffer still attached to one. The context must not be current when it is destroyed, and the
// device is closed after its context is gone.
AlOutput::~AlOutput() {
    Bind();
    for (Voice& v : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [key, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Every runtime has its own context; make ours current before talking to AL.
void AlOutput::Bind() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALint AlOutput::State(const Voice& v) const {
    // The starting value stands if the query fails, so such a voice counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
}

ALuint AlOutput::BufferFor(const std::shared_ptr<const AudioPcm>& pcm) {
    // The key is a bare address, which a new clip may reuse after an old one is freed. Comparing
    // the locked weak pointer keeps the old clip's buffer from being played for the new one.
    if (auto it = buffers_.find(pcm.get()); it != buffers_.end() && it->second.pcm.lock() == pcm)
        return it->second.buffer;
    // Uploads are rare (once per clip): drop the buffers of clips that are gone
    // now. No voice plays them, since voices hold their clip's samples.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.pcm.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    ALuint buffer = 0;
    // Old errors are cleared so that the check below covers this upload alone. A result of 0 means
    // it failed.
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = pcm->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    // OpenAL takes the size in bytes and copies the samples: 1000 stereo frames are 2000 floats,
    // or 8000 bytes.
    alBufferData(buffer, format, pcm->samples.data(), ALsizei(pcm->samples.size() * sizeof(float)), pcm->frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[pcm.get()] = {pcm, buffer};
    return buffer;
}

AlOutput::Voice* AlOutput::Acquire() {
    for (Voice& v : voices_) {
        // A voice waiting for the listener is in AL_INITIAL, not AL_STOPPED, so it is not mistaken
        // for a finished one.
        if (v.owner && State(v) == AL_STOPPED) Release(v);  // rang out
        if (!v.owner) return &v;
    }
    // All busy: cut the oldest one-shot, else the oldest main clip; a looping
    // clip (music, footsteps) is never cut for another sound.
    Voice* victim = nullptr;
    for (Voice& v : voices_) {
        if (v.looping) continue;
        // With a main clip of serial 3 and one-shots of serials 7 and 9, the victim is 7:
        // one-shots go before main clips, and the lowest serial goes first within a kind. Null
        // remains if every voice loops.
        if (!victim || (v.oneShot && !victim->oneShot) || (v.oneShot == victim->oneShot && v.serial < victim->serial))
            victim = &v;
    }
    if (victim) Release(*victim);
    return victim;
}

void AlOutput::Release(Voice& v) {
    // Stop comes before the detach, since OpenAL rejects a buffer change on a playing or paused
    // source. Dropping pcm may release the last hold on the samples, after which BufferFor can
    // delete their buffer.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.owner = nullptr;
    v.looping = false;
    v.held = false;
    v.pcm.reset();
}

void AlOutput::Apply(Voice& v, const VoiceParams& params) {
    // A one-shot never loops, even when its source does. Otherwise it would not end and Acquire
    // could not cut it.
    v.looping = !v.oneShot && params.loop;
    // The voice's own scale is kept apart from the source's volume, so later updates preserve it:
    // volume 0.5 and scale 0.8 give a gain of 0.4.
    alSourcef(v.source, AL_GAIN, params.gain * v.scale);
    alSourcef(v.source, AL_PITCH, params.pitch);
    alSourcei(v.source, AL_LOOPING, v.looping ? AL_TRUE : AL_FALSE);
}

void AlOutput::Start(const void* owner, bool oneShot, const std::shared_ptr<const AudioPcm>& pcm, float volumeScale,
                     const VoiceParams& params, bool listenerPaused) {
    if (pcm->Frames() == 0) return;
    Bind();
    // The buffer is obtained before the voice, so a failed upload does not cut another sound.
    const ALuint buffer = BufferFor(pcm);
    if (!buffer) return;
    Voice* v = Acquire();
    if (!v) return;  // every voice loops: this sound stays silent
    v->owner = owner;
    v->oneShot = oneShot;
    v->scale = volumeScale;
    v->serial = ++serial_;
    v->pcm = pcm;
    alSourcei(v->source, AL_BUFFER, ALint(buffer));
    Apply(*v, params);
    // While the listener is paused the voice stays in AL_INITIAL, and PauseAll(false) starts it.
    if (!listenerPaused) alSourcePlay(v->source);
}

void AlOutput::Stop(const void* owner, bool mainOnly) {
    Bind();
    for (Voice& v : voices_)
        if (v.owner == owner && !(mainOnly && v.oneShot)) Release(v);
}

void AlOutput::HoldMain(const void* owner, bool held, bool listenerPaused) {
    Bind();
    for (Voice& v : voices_) {
        if (v.owner != owner || v.oneShot) continue;
        // The flag is set even while the listener is paused: PauseAll(false) then leaves a held
        // voice alone, and one no longer held starts with the rest.
        v.held = held;
        const ALint state = State(v);
        if (held && state == AL_PLAYING) alSourcePause(v.source);
        // Stopped voices are left out, because alSourcePlay would start them again from the
        // beginning.
        if (!held && !listenerPaused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(v.source);
    }
}

void AlOutput::Update(const void* owner, const VoiceParams& params) {
    Bind();
    for (Voice& v : voices_)
        if (v.owner == owner) Apply(v, params);
}

void AlOutput::PauseAll(bool paused) {
    Bind();
    for (Voice& v : voices_) {
        if (!v.owner) continue;
        const ALint state = State(v);
        if (paused && state == AL_PLAYING) alSourcePause(v.source);
        if (!paused && !v.held && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(v.source);
    }
}

void AlOutput::ListenerGain(float gain) {
    Bind();
    alListenerf(AL_GAIN, gain);
}

void AlOutput::PauseDevice(bool paused) {
    // Pausing is used only if resuming is available too. The call acts on the device, so no
    // context needs binding.
    if (!pause_ || !resume_) return;
    (paused ? pause_ : resume_)(device_);
}

void AlOutput::Render(std::span<float> stereo) {
    assert(render_ && "rendering needs the loopback output");
    Bind();
    // The count is in frames, two floats each: a span of 1024 floats asks for 512 frames.
    render_(device_, stereo.data(), ALCsizei(stereo.size() / 2));
}

int AlOutput::VoicesInUse() {
    Bind();
    int count = 0;
    for (const Voice& v : voices_)
        if (v.owner && State(v) != AL_STOPPED) ++count;
    return count;
}

}  // namespace engine
