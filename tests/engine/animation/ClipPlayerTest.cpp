/*
 * Checks a ClipPlayer, which plays one named clip at a time with no state machine. MakeGun
 * supplies three clips whose lengths, speeds and events give the expected numbers. The tests start
 * a clip, let time pass and read IsPlaying, the normalised time and the logged events; the last
 * one feeds bad JSON straight to Reflect and expects an exception that names the field.
 */
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonReflect.h"

namespace animation_test {
namespace {

using engine::ClipPlayer;

class ClipPlayerTest : public AnimationTest {
public:
    ClipPlayer* MakeGun() {
        auto* go = t.runtime.CreateObject("Gun");
        go->AddComponent<EventLog>();
        auto* p = go->AddComponent<ClipPlayer>();
        // The reload clip lists its later event first, so a player that went by list order would
        // fail the order test.
        p->Clips() = {
            {.name = "fire", .length = 0.5f, .speed = 2.0f, .events = {Event(0.5f, "Bite")}},  // at the very end
            {.name = "reload", .length = 2.0f, .events = {Event(1.5f, "Step", 2), Event(0.5f, "Step", 1)}},
            {.name = "idle", .length = 1.0f, .loop = true, .events = {Event(0.0f, "Bite")}},
        };
        return p;
    }
    // Builds on the overload below and adds an int argument; events made without it call a handler
    // that takes none.
    static engine::AnimationEvent Event(float time, const char* handler, int arg) {
        engine::AnimationEvent e = Event(time, handler);
        e.arg = engine::AnimationEventArg::Int;
        e.intValue = arg;
        return e;
    }
    static engine::AnimationEvent Event(float time, const char* handler) {
        engine::AnimationEvent e;
        e.time = time;
        e.handler = handler;
        return e;
    }
    static EventLog& Events(ClipPlayer* p) { return *p->GetComponent<EventLog>(); }
};

TEST_F(ClipPlayerTest, ClipPlaysForItsLengthOverItsSpeedThenStops) {
    ClipPlayer* p = MakeGun();
    EXPECT_FALSE(p->IsPlaying());
    p->Play("fire");  // 0.5 s at speed 2
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_TRUE(p->IsPlaying("fire"));
    EXPECT_FALSE(p->IsPlaying("reload"));
    Seconds(0.2);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->CurrentClip(), "fire");
    // 0.2 s at speed 2 is 0.4 s of a 0.5 s clip, so 0.8. The clip ends after 0.25 s of real time.
    EXPECT_NEAR(p->NormalizedTime(), 0.8f, 1e-3f);
    EXPECT_EQ(Events(p).bites, 0);
    Seconds(0.1);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->CurrentClip().empty());
    EXPECT_EQ(Events(p).bites, 1);

    // The two speeds multiply: 0.5 x 2 = 1, so the clip now takes its full 0.5 s.
    p->Speed(0.5f);  // on top of the clip's own speed: 0.5 s
    p->Play("fire");
    Seconds(0.45);
    EXPECT_TRUE(p->IsPlaying());
    Seconds(0.1);
    EXPECT_FALSE(p->IsPlaying());

    p->Speed(1.0f);
    p->ClipSpeed("fire", 1.0f);
    EXPECT_FLOAT_EQ(p->ClipLength("fire"), 0.5f);  // the length does not follow the speed
    p->Play("fire");
    // At the old clip speed of 2 it would have ended after 0.25 s; still playing at 0.45 s shows
    // that the new speed counts.
    Seconds(0.45);
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(ClipPlayerTest, EventsFireInTimeOrderAndLoopsRepeatThemThroughALongFrame) {
    ClipPlayer* p = MakeGun();
    p->Play("reload");
    // One frame longer than the 2 s clip has to deliver both events, in time order, and also end
    // the clip.
    t.runtime.Step(3.0);
    EXPECT_EQ(Events(p).steps, (std::vector<int>{1, 2}));
    EXPECT_FALSE(p->IsPlaying());

    p->Play("idle");  // looping, an event at 0
    Seconds(0.1);
    // An event at time 0 fires in the first frame; it does not count as already passed.
    EXPECT_EQ(Events(p).bites, 1);
    t.runtime.Step(3.0);  // 3.1 s: loops start at 1, 2 and 3
    EXPECT_EQ(Events(p).bites, 4);
    EXPECT_TRUE(p->IsPlaying("idle"));
}

TEST_F(ClipPlayerTest, StopPlayAnotherDisableAndTimeScaleZero) {
    ClipPlayer* p = MakeGun();
    p->Play("reload");
    Seconds(0.2);
    p->Play("fire");  // replaces reload: its events are dropped
    // Long enough for both reload events, at 0.5 and 1.5 s, to show up if they had survived the
    // change of clip.
    Seconds(2.0);
    EXPECT_TRUE(Events(p).steps.empty());

    p->Play("reload");
    p->Stop();
    EXPECT_FALSE(p->IsPlaying());

    t.runtime.GetTime().TimeScale(0.0f);
    p->Play("fire");
    Seconds(1.0);
    // A frozen clip still counts as playing; it merely does not advance.
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_FLOAT_EQ(p->NormalizedTime(), 0.0f);
    t.runtime.GetTime().TimeScale(1.0f);

    // Disabling ends the clip and does not just pause it.
    p->Enabled(false);
    EXPECT_FALSE(p->IsPlaying());

    p->Enabled(true);
    // An unknown clip name starts nothing, has length 0 and is logged.
    p->Play("draw");
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FLOAT_EQ(p->ClipLength("draw"), 0.0f);
    EXPECT_TRUE(t.runtime.Log().Contains("no clip \"draw\""));
}

TEST_F(ClipPlayerTest, BadClipDataIsRejectedWithItsField) {
    struct Case {
        const char* clips;
        const char* field;
    };
    // Covers a zero length, a repeated name, an event at 2 s in a 1 s clip, and an event without a
    // handler.
    const Case cases[] = {
        {R"([{"name": "fire", "length": 0}])", "fields.clips[0].length"},
        {R"([{"name": "fire"}, {"name": "fire"}])", "fields.clips[1].name"},
        {R"([{"name": "fire", "length": 1, "events": [{"time": 2, "handler": "Bite"}]}])",
         "fields.clips[0].events[0].time"},
        {R"([{"name": "fire", "events": [{"time": 0.5}]}])", "fields.clips[0].events[0].handler"},
    };
    for (const auto& c : cases) {
        const engine::Json fields = {{"clips", engine::Json::parse(c.clips)}};
        engine::JsonReader reader(fields, "templates/Gun.json", "fields", nullptr);
        // The player belongs to no object, as reading the fields is enough to trigger the checks.
        ClipPlayer player;
        try {
            player.Reflect(reader);
            // Reached when Reflect did not throw. It records a failure and lets the loop go on, so
            // the remaining cases are still tried.
            ADD_FAILURE() << "accepted " << c.clips;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("templates/Gun.json: ") + c.field), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace animation_test
