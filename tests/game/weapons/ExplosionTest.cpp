/*
 * Sets off copies of the explosion template and checks what they do to the player, to enemy
 * colliders, to loose bodies and to the sound they pick. A new blast does not act until the next
 * frame, which gives a test room to change its damage or clips first. Play has to run before any
 * blast, because it starts the run and puts the player at the origin, the point the player cases
 * measure from.
 */
#include <set>

#include "ExplosionScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/grenade.h"

namespace {

using explosion_test::ExplosionScene;
using zombie_test::HitPart;
using zombie_test::ZombieHitPoint;
using zombie_test::ZombiesManger;

class Explosion : public ExplosionScene {
public:
    // Sets a blast off and lets it start.
    explosionForce* Blast(const engine::Vec3& at, float damage = -1.0f) {
        explosionForce* blast = Detonate(at);
        // A negative value, the default, keeps the template's damage, so 0 can still be passed as
        // a real amount.
        if (damage >= 0.0f) blast->damage = damage;
        t.Frames(1);
        return blast;
    }
    // The player's recoil node strays from `rest` while the camera shakes.
    bool Shaking(const engine::Vec3& rest) {
        bool moved = false;
        // Watches twelve frames because a shaking node can pass through its rest point in any one
        // of them. Offsets up to 1e-4 count as rounding, and none may go past 0.2.
        for (int i = 0; i < 12; ++i) {
            const float off = glm::length(shaken->LocalPosition() - rest);
            EXPECT_LE(off, 0.2f + 1e-4f);
            moved = moved || off > 1e-4f;
            t.Frames(1);
        }
        return moved;
    }
};

TEST_F(Explosion, ThePlayerLosesTwentyHitPointsAndFeelsTheShakeWhateverTheDamage) {
    const struct {
        float distance;  // from the player's axis
        float damage;
        bool shield;
        float hitpointsLost;
        const char* shieldShown;  // the shield text afterwards; "" without a shield
    } cases[] = {{3, 150, false, 20, ""}, {3, 0, false, 20, ""},      {3, 5000, false, 20, ""},
                 {3, 150, true, 0, "48"}, {4.5f, 150, false, 20, ""}, {6, 150, false, 0, ""}};
    Play();
    for (const auto& c : cases) {
        // The shield takes the whole hit: it falls from 50 to 48 and the hit points stay as they
        // were.
        if (c.shield) player->SetPlayerShield(50.0f);
        const float before = player->hitpoints;
        const engine::Vec3 rest = shaken->LocalPosition();
        Blast({c.distance, 1.0f, 0.0f}, c.damage);
        EXPECT_FLOAT_EQ(before - player->hitpoints, c.hitpointsLost) << c.distance << " away, damage " << c.damage;
        if (c.shield) {
            EXPECT_EQ(shieldText->Value(), c.shieldShown);
        }
        // The limit of 5 lies between the table's distances: 4.5 still hurts and shakes, 6 does
        // neither.
        EXPECT_EQ(Shaking(rest), c.distance < 5.0f) << c.distance << " away";
        Seconds(0.3);
        EXPECT_EQ(shaken->LocalPosition(), rest);
        if (c.shield) player->ShieldDamage(100.0f);  // the next case starts without one
    }
}

TEST_F(Explosion, EveryEnemyColliderInRangeTakesTheDamageTimesItsPartFactor) {
    Play();
    const engine::Vec3 at{0.0f, 0.0f, 8.0f};
    ZombiesManger* zombie = Spawn("Zombie", at, false);
    // Enough to survive either blast, so the loss can be read in full: the larger one takes 150 *
    // 4.7 = 705 and leaves 295.
    zombie->health = 1000.0f;
    t.Frames(1);
    ZombieHitPoint* head = nullptr;
    for (ZombieHitPoint* point : zombie->gameObject()->GetComponentsInChildren<ZombieHitPoint>())
        if (point->part == HitPart::Head) head = point;
    ASSERT_NE(head, nullptr);
    const engine::Bounds headBox = head->GetComponent<engine::BoxCollider>()->Bounds();
    // This blast is set far from everything just to read its radius, and the frame after it lets
    // it go off before the measured ones.
    const float radius = Detonate(engine::Vec3(100.0f))->radius;  // the template's own reach
    t.Frames(1);

    // Straight above the head, just close enough for the head and for nothing lower.
    const engine::Vec3 top{headBox.center.x, headBox.Max().y, headBox.center.z};
    // The head's top is 0.2 inside the reach, and anything more than 0.2 below it is outside. Only
    // the head's factor of 3 applies, so 450 is lost.
    Blast(top + engine::Vec3(0.0f, radius - 0.2f, 0.0f));
    EXPECT_FLOAT_EQ(zombie->health, 1000.0f - 150.0f * 3.0f);
    EXPECT_EQ(head->damage.hitPart, HitPart::Head);
    EXPECT_LT(glm::length(head->damage.hitPosition - top), 0.01f);  // the head's point nearest the blast
    // Detonate names no thrower, yet the hit is put down to the player.
    EXPECT_EQ(head->damage.killerTransform.Get(), playerObject->transform());

    // At its chest every standing part is in range: head, chest, two arms and legs.
    zombie->health = 1000.0f;
    Blast(at + engine::Vec3(0.0f, 1.3f, 0.0f));
    EXPECT_FLOAT_EQ(zombie->health, 1000.0f - 150.0f * (3.0f + 1.0f + 0.1f + 0.1f + 0.5f));
}

TEST_F(Explosion, NoTwoBlastsInARowPlayTheSameClip) {
    Play();
    auto* clipA = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/explosion_1.json");
    auto* clipB = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/explosion_2.json");
    auto* clipC = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/rocket_launch.json");
    // Two is the template's own list, where avoiding a repeat means strict alternation; three
    // leaves a choice between two clips each time.
    for (const std::size_t clips : {std::size_t(2), std::size_t(3)}) {
        std::set<engine::AudioClip*> heard;
        engine::AudioClip* last = nullptr;
        for (int i = 0; i < 20; ++i) {
            // Well beyond the 6 units at which the player was unhurt, so forty blasts cost no hit
            // points.
            explosionForce* blast = Detonate({50.0f, 1.0f, 0.0f});
            if (clips == 3) blast->explodeSounds = {clipA, clipB, clipC};
            ASSERT_EQ(blast->explodeSounds.size(), clips);
            t.Frames(1);
            const auto* source = blast->GetComponent<engine::AudioSource>();
            ASSERT_TRUE(source->IsPlaying());
            EXPECT_GE(source->Pitch(), 0.9f);
            EXPECT_LE(source->Pitch(), 1.0f);
            EXPECT_NE(source->Clip(), last) << "blast " << i << " of " << clips << " clips";
            last = source->Clip();
            heard.insert(last);
        }
        // Each clip must turn up within twenty blasts, so a choice that swung between two of three
        // would fail.
        EXPECT_EQ(heard.size(), clips);
    }
}

TEST_F(Explosion, ItPushesBodiesTellsOtherObjectsShowsTheBannerAndRemovesItself) {
    Play();
    auto* crate = Child(root, "Crate");
    crate->transform()->Position({2.0f, 0.5f, 10.0f});
    crate->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(0.5f));
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // A grenade lying in range hears "Damage" through the collider on its child.
    auto* dud = Child(root, "Dud");
    dud->transform()->Position({-2.0f, 0.2f, 10.0f});
    auto* shell = dud->AddComponent<grenade>();
    // Far longer than the test runs, so the grenade's own timer does not end first.
    shell->waitTime = 100.0f;
    Child(dud, "Shell")->AddComponent<engine::SphereCollider>()->Radius(0.1f);
    t.Frames(1);

    explosionForce* blast = Blast({0.0f, 0.2f, 10.0f}, 30.0f);
    // The Ref turns false once its object is gone, so it can still be asked after the removal,
    // when the raw pointer must not be used.
    const engine::Ref<engine::GameObject> object = blast->gameObject();
    t.Frames(3);
    EXPECT_GT(body->Velocity().x, 0.5f);  // away from the blast
    EXPECT_GT(body->Velocity().y, 0.5f);  // and lifted
    EXPECT_FLOAT_EQ(shell->hitpoints, 50.0f - 30.0f);
    EXPECT_TRUE(ui->headShot->ActiveSelf());
    EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "explosion");
    // This wait ends shortly before the blast's waitTime is up and the next one goes past it,
    // which brackets the moment of removal.
    Seconds(blast->waitTime - 0.1);
    EXPECT_TRUE(object);
    Seconds(0.2);
    EXPECT_FALSE(object);
}

}  // namespace
