/*
 * Loads scenes, templates and assets from JSON and checks both the objects built and the errors
 * reported. The first tests read the fixture content; the others write their own files into a
 * temporary folder and start a runtime on it. A failed load must return false, leave a short
 * message in LastError that names the place, and keep the running scene as it was. The last test
 * covers how ids resolve when template instances are copied into a scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::Kind;
using testing_support::Sampler;
using testing_support::Settings;
using testing_support::TestRuntime;

TEST(SceneFile, EveryFieldKindLoads) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("First")) << t.runtime.Scenes().LastError();
    auto* root = engine::GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 8);
    // Forward along x shows that the rotation in the file was applied.
    EXPECT_NEAR(root->transform()->Forward().x, 1.0f, 1e-5f);
    auto* s = root->GetComponent<Sampler>();
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, 7);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->title, "hello");
    EXPECT_EQ(s->offset, engine::Vec3(1, 0, -1));
    // Compared by angle because a quaternion and its negation are the same turn, so matching
    // components one by one could fail on a correct result.
    EXPECT_NEAR(engine::Angle(s->turn, engine::Euler(0, 180, 0)), 0.0f, 1e-3f);
    // 128 of 255, about 0.502, is an alpha given in 8-bit steps; the tight tolerance rules out
    // rounding to 0.5.
    EXPECT_NEAR(s->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->kind, Kind::Boss);
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(s->entries.size(), 2u);
    EXPECT_EQ(s->entries[1].label, "b");
    EXPECT_EQ(s->entries[1].count, 0);  // absent fields keep their defaults
    EXPECT_EQ(s->numbers, (std::vector<float>{0.5f, 1.0f}));

    auto* child = root->transform()->Find("Child");
    auto* holder = root->transform()->Find("Holder");
    EXPECT_EQ(s->target.Get(), child->gameObject());
    // Here the id names a component on another object, not the object itself.
    EXPECT_EQ(s->other.Get(), holder->gameObject()->GetComponent<Sampler>());
    EXPECT_EQ(s->other->other.Get(), s);  // ids resolve in both directions
    ASSERT_EQ(s->targets.size(), 2u);
    EXPECT_EQ(s->targets[0].Get(), child);  // an object id where a transform is wanted
    EXPECT_FALSE(child->gameObject()->ActiveSelf());
}

// Loading an asset also loads the template it refers to. Both live outside the scene, so gameplay
// searches must not return them.
TEST(SceneFile, AssetsAndTemplatesLoadOnceAndStayOutOfLookups) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto& content = t.runtime.GetContent();
    auto* settings = content.AssetAs<Settings>("assets/Settings.json");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->volume, 0.8f);
    // The same pointer on the second request shows that the asset is shared, so a change made
    // through one user is seen by the others.
    EXPECT_EQ(settings, content.AssetAs<Settings>("assets/Settings.json"));
    ASSERT_TRUE(settings->prefab);
    EXPECT_EQ(settings->prefab->Name(), "Enemy");
    // A template stays inactive so that its components do not run as if they were part of the
    // game.
    EXPECT_FALSE(settings->prefab->ActiveInHierarchy());
    EXPECT_EQ(engine::GameObject::Find("Enemy"), nullptr);
    // Passing true must not bring the template's components into the search either.
    EXPECT_EQ(engine::FindObjectOfType<Sampler>(true), nullptr);
}

// One broken scene text with a fragment of the message it must cause. Both pointers refer to
// string literals, which live as long as the program.
struct BadCase {
    const char* text;
    const char* expected;  // the field and the reason the message must name
};

// Carries the parameter and no state of its own, so each case gets a fresh folder and runtime.
class MalformedScene : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedScene, IsRejectedWithFileFieldAndReason) {
    // Declared before the runtime, so it is destroyed after it and the folder outlasts its user.
    testing_support::TempDir content;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the runtime reads them.
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Bad"]})";
    std::filesystem::create_directories(content.Path() / "scenes");
    std::ofstream(content.Path() / "scenes" / "Bad.json") << GetParam().text;
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    // Stands in the running scene before the load, to show that a failure does not clear what is
    // already there.
    auto* survivor = t.runtime.CreateObject("Survivor");
    EXPECT_FALSE(t.runtime.Scenes().LoadScene("Bad"));
    const std::string& error = t.runtime.Scenes().LastError();
    EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
    // A substring match: a case may give the full path from objects[0] or just its tail, and the
    // wording after the fragment is free to change.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_TRUE(engine::Ref<engine::GameObject>(survivor));  // the running scene stays
    // The cases that get as far as describing an object call the first one X, so finding that name
    // would mean a partly built scene leaked out.
    EXPECT_EQ(engine::GameObject::Find("X"), nullptr);       // nothing half-built is left
}

// The numeric cases fail at different limits. 1e400 is too large even for a double, while 1e39
// fits a double but not a float, whose maximum is about 3.4e38. 18446744073709551615 is 2^64 - 1,
// which fits an unsigned 64-bit integer but not the int field. In the rotation each 1e38 fits a
// float, yet its square, 1e76, does not, so the length cannot be worked out in float. When the
// loader's wording or the names of Kind change, these fragments must follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScene,
    ::testing::Values(
        BadCase{R"({"objects": [)", "not valid JSON"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"speed": "fast"}}]}]})",
                "objects[0].components[0].fields.speed: expected a number"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"sped": 1}}]}]})",
                "fields.sped: unknown field"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "unknown component type \"Nope\""},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"target": 9}}]}]})",
                "fields.target: no object or component with id 9"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"kind": "Huge"}}]}]})",
                "fields.kind: unknown name \"Huge\" (known: Simple, Boss)"},
        BadCase{R"({"objects": [{"name": "X", "children": [{"name": "Y", "layer": 40}]}]})",
                "objects[0].children[0].layer: layer 40 is outside"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"entries": [{"count": 1.5}]}}]}]})",
                "fields.entries[0].count: expected a whole number"},
        BadCase{R"({"objects": [{"id": 1, "name": "X"}, {"id": 1, "name": "Y"}]})", "id 1 is used twice"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"other": {"template": "../../etc/passwd"}}}]}]})",
                "not a path inside the content folder"},
        BadCase{R"({"objects": [{"name": "X", "colour": 3}]})", "objects[0].colour: unknown field"},
        // Hostile values: each is an error naming the field, never a crash.
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"speed": 1e400}}]}]})",
                "objects[0].components[0].fields.speed: number out of range"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"count": 18446744073709551615}}]}]})",
                "fields.count: number out of range"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"speed": 1e39}}]}]})",
                "fields.speed: number out of range"},
        BadCase{R"({"objects": [{"name": "X", "position": [0, 1e39, 0]}]})", "objects[0].position: expected [x, y, z] of finite"},
        BadCase{R"({"objects": [{"name": "X", "rotation": [1e38, 1e38, 1e38, 1e38]}]})",
                "objects[0].rotation: quaternion of length zero or beyond range"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"tint": [1, 2, 0]}}]}]})",
                "fields.tint: colour component 2 is outside 0 ... 1"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"target": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]}}]}]})",
                "got a list of 15 values"}));

// A million nested lists would exhaust the stack of a reader that recurses once per level, so the
// loader must stop at its own limit and say so.
TEST(SceneFile, DeepNestingIsRefusedWithItsOwnError) {
    testing_support::TempDir content;
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Deep"]})";
    std::filesystem::create_directories(content.Path() / "scenes");
    // The brackets balance, so the text is well-formed JSON and depth is the one thing wrong with
    // it.
    std::ofstream(content.Path() / "scenes" / "Deep.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"numbers": )"
        << std::string(1'000'000, '[') << std::string(1'000'000, ']') << "}}]}]}";
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    EXPECT_FALSE(t.runtime.Scenes().LoadScene("Deep"));
    const std::string& error = t.runtime.Scenes().LastError();
    EXPECT_NE(error.find("scenes/Deep.json: objects[0].components[0].fields.numbers[0][0]"), std::string::npos) << error;
    EXPECT_NE(error.find("nested more than 100 levels deep"), std::string::npos) << error;
    // The path must be cut short: at three characters for each [0], a million levels would make a
    // message of three million characters.
    EXPECT_LT(error.size(), 1000u);
}

// Two oversized texts in one file: a million characters where a number belongs, then another
// million in a text that is never closed.
TEST(SceneFile, LongBadValuesAreQuotedShort) {
    testing_support::TempDir content;
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Long"]})";
    std::filesystem::create_directories(content.Path() / "scenes");
    // The missing closing quote makes the whole file invalid, so the syntax error at tail is
    // reported and the wrong type of speed is never reached.
    std::ofstream(content.Path() / "scenes" / "Long.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"speed": ")"
        << std::string(1'000'000, 'x') << R"("}}]}], "tail": ")" << std::string(1'000'000, 'y');
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    EXPECT_FALSE(t.runtime.Scenes().LoadScene("Long"));
    const std::string& error = t.runtime.Scenes().LastError();
    // On failure just the first 300 characters are printed, since the message under test may be
    // the very thing that grew too long.
    EXPECT_NE(error.find("scenes/Long.json: tail: not valid JSON"), std::string::npos) << error.substr(0, 300);
    EXPECT_LT(error.size(), 1000u);
}

// Covers three shapes of cycle: a template that is its own child, two templates that meet through
// a field and a child, and an asset and a template that point at each other. Without a check each
// would load forever.
TEST(SceneFile, TemplatesAndAssetsThatReferBackToThemselvesAreErrorsNamingTheCycle) {
    testing_support::TempDir content;
    // Opening an output stream does not create missing folders, so they must exist before the
    // files are written.
    for (const char* folder : {"scenes", "templates", "assets"}) std::filesystem::create_directories(content.Path() / folder);
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Self", "Mutual", "Assets"]})";
    std::ofstream(content.Path() / "templates" / "Self.json")
        << R"({"object": {"name": "S", "children": [{"template": "templates/Self.json"}]}})";
    // A reaches B through a component field and B reaches A through a child, so both kinds of link
    // must be tracked on one chain.
    std::ofstream(content.Path() / "templates" / "A.json")
        << R"({"object": {"name": "A", "components": [{"type": "Sampler", "fields": {"other": {"template": "templates/B.json"}}}]}})";
    std::ofstream(content.Path() / "templates" / "B.json") << R"({"object": {"name": "B", "children": [{"template": "templates/A.json"}]}})";
    // The chain crosses from assets to templates and back, so tracking the two kinds separately
    // would miss it.
    std::ofstream(content.Path() / "assets" / "One.json")
        << R"({"type": "Settings", "fields": {"prefab": {"template": "templates/Holder.json"}}})";
    std::ofstream(content.Path() / "templates" / "Holder.json")
        << R"({"object": {"name": "H", "components": [{"type": "Sampler", "fields": {"other": {"asset": "assets/One.json"}}}]}})";
    std::ofstream(content.Path() / "scenes" / "Self.json") << R"({"objects": [{"template": "templates/Self.json"}]})";
    std::ofstream(content.Path() / "scenes" / "Mutual.json") << R"({"objects": [{"template": "templates/A.json"}]})";
    std::ofstream(content.Path() / "scenes" / "Assets.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "Sampler", "fields": {"other": {"asset": "assets/One.json"}}}]}]})";
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    // The expected chain lists the files in loading order and ends with the one that was met
    // again.
    const std::pair<const char*, const char*> cases[] = {
        {"Self", "refers back to itself: templates/Self.json -> templates/Self.json"},
        {"Mutual", "refers back to itself: templates/A.json -> templates/B.json -> templates/A.json"},
        {"Assets", "refers back to itself: assets/One.json -> templates/Holder.json -> assets/One.json"},
    };
    // One runtime serves all three scenes, so a failed load must also clear its record of files in
    // progress or the next chain would come out wrong.
    for (const auto& [scene, cycle] : cases) {
        // Counted before each load, because a root left behind by one scene must not become the
        // baseline that excuses the next.
        const std::size_t before = t.runtime.Scenes().ActiveScene().RootObjects().size();
        EXPECT_FALSE(t.runtime.Scenes().LoadScene(scene));
        const std::string& error = t.runtime.Scenes().LastError();
        EXPECT_NE(error.find(cycle), std::string::npos) << error;
        EXPECT_EQ(t.runtime.Scenes().ActiveScene().RootObjects().size(), before) << scene;
    }
}

// The template itself is valid and the mistake is in the override, so the failure can come after
// the copy has been made.
TEST(SceneFile, FailedLoadOfATemplateInstanceLeavesNothingInTheRunningScene) {
    testing_support::TempDir content;
    for (const char* folder : {"scenes", "templates"}) std::filesystem::create_directories(content.Path() / folder);
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Bad"]})";
    std::ofstream(content.Path() / "templates" / "Crate.json") << R"({"object": {"name": "Crate"}})";
    // A number where the name should be a text.
    std::ofstream(content.Path() / "scenes" / "Bad.json") << R"({"objects": [{"template": "templates/Crate.json", "name": 5}]})";
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    const std::size_t before = t.runtime.Scenes().ActiveScene().RootObjects().size();
    // Repeating the load shows that the error stays the same once the template has been loaded,
    // and that leftovers do not build up: one stray root per attempt would raise the count by
    // three.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(t.runtime.Scenes().LoadScene("Bad"));
        EXPECT_NE(t.runtime.Scenes().LastError().find("objects[0].name: expected a text"), std::string::npos);
    }
    EXPECT_EQ(t.runtime.Scenes().ActiveScene().RootObjects().size(), before);
}

}  // namespace

namespace {

// Ids are local to the file that declares them. Inside the template, 1 means the crate itself, in
// whichever copy; in the scene, 5 means the first instance.
TEST(SceneFile, TemplateInstancesAreCopiedIntoTheScene) {
    testing_support::TempDir content;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::filesystem::create_directories(content.Path() / "templates");
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Level"]})";
    std::ofstream(content.Path() / "templates" / "Crate.json")
        << R"({"object": {"id": 1, "name": "Crate", "scale": [2, 2, 2],
              "components": [{"type": "Sampler", "fields": {"target": 1, "count": 3}}]}})";
    // The first instance overrides name and position and takes id 5. The second keeps the
    // template's name and adds a Sampler that points at the first.
    std::ofstream(content.Path() / "scenes" / "Level.json") << R"({"objects": [
        {"template": "templates/Crate.json", "name": "Crate A", "id": 5, "position": [1, 0, 0]},
        {"template": "templates/Crate.json", "position": [4, 0, 0],
         "components": [{"type": "Sampler", "fields": {"target": 5}}]}]})";
    testing_support::TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Level")) << t.runtime.Scenes().LastError();
    auto* a = engine::GameObject::Find("Crate A");
    // Finds the second instance, which shows that lookup matches the whole name; a prefix match
    // could have returned Crate A.
    auto* b = engine::GameObject::Find("Crate");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->Position(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(a->transform()->LocalScale(), engine::Vec3(2, 2, 2));  // kept from the template
    EXPECT_EQ(a->GetComponent<Sampler>()->target.Get(), a);         // points into its own copy
    const auto samplers = b->GetComponents<Sampler>();
    // An added component joins the template's own and does not replace it: one from the template
    // plus one from the scene makes two, with the added one last.
    ASSERT_EQ(samplers.size(), 2u);
    EXPECT_EQ(samplers[1]->target.Get(), a);  // an added component sees the file's ids
    // The copy belongs to the loaded scene, unlike its template.
    EXPECT_EQ(a->GetScene(), &t.runtime.Scenes().ActiveScene());
}

}  // namespace
