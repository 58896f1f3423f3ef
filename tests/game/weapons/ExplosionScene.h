#pragma once
// The zombie scene made solid for blasts: a floor, the player as a capsule on
// the player layer with a node to shake and a shield text, and a rifle (position
// 1 of the weapons) whose grenade button swings a throwing arm under the main
// camera; the arm throws the game's real grenade, whose blast is the real
// explosion template.
#include <string>

#include "../ai/ZombieScene.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/player/camerarotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/BlastArea.h"
#include "game/weapons/explosionForce.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/throwgrenade.h"
#include "support/Clips.h"

namespace explosion_test {

class ExplosionScene : public zombie_test::ZombieScene {
public:
    static constexpr float kThrowClip = 1.2f;  // outlasts the arm's default release delay of 1 s

    engine::GameObject* camera = nullptr;
    engine::Transform* shaken = nullptr;  // the player's recoil node
    engine::Text* shieldText = nullptr;
    weaponselector* selector = nullptr;
    genericShooter* gun = nullptr;
    engine::GameObject* arm = nullptr;
    throwgrenade* thrower = nullptr;

    void SetUp() override {
        ZombieScene::SetUp();
        auto* floor = Child(root, "Floor");
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({200.0f, 1.0f, 200.0f});

        playerObject->Layer(Vendrel::BlastArea::kPlayerLayer);
        auto* capsule = playerObject->AddComponent<engine::CharacterMover>();
        capsule->Height(1.8f);
        capsule->Radius(0.4f);
        capsule->Center({0.0f, 0.9f, 0.0f});
        shieldText = Child(Child(root, "Shield"), "Value")->AddComponent<engine::Text>();
        player->shieldtext = shieldText;

        camera = Child(playerObject, "Camera");
        camera->Tag("MainCamera");
        camera->transform()->LocalPosition({0.0f, 1.6f, 0.0f});
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<camerarotate>();
        camera->AddComponent<raycastfire>();
        player->mycamera = camera->transform();
        shaken = Child(camera, "Recoil")->transform();
        player->recoilCamera = shaken;

        BuildArm();
        BuildWeapons();
    }

    // A copy of the real explosion; its blast goes off at the start of the next frame.
    explosionForce* Detonate(const engine::Vec3& at) {
        const auto original = t.runtime.GetContent().Template("templates/effects/Explosion.json");
        return engine::Instantiate(*original, at, engine::Identity(), root->transform())
            ->GetComponent<explosionForce>();
    }

    // Starts the run with the player at the origin, facing +z (the run put it on its first wave's place).
    void Play() {
        Begin();
        playerObject->transform()->SetPositionAndRotation(engine::Vec3(0.0f), engine::Identity());
        t.Frames(1);
    }

    // Brings the rifle up and lets its ready clip end.
    void Ready() {
        Play();
        Seconds(1.0);
        ASSERT_TRUE(gun->gameObject()->ActiveSelf());
    }

    // One press of the grenade button, as the display reports it.
    void PressGrenade() {
        gc->playerSettings->throwGrenade = true;
        t.Frames(1);
        gc->playerSettings->throwGrenade = false;
    }

private:
    void BuildArm() {
        arm = Child(camera, "Grenade Arm");
        arm->SetActive(false);
        arm->transform()->LocalPosition({0.16f, -0.12f, 0.6f});
        engine::ClipPlayer::Clip swing;
        swing.name = throwgrenade::kThrowClip;
        swing.length = kThrowClip;
        arm->AddComponent<engine::ClipPlayer>()->Clips().push_back(swing);
        thrower = arm->AddComponent<throwgrenade>();
        thrower->myAudioSource = arm->AddComponent<engine::AudioSource>();
        thrower->throwSound = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/grenade_throw.json");
        thrower->projectile = t.runtime.GetContent().Template("templates/weapons/Grenade.json");
        thrower->player = playerObject;
    }

    void BuildWeapons() {
        for (auto& detail : generic->ivDetail->ivList) detail.upgradeList.clear();
        selector = playerObject->AddComponent<weaponselector>();
        for (int i = 0; i < 2; ++i) {
            auto* object = Child(camera, i == 0 ? "Bat" : "Rifle");
            weaponselector::Weapon w;
            w.type = i == 0 ? Vendrel::Enum::InventoryType::Bat : Vendrel::Enum::InventoryType::M64C;
            w.transform = object->transform();
            w.Index = i;
            selector->WeaponStore.push_back(w);
            if (i == 0) continue;
            testing_support::AddClips(*object->AddComponent<engine::ClipPlayer>(),
                                      {{"fire", 0.1f}, {"reload", 1.0f}, {"ready", 0.2f}, {"hide", 0.1f}});
            gun = object->AddComponent<genericShooter>();
            gun->ivType = Vendrel::Enum::InventoryType::M64C;
            gun->rayfirer = camera;
            gun->player = playerObject;
            gun->recoilCamera = camera->transform();
            gun->grenadethrower = arm;
        }
    }
};

}  // namespace explosion_test
