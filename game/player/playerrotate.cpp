/*
 * Turns the player's body towards a yaw built up from look input on top of a stored reference
 * rotation. Start takes that reference from the current pose, then LateUpdate adds input, forms
 * the target and eases towards it. A ladder replaces the reference.
 */
#include "game/player/playerrotate.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "game/player/LookSettings.h"
#include "game/player/camerarotate.h"

void playerrotate::Reflect(engine::Reflector& r) {
    r.Field("minimumX", minimumX);
    r.Field("maximumX", maximumX);
    r.Field("rotationX", rotationX);
    r.Field("aimSens", aimSens);
    r.Field("normalSens", normalSens);
    r.Field("climbing", climbing);
    r.Field("smoothFactor", smoothFactor);
    r.Field("ladderforward", ladderforward);
}

void playerrotate::Start() {
    originalRotation = transform()->LocalRotation();
    tRotation = originalRotation;
    if (auto* settings = TakeLookSettings(aimSens, normalSens, aim_)) settings->playerRotate = this;
}

void playerrotate::LateUpdate() {
    if (!isSwipe) return;
    sensitivityX = (aim_ && *aim_ ? aimSens : normalSens) * LookScale();
    rotationX = ClampAngle(rotationX + xValue * sensitivityX, minimumX, maximumX);
    if (climbing) {
        // Moving the reference and zeroing the yaw together discards sideways input on the ladder,
        // and later turning continues from the ladder's facing.
        tRotation = originalRotation = ladderrotation = engine::LookRotation(ladderforward, engine::kUp);
        rotationX = 0.0f;
    } else {
        tRotation = originalRotation * engine::AngleAxis(rotationX, engine::kUp);
    }
    engine::Transform& t = *transform();
    const float ease = LookEase(smoothFactor);
    t.LocalRotation(engine::Slerp(t.LocalRotation(), tRotation, ease));
}

void playerrotate::ResetValue() {
    // Both change together: a leftover yaw of 90 degrees would turn the body another 90 from the
    // new reference.
    originalRotation = transform()->LocalRotation();
    rotationX = 0.0f;
}

float playerrotate::ClampAngle(float angle, float min, float max) { return camerarotate::ClampAngle(angle, min, max); }
