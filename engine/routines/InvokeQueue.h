#pragma once
// Delayed member calls on scaled game time. A call made with delay d fires in
// the first RunDue of a later frame whose scaled time >= the call time + d; a
// delay <= 0 fires in the next frame's RunDue, and while the time scale is 0
// longer delays never come due. Calls due in one RunDue fire in due-time order,
// ties in call order; a call made while firing fires in a later frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MemberKey.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Time.h"
#include "engine/routines/FailureHandler.h"

namespace engine {

class InvokeQueue {
public:
    explicit InvokeQueue(const Time& time) : time_(time) {}

    void Add(ObjectId owner, MemberKey member, std::function<void()> call, float delaySeconds);
    // Cancels every pending call of that member on that owner.
    void Cancel(ObjectId owner, MemberKey member);
    void Cancel(ObjectId owner);
    void Clear();

    [[nodiscard]] bool Contains(ObjectId owner, MemberKey member) const;
    [[nodiscard]] bool Contains(ObjectId owner) const;

    void RunDue(const FailureHandler& onFailure);

private:
    struct Call {
        ObjectId owner;
        MemberKey member;
        std::function<void()> call;
        std::int64_t dueTicks = 0;
        std::int64_t frame = 0;   // frame the call was made in
        std::uint64_t order = 0;  // call order, for ties
        bool live = true;         // false once fired or cancelled while firing
    };

    template <class Match>
    void CancelWhere(const Match& match);
    template <class Match>
    [[nodiscard]] bool AnyWhere(const Match& match) const;

    const Time& time_;
    std::vector<Call> pending_;
    std::vector<Call> firing_;  // the calls of the running RunDue
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
