/*
 * Validates a clip's events before playback and sends them during it. PrepareClip sorts the events
 * by time, and SendClipEvents relies on that order when it leaves a loop at the first event past
 * the span. Arg picks the one payload field that travels with the message.
 */
#include "engine/animation/AnimationEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

MessageArg AnimationEvent::Arg() const {
    switch (arg) {
        case AnimationEventArg::Int:
            return intValue;
        case AnimationEventArg::Float:
            return floatValue;
        case AnimationEventArg::String:
            return stringValue;
        case AnimationEventArg::None:
            break;
    }
    return {};
}

std::optional<AnimationProblem> PrepareClip(float length, float speed, std::vector<AnimationEvent>& events,
                                            const std::string& path) {
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(length > 0.0f)) return AnimationProblem{path + ".length", "a clip length must be above 0 seconds"};
    if (speed < 0.0f) return AnimationProblem{path + ".speed", "a speed cannot be negative"};
    // Stable, so events that share a time fire in the order the data lists them.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& e = events[i];
        const std::string at = fmt::format("{}.events[{}]", path, i);
        if (e.handler.empty()) return AnimationProblem{at + ".handler", "an event needs a handler name"};
        if (e.time < 0.0f || e.time > length)
            return AnimationProblem{at + ".time",
                                    fmt::format("time {} is outside the clip (0 ... {} s)", e.time, length)};
    }
    return std::nullopt;
}

bool SendClipEvents(std::span<const AnimationEvent> events, double from, double to, double length, bool loop,
                    bool includeFrom, GameObject& target, const std::uint32_t& epoch, std::uint32_t expected) {
    if (events.empty() || to < from || length <= 0.0) return true;
    // A non-looping clip has one pass; a looping one repeats its events every
    // `length`, so a long step walks every loop it covers.
    const double firstLoop = loop ? std::floor(from / length) : 0.0;
    const double lastLoop = loop ? std::floor(to / length) : 0.0;
    // With length 1, from 0.8 and to 2.3 the loops are 0 to 2: an event at 0.5 is too early in
    // loop 0, fires at 1.5 and is past the end at 2.5.
    for (double k = firstLoop; k <= lastLoop; ++k) {
        const double base = k * length;
        for (const AnimationEvent& e : events) {
            const double at = base + double(e.time);
            if (at > to) break;
            // The start is normally excluded because the step that ended there has already sent
            // its events.
            if (at < from || (at == from && !includeFrom)) continue;
            target.SendMessage(e.handler, e.Arg());
            if (epoch != expected) return false;
        }
    }
    return true;
}

}  // namespace engine
