#pragma once
// A player for the autopilot. It knows what a person at the screen knows and
// acts through what a person has:
// - it sees enemies in front of the camera whose body a ray from the eye
//   reaches first, the heads-up display's ammunition count and damage markers,
//   and which screen is up;
// - it plays through the gamepad (sticks and buttons, which the display binds
//   to its own controls) and taps the screen's buttons.
// Its skill sets human limits: an enemy is noticed only after a reaction time,
// the view turns no faster than a turn rate, and the aim lands off the point
// it means and settles over time, with a wobble that never goes.
//
// Think() runs between two frames: it reads the frame just drawn and feeds the
// input that the next frame acts on. With a trace file it writes what it sees
// and does four times a second.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/autopilot/Skill.h"

namespace engine {
class Collider;
class InputSystem;
class Runtime;
class Transform;
}  // namespace engine

namespace Vendrel::Autopilot {

class PlayerBrain {
public:
    PlayerBrain(engine::Runtime& runtime, const SkillLimits& limits, std::uint64_t seed, std::FILE* trace = nullptr);
    void Think();
    // Lets go of every stick, button and touch it holds.
    void LetGo();

private:
    struct Enemy {
        engine::Ref<engine::GameObject> root;
        engine::Vec3 head{0.0f}, chest{0.0f}, position{0.0f};
        bool headClear = false, chestClear = false;  // a ray from the eye reaches the part first
        bool inSight = false;
        bool down = false;
        float firedAt = 0.0f;      // seconds of fire spent on it
        float speed = 0.0f;        // metres per second, as seen
        float sightSince = -1.0f;  // game time it came into sight; < 0 while out of sight
        float lastSeen = -1e9f;
        std::int64_t frame = -1;  // last frame its colliders were in range
    };
    enum class Part { Head, Chest };

    bool Bind();
    void See(float now);
    void Choose(float now);
    void Aim(float dt, float now);
    void Search(float dt);
    void Move();
    void UseButtons(float now);
    void AnswerScreens();
    // Neither rounds in the clip nor in reserve, as the display shows them.
    [[nodiscard]] bool Dry() const;
    [[nodiscard]] Enemy* Target();
    [[nodiscard]] bool Noticed(const Enemy& e, float now) const;
    [[nodiscard]] engine::Vec3 AimPoint(const Enemy& e, Part& part) const;
    void Steer(float yawDegrees, float pitchDegrees, float dt, float maxRate);
    void Hold(int button, bool down);
    void NewAimError(float turnDegrees);
    [[nodiscard]] float Gauss();
    void Trace(float now) const;

    engine::Runtime& runtime_;
    engine::InputSystem& input_;
    SkillLimits limits_;
    engine::Random random_;
    std::FILE* trace_;
    bool bound_ = false;

    engine::Ref<engine::Transform> eye_;
    engine::Ref<engine::Transform> body_;
    engine::Ref<engine::Text> ammo_;
    engine::Ref<engine::GameObject> markers_[4];  // front, right, back, left
    engine::Ref<engine::GameObject> revive_;
    engine::Ref<engine::GameObject> reviveNo_;
    engine::Ref<engine::GameObject> pointer_;         // the second mission's pointer at the inventory
    engine::Ref<engine::GameObject> itemsButton_;
    engine::Ref<engine::GameObject> inventoryClose_;
    engine::Ref<engine::GameObject> requiredNotice_;  // the required-weapon notice's button
    engine::Ref<engine::Transform> quickSlots_;
    engine::Ref<engine::GameObject> tapping_;  // the element being tapped

    std::vector<Enemy> enemies_;
    std::vector<engine::Collider*> inRange_;
    engine::Ref<engine::GameObject> target_;
    Part targetPart_ = Part::Chest;
    engine::Vec2 aimError_{0.0f};  // yaw, pitch degrees; settles
    engine::Vec2 tremor_{0.0f};
    float searchYaw_ = 0.0f;
    float searchUntil_ = -1.0f;
    engine::Vec3 lastBody_{0.0f};
    engine::Vec2 moveStick_{0.0f};
    bool walked_ = false;  // the game walks the player to the next wave
    int clipSeen_ = 0;
    int clip_ = 0, reserve_ = 0;
    bool held_[3] = {};  // fire, reload and bat buttons as fed
    float nextSwing_ = 0.0f;
    int tapFrames_ = 0;
    bool armed_ = false;  // looked at the weapon the run put in hand
    float lastHurtLook_ = -1e9f;
};

}  // namespace Vendrel::Autopilot
