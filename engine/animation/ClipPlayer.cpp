/*
 * Moves one clip's playhead forward in scaled seconds and sends the events it passes. While
 * enabled, the player is registered with the animation system, which drives Advance; Play chooses
 * the clip and Stop resets the playhead. Each Stop, and so each Play, raises epoch_, so an Advance
 * that is still sending events can tell that a handler changed the playback.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

#include "engine/animation/AnimationSystem.h"
#include "engine/content/JsonReflect.h"
#include "engine/core/Api.h"

namespace engine {

void ClipPlayer::Reflect(Reflector& r) {
    r.Field("clips", clips_);
    // The checks apply to JSON input; with another kind of reflector the list is only visited.
    if (auto* reader = dynamic_cast<JsonReader*>(&r)) {
        for (std::size_t i = 0; i < clips_.size(); ++i) {
            const std::string at = fmt::format("clips[{}]", i);
            if (clips_[i].name.empty()) reader->Fail((at + ".name").c_str(), "a clip needs a name");
            // Names are compared with earlier entries, so the error is put on the later one: for
            // "a", "b", "a" it names clips[2].name.
            for (std::size_t j = 0; j < i; ++j)
                if (clips_[j].name == clips_[i].name)
                    reader->Fail((at + ".name").c_str(), fmt::format("clip \"{}\" is listed twice", clips_[i].name));
            if (auto problem = PrepareClip(clips_[i].length, clips_[i].speed, clips_[i].events, at))
                reader->Fail(problem->field.c_str(), problem->reason);
        }
    }
}

void ClipPlayer::OnEnable() { Runtime::Current().Get<AnimationSystem>().Add(*this); }

void ClipPlayer::OnDisable() {
    Runtime::Current().Get<AnimationSystem>().Remove(*this);
    Stop();
}

int ClipPlayer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return int(i);
    // Each unknown name is remembered, so asking for it every frame logs one warning per player.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log().Warning("clip player on \"{}\" has no clip \"{}\"", gameObject()->Name(), name);
    }
    return -1;
}

void ClipPlayer::Play(std::string_view name) {
    Stop();
    const int index = IndexOf(name);
    if (index < 0) return;
    Clip& clip = clips_[std::size_t(index)];
    // Written as a negated test so that NaN is refused too. NormalizedTime divides by this length.
    // Stop has already run, so nothing plays after a refusal.
    if (!(clip.length > 0.0f)) {
        Log().Warning("clip player on \"{}\": clip \"{}\" has no length; not played", gameObject()->Name(), name);
        return;
    }
    // Clips made in code may list their events in any order.
    auto byTime = [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; };
    // The sort is stable: events with equal times keep their listed order.
    if (!std::is_sorted(clip.events.begin(), clip.events.end(), byTime))
        std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
    current_ = index;
}

void ClipPlayer::Stop() {
    current_ = -1;
    time_ = 0.0;
    fresh_ = true;
    ++epoch_;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0.0f : clips_[std::size_t(index)].length;
}

float ClipPlayer::ClipSpeed(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0.0f : clips_[std::size_t(index)].speed;
}

void ClipPlayer::ClipSpeed(std::string_view name, float speed) {
    assert(speed >= 0.0f && "a clip's speed cannot be negative");
    if (const int index = IndexOf(name); index >= 0) clips_[std::size_t(index)].speed = std::max(speed, 0.0f);
}

void ClipPlayer::Speed(float speed) {
    assert(speed >= 0.0f && "a clip player's speed cannot be negative");
    speed_ = std::max(speed, 0.0f);
}

std::string_view ClipPlayer::CurrentClip() const {
    return current_ < 0 ? std::string_view{} : std::string_view(clips_[std::size_t(current_)].name);
}

// Looping does not wrap time_, so 3 s into a 2 s clip gives 1.5.
float ClipPlayer::NormalizedTime() const {
    return current_ < 0 ? 0.0f : float(time_ / double(clips_[std::size_t(current_)].length));
}

void ClipPlayer::Advance(double seconds) {
    if (current_ < 0) return;
    const Clip& clip = clips_[std::size_t(current_)];
    const double length = double(clip.length);
    const double from = time_;
    // With player speed 2 and clip speed 1.5, a step of 0.1 s moves the playhead by 0.3 s.
    double to = time_ + seconds * double(speed_) * double(clip.speed);
    const bool ends = !clip.loop && to >= length;
    if (ends) to = length;
    // Only the first step after a start includes its starting point, for an event at time 0. Later
    // steps begin where the previous one ended.
    const bool includeFrom = fresh_;
    // Stored before the handlers run, so they read the new time and a Play made by one of them is
    // not overwritten afterwards.
    time_ = to;
    fresh_ = false;
    const std::uint32_t epoch = epoch_;
    // Leaving here skips the Stop below, which would otherwise end a clip that a handler had just
    // started.
    if (!SendClipEvents(clip.events, from, to, length, clip.loop, includeFrom, *gameObject(), epoch_, epoch)) return;
    if (ends) Stop();
}

}  // namespace engine
