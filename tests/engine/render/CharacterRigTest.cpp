/*
 * Tests how a character's body is built from simple shapes and how its pose is chosen. The name of
 * a state is turned into a pose by the words in it. That name comes from a playing clip, from the
 * animator's current state or, without either, from the preview state. The fixture makes rigs
 * inside a test runtime, and the tests then change the source of the state, run some frames and
 * read the pose or the joints. The frames matter, because the pose follows its source while the
 * runtime is stepping.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "support/Clips.h"
#include "support/TestRuntime.h"

namespace {

using engine::RigKind;
using engine::RigPose;

// The rigs are tested together with Animator and ClipPlayer, so the runtime needs the animation
// types beside the render types.
void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterRenderTypes(types);
    engine::RegisterAnimationTypes(types);
}

class RigTest : public ::testing::Test {
public:
    // The object is switched off while its kind and weapon are set, so the rig is woken with its
    // final settings. Setting them after waking would test another path.
    engine::CharacterRig* MakeRig(RigKind kind, engine::WeaponModel weapon = engine::WeaponModel::None, int layer = 0) {
        engine::GameObject* go = rt.CreateObject("Character");
        go->Layer(layer);
        // Configured before it wakes, as a scene file would.
        go->SetActive(false);
        auto* rig = go->AddComponent<engine::CharacterRig>();
        rig->Kind(kind);
        rig->Weapon(weapon);
        go->SetActive(true);
        return rig;
    }
    testing_support::TestRuntime t{RegisterTypes};
    engine::Runtime& rt = t.runtime;
};

// Where a name holds several words the order of priority decides: "CrawlWalk" crawls, "Hit While
// Running" is a hit and "Death Hit" is dead. Names without a known word, such as "standUp" or the
// empty one, fall back to Idle.
TEST(RigPoseForState, MatchesWordsAnywhereInTheNameIgnoringCaseInPriorityOrder) {
    const struct {
        const char* state;
        RigPose pose;
    } cases[] = {{"Walk", RigPose::Walk},
                 {"zombie_walk_02", RigPose::Walk},
                 {"RUN", RigPose::Run},
                 {"Crawl", RigPose::Crawl},
                 {"CrawlWalk", RigPose::Crawl},
                 {"Bite", RigPose::Attack},
                 {"Attack2", RigPose::Attack},
                 {"Strike", RigPose::Attack},
                 {"Fire", RigPose::Attack},
                 {"throwAnim", RigPose::Attack},
                 {"Hit", RigPose::Hit},
                 {"HitBack", RigPose::Hit},
                 {"Flinch", RigPose::Hit},
                 {"Dead", RigPose::Dead},
                 {"DieForward", RigPose::Dead},
                 {"Death Hit", RigPose::Dead},
                 {"Hit While Running", RigPose::Hit},
                 {"reload", RigPose::Reload},
                 {"standUp", RigPose::Idle},
                 {"Idle", RigPose::Idle},
                 {"", RigPose::Idle}};
    for (const auto& c : cases) EXPECT_EQ(engine::RigPoseForState(c.state), c.pose) << c.state;
}

TEST_F(RigTest, EveryKindBuildsAShapeBodyOnItsObjectsLayer) {
    // The last column tells whether Muzzle returns a transform; the zombie and the crawler must
    // return null there.
    const struct {
        RigKind kind;
        engine::WeaponModel weapon;
        bool muzzle;
    } cases[] = {{RigKind::Zombie, {}, false},
                 {RigKind::Crawler, {}, false},
                 {RigKind::Dog, {}, true},
                 {RigKind::BossAxe, {}, true},
                 {RigKind::BossBomber, {}, true},
                 {RigKind::BossGunner, {}, true},
                 {RigKind::PlayerArms, engine::WeaponModel::Rifle, true},
                 {RigKind::Weapon, engine::WeaponModel::Grenade, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        engine::CharacterRig* rig = MakeRig(c.kind, c.weapon, 8);
        const auto shapes = rig->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
        // A lower bound only, so shapes can be added to a body without touching this test.
        EXPECT_GE(shapes.size(), 3u);
        for (const engine::MeshRenderer* shape : shapes) {
            // The rig is made on layer 8 and not on the default 0, so a shape that missed its
            // object's layer shows up.
            EXPECT_EQ(shape->gameObject()->Layer(), 8);
            EXPECT_NE(shape->SharedMaterial(), nullptr);
        }
        EXPECT_EQ(rig->Muzzle() != nullptr, c.muzzle);
    }
}

TEST_F(RigTest, ACopyPosesItsOwnCopiedBodyInsteadOfBuildingAnother) {
    engine::CharacterRig* rig = MakeRig(RigKind::Zombie);
    rig->PreviewState("Walk");
    t.Frames(2);
    // Counted before copying; a copy that built a second body next to the copied one would have
    // more shapes than this.
    const std::size_t shapes = rig->gameObject()->GetComponentsInChildren<engine::MeshRenderer>().size();

    engine::CharacterRig* copy = engine::Instantiate(*rig);
    t.Frames(2);
    EXPECT_EQ(copy->gameObject()->GetComponentsInChildren<engine::MeshRenderer>().size(), shapes);
    // The count of direct children also catches an extra body root that holds no shapes.
    EXPECT_EQ(copy->transform()->ChildCount(), rig->transform()->ChildCount());
    EXPECT_EQ(copy->Pose(), RigPose::Walk);
    // The copy's joints move, the original's are left to it.
    const engine::Transform* hips = copy->transform()->Find("Rig/Hips/Hip.L");
    ASSERT_NE(hips, nullptr);
    // Kept by value, because hips points at the live joint, which goes on moving.
    const engine::Quat before = hips->LocalRotation();
    t.Frames(20);
    // The joint is looked up by path below the copy, so this movement proves that the copy drives
    // its own joints.
    EXPECT_GT(engine::Angle(before, hips->LocalRotation()), 1.0f);
}

TEST_F(RigTest, TheAnimatorsCurrentStateChoosesThePose) {
    engine::CharacterRig* rig = MakeRig(RigKind::Zombie);
    auto* animator = rig->gameObject()->AddComponent<engine::Animator>();
    // The state names come from this content file and the expected poses follow from them, so
    // renaming a state there can change the results below.
    animator->Controller(rt.GetContent().AssetAs<engine::AnimatorController>("animators/Walker.json"));
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Idle);
    // From here only animator parameters change. The pose has to follow by way of the state they
    // lead to, with two frames allowed for each step.
    animator->SetFloat("Speed", 1.0f);
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Walk);
    animator->SetInteger("State", 2);
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Attack) << "Bite";
    animator->SetTrigger("Dead");
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Dead);
}

TEST_F(RigTest, WithoutAnAnimatorThePreviewStateIsShownAndIdleBreathes) {
    engine::CharacterRig* rig = MakeRig(RigKind::Dog);
    t.Frames(1);
    EXPECT_EQ(rig->Pose(), RigPose::Idle);
    const engine::Transform* head = rig->transform()->Find("Rig/Body/Head");
    ASSERT_NE(head, nullptr);
    const engine::Quat before = head->LocalRotation();
    // Nothing but the idle motion runs during these frames, so a turned head means that Idle is
    // not a frozen pose.
    t.Frames(45);
    EXPECT_GT(engine::Angle(before, head->LocalRotation()), 0.5f);
    rig->PreviewState("Run");
    t.Frames(1);
    EXPECT_EQ(rig->Pose(), RigPose::Run);
}

TEST_F(RigTest, AWeaponsPlayingClipPosesTheArmsOverTheAnimator) {
    engine::CharacterRig* rig = MakeRig(RigKind::PlayerArms, engine::WeaponModel::Rifle);
    rig->gameObject()->AddComponent<engine::Animator>();  // the walk bob's, overruled while a clip plays
    auto* clips = rig->gameObject()->AddComponent<engine::ClipPlayer>();
    // Clips of 0.2 and 1 second; their names go through the same words as state names, so "fire"
    // gives Attack.
    testing_support::AddClips(*clips, {{"fire", 0.2f}, {"reload", 1.0f}});
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Idle);
    clips->Play("reload");
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Reload);
    // Starts while the reload is still playing and takes its place.
    clips->Play("fire");
    t.Frames(2);
    EXPECT_EQ(rig->Pose(), RigPose::Attack);
    t.Frames(20);  // the shot's clip is over
    // Idle and not Reload: the longer clip that was cut off does not resume.
    EXPECT_EQ(rig->Pose(), RigPose::Idle);
}

}  // namespace
