/*
 * Moves the player each frame and keeps health, shield and hit feedback. Update turns input into
 * moveDirection through either Climb or WalkOrFall, checks for death, then applies the move once
 * and compares grounding with the previous frame to detect take-off and landing. Damage, from
 * outside or from a hard landing, goes to the shield while there is one and otherwise to
 * hitpoints. Jump, crouch, run and fire pass through flags in the GameController's shared player
 * settings. A scripted walk started by MoveAgent runs as a routine with the look components
 * switched off.
 */
#include "game/player/playercontroller.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/AnimationHash.h"
#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Waits.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionTutorial.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/raycastfire.h"

namespace {

constexpr int kJump = engine::AnimationHash("jump");
constexpr int kGrounded = engine::AnimationHash("grounded");
constexpr int kSpeed = engine::AnimationHash("speed");
constexpr float kHeadRoom = 2.2f;       // free space above the feet needed to change posture
constexpr float kAutoFireHold = 0.2f;   // seconds the trigger stays pulled after the sight leaves a target
constexpr float kPainFlashFade = 0.5f;  // seconds
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeRadius = 0.2f;
constexpr float kIndicatorSeconds = 3.0f;
constexpr float kLandSoundPause = 0.8f;   // seconds between landing sounds
constexpr float kArrivalDistance = 0.3f;  // the scripted walk has arrived below this
constexpr float kAgentTurnsAbove = 3.0f;  // the agent turns the body only further away than this
constexpr float kFacingTolerance = 0.2f;  // degrees of yaw

engine::Animator* AnimatorOn(engine::Transform* node) {
    return node ? node->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void playercontroller::EnemyIndicator::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("maxAngle", maxAngle);
    r.Field("minAngle", minAngle);
    r.Field("screenImage", screenImage);
}

void playercontroller::Reflect(engine::Reflector& r) {
    r.Field("damageType", damageType);
    r.Field("respondstoInput", respondstoInput);
    r.Field("mycamera", mycamera);
    r.Field("IsAlive", IsAlive);
    r.Field("jumpHeight", jumpHeight);
    r.Field("jumpinterval", jumpinterval);
    r.Field("hitpoints", hitpoints);
    r.Field("healthtext", healthtext);
    r.Field("healthFillerImage", healthFillerImage);
    r.Field("shieldtext", shieldtext);
    r.Field("shieldFillerImage", shieldFillerImage);
    r.Field("hurtsounds", hurtsounds);
    r.Field("recoilCamera", recoilCamera);
    r.Field("gravity", gravity);
    r.Field("normalspeed", normalspeed);
    r.Field("runspeed", runspeed);
    r.Field("crouchspeed", crouchspeed);
    r.Field("crouchHeight", crouchHeight);
    r.Field("normalHeight", normalHeight);
    r.Field("camerahighposition", camerahighposition);
    r.Field("cameralowposition", cameralowposition);
    r.Field("dampTime", dampTime);
    r.Field("climbspeed", climbspeed);
    r.Field("canclimb", canclimb);
    r.Field("canrun", canrun);
    r.Field("canrun2", canrun2);
    r.Field("myAudioSource", myAudioSource);
    r.Field("myAudioSource2", myAudioSource2);
    r.Field("walkloop", walkloop);
    r.Field("runloop", runloop);
    r.Field("crouchloop", crouchloop);
    r.Field("climbloop", climbloop);
    r.Field("jumpclip", jumpclip);
    r.Field("landclip", landclip);
    r.Field("falldamage", falldamage);
    r.Field("falltreshold", falltreshold);
    r.Field("weaponroot", weaponroot);
    r.Field("head", head);
    r.Field("mask", mask);
    r.Field("isVideoPOP", isVideoPOP);
    r.Field("painflashtexture", painflashtexture);
    r.Field("HitEffect", HitEffect);
    r.Field("flashColour", flashColour);
    r.Field("flashSpeed", flashSpeed);
    r.Field("IsAutoFire", IsAutoFire);
    r.Field("autoFireMask", autoFireMask);
    r.Field("enemyIndicators", enemyIndicators);
    // Damage has three overloads; the cast picks the one with a single float for calls by name.
    r.Method("Damage", static_cast<void (playercontroller::*)(float)>(&playercontroller::Damage));
    r.Method("SetHealth", &playercontroller::SetHealth);
    r.Method("SetPlayerShield", &playercontroller::SetPlayerShield);
}

void playercontroller::Awake() {
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->playerController = this;
    // A helper child that Update turns to the camera's heading, so walking directions can be read
    // from it without turning the body.
    reference_ = engine::Rt().CreateObject("reference", transform())->transform();
    weaponAnimator_ = AnimatorOn(weaponroot.Get());
    headAnimator_ = AnimatorOn(head.Get());
    mover_ = GetComponent<engine::CharacterMover>();
    agent_ = GetComponent<engine::NavMeshAgent>();
    playerRotate_ = GetComponent<playerrotate>();
    weaponSelector_ = GetComponent<weaponselector>();
    ui_ = engine::FindObjectOfType<Vendrel::UIController>(true);
    if (mycamera) weaponfirer_ = mycamera->gameObject()->GetComponent<raycastfire>();
    const auto& input = engine::Rt().Get<engine::InputSystem>();
    horizontal_ = input.AxisIdOf("Horizontal");
    vertical_ = input.AxisIdOf("Vertical");
}

void playercontroller::Start() {
    // Overrides whatever value was loaded, so the first death offers the video panel unless
    // something sets the flag during play.
    isVideoPOP = false;
    if (Vendrel::SoundController* sound = Vendrel::SoundController::Instance()) {
        sound->AddAudioSource(myAudioSource.Get());
        sound->AddAudioSource(myAudioSource2.Get());
    }
    speed = normalspeed;
    if (painflashtexture) {
        engine::Color c = painflashtexture->Color();
        c.a = 0.0f;
        painflashtexture->Color(c);
    }
    cameranextposition = camerahighposition;
    if (mycamera) cameraRotate_ = mycamera->gameObject()->GetComponent<camerarotate>();
}

void playercontroller::Update() {
    const engine::Time& time = engine::GetTime();
    const float dt = time.DeltaTime();
    const float now = time.Seconds();

    if (mover_ && mycamera) {
        // Only the camera's yaw is taken; with its pitch included, looking down would tilt the
        // walking direction into the ground.
        reference_->Rotation(engine::Euler(0.0f, mycamera->EulerAngles().y, 0.0f));
        forward = reference_->Forward();
        // A quarter turn of forward in the ground plane: forward (0, 0, 1) gives right (1, 0, 0).
        right = {forward.z, 0.0f, -forward.x};

        const auto& input = engine::Rt().Get<engine::InputSystem>();
        xValue = input.GetAxis(horizontal_);
        yValue = input.GetAxis(vertical_);
        localvelocity = transform()->InverseTransformDirection(mover_->Velocity());

        const bool grounded = mover_->IsGrounded();
        // Climbing needs the feet off the ground, so a climber who reaches the bottom goes back to
        // normal walking even while still inside the ladder's volume.
        if (climbladder && !grounded && canclimb) {
            Climb();
        } else {
            WalkOrFall(grounded);
        }
    }

    if (hitpoints <= 0.0f && IsAlive) {
        // Clearing IsAlive makes the death branch run once; otherwise the loss would be reported
        // again every frame while hitpoints stay at or below zero.
        IsAlive = false;
        if (isVideoPOP) {
            if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->GameLose();
        } else {
            if (ui_ && ui_->watchVideoPanel) ui_->watchVideoPanel->SetActive(true);
            // Scaled time stands still while the video offer is open, so movement and fades that
            // depend on the frame time stop with it.
            engine::GetTime().TimeScale(0.0f);
        }
    }

    if (mover_ && mycamera) {
        engine::Vec3 camera = mycamera->LocalPosition();
        camera.y = engine::Lerp(camera.y, cameranextposition, dt * 4.0f);
        mycamera->LocalPosition(camera);

        const bool groundedBefore = mover_->IsGrounded();
        const float planarSpeed = engine::Magnitude(localvelocity);
        for (engine::Animator* animator : {weaponAnimator_.Get(), headAnimator_.Get()}) {
            if (!animator) continue;
            animator->SetBool(kGrounded, groundedBefore);
            animator->SetFloat(kSpeed, planarSpeed, dampTime, 0.1f);
        }

        mover_->Move(moveDirection * dt);

        // Grounding is read again because Move may just have changed it. Comparing with
        // prevGrounded, the state after last frame's move, catches each take-off and landing once.
        const bool grounded = mover_->IsGrounded();
        if (prevGrounded && !grounded && myAudioSource2 && jumpclip) myAudioSource2->PlayOneShot(jumpclip);
        if (!prevGrounded && grounded) {
            // airTime still holds the whole fall here, since WalkOrFall clears it only on the next
            // grounded frame. With falldamage 10, a fall of 1.5 s above the threshold costs 1.5 *
            // 10 * 2 = 30.
            if (airTime > falltreshold) Damage(airTime * falldamage * 2.0f, false);
            const bool footsteps = myAudioSource && myAudioSource->IsPlaying();
            if (!footsteps && now > nextcheck && myAudioSource2 && landclip) myAudioSource2->PlayOneShot(landclip);
            // The pause restarts on every landing, even a silent one, so quick hops down a slope
            // do not rattle off landing sounds.
            nextcheck = now + kLandSoundPause;
        }
        prevGrounded = grounded;
    }

    UpdateHealthText();
    if (painflashtexture) {
        engine::Color c = painflashtexture->Color();
        c.a = engine::MoveTowards(c.a, 0.0f, dt / kPainFlashFade);
        painflashtexture->Color(c);
    }
    ShowHitEffect();
}

void playercontroller::Climb() {
    if (weaponSelector_) weaponSelector_->hideweapons = true;
    crouching = false;
    // Time on the ladder does not count as falling: after letting go, fall damage is measured from
    // that moment.
    airTime = 0.0f;
    if (myAudioSource) {
        if (engine::Magnitude(localvelocity) / speed >= 0.1f) {
            if (myAudioSource->Clip() != climbloop.Get()) myAudioSource->Clip(climbloop);
            myAudioSource->Loop(true);
            if (!myAudioSource->IsPlaying()) myAudioSource->Play();
        } else {
            myAudioSource->Stop();
        }
    }
    const engine::Vec3 toLadder = ladderposition - transform()->Position();
    // A pull of length one draws the climber to the hold point. Within 0.05 units it is dropped,
    // which keeps the player from jittering around the centre line.
    addVector = engine::Magnitude(toLadder) > 0.05f ? engine::Normalized(toLadder) : engine::Vec3(0.0f);
    FaceLadder(true);
    targetDirection = engine::Normalized(yValue * climbdirection) + addVector;
    // The whole vector is replaced, vertical part included, so no gravity builds up while
    // climbing.
    moveDirection = targetDirection * climbspeed;
}

void playercontroller::WalkOrFall(bool grounded) {
    const engine::Time& time = engine::GetTime();
    const float now = time.Seconds();
    if (weaponSelector_) weaponSelector_->hideweapons = false;
    FaceLadder(false);
    // Normalising keeps diagonals from being faster: input 1 and 1 gives length 1 instead of about
    // 1.41. A half-pushed stick walks at full speed too.
    targetDirection = engine::Normalized(xValue * right + yValue * forward);
    targetVelocity = targetDirection;

    Vendrel::GameController* gc = Vendrel::GameController::Instance();
    Vendrel::GameController::PlayerSettings* settings = gc ? gc->playerSettings.get() : nullptr;
    if (grounded) {
        CheckAutoFire();
        airTime = 0.0f;
        // Crouch is a one-time request, cleared once handled so that a single press toggles only
        // once. A request made in the air waits until the player is grounded.
        if (settings && settings->crouch) {
            crouchcheck();
            settings->crouch = false;
        }
        const float height = crouching ? crouchHeight : normalHeight;
        mover_->Height(height);
        mover_->Center({0.0f, height / 2.0f, 0.0f});
        // Set afresh on each grounded frame and kept while airborne, so a player who left the
        // ground crouched can neither run nor take hold of a ladder until standing on the ground
        // again.
        canrun = canrun2 = canclimb = !crouching;
        cameranextposition = crouching ? cameralowposition : camerahighposition;
        // The jump flag is not cleared here; nextjump is what spaces out jumps while it stays set.
        if (settings && settings->jump && now > nextjump) {
            // Despite its name jumpHeight is used as the upward speed at take-off; gravity then
            // takes it down frame by frame.
            moveDirection.y = jumpHeight;
            nextjump = now + jumpinterval;
            if (myAudioSource && jumpclip) myAudioSource->PlayOneShot(jumpclip);
            SetAnimatorBool(kJump, true);
            // Jumping out of a crouch also tries to stand up, which fails under a low ceiling.
            if (crouching) crouchcheck();
        } else {
            SetAnimatorBool(kJump, false);
        }
        FootstepLoop();
    } else {
        airTime += time.DeltaTime();
        moveDirection.y -= gravity * time.DeltaTime();
        // Pushed ahead on every airborne frame, so the interval effectively runs from landing and
        // not from take-off.
        nextjump = now + jumpinterval;
        if (myAudioSource) myAudioSource->Pause();
    }

    // Running needs real forward motion relative to the body, so holding the button while
    // standing, strafing or backing up keeps the normal speed.
    if (settings && settings->fire2 && canrun && canrun2 && localvelocity.z > 0.5f) {
        speed = runspeed;
        running = true;
    } else {
        speed = crouching ? crouchspeed : normalspeed;
        running = false;
    }

    if (respondstoInput) {
        targetVelocity *= speed;
        moveDirection.x = targetVelocity.x;
        moveDirection.z = targetVelocity.z;
    } else {
        // Only the horizontal part is stopped; gravity and jumps in y go on.
        moveDirection.x = moveDirection.z = 0.0f;
    }
}

void playercontroller::FootstepLoop() {
    if (!myAudioSource) return;
    // Below a tenth of the current speed the player counts as standing: at speed 5 that is under
    // 0.5 units per second, as when pushing against a wall.
    if (engine::Magnitude(localvelocity) / speed < 0.1f) {
        myAudioSource->Pause();
        return;
    }
    const engine::AudioClip* clip = myAudioSource->Clip();
    // The gait is recognised by comparing speed with the configured values, so runspeed,
    // crouchspeed and normalspeed must differ for each to get its own loop. WalkOrFall picks the
    // speed after this call, so the loop follows last frame's choice.
    if (speed == runspeed) {
        if (clip == walkloop.Get() || clip == crouchloop.Get()) myAudioSource->Clip(runloop);
    } else if (speed != crouchspeed) {
        if (clip != walkloop.Get()) myAudioSource->Clip(walkloop);
    } else if (clip == walkloop.Get() || clip == runloop.Get()) {
        myAudioSource->Clip(crouchloop);
    }
    if (!myAudioSource->IsPlaying()) {
        myAudioSource->Loop(true);
        myAudioSource->Play();
    }
}

void playercontroller::SetAnimatorBool(int id, bool value) {
    if (weaponAnimator_) weaponAnimator_->SetBool(id, value);
    if (headAnimator_) headAnimator_->SetBool(id, value);
}

void playercontroller::UpdateHealthText() {
    if (!healthtext) return;
    // Halves go to the even neighbour: 12.5 shows 12, 13.5 shows 14.
    const int shown = int(std::nearbyint(engine::Clamp(hitpoints, 0.0f, maxhitpoints) / 10.0f));
    std::string text = fmt::format("{}", shown);
    // The widget is written only when the number changes, though this runs every frame.
    if (healthtext->Value() != text) healthtext->Value(std::move(text));
}

void playercontroller::Damage(float damage, bool explosion) {
    // Set before the shield check, as is the shake below, so a shielded player still sees the hit
    // effect and feels explosions.
    IsHit = true;
    if (explosion) StartRoutine(ShakeCamera());
    if (isShieldHealth) {
        // One shield point stands for ten hitpoints: 30 damage takes 3 points. While the shield is
        // up it takes the entire hit; nothing carries over to hitpoints, even from the hit that
        // breaks it, and damageType plays no part.
        ShieldDamage(damage / 10.0f);
        return;
    }
    if (myAudioSource && !myAudioSource->IsPlaying() && hitpoints >= 0.0f) PlayHurtSound();
    switch (damageType) {
        case DamageType::Normal:
            break;
        case DamageType::MagicMode:
            // Hitpoints stay as they are in this mode, but the pain flash below still appears.
            damage = 0.0f;
            break;
        case DamageType::Danger:
            damage *= 2.0f;
            break;
    }
    hitpoints -= damage;
    if (healthFillerImage) healthFillerImage->FillAmount(hitpoints / maxhitpoints);
    if (painflashtexture) {
        engine::Color c = painflashtexture->Color();
        c.a = 1.0f;
        painflashtexture->Color(c);
    }
}

void playercontroller::Damage(float damage) { Damage(damage, false); }

void playercontroller::Damage(float damage, const engine::Vec3& hitPos) {
    // The direction marker is shown even when the shield took the hit.
    Damage(damage, false);
    ShowIndicator(hitPos);
}

void playercontroller::PlayHurtSound() {
    // At least two clips are needed, because index 0 is reserved for the one played last; with
    // three clips the choice is between 1 and 2.
    if (!myAudioSource2 || hurtsounds.size() < 2) return;
    // The sound just heard moves to the front, which is never chosen next.
    const int i = engine::Rand().Range(1, int(hurtsounds.size()));
    myAudioSource2->Pitch(0.9f + 0.1f * engine::Rand().Value());
    myAudioSource2->PlayOneShot(hurtsounds[std::size_t(i)]);
    std::swap(hurtsounds[std::size_t(i)], hurtsounds[0]);
}

float playercontroller::getHealth() const { return hitpoints / 10.0f; }

void playercontroller::SetHealth(float _health) {
    // Doing nothing at full health is relied on by ConsumableUse, which keeps the kit when
    // hitpoints have not moved.
    if (hitpoints >= maxhitpoints) return;
    // Healing is given in displayed units, ten hitpoints each: 25 adds 250.
    hitpoints += _health * 10.0f;
    if (healthFillerImage) healthFillerImage->FillAmount(hitpoints / maxhitpoints);
}

void playercontroller::SetPlayerShield(float shieldHealth) {
    if (isShieldHealth) {
        // Topping up raises the maximum as well, so the bar shows the share of everything
        // collected: 20 left of 50 plus 50 more becomes 70 of 100. A broken shield starts again
        // with only the new amount.
        maxShieldHealth += shieldHealth;
        currentShieldHealth += shieldHealth;
    } else {
        maxShieldHealth = currentShieldHealth = shieldHealth;
        isShieldHealth = true;
        ShowShieldGroup(true);
    }
    UpdateShieldWidgets();
}

void playercontroller::ShieldDamage(float damage) {
    currentShieldHealth -= damage;
    UpdateShieldWidgets();
    if (currentShieldHealth <= 0.0f) {
        isShieldHealth = false;
        ShowShieldGroup(false);
    }
}

void playercontroller::UpdateShieldWidgets() {
    if (shieldtext) shieldtext->Value(fmt::format("{:02}", std::lround(currentShieldHealth)));
    if (shieldFillerImage && maxShieldHealth > 0.0f)
        shieldFillerImage->FillAmount(currentShieldHealth / maxShieldHealth);
}

void playercontroller::ShowShieldGroup(bool shown) {
    if (!shieldtext) return;
    // The shield display is switched through the text's parent, so the text and its fill image are
    // expected to sit under one common group object.
    if (engine::Transform* group = shieldtext->transform()->Parent()) group->gameObject()->SetActive(shown);
}

void playercontroller::ShowHitEffect() {
    if (HitEffect) {
        if (IsHit) {
            HitEffect->Color(flashColour);
        } else {
            const engine::Color c = HitEffect->Color();
            // Each frame removes a share of what is left: flashSpeed 5 with a 0.02 s frame keeps
            // 90 percent. The clamp stops a long frame from driving the colour negative.
            const float t = engine::Clamp01(flashSpeed * engine::GetTime().DeltaTime());
            HitEffect->Color({c.r * (1.0f - t), c.g * (1.0f - t), c.b * (1.0f - t), c.a * (1.0f - t)});
        }
    }
    // Clearing the flag last gives a hit one frame of full colour before the fade begins, so this
    // must run once per frame.
    IsHit = false;
}

engine::Routine playercontroller::ShakeCamera() {
    if (!recoilCamera) co_return;
    // A shake that starts while another has the view displaced must not take
    // that displaced place for the rest position.
    if (shakes_++ == 0) shakeRest_ = recoilCamera->LocalPosition();
    for (float elapsed = 0.0f; elapsed < kShakeSeconds; elapsed += engine::GetTime().DeltaTime()) {
        if (recoilCamera) recoilCamera->LocalPosition(shakeRest_ + engine::Rand().InsideUnitSphere() * kShakeRadius);
        co_await engine::NextFrame();
    }
    --shakes_;
    // A finishing shake returns the view to rest even if another is still running; that one
    // displaces it again on its next frame.
    if (recoilCamera) recoilCamera->LocalPosition(shakeRest_);
}

// Deactivation stops the shakes midway: the view goes back to rest.
void playercontroller::OnDisable() {
    if (shakes_ > 0 && recoilCamera) recoilCamera->LocalPosition(shakeRest_);
    // Stopped routines never reach their own decrement, so the count is cleared here; left above
    // zero, it would keep later shakes from recording a new rest position.
    shakes_ = 0;
}

void playercontroller::CheckAutoFire() {
    if (!IsAutoFire || !mycamera || !weaponfirer_) return;
    Vendrel::GameController* gc = Vendrel::GameController::Instance();
    if (!gc) return;
    const float now = engine::GetTime().Seconds();
    engine::RaycastHit hit;
    // As far as the weapon brought up reaches: no round goes at a target out of range.
    if (engine::Rt().Get<engine::PhysicsWorld>().Raycast(mycamera->Position(), mycamera->Forward(), hit,
                                                         weaponfirer_->range, autoFireMask)) {
        gc->playerSettings->fire1 = true;
        // Each sighting renews the hold: a target last seen at 10.0 s releases the trigger only
        // after 10.2 s, so brief gaps in the aim do not interrupt fire.
        tempTime = now;
    } else if (now > tempTime + kAutoFireHold) {
        gc->playerSettings->fire1 = false;
    }
}

void playercontroller::crouchcheck() {
    engine::RaycastHit hit;
    // The same toggle serves crouching and standing up, and a blocked ray leaves the posture as it
    // is. The ray starts at the feet, so mask has to leave out the player's own collider.
    if (!engine::Rt().Get<engine::PhysicsWorld>().Raycast(transform()->Position(), engine::kUp, hit, kHeadRoom, mask))
        crouching = !crouching;
}

float playercontroller::TargetAngle() const {
    const engine::Vec3 p = transform()->InverseTransformPoint(indicatorPos);
    // Measured in the player's own space: 0 is straight ahead, 90 to the right, -90 to the left,
    // and 180 behind. A local point (1, 0, 1) gives 45.
    return glm::degrees(std::atan2(p.x, p.z));
}

void playercontroller::ShowIndicator(const engine::Vec3& targetPos) {
    indicatorPos = targetPos;
    const float angle = TargetAngle();
    for (const EnemyIndicator& indicator : enemyIndicators) {
        // The first matching sector wins and its limits are exclusive. Angles jump from 180 to
        // -180 behind the player, so a sector across that seam needs two entries, such as 135 to
        // 180 and -180 to -135.
        if (!(indicator.minAngle < angle && angle < indicator.maxAngle)) continue;
        if (tempIndicator) tempIndicator->SetActive(false);
        tempIndicator = indicator.screenImage;
        if (tempIndicator) tempIndicator->SetActive(true);
        // The earlier timer is dropped first; otherwise it would hide the new marker before its
        // three seconds are up.
        CancelInvoke(&playercontroller::DeactiveIndicator);
        Invoke(&playercontroller::DeactiveIndicator, kIndicatorSeconds);
        return;
    }
}

void playercontroller::DeactiveIndicator() {
    if (tempIndicator) tempIndicator->SetActive(false);
}

void playercontroller::MoveAgent(engine::Transform* target) {
    targetTransform = target;
    // A new order replaces a walk still under way, so two routines never steer the agent at once.
    if (!walk_.IsNull()) StopRoutine(walk_);
    walk_ = StartRoutine(ReachTarget());
}

engine::Routine playercontroller::ReachTarget() {
    if (!agent_ || !targetTransform) co_return;
    agent_->Enabled(true);
    agent_->IsStopped(false);
    // The look components write rotations themselves and would fight the turning done during the
    // walk.
    EnableLook(false);
    agent_->SetDestination(targetTransform->Position());
    // The wait works through its condition: IsReached also animates, levels the camera and turns
    // the body at each check.
    co_await engine::WaitUntil([this] { return IsReached(); });

    agent_->IsStopped(true);
    agent_->Enabled(false);
    // The turning time must restart for each walk; a leftover value would make the next turn snap
    // round at once.
    tempRotationSpeed = 0.0f;
    co_await engine::WaitUntil([this] { return IsRotationAngle(); });

    // Reset before the look is enabled again, otherwise the old accumulated angles would pull the
    // view back from where the walk left it.
    ResetLook();
    EnableLook(true);
    if (Vendrel::GameController::hasTutorial) {
        if (Vendrel::GameController* gc = Vendrel::GameController::Instance(); gc && gc->missionTutorial)
            gc->missionTutorial->FireCompleted();
    }
    co_await engine::NextFrame();
}

bool playercontroller::IsReached() {
    const float dt = engine::GetTime().DeltaTime();
    const float d = agent_->RemainingDistance();
    // A walk to where the player already stands (0 left) has arrived too.
    const bool reached = d >= 0.0f && d < kArrivalDistance;
    if (weaponAnimator_) weaponAnimator_->SetFloat(kSpeed, reached ? 0.0f : 4.0f);
    if (mycamera) mycamera->LocalRotation(engine::Slerp(mycamera->LocalRotation(), engine::Identity(), dt));
    const bool agentTurns = d >= kAgentTurnsAbove;
    // Far from the target the agent faces its path; nearer than three units it lets go, and the
    // body eases towards the target's rotation, so little turning is left on arrival.
    agent_->UpdateRotation(agentTurns);
    if (!agentTurns && targetTransform)
        transform()->LocalRotation(engine::Slerp(transform()->LocalRotation(), targetTransform->LocalRotation(), dt));
    return reached;
}

bool playercontroller::IsRotationAngle() {
    // A target lost on the way ends the wait, so the look still comes back on.
    if (!targetTransform) return true;
    // Despite its name this adds up seconds. Half of it is the share of the remaining turn taken
    // per check, so after 1 s each check closes half the gap and the turn always comes to an end.
    tempRotationSpeed += engine::GetTime().DeltaTime();
    transform()->LocalRotation(
        engine::Slerp(transform()->LocalRotation(), targetTransform->LocalRotation(), tempRotationSpeed * 0.5f));
    // Wrapping lets headings on either side of north match: 359.95 against 0.05 is a gap of 0.1
    // degrees, not 359.9.
    const float yawGap = engine::WrapAngle(transform()->LocalEulerAngles().y - targetTransform->LocalEulerAngles().y);
    return std::abs(yawGap) < kFacingTolerance;
}

void playercontroller::EnableLook(bool enabled) {
    if (playerRotate_) playerRotate_->Enabled(enabled);
    if (cameraRotate_) cameraRotate_->Enabled(enabled);
}

void playercontroller::FaceLadder(bool climbing) {
    if (!playerRotate_) return;
    playerRotate_->climbing = climbing;
    // The ladder's direction is passed on only while climbing; LadderVolume refreshes it as long
    // as the player is inside.
    if (climbing) playerRotate_->ladderforward = ladderforward;
}

void playercontroller::ResetLook() {
    // Zero pitch matches the level camera that IsReached has been easing towards.
    if (cameraRotate_) cameraRotate_->rotationY = 0.0f;
    if (playerRotate_) playerRotate_->ResetValue();
}
