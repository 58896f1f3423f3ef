#pragma once
// Tilts the player camera up and down (pitch) from the look input the drag
// area writes; eases towards the target and acts only while a look is active.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class camerarotate : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    // After every other update, so the weapons see last frame's aim.
    void LateUpdate() override;

    // The weapons report their recoil here; the camera has no kick.
    void dorecoil(float recoil);
    // Wraps by one turn past +-360, then clamps to [min, max] (degrees).
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    float sensitivityY = 6.0f;  // in use this frame
    float minimumY = -70.0f;    // pitch limits, degrees
    float maximumY = 70.0f;
    float rotationY = 0.0f;  // accumulated pitch, degrees
    float aimSens = 2.0f;    // replaced at start from the player settings
    float normalSens = 6.0f;
    float smoothFactor = 2.0f;  // divides the easing rate
    engine::Quat tRotation = engine::Identity();
    float idleSway = 0.01f;  // degrees per frame; 0 while aiming
    engine::Quat originalRotation = engine::Identity();
    float yValue = 0.0f;   // vertical look input, written by the drag area
    bool isSwipe = false;  // look active, written by the drag area

private:
    std::shared_ptr<const bool> aim_;  // the player settings' aim flag; null without a controller
};
