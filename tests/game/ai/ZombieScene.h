#pragma once
// The mission scene with the game's real zombie templates, a sound player that
// knows only the zombies' two sounds, and helpers to place, shoot and seed.
#include <cstdint>
#include <string>

#include "../missions/MissionScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/ai/ZombiesManger.h"
#include "game/missions/SoundController.h"

namespace zombie_test {

using Vendrel::SoundController;
using Vendrel::AI::Damage;
using Vendrel::AI::HitPart;
using Vendrel::AI::ZombieHitPoint;
using Vendrel::AI::ZombiesManger;
using ZombieType = ZombiesManger::ZombieType;

class ZombieScene : public missions_test::MissionScene {
public:
    SoundController* sound = nullptr;
    engine::AudioSource* effects = nullptr;  // the sound player's one-shot source

    void SetUp() override {
        MissionScene::SetUp();
        AddMission({{1}});
        auto* speaker = t.runtime.CreateObject("Sound");
        effects = speaker->AddComponent<engine::AudioSource>();
        sound = speaker->AddComponent<SoundController>();
        sound->soundSource = effects;
        for (const char* kind : {"Zombie", "Crawler"}) {
            std::string error;
            ASSERT_TRUE(t.runtime.GetContent().Template(std::string("templates/") + kind + ".json", &error)) << error;
        }
    }

    // Gives the sound player a clip for one sound type only.
    void OnlySound(SoundController::SoundType type) {
        auto* clip = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/headshot_voice.json");
        ASSERT_NE(clip, nullptr);
        sound->audios = {{"the one sound", type, clip}};
    }

    // A copy of templates/<kind>.json under the scene; it wakes with the scene
    // (or at once when the scene runs already).
    ZombiesManger* Spawn(const std::string& kind, const engine::Vec3& at, bool alert = true) {
        const auto original = t.runtime.GetContent().Template("templates/" + kind + ".json");
        auto* copy = engine::Instantiate(*original, at, engine::Identity(), root->transform());
        auto* zombie = copy->GetComponent<ZombiesManger>();
        zombie->IsAlert = alert;
        // The floating numbers draw their drift from the shared random numbers;
        // without them a seeded draw is the zombie's own.
        zombie->damageTextTemplate = nullptr;
        return zombie;
    }

    // A shot from the player on the zombie's active collider of that part.
    void Shoot(ZombiesManger& zombie, HitPart part, float value) {
        for (ZombieHitPoint* point : zombie.gameObject()->GetComponentsInChildren<ZombieHitPoint>()) {
            if (point->part != part) continue;
            Damage shot;
            shot.value = value;
            shot.hitPosition = point->transform()->Position();
            shot.killerTransform = playerObject->transform();
            point->ApplyDamage(shot);
            return;
        }
        ADD_FAILURE() << "no active hit point for part " << int(part);
    }

    // Seeds the random numbers so that the next whole number drawn from
    // 1 ... 2 (a hit's flinch variant) is `value`.
    static void NextFlinchVariant(int value) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(1, 3) == value) {
                engine::Rand().Seed(seed);
                return;
            }
        }
    }

    static engine::Animator& Anim(ZombiesManger& zombie) { return *zombie.GetComponent<engine::Animator>(); }
    static int AnimatorType(ZombiesManger& zombie) { return Anim(zombie).GetInteger("Type"); }
    static std::string State(ZombiesManger& zombie) {
        return std::string(Anim(zombie).GetCurrentAnimatorStateInfo(0).Name());
    }
};

}  // namespace zombie_test
