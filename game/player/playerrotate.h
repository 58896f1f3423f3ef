#pragma once
// Turns the player's body left and right (yaw about world up) from the look
// input the drag area writes; eases towards the target and acts only while a
// look is active. On a ladder the body faces the ladder instead.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class playerrotate : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    // After every other update, so the weapons see last frame's aim.
    void LateUpdate() override;

    // Makes the current facing the reference and forgets the accumulated yaw.
    void ResetValue();
    // Wraps by one turn past +-360, then clamps to [min, max] (degrees).
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    float sensitivityX = 6.0f;  // in use this frame
    float minimumX = -360.0f;   // yaw limits, degrees
    float maximumX = 360.0f;
    float rotationX = 0.0f;  // accumulated yaw, degrees
    float aimSens = 2.0f;    // replaced at start from the player settings
    float normalSens = 6.0f;
    bool climbing = false;      // set by the player controller on a ladder
    float smoothFactor = 2.0f;  // divides the easing rate
    engine::Quat tRotation = engine::Identity();
    engine::Vec3 ladderforward = engine::kForward;  // facing on the ladder
    engine::Quat originalRotation = engine::Identity();
    engine::Quat ladderrotation = engine::Identity();  // the last ladder facing
    float xValue = 0.0f;   // horizontal look input, written by the drag area
    bool isSwipe = false;  // look active, written by the drag area

private:
    std::shared_ptr<const bool> aim_;  // the player settings' aim flag; null without a controller
};
