/*
 * Shoots zombies made from the game's real templates and checks what each hit does to health, kill
 * counts, banner, voice, animation and body. Most tests spawn a zombie that is not alert while the
 * scene is still inactive, call Begin, step one frame and then call Shoot, which goes through the
 * zombie's own hit point. Mission handler, player and random numbers are shared by all zombies of
 * a test, so counts add up over its cases and a seed holds just until the next draw. The last
 * tests replace the template with a bare striker on a one-state animator graph, to time its
 * strikes against the player's hitpoints.
 */
#include "ZombieScene.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/WorldText.h"
#include "game/ai/AttackSMB.h"

namespace zombie_test {
namespace {

using Sound = SoundController::SoundType;
using Zombies = ZombieScene;

// With a shot of 50, the health left gives each part's factor: leg 0.5 (25 taken), chest 1 (50),
// arm 0.1 (5) and head 3 (150). The head is tried on 200 health to see the full 150 go, then on
// 100, where health must stop at 0 instead of going to -50.
TEST_F(Zombies, EachBodyPartScalesAHitAndAHeadShotOfFiftyKillsAHundredHealthZombie) {
    struct Case {
        HitPart part;
        float health;
        float left;
    };
    for (const Case c :
         {Case{HitPart::Leg, 100.0f, 75.0f}, Case{HitPart::Chest, 100.0f, 50.0f}, Case{HitPart::Arm, 100.0f, 95.0f},
          Case{HitPart::Head, 200.0f, 50.0f}, Case{HitPart::Head, 100.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << int(c.part) << " " << c.health);
        ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 5.0f}, false);
        zombie->health = c.health;
        // Begin may run once per scene. The first zombie is spawned before it and wakes with the
        // scene; those of later cases wake as they are spawned.
        if (!root->ActiveSelf()) Begin();
        t.Frames(1);
        Shoot(*zombie, c.part, 50.0f);
        EXPECT_FLOAT_EQ(zombie->health, c.left);
        EXPECT_EQ(zombie->isAlive, c.left > 0.0f);
    }
    // The handler counts over all five cases, and just the last one kills, so both totals are 1.
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 1);
}

// Kills one zombie through the chest and one through the head, in that order. The banner and the
// voice must still be off after the first kill, which could not be checked once the head shot had
// turned them on.
TEST_F(Zombies, AKillIsReportedOnceAndOnlyAHeadShotShowsTheBannerAndPlaysTheVoice) {
    // With a clip for this one sound type, a playing effects source can mean nothing but the head
    // shot voice.
    OnlySound(Sound::HeadShotVoice);
    ZombiesManger* headShot = Spawn("Zombie", {-2.0f, 0.0f, 5.0f}, false);
    ZombiesManger* bodyShot = Spawn("Zombie", {2.0f, 0.0f, 5.0f}, false);
    Begin();
    t.Frames(1);

    // The chest factor is 1, so this takes exactly the 100 health the zombie has: reaching 0
    // already counts as dead.
    Shoot(*bodyShot, HitPart::Chest, 100.0f);
    EXPECT_FALSE(ui->headShot->ActiveSelf());
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 0);

    Shoot(*headShot, HitPart::Head, 50.0f);
    EXPECT_TRUE(ui->headShot->ActiveSelf());
    EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "head shot");
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_EQ(Handler().KillCount(), 2);
    EXPECT_EQ(Handler().headShot, 1);

    // The dead take no more damage and report nothing more.
    Shoot(*headShot, HitPart::Head, 50.0f);
    // A head hit on a zombie killed through the chest must not turn its kill into a head shot. No
    // frame has run since the kills, so the hit points are still active; Shoot fails the test when
    // it finds none for the part.
    Shoot(*bodyShot, HitPart::Head, 50.0f);
    EXPECT_EQ(Handler().KillCount(), 2);
    EXPECT_EQ(Handler().headShot, 1);

    // The die state needs a moment to be entered, and the body stays for a while before its object
    // is switched off, hence two waits with different checks.
    Seconds(0.2);
    EXPECT_EQ(State(*headShot), "Die");
    Seconds(3.0);
    EXPECT_FALSE(headShot->gameObject()->ActiveSelf());
    EXPECT_FALSE(bodyShot->gameObject()->ActiveSelf());
}

// A fall needs three things together: a head hit, little health left and flinch variant 1. Each
// failing case breaks exactly one of them. The cases put the health limit somewhere between 40,
// which falls, and 70, which does not.
TEST_F(Zombies, OnlyAHeadShotThatLeavesAWalkerWeakAndDrawsTheFirstFlinchFellsIt) {
    struct Case {
        HitPart part;
        float value;
        int flinch;
        bool falls;
    };
    for (const Case c : {Case{HitPart::Head, 20.0f, 1, true},      // 60 taken, 40 left
                         Case{HitPart::Head, 20.0f, 2, false},     // the other flinch
                         Case{HitPart::Chest, 60.0f, 1, false},    // weak enough, but a body shot
                         Case{HitPart::Head, 10.0f, 1, false}}) {  // 70 left: not weak enough
        SCOPED_TRACE(::testing::Message() << int(c.part) << " " << c.value << " " << c.flinch);
        // Without a navigation mesh the player counts as far away.
        ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 5.0f}, false);
        if (!root->ActiveSelf()) Begin();
        t.Frames(1);
        // Seed after the frame and directly before the shot. Zombies of earlier cases are still in
        // the scene, and any draw made in between would use up the number prepared for this hit.
        NextFlinchVariant(c.flinch);
        Shoot(*zombie, c.part, c.value);
        t.Frames(1);
        EXPECT_EQ(zombie->zombieType, c.falls ? ZombieType::Crawl : ZombieType::Normal);
        // The animator's Type is still 0 for a walker that is not alert, although its zombieType
        // is already Normal. The fall sets it to 2 without waiting for an alert.
        EXPECT_EQ(AnimatorType(*zombie), c.falls ? 2 : 0);
        EXPECT_EQ(zombie->crawlingBody->ActiveSelf(), c.falls);
        EXPECT_EQ(zombie->standingBody->ActiveSelf(), !c.falls);
        // A felled walker crawls on with one of the four slowest walking gaits.
        if (c.falls) {
            EXPECT_LE(zombie->currentSync.animationIndex, 3.0f);
        }
    }
}

// Separates having a target from acting on it: the hit sets the target at once, while the
// animator's Type and the alert sound wait for IsAlert.
TEST_F(Zombies, AShotZombieThatIsNotAlertTakesThePlayerAsTargetButWaitsForTheAlert) {
    OnlySound(Sound::Alert);
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 5.0f}, false);
    Begin();
    t.Frames(1);
    EXPECT_EQ(zombie->target, nullptr);

    Shoot(*zombie, HitPart::Leg, 10.0f);
    EXPECT_EQ(zombie->target, playerObject->transform());
    // Two seconds of running with a target but no alert show that the delay is not just a frame or
    // two.
    Seconds(2.0);
    EXPECT_EQ(AnimatorType(*zombie), 0);
    EXPECT_FALSE(effects->IsPlaying());

    zombie->IsAlert = true;
    t.Frames(2);
    EXPECT_EQ(AnimatorType(*zombie), int(ZombieType::Normal));
    EXPECT_TRUE(effects->IsPlaying());  // the alert
}

// Each head shot of 5 takes 15 health, so three of them leave the walker 55 of its 100 and no case
// ends in death.
TEST_F(Zombies, AWalkerFlinchesFromAHitACrawlerNever) {
    struct Case {
        const char* kind;
        bool flinches;
    };
    for (const Case c : {Case{"Zombie", true}, Case{"Crawler", false}}) {
        SCOPED_TRACE(c.kind);
        ZombiesManger* zombie = Spawn(c.kind, {0.0f, 0.0f, 5.0f}, false);
        if (!root->ActiveSelf()) Begin();
        t.Frames(1);
        for (int shot = 0; shot < 3; ++shot) {
            Shoot(*zombie, HitPart::Head, 5.0f);
            // The state is read 0.2 s after the shot, when a flinch is under way. The longer wait
            // below gives it time to end, so that the next shot has to start a flinch of its own.
            Seconds(0.2);
            EXPECT_EQ(State(*zombie).starts_with("Hit"), c.flinches) << State(*zombie);
            Seconds(1.0);
        }
        EXPECT_TRUE(zombie->isAlive);
    }
}

TEST_F(Zombies, AHitFloatsThreeRoundedDamageNumbersUpwardsForASecond) {
    auto* holder = Child(root, "Templates");
    // The template hangs under an inactive holder, so the search for WorldText objects does not
    // count it: it finds the three copies and, at the end, nothing.
    holder->SetActive(false);
    auto* number = Child(holder, "Number");
    number->AddComponent<engine::WorldText>();
    ZombiesManger* zombie = Spawn("Zombie", {0.0f, 0.0f, 5.0f}, false);
    // Spawn clears this field to keep the numbers' random drift out of the other tests, so it has
    // to be set again here, before the shot.
    zombie->damageTextTemplate = number;
    Begin();
    t.Frames(1);

    // 12.5 lies halfway between two whole numbers and must be shown as 13, so halves round up and
    // not to the even 12.
    Shoot(*zombie, HitPart::Chest, 12.5f);
    const auto numbers = engine::FindObjectsOfType<engine::WorldText>();
    ASSERT_EQ(numbers.size(), 3u);
    const float from = numbers[0]->transform()->Position().y;
    for (engine::WorldText* n : numbers) EXPECT_EQ(n->Value(), "13");
    // 0.95 s is just short of the numbers' one second of life, so the pointers may still be used;
    // after another 0.1 s the objects are gone and must not be touched.
    Seconds(0.95);
    for (engine::WorldText* n : numbers) {
        const float rise = n->transform()->Position().y - from;
        EXPECT_TRUE(rise >= 0.2f && rise <= 1.0f) << rise;
    }
    Seconds(0.1);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::WorldText>().empty());
}

// A zombie that only strikes: one looping strike state, the player as its target.
class Strikes : public ZombieScene {
public:
    engine::AnimatorController graph;  // outlives the runtime
    Vendrel::AI::AttackSMB* strike = nullptr;

    void SetUp() override {
        ZombieScene::SetUp();
        engine::AnimatorController::State loop;
        loop.name = "Strike";
        loop.length = 1.0f;
        loop.loop = true;
        engine::AnimatorController::Layer layer;
        layer.name = "Base";
        layer.states.push_back(loop);
        graph.layers.push_back(layer);
        // Compile returns a value when it rejects the graph. The graph must be complete and
        // compiled before an Animator is given it.
        ASSERT_FALSE(graph.Compile().has_value());
        t.runtime.Objects().Add(graph);

        auto* object = Child(root, "Striker");
        object->AddComponent<engine::Animator>()->Controller(&graph);
        // The target is set by hand, so the striker needs neither a hit nor an alert to have one.
        object->AddComponent<ZombiesManger>()->target = playerObject->transform();
        strike = object->AddComponent<Vendrel::AI::AttackSMB>();
        strike->stateName = "Strike";
        strike->damageAmt = 15.0f;
        // The state lasts one second, so 0.4 and 0.6 read the same as seconds and as a share of
        // the loop.
        strike->attackStartTime = 0.4f;
        strike->attackEndTime = 0.6f;
    }
};

TEST_F(Strikes, ALoopingStrikeHurtsOncePerLoopInsideItsWindow) {
    struct Case {
        double at;  // seconds into the state
        float taken;
    };
    Begin();
    const float start = Time();
    // The times must ascend, since the clock just runs on from one case to the next. At 0.35 the
    // window is not yet open; at 0.5 one strike has taken 15; at 1.3 the second loop is running
    // but its window is still shut, so the sum stays 15; at 1.5 it is 30, and it is still 30 at
    // 2.0.
    for (const Case c : {Case{0.35, 0.0f}, Case{0.5, 15.0f}, Case{1.3, 15.0f}, Case{1.5, 30.0f}, Case{2.0, 30.0f}}) {
        SCOPED_TRACE(c.at);
        RunUntil([&] { return Time() - start >= float(c.at); });
        EXPECT_FLOAT_EQ(1000.0f - player->hitpoints, c.taken);
    }
}

// Two seconds pass two whole windows, which would cost the player 30 if the flag were ignored.
TEST_F(Strikes, AStrikeWithoutDamageHurtsNobody) {
    strike->isGiveDamage = false;
    Begin();
    Seconds(2.0);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f);
}

}  // namespace
}  // namespace zombie_test
