#pragma once
// A hit reaction by physics: the bodies below it hang kinematic on the
// animated pose; when IsHit is set (by scene wiring) the animator stops and
// hitObject falls free with a push of direction x force, and hitTime seconds
// later the animator takes over again, unless a ragdoll death has let the
// whole body go meanwhile.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class TestRagdol : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    // Takes every rigid body below (and the animator on this object when none is set).
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    engine::Ref<engine::Rigidbody> hitObject;
    float hitTime = 1.0f;   // seconds the hit object falls free
    bool IsHit = false;     // set to push; cleared on the frame it acts
    float tempTime = 0.0f;  // game time of the last push
    engine::Ref<engine::Animator> anim;
    float force = 0.0f;  // impulse, newton-seconds
    engine::Vec3 direction{0.0f};

private:
    [[nodiscard]] bool BodyLetGo() const;

    bool falling_ = false;
};
