/*
 * Checks what Instantiate copies and where references in the copy lead. References within the
 * copied tree must move to the copy, while those that leave it stay as they are. The tests cover
 * an object tree, a template and a copy requested through a component.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "support/FixtureTypes.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::Sampler;
using testing_support::TestRuntime;

TEST(Clone, ReferencesInsideTheCopyPointIntoTheCopy) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto* outside = t.runtime.CreateObject("Outside");
    auto* root = t.runtime.CreateObject("Root");
    auto* child = t.runtime.CreateObject("Child", root->transform());
    auto* s = root->AddComponent<Sampler>();
    auto* cs = child->AddComponent<Sampler>();
    s->target = child;
    s->other = cs;
    // One target inside the tree and one outside, so a single list shows both rules.
    s->targets = {child->transform(), outside->transform()};
    s->entries = {{"x", 3}};
    s->count = 4;
    cs->target = outside;
    // Root and child refer to each other, so neither can be finished before the other exists: the
    // copy needs its objects first and its references afterwards.
    cs->other = s;

    auto* copy = engine::Instantiate(*root);
    auto* copyChild = copy->transform()->Find("Child")->gameObject();
    auto* cc = copy->GetComponent<Sampler>();
    auto* ccChild = copyChild->GetComponent<Sampler>();
    ASSERT_NE(copy, root);
    EXPECT_EQ(cc->target.Get(), copyChild);
    EXPECT_EQ(cc->other.Get(), ccChild);
    EXPECT_EQ(ccChild->other.Get(), cc);
    EXPECT_EQ(cc->targets[0].Get(), copyChild->transform());
    EXPECT_EQ(cc->targets[1].Get(), outside->transform());  // outside the tree: unchanged
    EXPECT_EQ(ccChild->target.Get(), outside);
    EXPECT_EQ(cc->count, 4);
    EXPECT_EQ(cc->entries[0].label, "x");
}

TEST(Clone, TemplateCopyWakesUpAtPositionAndLeavesTemplateAlone) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto tmpl = t.runtime.GetContent().Template("templates/Enemy.json");
    ASSERT_TRUE(tmpl);
    auto* parent = t.runtime.CreateObject("Wave")->transform();
    // The template is inactive, yet its copy must come out active, placed and parented.
    auto* copy = engine::Instantiate(*tmpl, {1, 2, 3}, engine::Euler(0, 90, 0), parent);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->transform()->Parent(), parent);
    EXPECT_EQ(copy->transform()->Position(), engine::Vec3(1, 2, 3));
    auto* s = copy->GetComponent<Sampler>();
    EXPECT_EQ(s->target.Get(), copy->transform()->Find("Head")->gameObject());
    EXPECT_EQ(s->other.Get(), s);
    // The template has a Sampler too, so a count of one shows that it stays out of searches.
    EXPECT_EQ(engine::FindObjectsOfType<Sampler>().size(), 1u);
    EXPECT_FALSE(tmpl->ActiveInHierarchy());
}

TEST(Clone, InstantiatingAComponentReturnsTheCopysComponent) {
    TestRuntime t(testing_support::RegisterFixtureTypes);
    auto* go = t.runtime.CreateObject("A");
    // Another component comes first, so returning merely the first one added to the copy would not
    // do.
    go->AddComponent<testing_support::Listener>();
    auto* s = go->AddComponent<Sampler>();
    s->title = "copied";
    Sampler* copy = engine::Instantiate(*s);
    EXPECT_NE(copy, s);
    EXPECT_EQ(copy->title, "copied");
    EXPECT_EQ(copy->gameObject()->Name(), "A");
}

}  // namespace
