/*
 * Checks when subsystems are created and where their hooks fall within a frame. Asking the runtime
 * for a type creates it on the first request and returns the same instance afterwards. Hooks and
 * component updates append to one global list or bump a counter, so their relative order can be
 * compared directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

// Shared by the services and the ticker, and it outlives a test, so it is cleared before use.
std::vector<std::string> gOrder;

// Each N makes a distinct type, and thus a separate subsystem. The same number is its order and
// the suffix of its log entries, so Service<1> logs "before1".
template <int N>
class Service : public engine::Subsystem {
public:
    explicit Service(engine::Runtime&) {}
    int Order() const override { return N; }
    void BeforeUpdate(const engine::Time&) override { gOrder.push_back(Tag("before")); }
    void AfterUpdate(const engine::Time&) override { gOrder.push_back(Tag("after")); }
    void AfterLateUpdate(const engine::Time&) override { gOrder.push_back(Tag("afterLate")); }
    void OnSceneBuilt(engine::Scene& scene) override { gOrder.push_back(Tag("built " + scene.Name())); }
    static std::string Tag(const std::string& hook) { return hook + std::to_string(N); }
};

class Ticker : public engine::Component {
public:
    void Update() override { gOrder.push_back("Update"); }
    void LateUpdate() override { gOrder.push_back("LateUpdate"); }
};

TEST(Subsystem, MadeOnceAndHookedAroundTheUpdatesInItsOrder) {
    gOrder.clear();
    testing_support::TestRuntime t(testing_support::RegisterFixtureTypes);
    // Created before Service<1> on purpose: the expected log has 1 ahead of 2, so the order comes
    // from Order() and not from creation.
    auto& late = t.runtime.Get<Service<2>>();
    t.runtime.Get<Service<1>>();
    EXPECT_EQ(&late, &t.runtime.Get<Service<2>>());
    t.runtime.CreateObject()->AddComponent<Ticker>();
    t.Frames(1);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"before1", "before2", "Update", "after1", "after2", "LateUpdate",
                                                "afterLate1", "afterLate2"}));
    gOrder.clear();
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Second"));
    // No frame runs between the load and this check, so the scene hooks must be called before
    // LoadScene returns.
    EXPECT_EQ(gOrder, (std::vector<std::string>{"built Second1", "built Second2"}));
}

}  // namespace

namespace {

int gLateHookRuns = 0;

// Its order of 5 lies behind Maker's 1. If it joined the pass that creates it, its hook would
// still be reached in that pass and the count would be 1 after the first frame.
class Late : public engine::Subsystem {
public:
    explicit Late(engine::Runtime&) {}
    int Order() const override { return 5; }
    void BeforeUpdate(const engine::Time&) override { ++gLateHookRuns; }
};

class Maker : public engine::Subsystem {
public:
    explicit Maker(engine::Runtime& rt) : rt_(rt) {}
    int Order() const override { return 1; }
    // Runs every frame, but only the first call creates Late. Later calls find the existing one.
    void BeforeUpdate(const engine::Time&) override { rt_.Get<Late>(); }  // made inside a hook pass

private:
    engine::Runtime& rt_;
};

TEST(Subsystem, MadeInsideAHookJoinsAfterThatPass) {
    gLateHookRuns = 0;
    testing_support::TestRuntime t;
    t.runtime.Get<Maker>();
    t.Frames(1);
    // The first frame only creates Late. The two frames after it call its hook once each, which
    // gives 2.
    EXPECT_EQ(gLateHookRuns, 0);
    t.Frames(2);
    EXPECT_EQ(gLateHookRuns, 2);
}

}  // namespace
