/*
 * Plays short text scripts through a ScenarioRunner and checks the ok flag and message of the
 * Result, along with the state the script left in the runtime. Run calls on one runner continue
 * from the same state, so the loaded scene, held keys and played time carry over from one script
 * to the next. Some tests rely on that, and others load a scene again to undo it. The later tests
 * add the UI types and send taps, keys and joystick values through the same kind of script.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/ScriptClock.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using engine::ScenarioRunner;
using testing_support::TestRuntime;

struct Scenario : ::testing::Test {
    TestRuntime t{testing_support::RegisterFixtureTypes};
    // Declared after t because it is built on t.runtime. Members are destroyed in reverse order,
    // so the runner goes before the runtime it drives.
    ScenarioRunner runner{t.runtime, 1.0 / 60.0};
    ScenarioRunner::Result Run(const std::string& script) { return runner.Run(script, "test.scenario"); }
};

TEST_F(Scenario, PassingScriptDrivesTheRuntime) {
    const auto r = Run(R"(
        load First   # a comment
        expect active Root/Holder true
        expect active Root/Child false
        frames 3
        seconds 0.5
        pref set float LifeLine 7.5
        expect pref float LifeLine 7.5
    )");
    EXPECT_TRUE(r.ok) << r.message;
    // Three frames and half a second make 0.55 s. The tolerance is far below one frame, so the
    // load, expect and pref commands must not have played any time of their own.
    EXPECT_NEAR(t.runtime.GetTime().Seconds(), 3.0f / 60.0f + 0.5f, 1e-4f);
}

TEST_F(Scenario, FailedCheckNamesLineExpectationAndFinding) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The first message includes the script name and line number, the others just the part that
    // tells the failures apart. All cases share one runner, so those that need the scene load it
    // themselves.
    const Case cases[] = {
        {"pref set int GameCash 5\nexpect pref int GameCash 6", "test.scenario:2: expect pref int GameCash 6: expected \"GameCash\" = 6, found 5"},
        {"load First\nexpect active Root/Child true", "expected \"Root/Child\" active, found it inactive"},
        {"expect exists Nowhere/Thing", "expected an object at \"Nowhere/Thing\", found none"},
        {"expect file saves.dat", "expected the data file \"saves.dat\", found none"},
        {"expect log \"never written\"", "found none"},
        {"jump high", "unknown command \"jump\""},
        {"frames many", "usage: frames N"},
        {"expect pref string Name \"unclosed", "unclosed quote"},
        {"load Nowhere", "not in the build list"},
        {"load First\nsend Root/Holder Fly", "nothing on \"Root/Holder\" handles \"Fly\""},
    };
    for (const Case& c : cases) {
        const auto r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST_F(Scenario, WaitTriesItsCheckEveryFrameTheDriverFeeds) {
    // A scripted player that shows Root/Child on the 30th frame it drives.
    int driven = 0;
    runner.SetFrameDriver([&] {
        // The wait of 0.25 s covers about 15 frames, too few to reach the 30th, so the first
        // script must fail. The second goes on counting from there and has up to 60 frames to get
        // to it.
        if (++driven == 30) ScenarioRunner::FindByPath("Root/Child")->SetActive(true);
    });
    auto r = Run("load First\nwait 0.25 active Root/Child true");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("within 0.25 s: expected \"Root/Child\" active, found it inactive"), std::string::npos)
        << r.message;
    // There is no load here: the scene and the frames driven so far are kept from the run before.
    // The second wait passes without playing a frame, as the count of 30 below shows.
    r = Run("wait 1 active Root/Child true\nwait 1 pref missing Nothing");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(driven, 30) << "the wait stops on the frame the check passes";

    // An empty function takes the driver away, so the next five frames leave the count as it was.
    runner.SetFrameDriver({});
    r = Run("frames 5");
    EXPECT_EQ(driven, 30);
    // A missing duration, a duration that is not a number and an unknown check all get the same
    // usage message.
    for (const char* bad : {"wait", "wait soon active Root/Child true", "wait 1 moves Root 1"})
        EXPECT_NE(Run(bad).message.find("usage: wait"), std::string::npos) << bad;
}

TEST_F(Scenario, SecondsAtTimeScaleZeroDoNotHang) {
    // At scale 0 game time stands still, so the seconds command cannot wait for game time to pass.
    // It has to play its 2 s in unscaled time, which together with the realtime second gives about
    // 3 s.
    const auto r = Run("timescale 0\nseconds 2\nrealtime 1\ntimescale 1");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(t.runtime.GetTime().Seconds(), 0.0f);
    EXPECT_GT(t.runtime.GetTime().UnscaledSeconds(), 2.9f);
}

TEST(ScenarioClock, MovesWithPlayedTimeAndWhenTold) {
    testing_support::TempDir data;
    auto options = TestRuntime::Options(testing_support::RegisterFixtureTypes, testing_support::FixtureContent(),
                                        data.Path(), false);
    // The clock has to be set before the options are moved into the Runtime, which takes over its
    // ownership.
    options.clock = std::make_unique<engine::ScriptClock>();
    engine::Runtime runtime(std::move(options));
    ScenarioRunner runner(runtime, 1.0 / 60.0);
    const engine::Clock& clock = runtime.GetClock();

    ASSERT_TRUE(runner.Run(R"(clock set "2027-01-31 23:59:00")", "t").ok);
    EXPECT_EQ(clock.Now().ToString(), "2027-01-31 23:59:00");
    // Game time at scale 0 still passes on the wall clock.
    ASSERT_TRUE(runner.Run("timescale 0\nrealtime 90\nclock advance 24", "t").ok);
    // 90 s after 23:59:00 is 00:00:30 on February 1, and 24 hours more lead to February 2. Going
    // back 48 hours below lands on January 31 at the same time of day.
    EXPECT_EQ(clock.Now().ToString(), "2027-02-02 00:00:30");
    ASSERT_TRUE(runner.Run("clock advance -48", "t").ok);
    EXPECT_EQ(clock.Now().ToString(), "2027-01-31 00:00:30");

    // Among the refused commands are a date without a time of day and a February 30, which has the
    // right form but does not exist.
    for (const char* bad : {"clock set 2027-01-31", "clock advance soon", "clock", R"(clock set "2027-02-30 00:00:00")"})
        EXPECT_FALSE(runner.Run(bad, "t").ok) << bad;
}

TEST_F(Scenario, TheDeviceClockCannotBeMoved) { EXPECT_FALSE(Run("clock advance 1").ok); }

TEST_F(Scenario, SendCallsNamedHandlersAndDataFilesAreChecked) {
    t.runtime.CreateObject("Target")->AddComponent<testing_support::Listener>();
    ASSERT_TRUE(t.runtime.Data().Write("notes.txt", "mission 3 done"));
    const auto r = Run("send Target Ping\nexpect file notes.txt contains \"mission 3\"");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(engine::GameObject::Find("Target")->GetComponent<testing_support::Listener>()->pings, 1);
}

}  // namespace

#include "engine/ui/UiTypes.h"

namespace {

// TestRuntime takes a single registration function, so this one joins the fixture types and the UI
// types.
void RegisterWithUi(engine::TypeRegistry& types) {
    testing_support::RegisterFixtureTypes(types);
    engine::RegisterUiTypes(types);
}

TEST(ScenarioUi, TapAButtonAndCheckTheTextItChanges) {
    TestRuntime t(RegisterWithUi);
    ScenarioRunner runner(t.runtime, 1.0 / 60.0);
    // No frames command stands between the tap and the second check, so tap itself has to carry
    // the press through until the button has reacted.
    const auto r = runner.Run(R"(
        load Menu
        expect text Canvas/Status Ready
        tap Canvas/Play
        expect text Canvas/Status Playing
    )", "ui.scenario");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST(ScenarioUi, UiCommandsReportWhatIsWrong) {
    TestRuntime t(RegisterWithUi);
    ScenarioRunner runner(t.runtime, 1.0 / 60.0);
    struct Case {
        const char* script;
        const char* message;
    };
    // The case after the deactivated button loads Menu again and so gets a fresh canvas. "joystick
    // 2 0" has the right number of values but is still refused, so the range counts as well as the
    // form.
    const Case cases[] = {
        {"load Menu\nexpect text Canvas/Status Go", "expected \"Canvas/Status\" to show \"Go\", found \"Ready\""},
        {"load Menu\ndeactivate Canvas/Play\ntap Canvas/Play", "found it inactive"},
        {"load Menu\ntap Canvas/Nope", "no object at \"Canvas/Nope\""},
        {"key Q sideways", "usage: key NAME down|up|tap"},
        {"key Hyper tap", "unknown key \"Hyper\""},
        {"joystick 2 0", "usage: joystick X Y"},
    };
    for (const Case& c : cases) {
        const auto r = runner.Run(c.script, "ui.scenario");
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST(ScenarioUi, KeysAndJoystickFeedTheNamedAxes) {
    TestRuntime t(RegisterWithUi);
    ScenarioRunner runner(t.runtime, 1.0 / 60.0);
    auto& input = t.runtime.Get<engine::InputSystem>();
    ASSERT_TRUE(runner.Run("joystick 0.5 -1\nframes 1", "s").ok);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);
    // Centres the stick first, so that its -1 from the last script does not mix with the W key.
    // The key stays down for a whole second, by the end of which the axis has to read its full
    // value.
    ASSERT_TRUE(runner.Run("joystick 0 0\nkey W down\nseconds 1", "s").ok);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
}

}  // namespace
