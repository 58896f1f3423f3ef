/*
 * Checks that a Ref turns null once its object is destroyed, directly or along with a parent, and
 * that using it then stops the program.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

TEST(Handle, ReusedSlotNeverRevivesAnOldHandle) {
    TestRuntime t;
    auto* first = t.runtime.CreateObject("first");
    engine::Ref<engine::GameObject> old(first);
    t.runtime.DestroyImmediate(first);
    // Created right after the removal so that it can take the freed slot; the old handle must
    // neither come alive nor equal the new one.
    auto* second = t.runtime.CreateObject("second");
    EXPECT_TRUE(old == nullptr);
    EXPECT_FALSE(old == engine::Ref<engine::GameObject>(second));
    EXPECT_TRUE(engine::Ref<engine::GameObject>(second));
}

TEST(Handle, DestroyingAParentNullsItsChildrenAndComponents) {
    TestRuntime t;
    auto* parent = t.runtime.CreateObject("P");
    auto* child = t.runtime.CreateObject("C", parent->transform());
    engine::Ref<engine::Transform> childTransform(child->transform());
    engine::Destroy(parent);
    // Destroy is given a frame to take effect, unlike DestroyImmediate.
    t.Frames(1);
    EXPECT_TRUE(childTransform == nullptr);
}

TEST(Handle, DestroyingAChildDetachesItFromTheParent) {
    TestRuntime t;
    auto* parent = t.runtime.CreateObject("P");
    auto* child = t.runtime.CreateObject("C", parent->transform());
    engine::Destroy(child);
    t.Frames(1);
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
}

TEST(Handle, DereferencingANullHandleStopsWithAMessage) {
    // The block runs in a child process, so the runtime is built inside it and the crash leaves
    // the test program running. The text is matched against the child's error output.
    EXPECT_DEATH(
        {
            TestRuntime t;
            engine::Ref<engine::GameObject> gone(t.runtime.CreateObject());
            t.runtime.DestroyImmediate(gone.Get());
            (void)gone->Name();
        },
        "destroyed or missing object");
}

}  // namespace
