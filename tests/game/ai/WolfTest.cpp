// The companion dog from the game's own template, with the real zombie and
// hostile-dog templates as victims: the victim search, the attack's pin, kill
// and kill report, the health shown on the button, death after two attacks,
// and the walk back to the player.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ZombieScene.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/TriangleSoup.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/BasicAI.h"
#include "game/ai/WolfController.h"
#include "support/AllocationCounter.h"

namespace zombie_test {
namespace {

using engine::Vec3;
using Vendrel::AI::BasicAI;

constexpr Vec3 kWolfAt{1.0f, 0.0f, 0.0f};

// A 60 x 60 m floor, the player at the origin, the display's attack button
// with its image, and enough idle zombies far off to keep the wave going.
class Wolves : public ZombieScene {
public:
    engine::Button* button = nullptr;
    engine::Image* fill = nullptr;

    void SetUp() override {
        ZombieScene::SetUp();
        t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
            engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
        auto* floor = Child(root, "Floor");
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({60.0f, 1.0f, 60.0f});
        auto* attack = Child(ScreenObject(missions_test::Screen::FPSHUD), "Dog Attack");
        attack->SetActive(false);  // the dog shows it
        fill = attack->AddComponent<engine::Image>();
        button = attack->AddComponent<engine::Button>();
        missions_test::MissionHandler& handler = *handlers[0];
        for (int i = 0; i < 6; ++i) {
            auto* keeper = Child(handler.gameObject(), "Keeper");
            keeper->transform()->Position({-25.0f, 0.0f, -25.0f});
            keeper->AddComponent<Vendrel::ShadowEnemy>()->enemy = zombieTemplate;
            handler.waves[0].ShowEnemies.emplace_back(keeper);
        }
        std::string error;
        ASSERT_TRUE(t.runtime.GetContent().Template("templates/Dog.json", &error)) << error;
        ASSERT_TRUE(t.runtime.GetContent().Template("templates/Wolf.json", &error)) << error;
    }

    // Starts the run with the player at the origin and the dog beside him.
    WolfController* Play() {
        Begin();
        playerObject->transform()->SetPositionAndRotation(Vec3(0.0f), engine::Identity());
        const auto original = t.runtime.GetContent().Template("templates/Wolf.json");
        auto* wolf = engine::Instantiate(*original, kWolfAt, engine::Identity(), root->transform())
                         ->GetComponent<WolfController>();
        wolf->attack = button;
        t.Frames(1);
        return wolf;
    }

    // A hostile dog from its template, standing still.
    BasicAI* SpawnDog(const Vec3& at) {
        const auto original = t.runtime.GetContent().Template("templates/Dog.json");
        auto* dog = engine::Instantiate(*original, at, engine::Identity(), root->transform())->GetComponent<BasicAI>();
        dog->IsAlert = false;
        dog->damageTextTemplate = nullptr;
        return dog;
    }

    // Presses the attack button and runs until the attack is over and the button responds again.
    void AttackAndRest() {
        button->Click();
        t.Frames(1);
        ASSERT_FALSE(button->Interactable()) << "no victim found";
        RunUntil([&] { return button->Interactable(); }, 20.0);
    }
    static int WolfState(WolfController* wolf) {
        return wolf->GetComponent<engine::Animator>()->GetInteger(WolfController::kState);
    }
};

// Enemies placed around the dog, each at a distance along its own direction.
struct Victim {
    const char* kind;  // "Zombie", "Crawler" or "Dog" (a hostile dog)
    float distance;    // metres from the dog
    bool deadAlready = false;
};
struct SearchCase {
    const char* name;
    std::vector<Victim> enemies;
    int killed;  // index of the one the dog kills; -1: no attack
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class WolfSearch : public Wolves, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(WolfSearch, TheNearestLivingEnemyWithinTenUnitsIsKilledAndNoOtherOne) {
    const SearchCase& c = GetParam();
    WolfController* wolf = Play();
    std::vector<std::function<bool()>> alive;
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
        const Victim& v = c.enemies[i];
        const float angle = 90.0f * float(i) + 20.0f;
        const Vec3 at = kWolfAt + engine::Euler(0.0f, angle, 0.0f) * Vec3(0.0f, 0.0f, v.distance);
        if (std::string(v.kind) == "Dog") {
            engine::Ref<BasicAI> dog = SpawnDog(at);
            alive.emplace_back([dog] { return dog && dog->isAlive; });
        } else {
            // A victim is removed some seconds after its death.
            engine::Ref<ZombiesManger> zombie = Spawn(v.kind, at, false);
            alive.emplace_back([zombie] { return zombie && zombie->isAlive; });
        }
    }
    Seconds(0.2);
    for (std::size_t i = 0; i < c.enemies.size(); ++i)
        if (c.enemies[i].deadAlready) {
            for (ZombieHitPoint* point : root->GetComponentsInChildren<ZombieHitPoint>())
                if (engine::Distance(point->manager->transform()->Position(), kWolfAt) <
                    c.enemies[i].distance + 0.01f)
                    Shoot(*point->manager, HitPart::Head, 1000.0f);
            ASSERT_FALSE(alive[i]());
        }
    const int killsBefore = Handler().KillCount();

    button->Click();
    Seconds(15.0);
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(alive[i](), !c.enemies[i].deadAlready && int(i) != c.killed);
    }
    EXPECT_EQ(Handler().KillCount() - killsBefore, c.killed >= 0 ? 1 : 0);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(wolf->Health, c.killed >= 0 ? 50.0f : 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Wolf, WolfSearch,
    ::testing::Values(SearchCase{"nearer of two zombies", {{"Zombie", 9.0f}, {"Zombie", 4.0f}}, 1},
                      SearchCase{"none within ten units", {{"Zombie", 11.0f}, {"Crawler", 12.0f}}, -1},
                      SearchCase{"a dead zombie is passed over", {{"Zombie", 3.0f, true}, {"Zombie", 8.0f}}, 1},
                      SearchCase{"a hostile dog nearer than a zombie", {{"Zombie", 6.0f}, {"Dog", 3.0f}}, 1},
                      SearchCase{"a crawler within range", {{"Zombie", 10.5f}, {"Crawler", 7.0f}}, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Wolves, AnAttackPinsTheVictimThenKillsItAsADogKillWithoutHeadShot) {
    WolfController* wolf = Play();
    ZombiesManger* victim = Spawn("Zombie", kWolfAt + Vec3(0.0f, 0.0f, 4.0f), false);
    ZombiesManger* other = Spawn("Zombie", kWolfAt + Vec3(0.0f, 0.0f, -7.0f), false);
    Seconds(0.2);
    EXPECT_TRUE(button->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);

    button->Click();
    t.Frames(1);
    EXPECT_EQ(WolfState(wolf), WolfController::kMoving);
    // While it runs, a press does nothing.
    EXPECT_FALSE(button->Interactable());
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(10);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u) << "running to the victim";

    RunUntil([&] { return Anim(*victim).Speed() == 0.0f; });
    EXPECT_TRUE(victim->isAlive) << "pinned first";
    EXPECT_EQ(WolfState(wolf), WolfController::kAttacking);
    const float held = RunUntil([&] { return !victim->isAlive; });
    EXPECT_NEAR(held, 0.4f, 0.05f);
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 0);
    EXPECT_TRUE(ui->headShot->ActiveSelf());
    EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "dog killed");

    // The fill drains by 10 health a second once the bite is over.
    RunUntil([&] { return wolf->Health < 100.0f; });
    Seconds(2.5);
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 0.02f);
    button->Click();
    EXPECT_TRUE(other->isAlive);
    RunUntil([&] { return button->Interactable(); });
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(wolf->Health, 50.0f);
    EXPECT_EQ(Handler().KillCount(), 1);
}

TEST_F(Wolves, TheSecondAttackKillsTheDogAndHidesItsButton) {
    WolfController* wolf = Play();
    engine::Ref<engine::GameObject> body = wolf->gameObject();
    Spawn("Zombie", kWolfAt + Vec3(3.0f, 0.0f, 0.0f), false);
    Spawn("Zombie", kWolfAt + Vec3(-4.0f, 0.0f, 0.0f), false);
    ZombiesManger* spared = Spawn("Zombie", kWolfAt + Vec3(0.0f, 0.0f, 6.0f), false);
    Seconds(0.2);

    AttackAndRest();
    EXPECT_TRUE(button->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    AttackAndRest();
    EXPECT_EQ(Handler().KillCount(), 2);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
    t.Frames(2);
    EXPECT_TRUE(wolf->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    EXPECT_TRUE(spared->isAlive);

    Seconds(9.5);
    EXPECT_TRUE(body);
    Seconds(1.0);
    EXPECT_FALSE(body) << "removed 10 s after its death";
    EXPECT_TRUE(spared->isAlive);
}

TEST_F(Wolves, AfterAnAttackItWalksToWhereThePlayerIsAndWaitsThere) {
    WolfController* wolf = Play();
    Spawn("Zombie", kWolfAt + Vec3(0.0f, 0.0f, 5.0f), false);
    Seconds(0.2);
    button->Click();
    Seconds(1.0);
    const Vec3 moved{-6.0f, 0.0f, -4.0f};
    playerObject->transform()->Position(moved);
    RunUntil([&] { return button->Interactable(); }, 20.0);
    EXPECT_EQ(WolfState(wolf), WolfController::kMoving);

    RunUntil([&] { return WolfState(wolf) == WolfController::kIdle; }, 20.0);
    EXPECT_LT(engine::Distance(wolf->transform()->Position(), moved), 1.2f);
    // It waits there; it does not trail the player until its next attack.
    playerObject->transform()->Position({6.0f, 0.0f, -4.0f});
    const Vec3 waited = wolf->transform()->Position();
    Seconds(2.0);
    EXPECT_LT(engine::Distance(wolf->transform()->Position(), waited), 0.05f);
}

}  // namespace
}  // namespace zombie_test
