#pragma once
// A launcher's rocket: pushed forward every frame (its body should fly without
// gravity), it leaves a copy of `explosion` where it first touches something
// and is gone; one that hits nothing is removed `waitTime` seconds after it
// was created.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class rocket : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Forward force each frame, newtons.
    float speed = 100.0f;
    // Template with the blast.
    engine::Ref<engine::GameObject> explosion;
    // Seconds of flight at most.
    float waitTime = 5.0f;

private:
    engine::Ref<engine::Rigidbody> body_;
    bool exploded_ = false;  // contacts after the first one in the same step change nothing
};
