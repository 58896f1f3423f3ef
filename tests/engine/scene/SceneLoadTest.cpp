/*
 * Loads small scenes into a runtime and checks which objects exist afterwards and in what order
 * their hooks ran. Some tests write their scenes to a temporary folder, others use the fixture
 * content. The components are created from scene data or run inside frames, so they report through
 * globals that the tests read later. Between frames LoadScene switches at once, while a load asked
 * for during a frame waits until that frame ends, and an async load is spread over several frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

// Shared by all tracers in the process and longer-lived than a single test, so SetUp empties it.
// Hooks that run while a runtime is torn down also land here.
std::vector<std::string> gHooks;

// Records its hooks; reads the other objects of the scene in Awake.
class Tracer : public engine::Component {
public:
    void Awake() override { gHooks.push_back(gameObject()->Name() + ".Awake"); }
    void OnEnable() override { gHooks.push_back(gameObject()->Name() + ".OnEnable"); }
    void Start() override { gHooks.push_back(gameObject()->Name() + ".Start"); }
    void OnDestroy() override { gHooks.push_back(gameObject()->Name() + ".OnDestroy"); }
};

void Register(engine::TypeRegistry& types) {
    testing_support::RegisterFixtureTypes(types);
    // The string is the type name the scene files use, so it has to match the "type" entries
    // below.
    types.Register<Tracer>("Tracer");
}

struct SceneLoad : ::testing::Test {
    void SetUp() override { gHooks.clear(); }
};

// A content folder of two small scenes made of tracers.
struct TracerContent {
    // The directory member is initialized before this body runs, although it is declared after it.
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete once the constructor returns. Tests create this object before their TestRuntime,
    // which keeps the folder in place until the runtime is gone.
    TracerContent() {
        std::ofstream(dir.Path() / "build.json") << R"({"scenes": ["One", "Two"]})";
        // Has to come before the scene files are written, because an output stream does not create
        // missing folders.
        std::filesystem::create_directories(dir.Path() / "scenes");
        std::ofstream(dir.Path() / "scenes" / "One.json") << R"({"objects": [
            {"name": "A", "components": [{"type": "Tracer"}]},
            {"name": "B", "components": [{"type": "Tracer"}],
             "children": [{"name": "C", "components": [{"type": "Tracer"}]}]}]})";
        std::ofstream(dir.Path() / "scenes" / "Two.json") << R"({"objects": [
            {"name": "D", "components": [{"type": "Tracer"}]}]})";
    }
    testing_support::TempDir dir;
};

TEST_F(SceneLoad, EveryObjectIsCreatedBeforeAnyStartRuns) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("One"));
    t.Frames(1);
    // Each object gets Awake and OnEnable together, parents before children, and C follows B as
    // its child. Start waits for the first frame, when all three are already enabled.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                                "C.OnEnable", "A.Start", "B.Start", "C.Start"}));
}

TEST_F(SceneLoad, LoadReplacesTheSceneButKeepsPersistentObjects) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("One"));
    auto* keeper = t.runtime.CreateObject("Keeper");
    // Keeper carries no Tracer, so its survival is checked through Find and not through the hook
    // log.
    engine::DontDestroyOnLoad(keeper);
    t.Frames(1);
    // Drops the hooks of the first load, leaving just what the change of scene causes.
    gHooks.clear();
    // Index 1 is the second entry of the build list, "Two".
    EXPECT_TRUE(t.runtime.Scenes().LoadScene(1));
    // The old scene is destroyed completely before the new one wakes. D has no Start entry because
    // no frame has run since the load.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"A.OnDestroy", "B.OnDestroy", "C.OnDestroy", "D.Awake", "D.OnEnable"}));
    EXPECT_EQ(t.runtime.Scenes().ActiveScene().Name(), "Two");
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Keeper"), keeper);  // lookups span the loaded scenes
    EXPECT_NE(engine::GameObject::Find("D"), nullptr);
}

TEST_F(SceneLoad, UnknownSceneIsRefused) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    EXPECT_FALSE(t.runtime.Scenes().LoadScene("Three"));
    EXPECT_NE(t.runtime.Scenes().LastError().find("not in the build list"), std::string::npos);
    EXPECT_FALSE(t.runtime.Scenes().LoadScene(7));
}

TEST_F(SceneLoad, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("One"));
    auto op = t.runtime.Scenes().LoadSceneAsync("Two");
    // Without this hold the operation would be free to switch scenes as soon as the loading part
    // is done.
    op->AllowSceneActivation(false);
    std::vector<float> progress;
    // Three frames bring the progress to 0.9 and three more show that it stays there while
    // activation is held back.
    for (int i = 0; i < 6; ++i) {
        t.Frames(1);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->IsDone());
    // The old scene remains in use for as long as the new one is held.
    EXPECT_NE(engine::GameObject::Find("A"), nullptr);
    op->AllowSceneActivation(true);
    t.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    EXPECT_NE(engine::GameObject::Find("D"), nullptr);
}

TEST_F(SceneLoad, FailedAsyncLoadReportsAndKeepsTheOldScene) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Second"));
    auto op = t.runtime.Scenes().LoadSceneAsync("Broken");
    t.Frames(5);
    // A failed load also counts as done, so code that waits for IsDone has to look at Error to
    // tell the two outcomes apart.
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(op->Error().find("fields.speed"), std::string::npos) << op->Error();
    EXPECT_NE(engine::GameObject::Find("Only"), nullptr);
}

TEST_F(SceneLoad, TimeSinceLevelLoadRestartsWithEachLoad) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    t.Frames(30);
    // The 30 frames before this make half a second. The load sets the level time back to 0 but
    // leaves the total running, so 60 more frames give 1.0 s and 1.5 s.
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("One"));
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeSinceLevelLoad(), 0.0f);
    t.Frames(60);
    EXPECT_NEAR(t.runtime.GetTime().TimeSinceLevelLoad(), 1.0f, 1e-5f);
    EXPECT_NEAR(t.runtime.GetTime().Seconds(), 1.5f, 1e-5f);
}

TEST_F(SceneLoad, ProcessLongStateIsResetForEveryRuntime) {
    for (int run = 0; run < 2; ++run) {
        // Built and destroyed within each round. If the record of the first instance outlived its
        // runtime, the first singleton of round 1 would already be marked as a duplicate.
        TestRuntime t(testing_support::RegisterFixtureTypes);
        auto* first = t.runtime.CreateObject()->AddComponent<testing_support::Singleton>();
        auto* second = t.runtime.CreateObject()->AddComponent<testing_support::Singleton>();
        EXPECT_FALSE(first->duplicate) << "run " << run;
        EXPECT_TRUE(second->duplicate);
    }
}

TEST_F(SceneLoad, LookupsByTypeSkipInactiveUnlessAsked) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto* off = t.runtime.CreateObject("off");
    off->AddComponent<testing_support::Listener>();
    off->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<testing_support::Listener>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<testing_support::Listener>(true), nullptr);
    auto* on = t.runtime.CreateObject("on")->AddComponent<testing_support::Listener>();
    EXPECT_EQ(engine::FindObjectOfType<testing_support::Listener>(), on);
}

}  // namespace

namespace {

bool gAsked = false;
bool gSceneStayedForTheFrame = false;

// Asks for a scene change from inside a frame, then looks around.
class Switcher : public engine::Component {
public:
    // During a frame the result says that the request was accepted, not that the scene has
    // changed.
    void Update() override { gAsked = engine::Scenes().LoadScene("Two"); }
    // Runs later in the same frame as Update, when A must still be found because the switch has
    // not happened yet.
    void LateUpdate() override { gSceneStayedForTheFrame = engine::GameObject::Find("A") != nullptr; }
};

TEST_F(SceneLoad, LoadAskedForDuringAFrameHappensAtItsEnd) {
    TracerContent content;
    TestRuntime t(Register, content.dir.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("One"));
    // Attached to an object of scene One, so it disappears with that scene and does not ask for
    // the load again.
    engine::GameObject::Find("A")->AddComponent<Switcher>();
    t.Frames(1);
    EXPECT_TRUE(gAsked);
    EXPECT_TRUE(gSceneStayedForTheFrame);
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    EXPECT_NE(engine::GameObject::Find("D"), nullptr);
}

}  // namespace

namespace {

bool gSawLaterRoot = false;

// Looks, in Awake, for an object of a later root of the same scene.
class Seeker : public engine::Component {
public:
    // Finds D2 only if all roots of the scene are created before the first Awake runs. D2 stands
    // after A in the file, so creating and waking one root at a time would leave this false.
    void Awake() override { gSawLaterRoot = engine::GameObject::Find("D2") != nullptr; }
};

TEST_F(SceneLoad, AwakeFindsObjectsOfLaterRootsOfTheSameScene) {
    testing_support::TempDir dir;
    std::ofstream(dir.Path() / "build.json") << R"({"scenes": ["S"]})";
    std::filesystem::create_directories(dir.Path() / "scenes");
    std::ofstream(dir.Path() / "scenes" / "S.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Seeker"}]}, {"name": "D2"}]})";
    TestRuntime t([](engine::TypeRegistry& types) { types.Register<Seeker>("Seeker"); }, dir.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("S"));
    EXPECT_TRUE(gSawLaterRoot);
}

}  // namespace
