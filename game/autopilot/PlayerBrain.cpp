/*
 * Plays the game by reading the scene and feeding gamepad and touch input for the next frame. Each
 * Think finds the player and display objects, deals with any screen that wants a tap, and stops
 * there while time stands still. Otherwise See updates the list of enemies, Choose picks the
 * target from it, Aim turns the view and holds fire, Move backs away, and UseButtons reloads or
 * swings. The order matters, because each step reads what earlier ones stored: Choose and Aim need
 * this frame's sight flags, and UseButtons needs to know whether fire is held.
 */
#include "game/autopilot/PlayerBrain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionTutorial.h"
#include "game/player/playercontroller.h"

namespace Vendrel::Autopilot {

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Vec3;

constexpr int kEnemyHitLayer = 14;
// What blocks the view: everything but the player and the first-person weapon.
constexpr int kSightMask = ~((1 << 8) | (1 << 10));
constexpr int kWorldMask = 1;  // the arena's walls and cover
constexpr float kSightRange = 60.0f;
constexpr float kViewHeight = 60.0f;  // degrees above and below the view's centre
constexpr float kLostAfter = 0.3f;       // seconds out of sight before an enemy counts as gone
constexpr float kRememberFor = 4.0f;     // seconds it looks towards an enemy that went out of sight
constexpr float kFullStickRate = 120.0f; // degrees per second the view turns at full stick
// At 10 degrees off the view is asked to turn at 70 degrees per second, before the skill's limit.
// The rate shrinks with the error, so the view slows down as it arrives.
constexpr float kAimGain = 7.0f;         // turn rate per degree off, per second
constexpr float kDeadZone = engine::InputSystem::kStickDeadZone;
// Time constant of the aim's wobble: a larger value makes it drift more slowly.
constexpr float kTremorSeconds = 0.3f;
constexpr float kPartRadius = 0.14f;  // metres: about half a head
constexpr int kTapPointer = 3;
constexpr float kWeaponUpSeconds = 1.0f;  // the first weapon is in hand by then
constexpr float kHurtLookSeconds = 1.5f;
constexpr float kBodyFireSeconds = 5.0f;

// These values index both held_ and kPad, so their order must match the pads below, and held_
// needs room for kCount entries.
enum Button { kFire, kReload, kBat, kCount };
constexpr GamepadButton kPad[kCount] = {GamepadButton::RightShoulder, GamepadButton::East, GamepadButton::DpadDown};
constexpr float kBatReach = 2.2f;    // metres
constexpr float kBatPause = 2.2f;    // seconds between swings: the quick melee takes two

// Degrees around the vertical: 0 along +z and 90 along +x. PitchOf is positive upwards, and its
// clamp keeps rounding from pushing asin out of its range.
float YawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
float PitchOf(const Vec3& d) {
    const float len = engine::Magnitude(d);
    return len > 1e-5f ? glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f))) : 0.0f;
}

// A stick value that moves the view at `share` of its full rate, past the dead zone.
float StickFor(float share) {
    // Without this, a tiny share would still jump to the edge of the dead zone. Above it the
    // output runs from there to 1, so a share of 0.5 lands halfway between the two.
    if (std::fabs(share) < 1e-3f) return 0.0f;
    return std::copysign(kDeadZone + (1.0f - kDeadZone) * std::min(1.0f, std::fabs(share)), share);
}

// A body that lies still is no target: a person sees it fall.
bool Fallen(const engine::GameObject& root) {
    if (!root.ActiveInHierarchy()) return true;
    const auto* animator = root.GetComponent<engine::Animator>();
    if (!animator) return false;
    // A switched-off animator counts as fallen too, since no state can be read from it as a sign
    // of life.
    if (!animator->Enabled()) return true;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    return state.IsName("Die") || state.IsName("DeadByDog") || state.IsName("Dead");
}

engine::GameObject* Find(const char* path) { return engine::ScenarioRunner::FindByPath(path); }

}  // namespace

PlayerBrain::PlayerBrain(engine::Runtime& runtime, const SkillLimits& limits, std::uint64_t seed, std::FILE* trace)
    : runtime_(runtime), input_(runtime.Get<engine::InputSystem>()), limits_(limits), random_(seed), trace_(trace) {}

// Caches the scene objects and returns false until the controller, the player and the camera
// exist. When eye_ or body_ has gone, the enemies and the target go as well, since they belong to
// the old scene. The display elements are optional, so code that uses them has to check for null.
bool PlayerBrain::Bind() {
    // A new gameplay scene (a restart) has a new player: look again.
    if (bound_ && eye_ && body_) return true;
    bound_ = false;
    enemies_.clear();
    target_ = {};
    GameController* gc = GameController::Instance();
    if (!gc || !gc->playerController || !gc->playerController->mycamera) return false;
    eye_ = gc->playerController->mycamera;
    body_ = gc->playerController->transform();
    if (engine::GameObject* o = Find("Canvas/HUD/Ammo")) ammo_ = o->GetComponent<engine::Text>();
    const char* markers[] = {"Canvas/HUD/Direction Markers/Front", "Canvas/HUD/Direction Markers/Right",
                             "Canvas/HUD/Direction Markers/Back", "Canvas/HUD/Direction Markers/Left"};
    for (int i = 0; i < 4; ++i) markers_[i] = Find(markers[i]);
    revive_ = Find("Canvas/Revive");
    reviveNo_ = Find("Canvas/Revive/No");
    inventoryClose_ = Find("Canvas/Inventory/Close");
    requiredNotice_ = Find("Canvas/GameBox/Panel/Positive");
    if (auto* items = Inventory::InventorySystem::Instance()) {
        pointer_ = items->ivTutorialIndicator;
        if (items->ivButton) itemsButton_ = items->ivButton->gameObject();
        quickSlots_ = items->quickCanvasTransform;
    }
    // Starts from the present place, so the first Think does not take the distance from the origin
    // for a walk.
    lastBody_ = body_->Position();
    bound_ = true;
    return true;
}

// Hold sends releases only for buttons that are down, while the sticks are centred in every case.
// A tap still waiting for its release gets it here, or the pointer would stay pressed.
void PlayerBrain::LetGo() {
    for (int b = 0; b < kCount; ++b) Hold(b, false);
    for (auto axis : {GamepadAxis::LeftX, GamepadAxis::LeftY, GamepadAxis::RightX, GamepadAxis::RightY})
        input_.GamepadAxis(axis, 0.0f);
    moveStick_ = engine::Vec2(0.0f);
    if (tapFrames_ > 0 && tapping_)
        if (auto* rect = tapping_->GetComponent<engine::RectTransform>()) {
            const engine::UiRect r = rect->ScreenRect();
            input_.PointerUp(kTapPointer, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        }
    tapFrames_ = 0;
}

void PlayerBrain::Think() {
    if (!Bind()) return;
    const engine::Time& time = runtime_.GetTime();
    const float dt = time.UnscaledDeltaTime();
    const float now = time.Seconds();
    // Comes before the time scale test, because a screen can hold the game at scale 0 and the tap
    // is what sets it going again.
    AnswerScreens();
    if (time.TimeScale() == 0.0f) return;

    const Vec3 body = body_->Position();
    // moveStick_ still holds what the last Think fed. A body that moves faster than 1 metre per
    // second with that stick at rest is being moved by the game: at 60 frames per second that is
    // more than about 0.017 metres a frame.
    walked_ = moveStick_ == engine::Vec2(0.0f) && engine::Magnitude(body - lastBody_) > 1.0f * dt;
    lastBody_ = body;

    See(now);
    Choose(now);
    Aim(dt, now);
    Move();
    UseButtons(now);
    if (trace_ && runtime_.GetTime().FrameCount() % 15 == 0) Trace(now);
}

void PlayerBrain::Trace(float now) const {
    const Vec3 body = body_->Position();
    std::fprintf(trace_, "t=%.2f at=(%.1f %.1f) yaw=%.0f pitch=%.0f fire=%d clip=%d/%d", now, body.x, body.z,
                 YawOf(eye_->Forward()), PitchOf(eye_->Forward()), held_[kFire], clip_, reserve_);
    for (const Enemy& e : enemies_)
        std::fprintf(trace_, " [%s %.1fm%s%s%s]", e.root->Name().c_str(), engine::Distance(e.position, body),
                     e.inSight ? " seen" : "", e.down ? " down" : "", e.root.Get() == target_.Get() ? " target" : "");
    std::fputc('\n', trace_);
}

// --- seeing ---------------------------------------------------------------------

void PlayerBrain::See(float now) {
    const std::int64_t frame = runtime_.GetTime().FrameCount();
    const Vec3 eye = eye_->Position();
    const Vec3 forward = eye_->Forward();
    const float halfView = limits_.viewDegrees * 0.5f;
    auto& physics = runtime_.Get<engine::PhysicsWorld>();
    physics.OverlapSphere(eye, kSightRange, 1 << kEnemyHitLayer, inRange_);
    // Sight holds for one frame only, so it is cleared here and has to be earned again by a ray
    // below.
    for (Enemy& e : enemies_) e.inSight = e.headClear = e.chestClear = false;

    for (engine::Collider* collider : inRange_) {
        // The agent up the hierarchy ties the colliders of one body to a single Enemy entry. A
        // collider without one is ignored.
        auto* agent = collider->gameObject()->GetComponentInParent<engine::NavMeshAgent>();
        if (!agent) continue;
        engine::GameObject* root = agent->gameObject();
        auto it = std::find_if(enemies_.begin(), enemies_.end(), [root](const Enemy& e) { return e.root.Get() == root; });
        if (it == enemies_.end()) {
            enemies_.push_back({});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            it = enemies_.end() - 1;
            it->root = root;
            // With the position set at once, the first speed measured is 0 and not the distance
            // from the origin divided by one frame.
            it->position = root->transform()->Position();
        }
        Enemy& e = *it;
        if (e.frame != frame) {
            const float dt = std::max(runtime_.GetTime().DeltaTime(), 1e-4f);
            const Vec3 p = root->transform()->Position();
            // Moves a tenth of the way to the new measurement, which evens out jerky steps. For an
            // enemy that goes from rest to 4 metres per second, the value reads 0.4 after one
            // frame and 0.76 after two. The floor on dt avoids a division by zero.
            e.speed = engine::Lerp(e.speed, engine::Magnitude(p - e.position) / dt, 0.1f);
            e.position = p;
            e.down = Fallen(*root);
            e.frame = frame;
        }
        const Vec3 point = collider->Bounds().center;
        const std::string& name = collider->gameObject()->Name();
        const bool isHead = name == "Head";
        const bool isChest = name == "Torso" || name == "Body";
        // Stored before the sight tests, so the aim points are fresh even for a part that turns
        // out to be hidden.
        if (isHead) e.head = point;
        if (isChest) e.chest = point;
        const Vec3 to = point - eye;
        const float distance = engine::Magnitude(to);
        if (distance < 1e-3f) continue;
        // The view is wide across and reaches down to the feet.
        if (std::fabs(engine::WrapAngle(YawOf(to) - YawOf(forward))) > halfView ||
            std::fabs(PitchOf(to) - PitchOf(forward)) > kViewHeight)
            continue;
        engine::RaycastHit hit;
        // The ray runs half a metre past the collider's centre and must meet this very collider
        // first. An arm behind its own torso therefore fails, but the torso passes and is enough
        // to put the enemy in sight.
        if (!physics.Raycast(eye, to / distance, hit, distance + 0.5f, kSightMask, engine::QueryTriggers::Ignore))
            continue;
        if (hit.collider != collider) continue;
        e.inSight = true;
        if (isHead) e.headClear = true;
        if (isChest) e.chestClear = true;
    }

    // Removing entries shifts the rest, so a pointer from Target() must not be kept from one Think
    // to the next.
    std::erase_if(enemies_, [](const Enemy& e) { return !e.root || !e.root->ActiveInHierarchy(); });
    for (Enemy& e : enemies_) {
        if (e.frame != frame) e.inSight = false;
        if (e.inSight) {
            // The reaction time counts from here. A gap of up to kLostAfter leaves the start
            // alone: an enemy seen at 10.0 and hidden from 10.2 to 10.4 still counts from 10.0, so
            // it need not be noticed again.
            if (e.sightSince < 0.0f) e.sightSince = now;
            e.lastSeen = now;
        } else if (now - e.lastSeen > kLostAfter) {
            e.sightSince = -1.0f;
        }
    }
}

// With a reaction time of 0.25, an enemy that came into sight at 10.0 is noticed from 10.25. It
// can stay noticed for a moment after it hides, so callers that need a clear view also test
// inSight.
bool PlayerBrain::Noticed(const Enemy& e, float now) const {
    return !e.down && e.sightSince >= 0.0f && now - e.sightSince >= limits_.reactionSeconds;
}

// --- choosing and aiming ------------------------------------------------------------

PlayerBrain::Enemy* PlayerBrain::Target() {
    // Looks the target up by its root, since entries move within the vector. The result is null
    // once that enemy has been removed.
    for (Enemy& e : enemies_)
        if (e.root.Get() == target_.Get()) return &e;
    return nullptr;
}

void PlayerBrain::Choose(float now) {
    const Vec3 eye = eye_->Position();
    // Near and fast comes first.
    auto threat = [&](const Enemy& e) { return engine::Distance(e.position, eye) / (1.0f + e.speed * 0.5f); };
    // A lower score is more urgent. At 10 metres a standing enemy scores 10, and one moving at 4
    // metres per second scores 10 / 3, about 3.3.
    Enemy* best = nullptr;
    for (Enemy& e : enemies_)
        if (Noticed(e, now) && (!best || threat(e) < threat(*best))) best = &e;
    Enemy* current = Target();
    // A living target seen lately is kept unless another scores 0.6 of it or less, which stops the
    // aim from flitting between similar enemies. Against a current score of 10, a rival at 8 is
    // passed over and one at 5 takes its place.
    const bool keep = current && !current->down && now - current->lastSeen < kRememberFor &&
                      (!best || threat(*best) > 0.6f * threat(*current));
    if (keep) return;
    if (!best) {
        // Only a fallen target is dropped here. One that is merely lost stays set, and Aim
        // searches until something is noticed.
        if (current && current->down) target_ = {};
        return;
    }
    target_ = best->root;
    Part part;
    const Vec3 d = AimPoint(*best, part) - eye;
    targetPart_ = part;
    // A new target brings a new error that grows with the turn needed to face it, so a wide swing
    // lands less exactly than a small correction.
    NewAimError(std::fabs(engine::WrapAngle(YawOf(d) - YawOf(eye_->Forward()))));
}

// The chest is also the answer when neither part is clear, so the caller must check the part's
// flag before firing. A clear head is taken by any skill when the chest is hidden.
engine::Vec3 PlayerBrain::AimPoint(const Enemy& e, Part& part) const {
    // What shrugs off body fire for long gets it in the head.
    const bool head = e.headClear && (limits_.aimsForHead || e.firedAt > kBodyFireSeconds || !e.chestClear);
    part = head ? Part::Head : Part::Chest;
    return head ? e.head : e.chest;
}

// Normally distributed with mean 0 and spread 1. The floor on u avoids the logarithm of 0 and
// limits the result to about 5.3 either way.
float PlayerBrain::Gauss() {
    // Box-Muller on the brain's own numbers, apart from the game's.
    const float u = std::max(random_.Value(), 1e-6f);
    const float v = random_.Value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

// With aimErrorDegrees at 2, the spread is 1 degree for no turn and 3 for a turn of 45. The
// vertical error is 0.6 of that. These are spreads and not limits, so a single draw can be larger.
void PlayerBrain::NewAimError(float turnDegrees) {
    const float size = limits_.aimErrorDegrees * (0.5f + turnDegrees / 45.0f);
    aimError_ = {Gauss() * size, Gauss() * size * 0.6f};
}

void PlayerBrain::Aim(float dt, float now) {
    // 1.0986 is the natural logarithm of 3. Since dt is in the exponent, the error settles at the
    // same pace at any frame rate, and a ninth is left after twice settleSeconds.
    aimError_ *= std::exp(-dt * 1.0986f / limits_.settleSeconds);  // a third left after settleSeconds
    const float pull = dt / kTremorSeconds;
    // The pull draws the wobble back to zero while the kick drives it away. The square root
    // balances the two, so the spread stays near tremorDegrees whatever the frame time, as long as
    // that is short against kTremorSeconds.
    const float kick = limits_.tremorDegrees * std::sqrt(2.0f * pull);
    tremor_ += -tremor_ * pull + engine::Vec2(Gauss(), Gauss()) * kick;

    Enemy* target = Target();
    if (!target || !Noticed(*target, now) || !target->inSight) {
        // Fire is let go before looking elsewhere, or the button would stay down from the last
        // frame with a target.
        Hold(kFire, false);
        if (target && !target->down && now - target->lastSeen < kRememberFor) {
            // The point looked at is 1.2 above the root's position, because head and chest may not
            // be in view.
            const Vec3 d = target->position + Vec3(0.0f, 1.2f, 0.0f) - eye_->Position();
            Steer(YawOf(d), PitchOf(d), dt, limits_.turnDegreesPerSecond);
        } else {
            Search(dt);
        }
        return;
    }
    Part part;
    const Vec3 point = AimPoint(*target, part);
    if (part != targetPart_) {
        targetPart_ = part;
        // Moving between head and chest is a small correction, so the new error starts from the
        // base of half aimErrorDegrees.
        NewAimError(0.0f);
    }
    const Vec3 d = point - eye_->Position();
    const float distance = engine::Magnitude(d);
    // The error goes into the direction wanted, and the test for firing below uses the same
    // direction. The brain thus fires when it believes it is on target, and its shots can still
    // miss.
    const float yaw = YawOf(d) + aimError_.x + tremor_.x;
    const float pitch = PitchOf(d) + aimError_.y + tremor_.y;
    Steer(yaw, pitch, dt, limits_.turnDegreesPerSecond);

    const Vec3 f = eye_->Forward();
    const float offYaw = engine::WrapAngle(yaw - YawOf(f));
    const float offPitch = pitch - PitchOf(f);
    // The angle that kPartRadius fills at this distance, plus the skill's slack: about 0.8 degrees
    // at 10 metres and 4 at 2 metres. The floor of 0.5 metres stops it from growing beyond about
    // 16.
    const float tolerance = glm::degrees(std::atan(kPartRadius / std::max(distance, 0.5f))) + limits_.fireSlackDegrees;
    const bool clear = part == Part::Head ? target->headClear : target->chestClear;
    Hold(kFire, clear && std::hypot(offYaw, offPitch) < tolerance);
    // This total lets AimPoint turn to the head after kBodyFireSeconds, and it is not reset when
    // the target changes.
    if (held_[kFire]) target->firedAt += dt;
}

void PlayerBrain::Search(float dt) {
    const float now = runtime_.GetTime().Seconds();
    const float yawNow = YawOf(eye_->Forward());
    // A damage marker says where the hurt came from: turn that way.
    static constexpr float kMarkerTurn[4] = {0.0f, 90.0f, 180.0f, -90.0f};
    // The front marker at index 0 needs no turn. Setting lastHurtLook_ blocks the markers after
    // it, so with several lit the order is right, back, left, and the next look waits for
    // kHurtLookSeconds.
    for (int i = 1; i < 4; ++i)
        if (markers_[i] && markers_[i]->ActiveInHierarchy() && now - lastHurtLook_ > kHurtLookSeconds) {
            // Stored as a fixed direction. Adding the turn to the present view every frame would
            // keep it spinning.
            searchYaw_ = yawNow + kMarkerTurn[i];
            searchUntil_ = now + kHurtLookSeconds;
            lastHurtLook_ = now;
        }
    if (now < searchUntil_) {
        Steer(searchYaw_, 0.0f, dt, limits_.turnDegreesPerSecond);
        return;
    }
    // Otherwise a slow sweep at eye level.
    Steer(yawNow + 30.0f, -2.0f, dt, limits_.turnDegreesPerSecond * 0.5f);
}

void PlayerBrain::Steer(float yawDegrees, float pitchDegrees, float /*dt*/, float maxRate) {
    const Vec3 f = eye_->Forward();
    // Ten degrees off asks for 70 degrees per second, or the skill's limit if that is lower.
    // Divided by kFullStickRate this is a share of about 0.58 for StickFor.
    const float yawRate = std::clamp(engine::WrapAngle(yawDegrees - YawOf(f)) * kAimGain, -maxRate, maxRate);
    const float pitchRate = std::clamp((pitchDegrees - PitchOf(f)) * kAimGain, -maxRate, maxRate);
    input_.GamepadAxis(GamepadAxis::RightX, StickFor(yawRate / kFullStickRate));
    // The stick reads downwards: pushing it up looks up.
    input_.GamepadAxis(GamepadAxis::RightY, -StickFor(pitchRate / kFullStickRate));
}

// --- moving -------------------------------------------------------------------------

void PlayerBrain::Move() {
    // Stays at zero unless a way back is found, so the stick is let go as soon as there is no
    // reason to retreat.
    engine::Vec2 stick(0.0f);
    const float now = runtime_.GetTime().Seconds();
    const Vec3 body = body_->Position();
    // This is the nearest noticed enemy, which need not be the target: the player can shoot at one
    // while backing away from another.
    const Enemy* nearest = nullptr;
    for (const Enemy& e : enemies_)
        if (Noticed(e, now) && (!nearest || engine::Distance(e.position, body) < engine::Distance(nearest->position, body)))
            nearest = &e;
    // Out of rounds it stands and lets them come to the bat.
    if (!walked_ && !Dry() && nearest && engine::Distance(nearest->position, body) < limits_.keepAwayMetres) {
        Vec3 away = body - nearest->position;
        away.y = 0.0f;
        // An enemy right above or below gives no direction to flee in, and normalizing a zero
        // vector would fail.
        if (engine::Magnitude(away) > 1e-3f) {
            away = engine::Normalized(away);
            auto& physics = runtime_.Get<engine::PhysicsWorld>();
            const Vec3 from = body + Vec3(0.0f, 0.5f, 0.0f);
            // Straight back, or slanting off it when a wall, a crate or a drop is in the way.
            for (float turn : {0.0f, 50.0f, -50.0f, 95.0f, -95.0f}) {
                // Straight back comes first and the widest slants last. The first direction with
                // 1.6 metres of free way and a floor at its end is used. If none has both, the
                // player stands still.
                const Vec3 dir = engine::AngleAxis(turn, engine::kUp) * away;
                engine::RaycastHit hit;
                if (physics.Raycast(from, dir, hit, 1.6f, kWorldMask, engine::QueryTriggers::Ignore)) continue;
                // Nor over an edge: a step that finds no floor is a drop.
                if (!physics.Raycast(from + dir * 1.6f, -engine::kUp, hit, 1.5f, kWorldMask,
                                     engine::QueryTriggers::Ignore))
                    continue;
                Vec3 f = eye_->Forward();
                f.y = 0.0f;
                f = engine::Normalized(f);
                // The stick works relative to the view, so the direction is split into parts along
                // its right and forward. Facing +z makes right +x, and a retreat towards -z
                // becomes the stick value (0, -1).
                const Vec3 right{f.z, 0.0f, -f.x};
                stick = {glm::dot(dir, right), glm::dot(dir, f)};
                break;
            }
        }
    }
    moveStick_ = stick;
    input_.GamepadAxis(GamepadAxis::LeftX, stick.x);
    input_.GamepadAxis(GamepadAxis::LeftY, -stick.y);  // the stick reads downwards
}

// --- buttons and screens ------------------------------------------------------------

void PlayerBrain::Hold(int button, bool down) {
    // Passes on changes only, and held_ remembers what was last sent.
    if (held_[button] == down) return;
    held_[button] = down;
    input_.GamepadButton(kPad[button], down);
}

// Before the display has shown a round, both counts are still 0 from the start. The test of
// clipSeen_ keeps that from passing for an empty weapon.
bool PlayerBrain::Dry() const { return clipSeen_ > 0 && clip_ == 0 && reserve_ == 0; }

void PlayerBrain::UseButtons(float now) {
    // Reload and bat are short taps: pressed in one Think and released in the next. Returning here
    // leaves a frame with the button up before it can be pressed again.
    if (held_[kReload] || held_[kBat]) {
        Hold(kReload, false);
        Hold(kBat, false);
        return;
    }
    if (Dry()) {
        const Enemy* target = Target();
        if (target && Noticed(*target, now) && now > nextSwing_ &&
            engine::Distance(target->position, body_->Position()) < kBatReach) {
            Hold(kBat, true);
            nextSwing_ = now + kBatPause;
        }
    }
    if (!ammo_) return;
    // The display shows "clip / reserve".
    const std::string& shown = ammo_->Value();
    // For "12 / 48" the slash text starts at 2, so the clip is read from the first two characters
    // and the reserve from position 5. A text without it leaves the last counts as they were.
    const auto slash = shown.find(" / ");
    if (slash == std::string::npos) return;
    std::from_chars(shown.data(), shown.data() + slash, clip_);
    std::from_chars(shown.data() + slash + 3, shown.data() + shown.size(), reserve_);
    clipSeen_ = std::max(clipSeen_, clip_);
    const Enemy* target = Target();
    const bool fighting = target && Noticed(*target, now) && target->inSight;
    // The largest clip seen stands for a full one. With 30 as the largest, a pause in the fight
    // brings a reload at 14 rounds but not at 15.
    if (!fighting && !held_[kFire] && reserve_ > 0 && clip_ * 2 < clipSeen_) Hold(kReload, true);
}

void PlayerBrain::AnswerScreens() {
    // Second half of a tap: the press went out in the last Think, so the game has had a frame with
    // the pointer down. Nothing new is tapped in the same call.
    if (tapFrames_ > 0) {
        if (--tapFrames_ == 0 && tapping_)
            if (auto* rect = tapping_->GetComponent<engine::RectTransform>()) {
                const engine::UiRect r = rect->ScreenRect();
                input_.PointerUp(kTapPointer, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
            }
        return;
    }
    // The revive offer: this player declines the video, so a death is a loss.
    // The second mission's pointer holds the game on the inventory button, and
    // the notice of a required weapon it lacks leads there: a player opens the
    // inventory, as they ask, and closes it again. The tutorial of a first run
    // is skipped: this player knows the controls.
    engine::GameObject* answer = nullptr;
    engine::GameObject* skip = nullptr;
    if (GameController* gc = GameController::Instance(); gc && gc->missionTutorial && gc->missionTutorial->skipButton)
        skip = gc->missionTutorial->skipButton->gameObject();
    // One screen is answered at a time, in this order. The inventory's close button comes after
    // the pointer and the notice, so it is not tapped while either still asks for something.
    if (revive_ && revive_->ActiveInHierarchy()) answer = reviveNo_.Get();
    else if (pointer_ && pointer_->ActiveInHierarchy()) answer = itemsButton_.Get();
    else if (requiredNotice_ && requiredNotice_->ActiveInHierarchy()) answer = requiredNotice_.Get();
    else if (inventoryClose_ && inventoryClose_->ActiveInHierarchy()) answer = inventoryClose_.Get();
    else if (skip && skip->ActiveInHierarchy()) answer = skip;
    else if (!armed_ && runtime_.GetTime().Seconds() > kWeaponUpSeconds) {
        // A run may start with a bonus weapon that swings: this player takes
        // the gun of the first quick slot, the newest bought.
        armed_ = true;
        if (ammo_ && ammo_->Value().empty() && quickSlots_ && quickSlots_->ChildCount() > 0)
            answer = quickSlots_->GetChild(0)->gameObject();
    }
    if (!answer) return;
    auto* rect = answer->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Done before the rectangle is read, so the tap goes to where the element is now.
    runtime_.Get<engine::UiSystem>().Refresh(false);
    const engine::UiRect r = rect->ScreenRect();
    input_.PointerDown(kTapPointer, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    tapping_ = answer;
    // One frame later the branch at the top lifts the pointer from the element remembered in
    // tapping_.
    tapFrames_ = 1;
}

}  // namespace Vendrel::Autopilot
