#pragma once
#include <cstdint>

namespace engine {

// Frame and game time of one runtime. Seconds are kept as double internally so
// that waits measured against them land on the expected frame (1 s at 60 Hz is
// the 60th frame); the float getters are what game code reads.
class Time {
public:
    // Scaled by TimeScale().
    [[nodiscard]] float DeltaTime() const { return float(delta_); }
    [[nodiscard]] float Seconds() const { return float(seconds_); }
    [[nodiscard]] double SecondsPrecise() const { return seconds_; }
    [[nodiscard]] float TimeSinceLevelLoad() const { return float(seconds_ - levelLoadAt_); }

    // Real time, unaffected by the time scale.
    [[nodiscard]] float UnscaledDeltaTime() const { return float(unscaledDelta_); }
    [[nodiscard]] float UnscaledSeconds() const { return float(unscaledSeconds_); }
    [[nodiscard]] double UnscaledSecondsPrecise() const { return unscaledSeconds_; }

    [[nodiscard]] float TimeScale() const { return float(scale_); }
    void TimeScale(float scale) { scale_ = scale < 0.0f ? 0.0 : double(scale); }

    // While suspended (the app is covered, e.g. by a full-screen ad) scaled
    // time stands still whatever the scale; unscaled time runs on.
    [[nodiscard]] bool Suspended() const { return suspended_; }
    void Suspended(bool suspended) { suspended_ = suspended; }

    // Number of frames begun so far; 0 before the first frame.
    [[nodiscard]] std::int64_t FrameCount() const { return frames_; }

    // Starts a new frame that lasted `unscaledSeconds` of real time.
    void BeginFrame(double unscaledSeconds) {
        if (unscaledSeconds < 0.0) unscaledSeconds = 0.0;
        unscaledDelta_ = unscaledSeconds;
        delta_ = suspended_ ? 0.0 : unscaledSeconds * scale_;
        unscaledSeconds_ += unscaledDelta_;
        seconds_ += delta_;
        ++frames_;
    }

    void MarkLevelLoaded() { levelLoadAt_ = seconds_; }

private:
    double delta_ = 0.0;
    double seconds_ = 0.0;
    double unscaledDelta_ = 0.0;
    double unscaledSeconds_ = 0.0;
    double scale_ = 1.0;
    double levelLoadAt_ = 0.0;
    bool suspended_ = false;
    std::int64_t frames_ = 0;
};

}  // namespace engine
