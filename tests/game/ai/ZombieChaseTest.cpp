/*
 * Runs the real zombie templates against a standing player and checks the chase from the first
 * step to the strike. Each test spawns its zombies, then calls Play, and from there advances the
 * game by time or until a condition holds. Damage is read from the player's lost hitpoints,
 * movement from distances on the floor, and behaviour from the name of the animation state. The
 * tests depend on the player being at the origin, since the spawn points serve as distances.
 */
#include "ZombieScene.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/TriangleSoup.h"
#include "engine/physics/BoxCollider.h"
#include "game/missions/ShadowEnemy.h"
#include "support/AllocationCounter.h"

namespace zombie_test {
namespace {

// Zombies on a 60 x 60 m floor (navigation mesh and collider) with the player
// standing at the origin.
class Chase : public ZombieScene {
public:
    void SetUp() override {
        ZombieScene::SetUp();
        t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
            engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
        auto* floor = Child(root, "Floor");
        // The box is 1 m high and centred at -0.5, so its top lies at height 0, level with the
        // navigation mesh.
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({60.0f, 1.0f, 60.0f});
    }

    void Play() {
        Begin();
        // Set after Begin, so that the player's pose is known whatever the start of the run did to
        // it.
        playerObject->transform()->SetPositionAndRotation(engine::Vec3(0.0f), engine::Identity());
    }

    // The zombie's height is dropped, so that only the distance along the floor counts.
    float FromPlayer(const ZombiesManger& zombie) const {
        const engine::Vec3 p = zombie.transform()->Position();
        return engine::Distance({p.x, 0.0f, p.z}, playerObject->transform()->Position());
    }
    float Taken() const { return 1000.0f - player->hitpoints; }
};

TEST_F(Chase, AnAlertWalkerReachesThePlayerAndKeepsStriking) {
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 8.0f});
    Play();
    RunUntil([&] { return Taken() > 0.0f; }, 20.0);
    EXPECT_LT(FromPlayer(*zombie), zombie->attackDistance + 0.3f);
    EXPECT_TRUE(State(*zombie).starts_with("Strike")) << State(*zombie);
    const float first = Taken();
    EXPECT_TRUE(first == 10.0f || first == 15.0f || first == 20.0f) << first;  // one strike of its kind
    Seconds(3.0);
    // The total includes the first strike, so at least two more of that strength must land within
    // the 3 s.
    EXPECT_GE(Taken(), 3.0f * first);
}

TEST_F(Chase, SteadyChaseFramesAllocateNothing) {
    ZombiesManger* walker = Spawn("Zombie", {-3.0f, 0.0f, 15.0f});
    ZombiesManger* crawler = Spawn("Crawler", {3.0f, 0.0f, 15.0f});
    Play();
    Seconds(1.0);
    // Both must still be well away after the first second: the 60 measured frames are to hold pure
    // chase, without a strike or a crawler standing up.
    ASSERT_GT(FromPlayer(*walker), 5.0f);
    ASSERT_GT(FromPlayer(*crawler), 5.0f);
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(60);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u);
    EXPECT_EQ(State(*walker), "Walk");
    EXPECT_EQ(State(*crawler), "Crawl");
}

TEST_F(Chase, ACrawlerNearThePlayerStandsUpAndWalksOnToStrike) {
    ZombiesManger* zombie = Spawn("Crawler", {0.0f, 0.0f, 6.0f});
    Play();
    EXPECT_TRUE(zombie->crawlingBody->ActiveSelf());
    // The type changes as soon as the crawler begins to rise; the animator may reach its standUp
    // state a little later, hence the second wait below.
    RunUntil([&] { return zombie->zombieType == ZombieType::Normal; }, 20.0);
    EXPECT_LT(FromPlayer(*zombie), zombie->crwalUpDistance + zombie->attackDistance + 0.1f);
    EXPECT_TRUE(zombie->standingBody->ActiveSelf());
    EXPECT_FALSE(zombie->crawlingBody->ActiveSelf());
    RunUntil([&] { return State(*zombie) == "standUp"; });
    const float risen = FromPlayer(*zombie);
    Seconds(0.5);
    EXPECT_NEAR(FromPlayer(*zombie), risen, 0.05f);  // no steps while standing up
    RunUntil([&] { return Taken() > 0.0f; });
    EXPECT_TRUE(State(*zombie).starts_with("Strike")) << State(*zombie);
}

TEST_F(Chase, AWalkerNearThePlayerIsNotFelledByAHeadShot) {
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 2.0f});
    Play();
    Seconds(0.5);
    // Chosen before the shot, because the hit itself picks the flinch.
    NextFlinchVariant(1);
    Shoot(*zombie, HitPart::Head, 20.0f);
    EXPECT_FLOAT_EQ(zombie->health, 40.0f);
    EXPECT_EQ(zombie->zombieType, ZombieType::Normal);
}

TEST_F(Chase, AZombieThatLosesItsAlertStandsAndStrikesNoMoreUntilAlertAgain) {
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 4.0f});
    Play();
    RunUntil([&] { return Taken() > 0.0f; });
    zombie->IsAlert = false;
    Seconds(1.5);  // a strike under way ends
    // Damage and place are noted only after the wait, so a strike begun while it was alert does
    // not count against it.
    const float taken = Taken();
    const engine::Vec3 stood = zombie->transform()->Position();
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Taken(), taken);
    EXPECT_LT(engine::Distance(zombie->transform()->Position(), stood), 0.05f);
    EXPECT_EQ(State(*zombie), "Idle");

    zombie->IsAlert = true;
    RunUntil([&] { return Taken() > taken; });
}

TEST_F(Chase, ALeapCarriesTheZombieForwardOntoTheGround) {
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 1.0f, 5.0f}, false);
    Vendrel::ShadowEnemy::Zombies data;
    data.start = ZombiesManger::ZombiesStart::Jump;
    data.jumpLenght = 2.0f;
    zombie->SetZombieData(data);
    Play();
    RunUntil([&] { return State(*zombie) == "Leap"; });
    RunUntil([&] { return zombie->zombieStart == ZombiesManger::ZombiesStart::Idle; });
    // It leaps from height 1 and z = 5 along its forward, +Z: the jump length of 2 takes it to z =
    // 7, and it must end on the floor at height 0.
    EXPECT_LT(engine::Distance(zombie->transform()->Position(), {0.0f, 0.0f, 7.0f}), 0.05f);
    EXPECT_TRUE(zombie->GetComponent<engine::NavMeshAgent>()->IsOnNavMesh());
    Seconds(0.5);
    EXPECT_EQ(State(*zombie), "Idle");
}

}  // namespace
}  // namespace zombie_test
