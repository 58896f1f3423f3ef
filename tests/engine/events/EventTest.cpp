/*
 * Checks an event type whose handlers are pairs of a target pointer and a method. Most cases use
 * plain structs that log to a global list, where handlers change the event in the middle of a
 * raise. Others use a component that is destroyed while registered, and a handler that raises its
 * own event again, with a count of the memory allocations made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/events/Event.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

// Global so that a handler can add or remove itself while the event is being raised.
engine::Event<int> gEvent;
std::vector<std::string> gCalls;

struct Handler {
    std::string name;
    void OnValue(int v) { gCalls.push_back(name + std::to_string(v)); }
    void RemoveSelf(int v) {
        gCalls.push_back(name + "-self" + std::to_string(v));
        gEvent.Remove(this, &Handler::RemoveSelf);
    }
    void AddOther(int) { gEvent.Add(this, &Handler::OnValue); }
};

// Handlers are locals of the tests, so registrations left by one test point at objects that no
// longer exist. Clearing before each test keeps them from ever being raised.
struct Events : ::testing::Test {
    void SetUp() override {
        gEvent.Clear();
        gCalls.clear();
    }
};

TEST_F(Events, RemoveMatchesTargetAndMethod) {
    Handler a{"a"}, b{"b"};
    gEvent.Add(&a, &Handler::OnValue);
    gEvent.Add(&b, &Handler::OnValue);
    gEvent.Remove(&a, &Handler::AddOther);  // other method: nothing removed
    gEvent.Remove(&a, &Handler::OnValue);
    gEvent.Raise(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b1"}));
}

TEST_F(Events, RaiseUsesTheHandlersPresentWhenItBegan) {
    Handler a{"a"}, b{"b"}, c{"c"};
    gEvent.Add(&a, &Handler::RemoveSelf);
    gEvent.Add(&b, &Handler::AddOther);  // added handler waits for the next raise
    gEvent.Add(&c, &Handler::OnValue);
    // The first handler removes itself during the raise, and neither of those after it may be
    // skipped. The handler that b adds does not run yet, so there is no "b1".
    gEvent.Raise(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a-self1", "c1"}));
    gCalls.clear();
    gEvent.Raise(2);
    // The list is now b's AddOther, c, and b's OnValue from the first raise, hence "c2" before
    // "b2". This raise adds b once more, but that one would only be called by the next.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c2", "b2"}));
}

class Receiver : public engine::Component {
public:
    void OnValue(int) { ++calls; }
    int calls = 0;
};

TEST_F(Events, DestroyedComponentTargetIsSkippedAndDropped) {
    TestRuntime t;
    engine::Event<int> event;
    auto* r = t.runtime.CreateObject()->AddComponent<Receiver>();
    event.Add(r, &Receiver::OnValue);
    event.Raise(0);
    EXPECT_EQ(r->calls, 1);
    // From here r dangles, so only the event is inspected. It has to notice the dead target by
    // itself, as nobody removes the handler, and the next raise drops the entry.
    t.runtime.DestroyImmediate(r->gameObject());
    event.Raise(0);  // must not touch the freed component
    EXPECT_TRUE(event.Empty());
}

}  // namespace

#include "support/AllocationCounter.h"

namespace {

struct Nester {
    engine::Event<>* event = nullptr;
    int depth = 0;
    int calls = 0;
    void OnRaise() {
        ++calls;
        // The depth only ever grows: calls that find 0 and 1 raise again and the one that finds 2
        // does not. One outer raise therefore makes three calls and leaves the depth at 3.
        if (depth++ < 2) event->Raise();  // raising from inside a handler
    }
};

TEST(EventReuse, RepeatedRaisesAllocateNothingAndNestedRaisesWork) {
    engine::Event<> event;
    Nester n{&event};
    event.Add(&n, &Nester::OnRaise);
    event.Raise();
    EXPECT_EQ(n.calls, 3);
    n.depth = 3;  // no more nesting
    event.Raise();
    // Measured only after the nested and plain raises above, so storage they may have set up is
    // not counted, only what repeated raises would add.
    const std::size_t before = engine::test::AllocationCount();
    for (int i = 0; i < 100; ++i) event.Raise();
    EXPECT_EQ(engine::test::AllocationCount(), before);
    // Three calls from the nested raise, one from the raise before the measurement and 100 from
    // the loop.
    EXPECT_EQ(n.calls, 104);
}

}  // namespace
