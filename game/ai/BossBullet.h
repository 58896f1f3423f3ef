#pragma once
// The gunman's shot: flies straight along its forward, hurts the player when
// it strikes it, and is gone on its first impact or after its life time.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Vendrel::AI {

class BossBullet : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    float speed = 20.0f;    // m/s
    float damage = 40.0f;   // on the player's 0 ... 1000 scale
    float lifeTime = 3.0f;  // seconds before a bullet that struck nothing is removed
    // What stops it; the enemies' hit colliders (layer 14) are left out so it
    // leaves the gunman's own body.
    int layerMask = ~(1 << 14);

private:
    engine::Vec3 origin_{0.0f};  // where it was fired: the player's damage marker points there
};

}  // namespace Vendrel::AI
