/*
 * Awake books the removal in advance, Update pushes the body, and the first contact ends the
 * flight early with a single blast.
 */
#include "game/weapons/rocket.h"

#include "engine/core/Api.h"

void rocket::Reflect(engine::Reflector& r) {
    r.Field("speed", speed);
    r.Field("explosion", explosion);
    r.Field("waitTime", waitTime);
}

void rocket::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    engine::Destroy(gameObject(), waitTime);
}

void rocket::Update() {
    // The force is relative, so it follows the body's own z axis as it turns.
    if (body_) body_->AddRelativeForce({0.0f, 0.0f, speed});
}

void rocket::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (exploded_) return;
    exploded_ = true;
    if (explosion) engine::Instantiate(*explosion, transform()->Position(), engine::Identity());
    engine::Destroy(gameObject());
}
