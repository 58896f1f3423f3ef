/*
 * Accumulates vertical look input into a pitch angle, clamps it, and eases the camera's local
 * rotation towards it. Start takes the rotation the camera begins with as the base for all later
 * pitch and registers the component with the player settings, through which others can reach it.
 * LateUpdate then works only while the drag area reports a look.
 */
#include "game/player/camerarotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "game/player/LookSettings.h"

void camerarotate::Reflect(engine::Reflector& r) {
    r.Field("minimumY", minimumY);
    r.Field("maximumY", maximumY);
    r.Field("rotationY", rotationY);
    r.Field("aimSens", aimSens);
    r.Field("normalSens", normalSens);
    r.Field("smoothFactor", smoothFactor);
}

void camerarotate::Start() {
    originalRotation = transform()->LocalRotation();
    tRotation = originalRotation;
    if (auto* settings = TakeLookSettings(aimSens, normalSens, aim_)) settings->cameraRotate = this;
}

void camerarotate::LateUpdate() {
    if (!isSwipe) return;
    // The sensitivities are copies made at start, but the aim flag is read through the shared
    // pointer, so a change of aim counts in the same frame. Without a controller the view behaves
    // as not aiming.
    const bool aiming = aim_ && *aim_;
    sensitivityY = (aiming ? aimSens : normalSens) * LookScale();
    idleSway = aiming ? 0.0f : 0.01f;
    const engine::Time& time = engine::GetTime();
    rotationY = ClampAngle(rotationY + yValue * sensitivityY, minimumY, maximumY);
    // The sway comes after the clamp: next frame's clamp takes back any overshoot.
    rotationY += std::sin(time.Seconds()) * idleSway;
    tRotation = originalRotation * engine::AngleAxis(rotationY, engine::Vec3(-1.0f, 0.0f, 0.0f));

    engine::Transform& t = *transform();
    const float ease = LookEase(smoothFactor);
    const engine::Vec3 eased = engine::EulerAngles(engine::Slerp(t.LocalRotation(), tRotation, ease));
    engine::Vec3 euler = t.LocalEulerAngles();
    euler.x = eased.x;  // only the pitch follows
    t.LocalEulerAngles(euler);
}

void camerarotate::dorecoil(float /*recoil*/) {}

float camerarotate::ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: 370 becomes 10, while 725 becomes 365 and is then clamped to the
    // maximum.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}
