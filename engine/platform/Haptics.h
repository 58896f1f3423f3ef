#pragma once

namespace engine {

// Short vibration feedback, e.g. when the player takes damage.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate() = 0;
};

// For desktop and headless runs: counts the requests.
class HeadlessHaptics final : public Haptics {
public:
    void Vibrate() override { ++count_; }
    [[nodiscard]] int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace engine
