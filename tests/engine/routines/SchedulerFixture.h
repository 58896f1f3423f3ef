#pragma once
// Drives a Scheduler through frames in the runtime's order and keeps track of
// the phase under way, so routines can log where they ran ("end3" = frame 3's
// ResumeEndOfFrame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Waits.h"

namespace engine::test {

class SchedulerTest : public ::testing::Test {
public:
    void BeginFrame(double seconds = 1.0 / 60) {
        time.BeginFrame(seconds);
        phase = "update";
    }
    void FinishFrame() {
        phase = "invokes";
        scheduler.RunDueInvokes();
        phase = "frame";
        scheduler.ResumeFrame();
        phase = "end";
        scheduler.ResumeEndOfFrame();
        phase = "between";
    }
    void Frame(double seconds = 1.0 / 60) {
        BeginFrame(seconds);
        FinishFrame();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    [[nodiscard]] std::string Where() const { return phase + std::to_string(time.FrameCount()); }
    void Note() { log.push_back(Where()); }
    void Note(const std::string& label) { log.push_back(label + "@" + Where()); }
    Routine NoteAfter(Wait wait, std::string label) {
        co_await wait;
        Note(label);
    }

    // Logs "<name> freed" when the routine frame holding it is destroyed.
    struct FrameProbe {
        std::vector<std::string>& log;
        std::string name;
        ~FrameProbe() { log.push_back(name + " freed"); }
    };

    // Declared first so that routine frames freed by the scheduler can still log.
    std::vector<std::string> log;
    std::string phase = "between";
    Time time;
    Scheduler scheduler{time};
    const ObjectId owner{1, 1};
    const ObjectId otherOwner{2, 1};
};

}  // namespace engine::test
