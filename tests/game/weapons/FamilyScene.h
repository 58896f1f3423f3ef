#pragma once
// The mission scene's player holding one weapon of a chosen behaviour
// (position 1 of its weapons, the one shown first) in front of a wall. Every
// clip the family plays is on its clip player: 0.1 s shots, 1 s magazine
// swaps, 0.2 s pumps, bolts and round-by-round steps.
#include <string>
#include <utility>

#include "../missions/MissionScene.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/inventory/InventoryDetail.h"
#include "game/player/camerarotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "support/Clips.h"

namespace family_test {

using Vendrel::Enum::InventoryType;

// Answers "Damage" like the objects that take it (explosive items, props).
class DamageProbe : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override { r.Method("Damage", &DamageProbe::Damage); }
    void Damage(float value) {
        taken += value;
        ++hits;
    }
    float taken = 0.0f;
    int hits = 0;
};

// The mission scene with what weapon tests share: stand-in effect templates and
// a count of their copies.
class WeaponScene : public missions_test::MissionScene {
public:
    engine::GameObject* Effect(const std::string& name) {
        auto* effect = Child(root, name);
        effect->SetActive(false);  // a template stand-in
        return effect;
    }
    // Copies of a stand-in: every other object of that name.
    int CopiesOf(const std::string& name) {
        int n = 0;
        t.runtime.ForEachObject(true, [&](engine::GameObject& o) {
            n += o.Name().starts_with(name) && o.transform()->Parent() != root->transform();
            return true;
        });
        return n;
    }
};

class FamilyScene : public WeaponScene {
public:
    static constexpr float kShot = 0.1f;
    static constexpr float kReload = 1.0f;
    static constexpr float kStep = 0.2f;  // pump, bolt, round-by-round clips

    weaponselector* selector = nullptr;
    raycastfire* firer = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* crosshair = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* weapon = nullptr;

    void SetUp() override {
        MissionScene::SetUp();
        for (auto& detail : generic->ivDetail->ivList) detail.upgradeList.clear();
        camera = Child(playerObject, "Camera");
        camera->transform()->LocalPosition({0.0f, 1.6f, 0.0f});
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<camerarotate>();
        firer = camera->AddComponent<raycastfire>();
        firer->impactnormal = Effect("Dust");
        firer->impactmelee = Effect("Dust");
        firer->impactblood = Effect("Blood");
        player->mycamera = camera->transform();
        selector = playerObject->AddComponent<weaponselector>();
        crosshair = Child(root, "Crosshair");
        selector->AIM = crosshair;
        wall = Child(root, "Wall");
        wall->transform()->Position({0.0f, 1.6f, 10.0f});
        wall->AddComponent<engine::BoxCollider>()->Size({20.0f, 5.0f, 1.0f});
        AddMission({{1}});
    }

    // The held weapon: 20 rounds in the clip and 100 in reserve unless changed before Ready().
    template <class T>
    T* Hold(InventoryType type = InventoryType::M64C) {
        for (int i = 0; i < 2; ++i) {
            weaponselector::Weapon w;
            w.type = i == 0 ? InventoryType::Bat : type;
            w.transform = Child(camera, i == 0 ? "Melee" : "Weapon")->transform();
            w.Index = i;
            selector->WeaponStore.push_back(w);
        }
        weapon = selector->WeaponStore[1].transform->gameObject();
        testing_support::AddClips(*weapon->AddComponent<engine::ClipPlayer>(), {{"fire", kShot},
                                                                                {"reload", kReload},
                                                                                {"reload2", kReload},
                                                                                {"ready", 0.2f},
                                                                                {"hide", 0.1f},
                                                                                {"pump", kStep},
                                                                                {"bolt", kStep},
                                                                                {"toreload", kStep},
                                                                                {"reloadonce", kStep},
                                                                                {"reloadlast", kStep},
                                                                                {"swingA", 0.3f},
                                                                                {"swingB", 0.3f},
                                                                                {"switchA", 0.2f},
                                                                                {"switchB", 0.2f},
                                                                                {"guard", 0.2f},
                                                                                {"unguard", 0.2f}});
        T* gun = weapon->AddComponent<T>();
        gun->fireAnimSpeed = 1.0f;
        gun->ivType = type;
        gun->rayfirer = camera;
        gun->player = playerObject;
        gun->recoilCamera = camera->transform();
        gun->ammo = 100;
        gun->currentammo = 20;
        gun->spreadNormal = 0.0f;
        return gun;
    }

    // Brings the weapon up and lets its ready clip end.
    void Ready() {
        Begin();
        playerObject->transform()->SetPositionAndRotation(engine::Vec3(0.0f), engine::Identity());
        Seconds(1.0);
        ASSERT_TRUE(weapon->ActiveSelf());
    }

    Vendrel::GameController::PlayerSettings& Settings() { return *gc->playerSettings; }
    engine::ClipPlayer& Clips() { return *weapon->GetComponent<engine::ClipPlayer>(); }
    // Holds fire for a moment (at most one shot of the 0.1 s clip).
    void Shoot() {
        Settings().fire1 = true;
        t.Frames(1);
        Settings().fire1 = false;
    }
    void PressReload() {
        Settings().reload = true;
        t.Frames(1);
        Settings().reload = false;
    }
};

}  // namespace family_test
