/*
 * Checks the order and timing of the component hooks by recording them as strings and comparing
 * the whole log. The fixture owns the log and publishes it through a global pointer, the recording
 * component appends to it, and a test steps frames by hand between checks. Hooks caused by adding,
 * activating or enabling are expected as soon as the call returns, while Start and destruction
 * wait for a frame to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

// Points at the running fixture's log and is null between tests. Note() dereferences it unchecked,
// so a Recorder may only receive hooks while a Lifecycle test runs. The runtimes are locals of the
// test bodies and are gone before TearDown clears this.
std::vector<std::string>* gLog = nullptr;

// Records every hook it receives as "<object>.<hook>".
class Recorder : public engine::Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Reads the owner's name at the time of the hook, so the object must still be reachable while
    // OnDestroy runs.
    void Note(const char* hook) { gLog->push_back(gameObject()->Name() + "." + hook); }
    // Turned off where a test looks at the last log entries or compares across frames, so that the
    // two per-frame hooks don't bury the others. Start is still recorded.
    bool recordUpdates = true;
};

struct Lifecycle : ::testing::Test {
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(Lifecycle, ActiveObjectRunsAwakeEnableAtOnceThenStartBeforeFirstUpdate) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    // Two frames show that Start comes once, ahead of the first Update, and that each LateUpdate
    // follows its Update.
    t.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                             "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivatedAndPairsEnableWithDisable) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    go->SetActive(false);
    // The flag can be set after AddComponent because no frame has run yet.
    go->AddComponent<Recorder>()->recordUpdates = false;
    t.Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    t.Frames(1);
    // After the frame has delivered Start, switching off and on again adds only OnDisable and
    // OnEnable. Awake and Start are not repeated.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(Lifecycle, ChildOfInactiveParentWakesWithParent) {
    TestRuntime t;
    auto* parent = t.runtime.CreateObject("P");
    parent->SetActive(false);
    auto* child = t.runtime.CreateObject("C", parent->transform());
    child->AddComponent<Recorder>()->recordUpdates = false;
    // The child's own flag stays true. Only the combined state, which includes the parent, is
    // false, and that is what holds Awake back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndEnableReturnsIt) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable already ran inside AddComponent, so disabling adds OnDisable. Start has
    // not run yet and stays owed until the component is enabled again, which is why it shows up in
    // the second log.
    r->Enabled(false);
    t.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    log.clear();
    r->Enabled(true);
    t.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadNull) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->recordUpdates = false;
    // Taken before the destroy, since the raw pointers must not be used once the frame has ended.
    // Both references have to turn null, the component's along with its object's.
    engine::Ref<engine::GameObject> goRef(go);
    engine::Ref<Recorder> compRef(r);
    t.Frames(1);
    engine::Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    t.Frames(1);
    EXPECT_TRUE(goRef == nullptr);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_EQ(log.back(), "A.OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "A.OnDisable");
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
    TestRuntime t;
    engine::Ref<engine::GameObject> ref(t.runtime.CreateObject("A"));
    t.Frames(1);
    // Half a second is 30 frames of 1/60 s. After 29 frames about 0.483 s have passed and the
    // object remains, and the 30th removes it. The frame run beforehand shows that the delay
    // counts from this call.
    engine::Destroy(ref.Get(), 0.5f);
    t.Frames(29);
    EXPECT_TRUE(ref);
    t.Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ObjectNeverActivatedGetsNoOnDestroy) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // OnDestroy is paired with Awake: a component that never woke gets neither, so the log stays
    // empty.
    engine::Destroy(go);
    t.Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, ComponentCanBeDestroyedAlone) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->recordUpdates = false;
    // Only the component goes. Its object outlives the frame and can still be asked for
    // components.
    engine::Destroy(r);
    t.Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "A.OnDestroy");
}

}  // namespace
