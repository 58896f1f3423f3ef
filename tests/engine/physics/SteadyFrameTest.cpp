// A running physics scene must not allocate once it has settled.
#include "PhysicsFixture.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Vec3;
using physics_test::Scene;

// Walks the player round a circle through a trigger (radius 3 about (0, 0, 3))
// and asks the questions game code asks every frame.
class Prober : public engine::Component {
public:
    void Update() override {
        auto& world = engine::Rt().Get<engine::PhysicsWorld>();
        const float t = engine::GetTime().Seconds();
        mover->Move(Vec3(std::cos(t), -0.5f, std::sin(t)) * (3.0f * engine::GetTime().DeltaTime()));
        engine::RaycastHit hit;
        hits += world.Raycast({0, 5, 0}, {0.1f, -1, 0}, hit, 10.0f);
        hits += world.SphereCast({-3, 0.5f, -3}, 0.3f, {1, 0, 1}, hit);
        world.RaycastAll({-5, 0.5f, 0}, {1, 0, 0}, all);
        world.OverlapSphere({0, 0, -5}, 4.0f, engine::kAllLayers, found);
    }
    engine::CharacterMover* mover = nullptr;
    int hits = 0;
    std::vector<engine::RaycastHit> all;
    std::vector<engine::Collider*> found;
};

class Counter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0, exits = 0;
};

TEST(PhysicsSteadyFrame, AllocatesNothing) {
    Scene s;
    s.Floor();
    for (int i = 0; i < 6; ++i)  // resting, off the player's circle
        s.Box("Crate", {float(i) - 3.0f, 0.4f, -6}, {0.8f, 0.8f, 0.8f})
            ->gameObject()
            ->AddComponent<engine::Rigidbody>();
    auto* zone = s.Box("Zone", {0, 1, 0}, {3, 2, 3});
    zone->IsTrigger(true);
    auto* counter = zone->gameObject()->AddComponent<Counter>();
    auto* player = s.Object("Player", {0, 0, 0});
    auto* prober = player->AddComponent<Prober>();
    prober->mover = player->AddComponent<engine::CharacterMover>();
    prober->mover->Center({0, 1, 0});
    s.Run(7.0f);  // a lap: the crates settle, every vector reaches its working size

    const int enters = counter->enters, exits = counter->exits;
    const std::size_t before = engine::test::AllocationCount();
    s.Run(7.0f);  // another lap
    EXPECT_EQ(engine::test::AllocationCount(), before);
    EXPECT_GT(counter->enters, enters);
    EXPECT_GT(counter->exits, exits);
    EXPECT_GT(prober->hits, 0);
    EXPECT_FALSE(prober->found.empty());
}

}  // namespace
