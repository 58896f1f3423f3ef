#pragma once
// The OpenAL side of the audio system: one device and context, a fixed pool of
// sources (voices) and the buffers uploaded from clips. Private to
// engine/audio's .cpp files.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioPcm.h"

namespace engine {

// What a voice takes from its source.
struct VoiceParams {
    float gain;  // volume, 0 when muted
    float pitch;
    bool loop;  // main clips only
};

class AlOutput {
public:
    // Null, with the reason in `error`, when the output cannot be opened.
    static std::unique_ptr<AlOutput> OpenDevice(int voices, std::string& error);
    static std::unique_ptr<AlOutput> OpenLoopback(int voices, int frequency, std::string& error);
    ~AlOutput();
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    // Voices belong to an owner (a source's address). A voice started while the
    // listener is paused waits until PauseAll(false).
    void Start(const void* owner, bool oneShot, const std::shared_ptr<const AudioPcm>& pcm, float volumeScale,
               const VoiceParams& params, bool listenerPaused);
    void Stop(const void* owner, bool mainOnly);
    void HoldMain(const void* owner, bool held, bool listenerPaused);
    void Update(const void* owner, const VoiceParams& params);
    void PauseAll(bool paused);
    void ListenerGain(float gain);
    void PauseDevice(bool paused);
    void Render(std::span<float> stereo);
    [[nodiscard]] int VoicesInUse();

private:
    struct Voice {
        ALuint source = 0;
        const void* owner = nullptr;  // null: free
        bool oneShot = false;
        bool looping = false;
        bool held = false;  // a main clip paused by its source
        float scale = 1.0f;
        std::uint64_t serial = 0;             // start order, for stealing the oldest
        std::shared_ptr<const AudioPcm> pcm;  // keeps the buffer's samples alive
    };
    struct CachedBuffer {
        std::weak_ptr<const AudioPcm> pcm;
        ALuint buffer = 0;
    };

    AlOutput(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AlOutput> Finish(std::unique_ptr<AlOutput> out, int voices, std::string& error);
    void Bind() const;
    [[nodiscard]] ALint State(const Voice& v) const;
    [[nodiscard]] ALuint BufferFor(const std::shared_ptr<const AudioPcm>& pcm);
    [[nodiscard]] Voice* Acquire();
    void Release(Voice& v);
    void Apply(Voice& v, const VoiceParams& params);

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;  // loopback only
    LPALCDEVICEPAUSESOFT pause_ = nullptr;     // playback devices with the extension
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    std::vector<Voice> voices_;
    std::uint64_t serial_ = 0;
    std::unordered_map<const AudioPcm*, CachedBuffer> buffers_;
};

}  // namespace engine
