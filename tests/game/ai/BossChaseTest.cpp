// Bosses hunting the player on a navigation mesh: the approach, attacking only
// when facing, the step aside and cool-down after an attack, and the bloated
// one's blast.
#include <vector>

#include "BossScene.h"
#include "engine/particles/ParticleSystem.h"
#include "support/AllocationCounter.h"

namespace boss_test {
namespace {

using BossChase = BossScene;

TEST_F(BossChase, AnAlertAxeKingReachesThePlayerAttacksOnlyWhenFacingAndShotDeadIsKilledOnce) {
    // Turned away at the start, so the boss has to come round before it may attack.
    BossManager* boss = Spawn(BossType::AxeKing, {0.0f, 0.0f, 10.0f}, true, 180.0f);  // its back to the player
    Play();
    Seconds(0.5);
    ASSERT_EQ(State(*boss), BossManager::kMove);
    ASSERT_TRUE(ui->headShot->ActiveSelf());
    EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "AXE KING");

    // Mid-chase frames: the brain, its agent and its animator.
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(30);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u);

    int attackFrames = 0;
    // Stops at the first damage, with 1200 frames as the limit, so exactly one blow is let through
    // before the boss is shot.
    for (int i = 0; i < 20 * 60 && Taken() == 0.0f; ++i) {
        t.Frames(1);
        if (State(*boss) != BossManager::kAttack) continue;
        ++attackFrames;
        EXPECT_GT(Facing(*boss), 0.95f) << "it attacks only when facing";
    }
    // Without this the facing check could pass simply because no attack frame was seen.
    EXPECT_GT(attackFrames, 0);
    EXPECT_FLOAT_EQ(Taken(), 50.0f) << "one ground smash";
    EXPECT_LT(FromPlayer(*boss), boss->currentSync.attackRange);

    // Held as a Ref because the boss is destroyed about three seconds after its death: present at
    // 2.9, gone at 3.1.
    const engine::Ref<BossManager> corpse = boss;
    Shoot(*boss, HitPart::Head, 400.0f);  // 1200 of its 1000
    EXPECT_FALSE(boss->isAlive);
    // A second head shot on the dead boss must add neither a kill nor a head shot.
    Shoot(*boss, HitPart::Head, 400.0f);
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 1);
    Seconds(2.9);
    ASSERT_TRUE(corpse);
    EXPECT_TRUE(Anim(*boss).GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_FLOAT_EQ(Taken(), 50.0f) << "the dead do not attack";
    Seconds(0.2);
    EXPECT_FALSE(corpse);
}

TEST_F(BossChase, ABossInRangeButFacingAwayStandsTurningWithoutAttackingUntilItFacesThePlayer) {
    // At 1.6 metres the player is already in range, so only the 150 degree turn holds the attack
    // back.
    BossManager* boss = Spawn(BossType::AxeKing, {0.0f, 0.0f, 1.6f}, true, 150.0f);
    Play();
    int turningFrames = 0;
    while (State(*boss) != BossManager::kAttack && turningFrames < 5 * 60) {
        t.Frames(1);
        // Idle frames are the ones spent turning on the spot. More than ten of them show that the
        // boss did not snap round.
        if (State(*boss) == BossManager::kIdle) ++turningFrames;
        ASSERT_FLOAT_EQ(Taken(), 0.0f);
    }
    EXPECT_GT(turningFrames, 10) << "turning 150 degrees takes a while, standing";
    EXPECT_GT(Facing(*boss), 0.95f);
    // It started at 1.6 metres, which leaves 5 centimetres of tolerance.
    EXPECT_LT(FromPlayer(*boss), 1.65f) << "it did not walk";
    RunUntil([&] { return Taken() > 0.0f; }, 2.0);
}

// Each case follows two attacks, since the side alternates: right then left in the open. Beside
// the wall the first step is forced left, and the second goes right.
TEST_F(BossChase, AfterAnAttackTheBossStepsAsideAndKeepsAwayForItsCoolDown) {
    struct Case {
        const char* name;
        BossType type;
        Vec3 at;  // facing the player from +Z: its right is -X
        bool enraged;
        bool wallOnRight;
        float coolDown;
        float firstSide;  // +1: the first step goes to its right, -1: to its left
    };
    const std::vector<Case> cases = {
        {"axe king", BossType::AxeKing, {0.0f, 0.0f, 1.8f}, false, false, 5.0f, 1.0f},
        {"enraged axe king", BossType::AxeKing, {0.0f, 0.0f, 1.8f}, true, false, 1.0f, 1.0f},
        // Forced away from the wall, it keeps its turn: the next step goes right again.
        {"gunman beside a wall", BossType::Shooter, {0.0f, 0.0f, 6.0f}, false, true, 5.0f, -1.0f},
    };
    Play();
    player->damageType = playercontroller::DamageType::MagicMode;  // blows land but take nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* wall = nullptr;
        if (c.wallOnRight) {
            wall = Child(root, "Wall");
            // The boss looks along -Z, so the wall at x = -2 stands two metres to its right,
            // closer than the three metres of a full step.
            wall->transform()->Position({-2.0f, 1.0f, c.at.z});
            wall->AddComponent<engine::BoxCollider>()->Size({0.3f, 2.0f, 4.0f});
        }
        BossManager* boss = Spawn(c.type, c.at);
        t.Frames(2);
        // Enough damage to enrage the axe king without killing it, which cuts its cool-down from 5
        // seconds to 1.
        if (c.enraged) Shoot(*boss, HitPart::Chest, 600.0f);
        const float expected[2] = {c.firstSide, c.wallOnRight ? 1.0f : -c.firstSide};
        for (const float towards : expected) {
            // The target marks the phase: the boss has one while it hunts and attacks, and drops
            // it for the cool-down. Waiting for it to be set and then cleared finds the end of one
            // attack.
            RunUntil([&] { return boss->target.Get() != nullptr; }, 8.0);
            RunUntil([&] { return !boss->target; }, 8.0);  // the attack is over
            // Position and right are taken at once, because the boss turns as it walks and its
            // later right would no longer measure the step.
            const Vec3 from = boss->transform()->Position();
            const Vec3 right = boss->transform()->Right();
            bool attacked = false;
            const float away = RunUntil(
                [&] {
                    // Gathered over all the frames of the wait, so even an attack that lasts a
                    // single frame is noticed.
                    attacked = attacked || State(*boss) == BossManager::kAttack;
                    return boss->target.Get() != nullptr;
                },
                8.0);
            EXPECT_NEAR(away, c.coolDown, 2.0f / 60.0f);
            EXPECT_FALSE(attacked);
            // The part of the move along the old right, positive to the right. Multiplied by the
            // expected side it must come out positive; a one second cool-down leaves time for only
            // part of the step, hence the lower bound of 1 metre.
            const float side = glm::dot(boss->transform()->Position() - from, right);
            EXPECT_GT(side * towards, c.coolDown > 4.0f ? 2.5f : 1.0f) << "three metres to one side";
        }
        engine::Destroy(boss->gameObject());
        if (wall) engine::Destroy(wall);
        // The frame lets the destroyed boss and wall go before the next case spawns its own.
        t.Frames(1);
    }
}

TEST_F(BossChase, TheBloatedOneBlowsUpOnReachingThePlayerAndCountsAsAKillLikeOneShotDeadBefore) {
    // A Ref, because this boss destroys itself in its blast and the wait below ends when the Ref
    // turns empty.
    const engine::Ref<BossManager> runner = Spawn(BossType::SuicideAttack, {0.0f, 0.0f, 10.0f});
    BossManager* shot = Spawn(BossType::SuicideAttack, {-12.0f, 0.0f, 0.0f}, false);
    Play();
    // Killed far from the player and before the runner arrives, so any damage taken by then would
    // have to be its own blast.
    Shoot(*shot, HitPart::Chest, 1000.0f);
    Seconds(1.0);
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_FLOAT_EQ(Taken(), 0.0f) << "shot dead, it does not blow up";

    RunUntil([&] { return !runner; }, 10.0);
    EXPECT_FLOAT_EQ(Taken(), 100.0f);
    EXPECT_EQ(Handler().KillCount(), 2);
    EXPECT_EQ(Handler().headShot, 0);
    // The effect is found by the start of its name, so whatever follows the prefix does not
    // matter.
    bool blast = false;
    for (engine::ParticleSystem* effect : engine::FindObjectsOfType<engine::ParticleSystem>())
        blast = blast || effect->gameObject()->Name().starts_with("Boss Blast");
    EXPECT_TRUE(blast);
}

}  // namespace
}  // namespace boss_test
