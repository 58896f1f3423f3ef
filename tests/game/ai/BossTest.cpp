// The bosses made from the game's own template: damage intake with the axe
// king's healing rage, the one kill report, the gunman's pistol and bullet, and
// a boss wave placed and ended by the mission handler.
#include <utility>
#include <vector>

#include "BossScene.h"
#include "game/ai/BossBullet.h"
#include "game/missions/ShadowEnemy.h"

namespace boss_test {
namespace {

using Bosses = BossScene;

// Each boss starts with 1000 health, so half is 500. All of a case's hits land without a frame
// between them, so healing, rage and death must be settled inside the damage call itself.
TEST_F(Bosses, TheAxeKingHealsAndEnragesWheneverAHitLeavesItAtHalfHealthOrLess) {
    struct Case {
        const char* name;
        BossType type;
        std::vector<std::pair<HitPart, float>> hits;
        bool alive;
        float health;
        bool enraged;
    };
    // A chest hit counts in full and a head hit three times: 200 to the head takes 600, leaves 400
    // and triggers the heal. A hit of 500 leaves exactly half, which still counts, so it can be
    // repeated forever. After 400 the king has 600, above half, so nothing heals; the next 600
    // brings it to zero, and death comes before healing. An arm hit counts a tenth: the gunman
    // goes from 1000 to 400, then loses 300 of the 3000 and keeps 100.
    const std::vector<Case> cases = {
        {"600 at full health", BossType::AxeKing, {{HitPart::Chest, 600.0f}}, true, 1000.0f, true},
        {"a head shot counts three times", BossType::AxeKing, {{HitPart::Head, 200.0f}}, true, 1000.0f, true},
        {"hits of 500 never kill",
         BossType::AxeKing,
         {{HitPart::Chest, 500.0f}, {HitPart::Chest, 500.0f}, {HitPart::Chest, 500.0f}},
         true,
         1000.0f,
         true},
        {"from above half to zero", BossType::AxeKing, {{HitPart::Chest, 400.0f}, {HitPart::Chest, 600.0f}}, false,
         0.0f, false},
        {"its whole health at once", BossType::AxeKing, {{HitPart::Chest, 1000.0f}}, false, 0.0f, false},
        {"the gunman never heals", BossType::Shooter, {{HitPart::Chest, 600.0f}, {HitPart::Arm, 3000.0f}}, true,
         100.0f, false},
    };
    std::vector<BossManager*> bosses;
    // The six stand 4 m apart, from x = -10 to x = 10, and are not alert, so that they do not go
    // for the player while the hits are counted.
    for (std::size_t i = 0; i < cases.size(); ++i)
        bosses.push_back(Spawn(cases[i].type, {4.0f * float(i) - 10.0f, 0.0f, 12.0f}, false));
    Play();
    Seconds(0.1);

    int kills = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        BossManager& boss = *bosses[i];
        // The range that a boss without rage must keep is read from the entry of its type, not
        // written here as a number, so tuning the template does not break the test.
        const float range = boss.syncFollow[std::size_t(c.type)].attackRange;
        for (const auto& [part, value] : c.hits) Shoot(boss, part, value);
        // The expected count runs on across the cases, so it also fails when a healed boss is
        // reported as killed or a dead one is reported twice.
        kills += c.alive ? 0 : 1;
        EXPECT_EQ(boss.isAlive, c.alive);
        EXPECT_FLOAT_EQ(boss.health, c.health);
        // Rage shows in two places: the animator's attack type becomes 1, and the attack range in
        // currentSync becomes 3 instead of the type's own.
        EXPECT_FLOAT_EQ(Anim(boss).GetFloat(BossManager::kAttackType), c.enraged ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(boss.currentSync.attackRange, c.enraged ? 3.0f : range);
        EXPECT_EQ(Handler().KillCount(), kills);
    }
}

TEST_F(Bosses, TheKillIsReportedOnceWithTheHeadFlagOfTheKillingHitAndTheBodyGoesThreeSecondsLater) {
    struct Case {
        const char* name;
        std::vector<std::pair<HitPart, float>> hits;  // none: the companion dog kills
        bool head;
        const char* banner;  // null: none
    };
    // In the first case the head hit takes 300 of 1000 and the body hit of 800 kills, so the
    // earlier head hit must not count. In the second 900 are left after the body hit, and 300 to
    // the head, times three, takes exactly those.
    const std::vector<Case> cases = {
        {"a head hit, then the killing body hit", {{HitPart::Head, 100.0f}, {HitPart::Chest, 800.0f}}, false, nullptr},
        {"a body hit, then the killing head hit", {{HitPart::Chest, 100.0f}, {HitPart::Head, 300.0f}}, true,
         "head shot"},
        {"held and killed by the companion dog", {}, false, "dog killed"},
    };
    // Held as Ref because the bosses are destroyed before the test ends; the last loop asks each
    // Ref whether its boss still exists, which a plain pointer could not tell.
    std::vector<engine::Ref<BossManager>> bosses;
    for (std::size_t i = 0; i < cases.size(); ++i)
        bosses.emplace_back(Spawn(BossType::Shooter, {5.0f * float(i) - 5.0f, 0.0f, 12.0f}, false));
    Play();
    Seconds(0.1);

    int heads = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        BossManager& boss = *bosses[i];
        // All cases share this banner, so it is hidden first; otherwise the one from the case
        // before would pass for a new one.
        ui->headShot->SetActive(false);
        if (c.hits.empty()) {
            // The dog's attack comes in two messages: the first stops the animator and so holds
            // the boss, the second kills it.
            boss.gameObject()->SendMessage("DogAttackFreez");
            EXPECT_FLOAT_EQ(Anim(boss).Speed(), 0.0f);
            boss.gameObject()->SendMessage("DogAttack");
        }
        for (const auto& [part, value] : c.hits) {
            // Checked before each hit, so it is the last hit of the case that kills and decides
            // the head flag.
            EXPECT_TRUE(boss.isAlive);
            Shoot(boss, part, value);
        }
        heads += c.head ? 1 : 0;
        EXPECT_FALSE(boss.isAlive);
        EXPECT_EQ(Handler().KillCount(), int(i) + 1);
        EXPECT_EQ(Handler().headShot, heads);
        ASSERT_EQ(ui->headShot->ActiveSelf(), c.banner != nullptr);
        if (c.banner) {
            EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), c.banner);
        }

        // Whatever reaches it dead is ignored.
        Shoot(boss, HitPart::Head, 1000.0f);
        // A second dog attack and an explosion are tried too, since each is a separate way to die
        // and needs its own guard against a second report.
        boss.DogAttack();
        boss.OnExpolsion();
        EXPECT_EQ(Handler().KillCount(), int(i) + 1);
        EXPECT_EQ(Handler().headShot, heads);
    }
    // No time passes in the loop above, so all three died at the same moment and one wait serves
    // them all: still there after 2.9 s, gone after 3.1 s.
    Seconds(2.9);
    for (const auto& boss : bosses) EXPECT_TRUE(boss);
    Seconds(0.2);
    for (const auto& boss : bosses) EXPECT_FALSE(boss);
}

TEST_F(Bosses, TheGunmansPistolTogglesOnEveryDrawEventAndItsBulletHurtsThePlayerOnce) {
    BossManager* gunman = Spawn(BossType::Shooter, {0.0f, 0.0f, 8.0f}, false);
    engine::Ref<engine::GameObject> bomberBody = gunman->transform()->Find("Bloated Body")->gameObject();
    engine::GameObject* pistol = gunman->transform()->Find("Gunman Body/Pistol")->gameObject();
    Play();
    Seconds(0.1);
    EXPECT_TRUE(gunman->transform()->Find("Gunman Body")->gameObject()->ActiveSelf());
    EXPECT_FALSE(bomberBody->ActiveSelf()) << "only the body of its type is shown";

    // The draw event carries no state of its own, it flips what is there. Three events leave the
    // pistol shown for the shots that follow.
    for (const bool shown : {true, false, true}) {
        gunman->OnFireEvent(1);
        EXPECT_EQ(pistol->ActiveSelf(), shown);
    }

    gunman->OnFireEvent(2);
    std::vector<Vendrel::AI::BossBullet*> bullets = engine::FindObjectsOfType<Vendrel::AI::BossBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    const engine::Transform& shot = *bullets[0]->transform();
    EXPECT_LT(engine::Distance(shot.Position(), pistol->transform()->Position()), 1e-4f);
    // The gunman aims one metre above the player's feet. A cosine over 0.9999 allows less than one
    // degree of error.
    const Vec3 chest = playerObject->transform()->Position() + engine::kUp;
    EXPECT_GT(glm::dot(shot.Forward(), engine::Normalized(chest - shot.Position())), 0.9999f);
    RunUntil([] { return engine::FindObjectsOfType<Vendrel::AI::BossBullet>().empty(); }, 1.0);
    EXPECT_FLOAT_EQ(Taken(), 40.0f) << "through the gunman's own body, into the player";

    // The player steps out of the line of fire: the bullet stops where it strikes the floor beyond.
    gunman->OnFireEvent(2);
    // The player moves after the shot but before the next frame, so the bullet has already been
    // aimed at the old place.
    playerObject->transform()->Position({5.0f, 0.0f, 0.0f});
    // The limit of 2 s is below the bullet's life time of 3 s, so a result under it means that the
    // bullet struck something and did not just expire.
    EXPECT_LT(RunUntil([] { return engine::FindObjectsOfType<Vendrel::AI::BossBullet>().empty(); }, 2.0), 2.0f);
    EXPECT_FLOAT_EQ(Taken(), 40.0f);

    // One that strikes nothing is gone after its life time.
    const auto bullet = t.runtime.GetContent().Template("templates/BossBullet.json");
    // Fired straight up, where nothing is in its way. The second argument gives another up
    // direction, because the usual one would be parallel to the flight and leave the rotation
    // undefined.
    engine::Instantiate(*bullet, {0.0f, 2.0f, 20.0f}, engine::LookRotation(engine::kUp, engine::kForward));
    Seconds(2.9);
    EXPECT_EQ(engine::FindObjectsOfType<Vendrel::AI::BossBullet>().size(), 1u);
    Seconds(0.2);
    EXPECT_TRUE(engine::FindObjectsOfType<Vendrel::AI::BossBullet>().empty());
}

TEST_F(Bosses, ABossWaveShowsTheBossesNameAndItsDeathWinsTheRunASecondLater) {
    missions_test::MissionHandler::Wave wave;
    wave.currentType = missions_test::WaveType::Boss;
    wave.wavePosition = Child(mission->gameObject(), "Boss Wave Position")->transform();
    auto* placeholder = Child(mission->gameObject(), "Boss Spawn");
    placeholder->transform()->Position({0.0f, 0.0f, 12.0f});
    auto* shadow = placeholder->AddComponent<Vendrel::ShadowEnemy>();
    shadow->enemyType = Vendrel::ShadowEnemy::EnemyType::Boss;
    shadow->enemy = bossTemplate;
    shadow->boss.type = BossType::Shooter;
    shadow->boss.health = 500;
    wave.ShowEnemies.emplace_back(placeholder);
    // The boss wave becomes index 1, behind the keepers' wave 0, and has to be in the list before
    // the run starts.
    mission->waves.push_back(std::move(wave));
    Play();

    Damage kill;
    kill.value = 1000.0f;
    for (auto& keeper : Enemies(0)) keeper->GetComponent<Vendrel::AI::ZombiesManger>()->OnHitDamage(kill);
    // The keepers are all dead, but a wave is still to come, so the run is not over yet.
    EXPECT_FALSE(Handler().IsGameOver);
    Seconds(1.1);
    // The wave was given a placeholder with a ShadowEnemy; by now its first enemy is a real boss
    // that has taken over the type and the 500 health set there.
    BossManager* boss = Enemies(1)[0]->GetComponent<BossManager>();
    EXPECT_TRUE(Handler().IsGameOver) << "the boss wave is out";
    ASSERT_TRUE(boss->gameObject()->ActiveSelf());
    EXPECT_EQ(boss->bossType, BossType::Shooter);
    EXPECT_FLOAT_EQ(boss->health, 500.0f);
    Seconds(0.1);
    ASSERT_TRUE(ui->headShot->ActiveSelf());
    EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "GUNMAN");

    // 200 to the head counts as 600, more than the 500 it has, so one shot ends the wave: eight
    // keepers and the boss make nine kills.
    Shoot(*boss, HitPart::Head, 200.0f);
    EXPECT_EQ(Handler().KillCount(), kKeepers + 1);
    Seconds(0.9);
    EXPECT_FALSE(gc->IsEnd);
    Seconds(0.2);
    EXPECT_TRUE(gc->IsEnd) << "the win sequence has begun";
}

}  // namespace
}  // namespace boss_test
