/*
 * Checks controller validation on two routes: files loaded as content, and a controller built in
 * code and compiled by hand. The file tests expect either a compiled asset or null with an error
 * text, and the last test repairs one controller step by step until Compile has nothing left to
 * report.
 */
#include <string>

#include "AnimationFixture.h"

namespace animation_test {
namespace {

using engine::AnimatorController;

TEST_F(AnimationTest, ControllerFileLoadsWithItsLayersAndDefaults) {
    AnimatorController* c = Walker();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->Compiled());
    ASSERT_EQ(c->layers.size(), 2u);
    EXPECT_EQ(c->layers[0].defaultIndex, c->StateIndex(0, engine::AnimationHash("Idle")));
    EXPECT_EQ(c->layers[1].defaultIndex, 0);  // no default named: the first state
    // Idle is a state of layer 0. Names are looked up within one layer, so layer 1 answers -1.
    EXPECT_EQ(c->StateIndex(1, engine::AnimationHash("Idle")), -1);
    EXPECT_EQ(c->ParameterIndex(engine::AnimationHash("Dead")), 5);
}

TEST_F(AnimationTest, MalformedControllerIsRejectedWithFileFieldAndReason) {
    struct Case {
        const char* file;
        const char* field;
        const char* reason;
    };
    const Case cases[] = {
        {"UnknownState", "fields.layers[0].transitions[0].to", "unknown state \"Rnu\""},
        {"UnknownParameter", "fields.layers[0].transitions[0].conditions[0].parameter", "unknown parameter \"Sped\""},
        {"ModeForType", "fields.layers[0].transitions[0].conditions[0].mode",
         "Less does not apply to the Bool parameter"},
        {"EventOutsideClip", "fields.layers[0].states[0].events[0].time", "outside the clip"},
        {"UnknownDefault", "fields.layers[0].defaultState", "unknown state \"Run\""},
        {"WrongFieldType", "fields.layers[0].states[0].length", "expected a number"},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("animators/bad/") + c.file + ".json";
        // Declared inside the loop, so a message from one case cannot satisfy the checks of the
        // next.
        std::string error;
        EXPECT_EQ(t.runtime.GetContent().Asset(path, &error), nullptr) << c.file;
        // Path and field must stand together in the message, as in
        // "animators/bad/UnknownDefault.json: fields.layers[0].defaultState: ". The reason may be
        // any part of it.
        EXPECT_NE(error.find(path + ": " + c.field + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AnimationTest, ControllerBuiltInCodeIsCheckedByCompile) {
    AnimatorController c;
    c.parameters = {{.name = "Go", .type = engine::AnimatorParameterType::Trigger}};
    c.layers.resize(1);
    c.layers[0].states.resize(2);
    c.layers[0].states[0].name = "A";
    c.layers[0].states[1].name = "B";
    c.layers[0].transitions.resize(1);
    c.layers[0].transitions[0].from = "A";
    c.layers[0].transitions[0].to = "B";  // neither a condition nor an exit time
    auto problem = c.Compile();
    // Compile returns the problem it found, or nothing on success, so a true value here means a
    // rejection.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, "layers[0].transitions[0].conditions");
    EXPECT_FALSE(c.Compiled());

    // The missing condition is now filled in, so Compile gets as far as the next problem: a
    // trigger does not accept IfNot.
    c.layers[0].transitions[0].conditions = {{.parameter = "Go", .mode = engine::AnimatorConditionMode::IfNot}};
    problem = c.Compile();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->reason.find("IfNot does not apply to the Trigger"), std::string::npos);

    // Only the mode changes, which shows that the mode alone was the cause of the second
    // rejection.
    c.layers[0].transitions[0].conditions[0].mode = engine::AnimatorConditionMode::If;
    EXPECT_FALSE(c.Compile());
    EXPECT_TRUE(c.Compiled());
}

}  // namespace
}  // namespace animation_test
