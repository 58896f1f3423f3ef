// Delayed member calls: order, cancelling and queries.
#include <gmock/gmock.h>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Only the identities of these members matter.
struct Turret {
    void Fire() {}
    void Reload() {}
};

class InvokeTest : public SchedulerTest {
public:
    void Call(ObjectId target, void (Turret::*member)(), const std::string& name, float delay) {
        // The member only serves as a key and is not called; firing notes the name instead. The
        // name is captured by copy because the call fires after the caller's string may be gone.
        scheduler.Invoke(
            target, MemberKey::Of(member), [this, name] { Note(name); }, delay);
    }
};

TEST_F(InvokeTest, DueCallsFireInDueOrderTiesInCallOrder) {
    Call(owner, &Turret::Fire, "a", 0.5f);
    Call(owner, &Turret::Fire, "b", 0.2f);
    Call(owner, &Turret::Reload, "c", 0.5f);
    Call(otherOwner, &Turret::Fire, "d", 0.2f);
    // One frame of a full second makes all four calls due in the same pass, so the log shows the
    // order inside it: the 0.2 pair first, then the 0.5 pair, across owners.
    Frame(1.0);
    EXPECT_THAT(log, ElementsAre("b@invokes1", "d@invokes1", "a@invokes1", "c@invokes1"));
}

TEST_F(InvokeTest, CallsDueAtTheSameMomentTieEvenWhenTheirSumsRoundApart) {
    Call(owner, &Turret::Fire, "first", 1.0f);
    Frames(7);
    // Made 7 frames in with 53/60 of a second to go, this is due at frame 60 like the first call,
    // though its due time is a different floating-point sum. A bare comparison of the sums could
    // swap them.
    Call(owner, &Turret::Fire, "second", float(53.0 / 60));
    Frames(53);
    EXPECT_THAT(log, ElementsAre("first@invokes60", "second@invokes60"));
}

TEST_F(InvokeTest, CallsMadeInAFrameFireInALaterOne) {
    // The frame is split so that the call is made while it is open. Even with delay 0 it has to
    // wait for frame 2.
    BeginFrame();
    scheduler.Invoke(
        owner, MemberKey::Of(&Turret::Fire),
        [this] {
            Note("from update");
            // A negative delay is already overdue, yet the call waits for the next pass; otherwise
            // a call that keeps making new ones could hold a pass forever.
            Call(owner, &Turret::Reload, "while firing", -1.0f);
        },
        0);
    FinishFrame();
    Frames(2);
    EXPECT_THAT(log, ElementsAre("from update@invokes2", "while firing@invokes3"));
}

TEST_F(InvokeTest, CancelInvokeCancelsEveryCallOfThatMemberOnThatOwner) {
    Call(owner, &Turret::Fire, "fire 1", 0.1f);
    Call(owner, &Turret::Fire, "fire 2", 0.2f);
    Call(owner, &Turret::Reload, "reload", 0.1f);
    Call(otherOwner, &Turret::Fire, "other fire", 0.1f);
    EXPECT_TRUE(scheduler.IsInvoking(owner, MemberKey::Of(&Turret::Fire)));

    scheduler.CancelInvoke(owner, MemberKey::Of(&Turret::Fire));
    EXPECT_FALSE(scheduler.IsInvoking(owner, MemberKey::Of(&Turret::Fire)));
    EXPECT_TRUE(scheduler.IsInvoking(owner, MemberKey::Of(&Turret::Reload)));
    EXPECT_TRUE(scheduler.IsInvoking(otherOwner, MemberKey::Of(&Turret::Fire)));

    // Long enough for every delay above, so a cancelled call that survived would show in the log.
    Frame(1.0);
    EXPECT_THAT(log, ElementsAre("reload@invokes1", "other fire@invokes1"));
    EXPECT_FALSE(scheduler.IsInvoking(owner));
    EXPECT_FALSE(scheduler.IsInvoking(otherOwner));
}

TEST_F(InvokeTest, CancelInvokesCancelsOnlyThatOwner) {
    Call(owner, &Turret::Fire, "fire", 0.1f);
    Call(owner, &Turret::Reload, "reload", 0.1f);
    Call(otherOwner, &Turret::Fire, "other fire", 0.1f);
    scheduler.CancelInvokes(owner);
    EXPECT_FALSE(scheduler.IsInvoking(owner));
    EXPECT_TRUE(scheduler.IsInvoking(otherOwner));
    Frame(1.0);
    EXPECT_THAT(log, ElementsAre("other fire@invokes1"));
}

TEST_F(InvokeTest, CancellingDuringAPassSkipsCallsDueInIt) {
    struct Cancel {
        const char* name;
        void (*run)(InvokeTest&);
    };
    // The lambdas capture nothing so that they convert to plain function pointers; the fixture
    // comes in as an argument.
    const Cancel cancels[] = {
        {"CancelInvoke", [](InvokeTest& t) { t.scheduler.CancelInvoke(t.otherOwner, MemberKey::Of(&Turret::Fire)); }},
        {"CancelInvokes", [](InvokeTest& t) { t.scheduler.CancelInvokes(t.otherOwner); }},
        {"Clear", [](InvokeTest& t) { t.scheduler.Clear(); }},
    };
    for (const Cancel& cancel : cancels) {
        SCOPED_TRACE(cancel.name);
        log.clear();
        scheduler.Invoke(
            owner, MemberKey::Of(&Turret::Reload),
            [this, run = cancel.run] {
                // The canceller is due at 0.1 and its victim at 0.2, so in this one-second pass
                // the victim is due but has not fired.
                EXPECT_TRUE(scheduler.IsInvoking(otherOwner, MemberKey::Of(&Turret::Fire)));
                run(*this);
                EXPECT_FALSE(scheduler.IsInvoking(otherOwner));
                // Noted after the cancel, so the running call and its captures must outlive even
                // Clear().
                Note("canceller");
            },
            0.1f);
        Call(otherOwner, &Turret::Fire, "cancelled", 0.2f);
        Frame(1.0);
        // The fixture is shared by the three rounds, so the frame number in the expected entry
        // grows with each.
        EXPECT_THAT(log, ElementsAre("canceller@invokes" + std::to_string(time.FrameCount())));
    }
}

}  // namespace
}  // namespace engine::test
