/*
 * Builds a small object graph, turns one component into JSON and checks how plain values, lists
 * and references come out.
 */
#include <gtest/gtest.h>

#include "engine/content/Inspect.h"
#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::Sampler;

TEST(Inspect, ShowsDeclaredFieldsWithReferencesByName) {
    testing_support::TestRuntime t(testing_support::RegisterFixtureTypes);
    auto* go = t.runtime.CreateObject("Hero");
    auto* s = go->AddComponent<Sampler>();
    s->count = 3;
    s->entries = {{"first", 2}};
    s->target = t.runtime.CreateObject("Door");
    // A reference to itself must print as a label; following it would never end.
    s->other = s;
    const auto j = engine::Inspect(*s);
    EXPECT_EQ(j["type"], "Sampler");
    EXPECT_EQ(j["name"], "Hero");
    EXPECT_EQ(j["fields"]["count"], 3);
    EXPECT_EQ(j["fields"]["entries"][0]["label"], "first");
    EXPECT_EQ(j["fields"]["target"], "Door");
    EXPECT_EQ(j["fields"]["other"], "Hero (Sampler)");
    // The earlier JSON is a snapshot, so the component is inspected again after its target is
    // gone; the dead reference must become null, not a stale name.
    t.runtime.DestroyImmediate(s->target.Get());
    EXPECT_TRUE(engine::Inspect(*s)["fields"]["target"].is_null());
}

}  // namespace
