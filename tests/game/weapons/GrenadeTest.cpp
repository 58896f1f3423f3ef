/*
 * Follows a grenade from the button press to the blast, and checks the conditions that refuse a
 * throw. A press spends the grenade and shows the arm at once; the grenade object appears after
 * the thrower's delay, gets its speed in a physics step and is replaced by an explosion when its
 * wait ends. The tests find these objects by type while stepping frames, so leftovers of one throw
 * must be gone before the next is judged.
 */
#include "ExplosionScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/grenade.h"

namespace {

using explosion_test::ExplosionScene;

class Grenade : public ExplosionScene {
public:
    // Runs frames until an object of type T exists (at most `limit` seconds); null if none came.
    template <class T>
    T* Await(double limit) {
        // Looks before it steps, so an object that already exists is returned without any time
        // passing.
        for (int i = 0; i < int(limit * 60.0); ++i) {
            if (T* thing = engine::FindObjectOfType<T>()) return thing;
            t.Frames(1);
        }
        return engine::FindObjectOfType<T>();
    }
};

TEST_F(Grenade, AThrowSpendsAGrenadeFliesAlongTheViewAndGoesOffAfterItsWait) {
    Ready();
    // Turned away from the world's axes, so a throw along a fixed z would fail the direction check
    // below.
    playerObject->transform()->Rotation(engine::Euler(0.0f, 30.0f, 0.0f));
    t.Frames(1);
    const engine::Vec3 forward = camera->transform()->Forward();
    const int before = selector->grenade;
    PressGrenade();
    EXPECT_EQ(selector->grenade, before - 1);
    EXPECT_TRUE(arm->ActiveSelf());
    const float pressed = Time();

    grenade* thrown = Await<grenade>(2.0);
    ASSERT_NE(thrown, nullptr);
    // Objects are only looked for once a frame, hence the tolerance of a frame and a half.
    EXPECT_NEAR(Time() - pressed, thrower->ejectdelay, 1.5 / 60.0);
    EXPECT_LT(glm::length(thrown->transform()->Position() - arm->transform()->Position()), 0.1f);
    const float released = Time();
    const float wait = thrown->waitTime;
    auto* body = thrown->GetComponent<engine::Rigidbody>();
    while (glm::length(body->Velocity()) == 0.0f) t.Frames(1);
    // One physics step of the throw's acceleration along the view and a sixth of its up.
    const engine::Vec3 flat{body->Velocity().x, 0.0f, body->Velocity().z};
    EXPECT_NEAR(glm::length(flat), thrower->throwforce * engine::PhysicsWorld::kStep, 0.1f);
    EXPECT_GT(glm::dot(glm::normalize(flat), forward), 0.999f);
    EXPECT_GT(body->Velocity().y, 0.0f);

    // The Ref turns false once the grenade is destroyed, which makes it possible to ask for the
    // position only while there is one.
    const engine::Ref<engine::GameObject> shell = thrown->gameObject();
    engine::Vec3 lastSeen = thrown->transform()->Position();
    explosionForce* blast = nullptr;
    for (int i = 0; i < 180 && !blast; ++i) {
        // Recorded before the frame, because after the one with the blast the grenade can no
        // longer be asked.
        if (shell) lastSeen = shell->transform()->Position();
        t.Frames(1);
        blast = engine::FindObjectOfType<explosionForce>();
    }
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(Time() - released, wait, 1.5 / 60.0);
    EXPECT_FALSE(shell);
    EXPECT_LT(glm::length(blast->transform()->Position() - lastSeen), 0.2f);
    EXPECT_FALSE(arm->ActiveSelf());  // put away when its clip ended
}

TEST_F(Grenade, APressWithNoneLeftOrWithinASecondOfTheLastThrowDoesNothing) {
    const struct {
        int grenades;
        float sinceLastThrow;  // seconds
        bool throws;
    } cases[] = {{0, 5.0f, false}, {2, 0.5f, false}, {2, 0.9f, false}, {2, 1.1f, true}};
    Ready();
    for (const auto& c : cases) {
        selector->grenade = c.grenades;
        // Moves the last throw into the past instead of waiting: 0.9 s ago still refuses, 1.1 s
        // ago allows.
        selector->lastGrenade = engine::GetTime().TimeSinceLevelLoad() - c.sinceLastThrow;
        PressGrenade();
        EXPECT_EQ(arm->ActiveSelf(), c.throws) << c.grenades << " left, " << c.sinceLastThrow << " s";
        EXPECT_EQ(selector->grenade, c.grenades - (c.throws ? 1 : 0));
        EXPECT_EQ(Await<grenade>(1.5) != nullptr, c.throws);
        Seconds(3.0);  // the arm is put away and any grenade has gone off
    }
}

TEST_F(Grenade, TheArmOnItsOwnThrowsNothingWithoutGrenadesOrWhileItsSwingPlays) {
    Play();
    selector->grenade = 2;
    arm->SetActive(true);
    arm->SendMessage("throwstuff");
    arm->SendMessage("throwstuff");  // mid-swing
    EXPECT_EQ(selector->grenade, 1);
    // With the swing over, the empty stock is the only reason left to refuse the third call.
    Seconds(kThrowClip + 0.1);
    selector->grenade = 0;
    arm->SendMessage("throwstuff");
    EXPECT_EQ(selector->grenade, 0);
    EXPECT_EQ(engine::FindObjectsOfType<grenade>().size(), 1u);
}

}  // namespace
