/*
 * Checks the damage, particles and sound of a blade's trigger volume, then the blade texture of a
 * held chainsaw. The blade tests share a fixture that places a blade and a body ten units apart.
 * They call Begin, move something into the volume, let simulated time pass, move it out again and
 * read what the blade did. The chainsaw test does without that fixture and drives a held weapon
 * through the input settings.
 */
#include "FamilyScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/ai/ZombiesManger.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/triggerdamage.h"

namespace {

using family_test::DamageProbe;
using family_test::FamilyScene;

// A blade volume and a body (on a parent that takes "Damage") pushed into it.
class ChainsawBlade : public FamilyScene {
public:
    triggerdamage* blade = nullptr;
    engine::GameObject* victim = nullptr;
    engine::GameObject* part = nullptr;
    DamageProbe* probe = nullptr;
    engine::AudioClip* sawSound = nullptr;

    void SetUp() override {
        FamilyScene::SetUp();
        auto* bladeObject = Child(root, "Blade");
        bladeObject->transform()->Position({0.0f, 1.0f, 30.0f});
        auto* volume = bladeObject->AddComponent<engine::BoxCollider>();
        volume->Size({0.2f, 0.2f, 0.8f});
        volume->IsTrigger(true);
        blade = bladeObject->AddComponent<triggerdamage>();
        blade->damage = 40.0f;
        blade->particles = Child(bladeObject, "Sparks")->AddComponent<engine::ParticleSystem>();
        blade->bloodparticles = Child(bladeObject, "Blood Spray")->AddComponent<engine::ParticleSystem>();
        blade->myAudioSource = bladeObject->AddComponent<engine::AudioSource>();
        sawSound = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/knife_swing_2.json");
        blade->impactsound = sawSound;
        // Both emitters start switched off, so emission seen during a contact is not left over
        // from the set-up.
        for (auto* system : {blade->particles.Get(), blade->bloodparticles.Get()}) system->EmissionEnabled(false);

        victim = Child(root, "Victim");
        victim->transform()->Position({0.0f, 1.0f, 40.0f});
        probe = victim->AddComponent<DamageProbe>();
        auto* body = victim->AddComponent<engine::Rigidbody>();
        body->IsKinematic(true);
        // The collider sits on this child and the probe on its parent, so the probe records a hit
        // only if it is passed up the hierarchy.
        part = Child(victim, "Part");
        part->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(0.5f));
    }

    // At z 30.2 the part's 0.5 cube reaches from 29.95 to 30.45, and the blade's 0.8 long box
    // around z 30 reaches from 29.6 to 30.4, so they overlap. At z 40 the gap is more than 9
    // units.
    void Touch() { victim->transform()->Position({0.0f, 1.0f, 30.2f}); }
    void Leave() { victim->transform()->Position({0.0f, 1.0f, 40.0f}); }
};

TEST_F(ChainsawBlade, HurtsWhatItTouchesByTheSecondAndItsParentsHearIt) {
    Begin();
    Touch();
    Seconds(1.0);
    // Damage is a rate: 40 per second for one second gives 40. The tolerance is two physics steps'
    // worth, since contact need not begin and end exactly with the second.
    EXPECT_NEAR(probe->taken, blade->damage, blade->damage * engine::PhysicsWorld::kStep * 2.0f);
    EXPECT_GT(probe->hits, 10);  // a share every physics step, not one blow
    Leave();
    Seconds(0.2);
    // The total is read 0.2 s after the body left, so that a last step of contact does not count
    // against the half second that must add nothing.
    const float taken = probe->taken;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(probe->taken, taken);
}

// Enemies take no "Damage" message: the blade hurts their hit points by body part.
TEST_F(ChainsawBlade, CutsEnemiesByTheBodyPartItTouches) {
    const struct {
        Vendrel::AI::HitPart part;
        float factor;
    } cases[] = {{Vendrel::AI::HitPart::Chest, 1.0f}, {Vendrel::AI::HitPart::Head, 3.0f}};
    Begin();
    for (const auto& c : cases) {
        auto* zombie = Child(root, "Zombie");
        // The zombie stays inactive until its health, collider, layer and body part are all set,
        // so it is never active half built.
        zombie->SetActive(false);
        zombie->transform()->Position({0.0f, 0.0f, 40.0f});
        auto* brain = zombie->AddComponent<Vendrel::AI::ZombiesManger>();
        // Enough health to outlast the cut: the head case costs about 40 * 3 = 120, and the test
        // measures the loss from 1000.
        brain->health = 1000.0f;
        zombie->AddComponent<engine::Rigidbody>()->IsKinematic(true);  // moved into the blade, as the player carries it
        auto* hit = Child(zombie, "Part");
        hit->Layer(raycastfire::kEnemyLayer);
        // The zombie's own origin is at height 0, so the part is raised by 1 to meet the blade,
        // which hangs at y = 1.
        hit->transform()->LocalPosition({0.0f, 1.0f, 0.0f});
        hit->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(0.5f));
        hit->AddComponent<Vendrel::AI::ZombieHitPoint>()->part = c.part;
        zombie->SetActive(true);
        t.Frames(1);
        zombie->transform()->Position({0.0f, 0.0f, 30.2f});
        Seconds(1.0);
        zombie->transform()->Position({0.0f, 0.0f, 40.0f});
        Seconds(0.1);
        // One second costs 40 on the chest and 120 on the head. The tolerance of three physics
        // steps is scaled by the same factor.
        EXPECT_NEAR(1000.0f - brain->health, blade->damage * c.factor,
                    blade->damage * c.factor * engine::PhysicsWorld::kStep * 3.0f);
        t.runtime.Destroy(zombie);
        t.Frames(1);
    }
}

TEST_F(ChainsawBlade, FleshBleedsAndSoundsOtherThingsSparkAndNothingStopsBoth) {
    const struct {
        const char* tag;
        bool blood, sparks, sound;
    } cases[] = {{"flesh", true, false, true}, {"Untagged", false, true, false}};
    Begin();
    for (const auto& c : cases) {
        // The tag goes on the part, which carries the collider, and is changed while the part is
        // still outside the blade, so the whole contact happens under one tag.
        part->Tag(c.tag);
        Touch();
        Seconds(0.2);
        EXPECT_EQ(blade->bloodparticles->EmissionEnabled(), c.blood) << c.tag;
        EXPECT_EQ(blade->particles->EmissionEnabled(), c.sparks) << c.tag;
        // The clip may still be set from the flesh case when the untagged one runs, so there it is
        // IsPlaying that has to make this false.
        EXPECT_EQ(blade->myAudioSource->Clip() == sawSound && blade->myAudioSource->IsPlaying(), c.sound) << c.tag;
        Leave();
        Seconds(0.2);
        EXPECT_FALSE(blade->bloodparticles->EmissionEnabled()) << c.tag;
        EXPECT_FALSE(blade->particles->EmissionEnabled()) << c.tag;
        EXPECT_FALSE(blade->myAudioSource->IsPlaying()) << c.tag;
    }
}

using ChainsawSawing = FamilyScene;

TEST_F(ChainsawSawing, RunsItsBladeTextureOnlyWhileFireIsHeld) {
    chainsaw* saw = Hold<chainsaw>(Vendrel::Enum::InventoryType::ChainSaw);
    // Only the "fire" clip loops; the flag is cleared on all the others, whatever their data said.
    for (auto& clip : Clips().Clips()) clip.loop = clip.name == "fire";
    auto& material = *t.runtime.GetContent().AssetAs<engine::Material>("assets/materials/MuzzleFlash.json");
    saw->bladeMaterial = &material;
    // Two units per second over the half second of held fire should move the offset by 1.0, within
    // 0.1.
    saw->panningSpeed = {0.0f, 2.0f};
    Ready();
    EXPECT_FLOAT_EQ(material.TextureOffset().y, 0.0f);
    Settings().fire1 = true;
    Seconds(0.5);
    EXPECT_NEAR(material.TextureOffset().y, 1.0f, 0.1f);
    Settings().fire1 = false;
    t.Frames(2);
    // Two frames let the release take effect before the offset is noted. It is compared with this
    // value and not with 0, because the texture stops where it is.
    const float stopped = material.TextureOffset().y;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(material.TextureOffset().y, stopped);
}

}  // namespace
