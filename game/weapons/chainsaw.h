#pragma once
// The chainsaw: it never shoots and has no ammunition. Its blade volume (a
// triggerdamage) hurts what it touches; the behaviour plays the fire clip
// (a looping one) while fire is held, stops it when fire is let go, and runs
// the blade texture along meanwhile. Grenades are thrown as with any weapon.
#include "engine/render/Material.h"
#include "game/weapons/genericShooter.h"

class chainsaw : public genericShooter {
public:
    chainsaw() { upgrades_ = 0; }
    void Reflect(engine::Reflector& r) override;
    void Update() override;
    void fire() override;

    engine::Ref<engine::Material> bladeMaterial;
    engine::Vec2 panningSpeed{0.0f, 2.0f};  // texture units per second while sawing

protected:
    void StartReload() override {}

private:
    bool sawing_ = false;  // fire was held this frame
};
