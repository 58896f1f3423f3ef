// The hostile dog, made from the game's own template and animator graph and
// placed by the mission handler: hit points, damage intake, flinch, death and
// its one kill report, the chase and the bite, and the floating damage numbers.
#include <cmath>
#include <string>
#include <vector>

#include "../missions/MissionScene.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/TriangleSoup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Haptics.h"
#include "engine/render/WorldText.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BasicHitPoint.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Vec3;
using Vendrel::AI::BasicAI;
using Vendrel::AI::BasicHitPoint;
using Vendrel::AI::HitPart;

// This is a layer number, not a mask. Shoot() turns it into one with 1 << 14, so its ray strikes
// only colliders on that layer.
constexpr int kHitLayer = 14;

// The mission scene on a navigation mesh, with one mission whose one wave holds
// the dogs placed with Place(). The player stands at the wave's position.
class Dogs : public missions_test::MissionScene {
public:
    missions_test::MissionHandler* mission = nullptr;
    engine::Ref<engine::GameObject> dogTemplate;

    // The base scene has to exist first, because the navigation system, the content and the
    // mission all come from it. A template that fails to load ends SetUp with a fatal failure, and
    // gtest then skips the test body, so no test runs with an empty dogTemplate.
    void SetUp() override {
        MissionScene::SetUp();
        // A flat square 60 metres on a side. A dog placed off the mesh would have nothing to chase
        // across, so keep offsets well inside it.
        t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
            engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
        std::string error;
        dogTemplate = t.runtime.GetContent().Template("templates/Dog.json", &error);
        ASSERT_TRUE(dogTemplate) << error;
        mission = AddMission({{0}});
    }

    // A dog placeholder `offset` metres from the player's place, facing it.
    void Place(const Vec3& offset, Vendrel::ShadowEnemyDog record) {
        // Call this before Create(), since activating the root is what makes the handler read the
        // placeholders and build the dogs.
        auto* placeholder = Child(mission->gameObject(), "Dog Spawn");
        // The view direction is the offset reversed: a dog at (0, 0, 6) looks along (0, 0, -6),
        // back at the player. The offset must not be zero, or there is no direction to look in.
        placeholder->transform()->SetPositionAndRotation(Stand() + offset, engine::LookRotation(-offset));
        auto* shadow = placeholder->AddComponent<Vendrel::ShadowEnemy>();
        shadow->enemyType = Vendrel::ShadowEnemy::EnemyType::Dog;
        shadow->enemy = dogTemplate;
        shadow->dog = record;
        // The order of the Place() calls is the order of this list, and the tests rely on it when
        // they address the dogs by index through Dog().
        mission->waves[0].ShowEnemies.emplace_back(placeholder);
    }
    // The defaults give round numbers to check against: 100 health, and a bite of 50 from the
    // player's 1000. The health is cut to a whole number, so a fraction passed in is lost.
    static Vendrel::ShadowEnemyDog Record(float health = 100.0f, float startDelay = 0.0f) {
        Vendrel::ShadowEnemyDog dog;
        dog.type = BasicAI::AIType::Run;
        dog.health = int(health);
        dog.Damage = 50.0f;
        dog.startDelay = startDelay;
        return dog;
    }

    // Creates the scene: the mission handler builds the dogs, inactive until the first frame releases the wave.
    void Create() { root->SetActive(true); }

    // This is the wave's fixed place, not the player's current one. Once a test moves the player,
    // distances have to be taken from playerObject instead.
    Vec3 Stand() { return mission->waves[0].wavePosition->Position(); }
    // Valid only after Create(), when the wave's enemies exist. The plain pointer does not outlive
    // the dog, so a test that waits for the removal of the body holds a Ref.
    BasicAI* Dog(int index) { return Enemies(0)[std::size_t(index)]->GetComponent<BasicAI>(); }
    static engine::Animator* Anim(BasicAI* dog) { return dog->GetComponent<engine::Animator>(); }
    static engine::NavMeshAgent* Agent(BasicAI* dog) { return dog->GetComponent<engine::NavMeshAgent>(); }
    // This is the parameter that the brain hands to the animator, while InState() tells which
    // state the graph has really reached. The graph needs a frame to follow, which is why tests
    // step a frame before asking InState().
    static int State(BasicAI* dog) { return Anim(dog)->GetInteger(BasicAI::kState); }
    static bool InState(BasicAI* dog, const char* name) {
        return Anim(dog)->GetCurrentAnimatorStateInfo(0).IsName(name);
    }
    // The child is looked up by name and used unchecked, so the name must be one from the dog's
    // template, such as Head, Body or Legs.
    static BasicHitPoint* Part(BasicAI* dog, const char* child) {
        return dog->transform()->Find(child)->gameObject()->GetComponent<BasicHitPoint>();
    }
    // Skips the ray and strikes the named part directly. The value is the damage before the part
    // scales it: 20 on the Head costs 40 health, 20 on the Body costs 20.
    void Hit(BasicAI* dog, const char* child, float value) {
        Vendrel::AI::Damage damage;
        damage.value = value;
        damage.hitPosition = dog->transform()->Position() + Vec3(0.0f, 0.6f, 0.0f);
        damage.killerTransform = playerObject->transform();
        Part(dog, child)->ApplyDamage(damage);
    }
    // The hit point a weapon's ray from `origin` towards `towards` strikes, as the weapons look for them.
    BasicHitPoint* Shoot(const Vec3& origin, const Vec3& towards) {
        // The ray ends after 20 metres, and a miss gives null, so callers assert on the result
        // before using it. The direction is the plain difference of the two points, so they must
        // not coincide.
        engine::RaycastHit hit;
        if (!t.runtime.Get<engine::PhysicsWorld>().Raycast(origin, towards - origin, hit, 20.0f, 1 << kHitLayer))
            return nullptr;
        return hit.collider->GetComponent<BasicHitPoint>();
    }
    // Bites are counted through the vibration each one triggers, on the headless haptics of the
    // test runtime. The count runs on through a test, so the second bite is awaited as 2.
    int Bites() { return static_cast<engine::HeadlessHaptics&>(t.runtime.GetHaptics()).Count(); }
};

// One dog takes all four hits, so the loss is measured as a difference each time. The factors are
// 2 for the head, 1 for the chest, 0.5 for the leg and 0.1 for the arm: 50 becomes 100, 50, 25 and
// 5.
TEST_F(Dogs, ARayFindsTheHitPointOfThePartItStrikesAndThePartScalesTheDamage) {
    struct Case {
        float height;  // of a level ray from in front of the dog
        HitPart part;
        float healthLost;  // of a 50-damage hit
        bool asArm;        // the struck hit point configured as an arm, which the dog has not
    };
    // The four hits cost 180 together, so 1000 health keeps the dog alive through every case.
    Place({0.0f, 0.0f, 6.0f}, Record(1000.0f));
    Create();
    BasicAI* dog = Dog(0);
    // Set before the first frame, so the dog does not start its chase and stays in front of the
    // rays.
    dog->IsAlert = false;
    Seconds(0.1);
    for (const Case c : {Case{0.8f, HitPart::Head, 100.0f, false}, Case{0.5f, HitPart::Chest, 50.0f, false},
                         Case{0.15f, HitPart::Leg, 25.0f, false}, Case{0.15f, HitPart::Arm, 5.0f, true}}) {
        SCOPED_TRACE(c.height);
        // Both ends of the ray are given in the dog's own space, so it runs level into the dog
        // from three metres ahead whichever way the dog is turned.
        const Vec3 front = dog->transform()->TransformPoint({0.0f, c.height, 3.0f});
        BasicHitPoint* point = Shoot(front, dog->transform()->TransformPoint({0.0f, c.height, 0.0f}));
        ASSERT_NE(point, nullptr);
        // The ray at 0.15 strikes the same point as in the leg case. The change stays on that
        // point, so this case has to come last.
        if (c.asArm) point->part = HitPart::Arm;
        EXPECT_EQ(point->part, c.part);
        const float before = dog->health;
        Vendrel::AI::Damage damage;
        damage.value = 50.0f;
        damage.hitPosition = front;
        damage.killerTransform = playerObject->transform();
        point->ApplyDamage(damage);
        EXPECT_FLOAT_EQ(before - dog->health, c.healthLost);
        // The hit point keeps the record it passed on.
        EXPECT_EQ(point->damage.hitPart, c.part);
        EXPECT_FLOAT_EQ(point->damage.value, c.healthLost);
        EXPECT_TRUE(point->damage.hitTransform == point->transform());
        EXPECT_TRUE(point->damage.killerTransform == playerObject->transform());
        Seconds(1.0);  // past the flinch
    }
}

// The head flag must come from the last hit alone. In the first case the head hit leaves 60 of 100
// and the body hit of 70 kills; in the second the body hit leaves 50 and the head hit of 30,
// doubled to 60, kills.
TEST_F(Dogs, TheKillIsReportedOnceWithTheHeadFlagOfTheKillingHitOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> hits;  // hit collider and damage; none: the companion dog kills
        bool head;
        const char* banner;  // null: none
    };
    const std::vector<Case> cases = {
        {"a head hit, then the killing body hit", {{"Head", 20.0f}, {"Body", 70.0f}}, false, nullptr},
        {"a body hit, then the killing head hit", {{"Body", 50.0f}, {"Head", 30.0f}}, true, "head shot"},
        {"held and killed by the companion dog", {}, false, "dog killed"},
    };
    // The three dogs stand side by side at x = -3, 0 and 3, in the order of the cases, so the case
    // index is also the dog index.
    for (std::size_t i = 0; i < cases.size(); ++i) Place({3.0f * float(i) - 3.0f, 0.0f, 6.0f}, Record());
    Place({0.0f, 0.0f, -8.0f}, Record());  // keeps the wave going
    Create();
    // The bound includes cases.size() itself, which is the index of the extra dog placed last.
    for (std::size_t i = 0; i <= cases.size(); ++i) Dog(int(i))->IsAlert = false;
    Seconds(0.1);

    // The handler's counters add up over the whole mission, so the expected values are running
    // totals too.
    int kills = 0, heads = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        BasicAI* dog = Dog(int(i));
        // Hidden by hand, so that a banner left by the previous case cannot pass for one shown by
        // this kill.
        ui->headShot->SetActive(false);
        if (c.hits.empty()) {
            // Both steps go by method name, as a message. The first holds the dog by stopping its
            // animator, and the second kills it half a second later.
            dog->gameObject()->SendMessage("DogAttackFreez");
            EXPECT_FLOAT_EQ(Anim(dog)->Speed(), 0.0f);
            Seconds(0.5);
            dog->gameObject()->SendMessage("DogAttack");
        }
        for (const auto& [part, value] : c.hits) {
            // Checked before every hit, which proves that the earlier hits in the list did not
            // already kill.
            EXPECT_TRUE(dog->isAlive);
            Hit(dog, part, value);
        }
        kills += 1;
        heads += c.head ? 1 : 0;
        EXPECT_FALSE(dog->isAlive);
        EXPECT_EQ(Handler().KillCount(), kills);
        EXPECT_EQ(Handler().headShot, heads);
        EXPECT_EQ(ui->headShot->ActiveSelf(), c.banner != nullptr);
        if (c.banner) {
            EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), c.banner);
        }

        // Whatever reaches it dead is ignored.
        Hit(dog, "Head", 500.0f);
        // A late attack by the companion dog and a late head shot must change neither counter. The
        // frame after them lets the animator settle in its death state.
        dog->DogAttack();
        t.Frames(1);
        EXPECT_EQ(Handler().KillCount(), kills);
        EXPECT_EQ(Handler().headShot, heads);
        EXPECT_TRUE(InState(dog, "Dead"));
    }
}

TEST_F(Dogs, AFlinchDoesNotStartWhileThePreviousOneRuns) {
    Place({0.0f, 0.0f, 12.0f}, Record(1000.0f));
    Create();
    BasicAI* dog = Dog(0);
    engine::Animator* anim = Anim(dog);
    // Half a second lets the dog get up to its run, so the flinch interrupts a real chase.
    Seconds(0.5);
    ASSERT_TRUE(InState(dog, "Run"));

    Hit(dog, "Body", 10.0f);
    t.Frames(1);
    ASSERT_TRUE(InState(dog, "Hit"));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Agent(dog)->Speed(), 0.0f) << "no chase while flinching";
    // Remembered to tell a running flinch from a restarted one: a restart would drop the
    // normalized time back towards zero, below this value.
    const float into = anim->GetCurrentAnimatorStateInfo(0).NormalizedTime();
    Hit(dog, "Head", 10.0f);
    // Read before the next frame, while a request made by this hit would still be standing in the
    // parameter.
    EXPECT_FALSE(anim->GetBool(BasicAI::kHit)) << "no second flinch asked for";
    t.Frames(1);
    EXPECT_TRUE(InState(dog, "Hit"));
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).NormalizedTime(), into) << "the flinch runs on, not restarted";

    // About 0.8 seconds after the first hit the flinch has ended, and the agent has its chase
    // speed back from currentSync.
    Seconds(0.6);
    EXPECT_TRUE(InState(dog, "Run"));
    EXPECT_FLOAT_EQ(Agent(dog)->Speed(), dog->currentSync.agentSpeed);
    Hit(dog, "Legs", 10.0f);
    t.Frames(1);
    EXPECT_TRUE(InState(dog, "Hit")) << "once over, the next hit flinches again";
}

TEST_F(Dogs, APlacedDogThatIsNotAlertStaysIdleUntilSetThenWaitsItsStartDelay) {
    Place({0.0f, 0.0f, 8.0f}, Record(100.0f, 0.5f));
    Create();
    BasicAI* dog = Dog(0);
    dog->IsAlert = false;
    const Vec3 placed = dog->transform()->Position();
    // Twice the start delay of 0.5, so the delay cannot be the reason the dog is still idle.
    Seconds(1.0);
    EXPECT_FALSE(dog->target) << "only an alert dog takes the player as its target";
    // Given a target by hand, the dog still must not move, which shows that being alert is
    // required in itself and not just as the way to get a target.
    dog->target = playerObject->transform();
    Seconds(2.0);
    EXPECT_EQ(State(dog), BasicAI::kIdle);
    EXPECT_TRUE(InState(dog, "Idle"));
    EXPECT_FALSE(Agent(dog)->Enabled());
    EXPECT_LT(engine::Distance(dog->transform()->Position(), placed), 1e-4f);

    dog->IsAlert = true;
    // The delay counts from the moment the dog turns alert, not from its creation three seconds
    // earlier: idle at 0.4, chasing at 0.6.
    Seconds(0.4);
    EXPECT_EQ(State(dog), BasicAI::kIdle) << "still in its start delay";
    Seconds(0.2);
    EXPECT_EQ(State(dog), BasicAI::kChase);
    EXPECT_TRUE(Agent(dog)->Enabled());
    Seconds(0.5);
    EXPECT_LT(engine::Distance(dog->transform()->Position(), Stand()), 7.5f);
}

TEST_F(Dogs, ABiteWhileThePlayersShieldIsUpLowersOnlyTheShield) {
    // The shield is read back through its text, so the test gives the player a label to write to.
    player->shieldtext = Child(root, "Shield Points")->AddComponent<engine::Text>();
    Place({0.0f, 0.0f, 1.2f}, Record());
    Create();
    // The bite of 50 takes 5 from the shield, from 50 to 45, and leaves the hit points at 1000.
    player->SetPlayerShield(50.0f);
    RunUntil([&] { return Bites() == 1; }, 3.0);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f);
    EXPECT_EQ(player->shieldtext->Value(), "45") << "a tenth of the bite's 50";
}

TEST_F(Dogs, AnAlertDogRunsDownThePlayerBitesAndShotDeadIsKilledOnceAndRemoved) {
    Place({4.0f, 0.0f, 12.0f}, Record());
    Place({-20.0f, 0.0f, 0.0f}, Record());  // keeps the wave going
    Create();
    BasicAI* dog = Dog(0);
    Dog(1)->IsAlert = false;
    Seconds(0.5);
    ASSERT_EQ(State(dog), BasicAI::kChase);
    ASSERT_TRUE(InState(dog, "Run"));

    // Mid-chase frames: the brain, its agent and its animator.
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(30);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u);

    RunUntil([&] { return player->hitpoints < 1000.0f; }, 6.0);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f - dog->Damage);
    EXPECT_EQ(Bites(), 1);
    EXPECT_TRUE(InState(dog, "Bite"));
    // Points from the player to the dog. Its reverse has a positive dot product with the dog's
    // forward as long as the dog faces within 90 degrees of the player.
    const Vec3 toDog = dog->transform()->Position() - Stand();
    EXPECT_LE(engine::Magnitude(toDog), dog->currentSync.attackRange);
    EXPECT_GT(glm::dot(dog->transform()->Forward(), -toDog), 0.0f) << "it faces the player";

    // The player steps back out of reach; the dog follows and bites again.
    playerObject->transform()->Position(Stand() - 4.0f * engine::Normalized(toDog));
    // The player now stands four metres beyond the old place, on the side away from the dog, so
    // the dog has to break off the bite and run again.
    Seconds(0.2);
    EXPECT_TRUE(InState(dog, "Run"));
    RunUntil([&] { return Bites() == 2; }, 4.0);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f - 2.0f * dog->Damage);
    EXPECT_LE(engine::Distance(dog->transform()->Position(), playerObject->transform()->Position()),
              dog->currentSync.attackRange);

    // Two body shots from the player's chest.
    const Vec3 muzzle = playerObject->transform()->Position() + Vec3(0.0f, 0.5f, 0.0f);
    // The ray is cast anew for each shot. Two chest hits of 50 use up exactly the 100 health, so
    // the second one kills.
    for (int shot = 0; shot < 2; ++shot) {
        BasicHitPoint* point = Shoot(muzzle, dog->transform()->Position() + Vec3(0.0f, 0.5f, 0.0f));
        ASSERT_NE(point, nullptr);
        Vendrel::AI::Damage damage;
        damage.value = 50.0f;
        point->ApplyDamage(damage);
    }
    EXPECT_FALSE(dog->isAlive);
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 0);

    // The Ref turns empty when the object is destroyed, whereas the plain pointer must not be
    // touched after that.
    const engine::Ref<BasicAI> corpse = dog;
    const float bitten = player->hitpoints;
    // The two waits bracket the removal: the body is still there 5.9 seconds after death and gone
    // at 6.1.
    Seconds(5.9);
    ASSERT_TRUE(corpse);
    EXPECT_TRUE(InState(dog, "Dead"));
    EXPECT_FLOAT_EQ(player->hitpoints, bitten) << "the dead do not bite";
    Seconds(0.2);
    EXPECT_FALSE(corpse);
    EXPECT_EQ(Handler().KillCount(), 1);
}

TEST_F(Dogs, AHitFloatsThreeDamageNumbersAwayFromTheHitPointForASecond) {
    Place({0.0f, 0.0f, 6.0f}, Record(1000.0f));
    Create();
    BasicAI* dog = Dog(0);
    dog->IsAlert = false;
    Seconds(0.1);
    Vendrel::AI::Damage damage;
    damage.value = 24.6f;
    // The position is spelled out here rather than taken from the dog, so the numbers can be shown
    // to start at the hit point in the record.
    damage.hitPosition = {10.0f, 0.8f, 6.5f};
    Part(dog, "Head")->ApplyDamage(damage);  // 49.2

    // No frame has run since the hit, so all three still sit exactly on the hit point. The doubled
    // 24.6 is 49.2, shown as 49.
    std::vector<engine::WorldText*> numbers = engine::FindObjectsOfType<engine::WorldText>();
    ASSERT_EQ(numbers.size(), 3u);
    for (engine::WorldText* number : numbers) {
        EXPECT_EQ(number->Value(), "49");
        EXPECT_TRUE(number->Bold());
        EXPECT_LT(engine::Distance(number->transform()->Position(), damage.hitPosition), 1e-4f);
    }
    // Just short of the one second they last. By now each has risen between 0.2 and 1 metre and
    // drifted at most half a metre sideways; 0.1 seconds later all are gone.
    Seconds(0.95);
    numbers = engine::FindObjectsOfType<engine::WorldText>();
    ASSERT_EQ(numbers.size(), 3u);
    for (engine::WorldText* number : numbers) {
        const Vec3 drift = number->transform()->Position() - damage.hitPosition;
        EXPECT_LE(std::abs(drift.x), 0.5f);
        EXPECT_LE(std::abs(drift.z), 0.5f);
        EXPECT_GE(drift.y, 0.2f);
        EXPECT_LE(drift.y, 1.0f);
    }
    EXPECT_NE(numbers[0]->transform()->Position(), numbers[1]->transform()->Position());
    Seconds(0.1);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::WorldText>().empty());
}

}  // namespace
