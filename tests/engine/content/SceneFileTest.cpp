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
    EXPECT_NEAR(root->transform()->Forward().x, 1.0f, 1e-5f);
    auto* s = root->GetComponent<Sampler>();
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, 7);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->title, "hello");
    EXPECT_EQ(s->offset, engine::Vec3(1, 0, -1));
    EXPECT_NEAR(engine::Angle(s->turn, engine::Euler(0, 180, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(s->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->kind, Kind::Boss);
    ASSERT_EQ(s->entries.size(), 2u);
    EXPECT_EQ(s->entries[1].label, "b");
    EXPECT_EQ(s->entries[1].count, 0);  // absent fields keep their defaults
    EXPECT_EQ(s->numbers, (std::vector<float>{0.5f, 1.0f}));

    auto* child = root->transform()->Find("Child");
    auto* holder = root->transform()->Find("Holder");
    EXPECT_EQ(s->target.Get(), child->gameObject());
    EXPECT_EQ(s->other.Get(), holder->gameObject()->GetComponent<Sampler>());
    EXPECT_EQ(s->other->other.Get(), s);  // ids resolve in both directions
    ASSERT_EQ(s->targets.size(), 2u);
    EXPECT_EQ(s->targets[0].Get(), child);  // an object id where a transform is wanted
    EXPECT_FALSE(child->gameObject()->ActiveSelf());
}

TEST(SceneFile, AssetsAndTemplatesLoadOnceAndStayOutOfLookups) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto& content = t.runtime.GetContent();
    auto* settings = content.AssetAs<Settings>("assets/Settings.json");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->volume, 0.8f);
    EXPECT_EQ(settings, content.AssetAs<Settings>("assets/Settings.json"));
    ASSERT_TRUE(settings->prefab);
    EXPECT_EQ(settings->prefab->Name(), "Enemy");
    EXPECT_FALSE(settings->prefab->ActiveInHierarchy());
    EXPECT_EQ(engine::GameObject::Find("Enemy"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Sampler>(true), nullptr);
}

struct BadCase {
    const char* text;
    const char* expected;  // the field and the reason the message must name
};

class MalformedScene : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedScene, IsRejectedWithFileFieldAndReason) {
    testing_support::TempDir content;
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Bad"]})";
    std::filesystem::create_directories(content.Path() / "scenes");
    std::ofstream(content.Path() / "scenes" / "Bad.json") << GetParam().text;
    TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    auto* survivor = t.runtime.CreateObject("Survivor");
    EXPECT_FALSE(t.runtime.Scenes().LoadScene("Bad"));
    const std::string& error = t.runtime.Scenes().LastError();
    EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_TRUE(engine::Ref<engine::GameObject>(survivor));  // the running scene stays
    EXPECT_EQ(engine::GameObject::Find("X"), nullptr);       // nothing half-built is left
}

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
        BadCase{R"({"objects": [{"name": "X", "colour": 3}]})", "objects[0].colour: unknown field"}));

}  // namespace

namespace {

TEST(SceneFile, TemplateInstancesAreCopiedIntoTheScene) {
    testing_support::TempDir content;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::filesystem::create_directories(content.Path() / "templates");
    std::ofstream(content.Path() / "build.json") << R"({"scenes": ["Level"]})";
    std::ofstream(content.Path() / "templates" / "Crate.json")
        << R"({"object": {"id": 1, "name": "Crate", "scale": [2, 2, 2],
              "components": [{"type": "Sampler", "fields": {"target": 1, "count": 3}}]}})";
    std::ofstream(content.Path() / "scenes" / "Level.json") << R"({"objects": [
        {"template": "templates/Crate.json", "name": "Crate A", "id": 5, "position": [1, 0, 0]},
        {"template": "templates/Crate.json", "position": [4, 0, 0],
         "components": [{"type": "Sampler", "fields": {"target": 5}}]}]})";
    testing_support::TestRuntime t(testing_support::RegisterFixtureTypes, content.Path());
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Level")) << t.runtime.Scenes().LastError();
    auto* a = engine::GameObject::Find("Crate A");
    auto* b = engine::GameObject::Find("Crate");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->Position(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(a->transform()->LocalScale(), engine::Vec3(2, 2, 2));  // kept from the template
    EXPECT_EQ(a->GetComponent<Sampler>()->target.Get(), a);         // points into its own copy
    const auto samplers = b->GetComponents<Sampler>();
    ASSERT_EQ(samplers.size(), 2u);
    EXPECT_EQ(samplers[1]->target.Get(), a);  // an added component sees the file's ids
    EXPECT_EQ(a->GetScene(), &t.runtime.Scenes().ActiveScene());
}

}  // namespace
