/*
 * Checks calling component methods by name through a game object. The integer returned is the
 * number of handlers that ran, and the effects are read back from the fields of the listeners.
 * Arguments are matched to the handler's parameter type at run time, so a mismatch ends in a log
 * entry.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::Listener;
using testing_support::TestRuntime;

TEST(Messages, NamedHandlerRunsWithItsArgumentAndMissingReceiverIsFine) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject();
    auto* a = go->AddComponent<Listener>();
    // Two listeners on one object make each successful send count 2.
    auto* b = go->AddComponent<Listener>();
    EXPECT_EQ(go->SendMessage("Ping"), 2);
    EXPECT_EQ(go->SendMessage("Damage", 2.5f), 2);
    EXPECT_EQ(go->SendMessage("Damage", 2), 2);  // a whole number serves a float handler
    EXPECT_EQ(go->SendMessage("NoSuchHandler"), 0);
    EXPECT_EQ(a->pings, 1);
    // The damage adds up over the sends: 2.5 from the float and 2 from the converted integer give
    // 4.5.
    EXPECT_FLOAT_EQ(b->damage, 4.5f);
}

TEST(Messages, WrongArgumentTypeIsLoggedAndIgnored) {
    TestRuntime t;
    auto* l = t.runtime.CreateObject()->AddComponent<Listener>();
    // A string can't become the handler's float, so the damage stays at zero and the runtime's log
    // tells why.
    l->gameObject()->SendMessage("Damage", std::string("lots"));
    EXPECT_FLOAT_EQ(l->damage, 0.0f);
    EXPECT_TRUE(t.runtime.Log().Contains("argument of the wrong type"));
}

TEST(Messages, UpwardsReachesEveryAncestor) {
    TestRuntime t;
    auto* top = t.runtime.CreateObject("top");
    auto* mid = t.runtime.CreateObject("mid", top->transform());
    auto* leaf = t.runtime.CreateObject("leaf", mid->transform());
    // The middle object gets no listener, so the count of 2 shows that the walk starts at the leaf
    // itself and carries on past an ancestor with nothing to call.
    auto* topL = top->AddComponent<Listener>();
    auto* leafL = leaf->AddComponent<Listener>();
    EXPECT_EQ(leaf->SendMessageUpwards("Damage", 1.0f), 2);
    EXPECT_FLOAT_EQ(topL->damage, 1.0f);
    EXPECT_FLOAT_EQ(leafL->damage, 1.0f);
    EXPECT_EQ(leaf->SendMessageUpwards("Push", engine::Vec3(0.0f, 0.0f, 2.0f)), 2);
    EXPECT_EQ(topL->push, engine::Vec3(0.0f, 0.0f, 2.0f));
}

}  // namespace
