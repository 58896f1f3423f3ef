// pending_ stays in call order. RunDue moves the due calls to firing_ and sorts
// them there; calls made while they fire go to pending_, so firing_ holds still.
#include "engine/routines/InvokeQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/routines/Ticks.h"

namespace engine {

void InvokeQueue::Add(ObjectId owner, MemberKey member, std::function<void()> call, float delaySeconds) {
    pending_.push_back({.owner = owner,
                        .member = member,
                        .call = std::move(call),
                        .dueTicks = ToTicks(time_.SecondsPrecise() + double(delaySeconds)),
                        .frame = time_.FrameCount(),
                        .order = nextOrder_++});
}

template <class Match>
void InvokeQueue::CancelWhere(const Match& match) {
    std::erase_if(pending_, match);
    // Calls of a running RunDue stay in place; it skips them.
    for (Call& call : firing_) {
        if (match(call)) call.live = false;
    }
}

template <class Match>
bool InvokeQueue::AnyWhere(const Match& match) const {
    const auto pending = [&](const Call& call) { return call.live && match(call); };
    return std::ranges::any_of(pending_, pending) || std::ranges::any_of(firing_, pending);
}

void InvokeQueue::Cancel(ObjectId owner, MemberKey member) {
    CancelWhere([&](const Call& call) { return call.owner == owner && call.member == member; });
}

void InvokeQueue::Cancel(ObjectId owner) {
    CancelWhere([&](const Call& call) { return call.owner == owner; });
}

void InvokeQueue::Clear() {
    CancelWhere([](const Call&) { return true; });
}

bool InvokeQueue::Contains(ObjectId owner, MemberKey member) const {
    return AnyWhere([&](const Call& call) { return call.owner == owner && call.member == member; });
}

bool InvokeQueue::Contains(ObjectId owner) const {
    return AnyWhere([&](const Call& call) { return call.owner == owner; });
}

void InvokeQueue::RunDue(const FailureHandler& onFailure) {
    const std::int64_t frame = time_.FrameCount();
    const std::int64_t now = ToTicks(time_.SecondsPrecise());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Call& call = pending_[i];
        if (call.frame < frame && call.dueTicks <= now) {
            firing_.push_back(std::move(call));
            continue;
        }
        if (kept != i) pending_[kept] = std::move(call);
        ++kept;
    }
    pending_.erase(pending_.begin() + std::ptrdiff_t(kept), pending_.end());
    std::ranges::sort(firing_, {}, [](const Call& call) { return std::tuple(call.dueTicks, call.order); });

    // Calls made from here go to pending_, so firing_ does not move under us.
    for (Call& call : firing_) {
        if (!call.live) continue;
        call.live = false;
        try {
            call.call();
        } catch (...) {
            if (onFailure) onFailure(call.owner, std::current_exception());
        }
    }
    firing_.clear();
}

}  // namespace engine
