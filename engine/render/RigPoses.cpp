// Poses of CharacterRig as joint angles over one cycle. Angle signs, for
// joints hanging down: negative X swings a limb forward; positive X bends a
// knee back or leans a spine forward; Z spreads the arms (left negative).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/RigImpl.h"

namespace engine::rig {

namespace {

using J = CharacterRig::Joint;
// Works out joint angles and a root offset from a kind, a pose and a phase, without touching a
// scene object. PoseBody resets the output and hands over to Human, Dog or Arms; these first zero
// the joints they own, then write through Pose, where a later Set replaces an earlier one. Looping
// poses are built on Wave, one-off ones on Smooth ramps or on factors that fade out. Nothing is
// remembered between calls, so equal input gives an equal pose. CycleSeconds separately gives the
// time over which the phase should run.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A sine that completes `cycles` turns while p goes from 0 to 1. Whole numbers of cycles make a
// loop join without a jump. A shift of 0.25 turns it into a cosine, a quarter cycle ahead.
float Wave(float p, float cycles = 1.0f, float shift = 0.0f) { return std::sin(kTau * (p * cycles + shift)); }
// Eases from 0 to 1 with no sudden start or stop, and holds 0 before `from` and 1 after `to`; the
// two must differ. Smooth(0, 0.35, 0.175) is 0.5. A rise multiplied by one minus a later rise
// gives a pulse, the pattern used by the attacks.
float Smooth(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

// Writes into the caller's targets by reference and adds nothing of its own, so the order of calls
// decides the result.
class Pose {
public:
    explicit Pose(PoseTargets& t) : t_(t) {}
    // Replaces all three angles and does not add to them: a second Set with only x also returns y
    // and z to 0. Marking the joint as posed matters even for a zero angle, as that is what tells
    // a joint at rest from one the kind leaves alone.
    void Set(J j, float x, float y = 0.0f, float z = 0.0f) {
        t_.angles[j] = {x, y, z};
        t_.posed[j] = true;
    }
    void Offset(float x, float y, float z) { t_.rootOffset = {x, y, z}; }

private:
    PoseTargets& t_;
};

// Kinds that reach ahead when walking and running. It also chooses their stoop and the tilt of the
// head.
bool ArmsForward(RigKind k) { return k == RigKind::Zombie || k == RigKind::Crawler || k == RigKind::BossBomber; }

// `amount` scales the movement and leaves the lying posture alone: 1 for crawling, 0.2 for a
// crawler at rest.
void Crawl(Pose& o, float p, float amount) {
    const float s = Wave(p) * amount, c = Wave(p, 1, 0.25f);
    // Tips the body forward about the feet until it nearly lies down. The head's -55 and the
    // spine's -5 take most of that back, so the face looks about 20 degrees below level.
    o.Set(J::Root, 80);
    // Tipping puts the hips, 1 m up the body, about 0.98 ahead of the origin; moving back 0.95
    // brings them over it again. They end some 0.29 above the ground.
    o.Offset(0, 0.12f, -0.95f);
    o.Set(J::Hips, 0, 6 * s);
    o.Set(J::Spine, -5, 5 * s);
    o.Set(J::Head, -55);
    // With the body lying down, -150 stretches the arms out ahead. The opposite signs of the sway
    // make them pull in turn.
    o.Set(J::ShoulderL, -150 + 35 * s, 0, -20);
    o.Set(J::ShoulderR, -150 - 35 * s, 0, 20);
    // Only the positive half of the wave bends this elbow and the negative half bends the other:
    // at p = 0 with full amount the left is at -50 and the right at -25.
    o.Set(J::ElbowL, -25 - 25 * std::max(0.0f, c) * amount);
    o.Set(J::ElbowR, -25 - 25 * std::max(0.0f, -c) * amount);
    o.Set(J::HipL, 8 + 10 * s);
    o.Set(J::KneeL, 25 - 10 * s);
    o.Set(J::HipR, 8 - 10 * s);
    o.Set(J::KneeR, 25 + 10 * s);
}

// The held arm of the two armed bosses stays on its weapon while walking.
void ArmedArm(Pose& o, RigKind kind, float swing) {
    // Call it after the general arm angles, because it overwrites the right shoulder and elbow.
    // For other kinds it does nothing and those angles stand.
    if (kind == RigKind::BossAxe) {
        o.Set(J::ShoulderR, -15 - 10 * swing, 0, 8);
        o.Set(J::ElbowR, -35);
    } else if (kind == RigKind::BossGunner) {
        o.Set(J::ShoulderR, -80);
        o.Set(J::ElbowR, 0);
    }
}

void Human(RigKind kind, RigPose pose, float p, PoseTargets& t) {
    Pose o(t);
    // Zeroes and marks the joints from Root to KneeR, so a pose below names only what differs from
    // standing straight. It counts through the enumerators, which therefore have to stay
    // consecutive.
    for (int j = J::Root; j <= J::KneeR; ++j) o.Set(J(j), 0);
    const bool zombie = ArmsForward(kind);
    // c is s a quarter cycle ahead, so it tells which way s is moving: positive while s rises. The
    // knees use this.
    const float s = Wave(p), c = Wave(p, 1, 0.25f);
    switch (pose) {
        case RigPose::Reload:  // only the arms reload
        case RigPose::Idle: {
            // A crawler does not stand up to rest; it keeps lying with a fifth of the movement.
            if (kind == RigKind::Crawler) return Crawl(o, p, 0.2f);
            o.Set(J::Hips, 0, 3 * s);
            o.Set(J::Spine, (zombie ? 10.0f : 5.0f) + 2 * s);
            o.Set(J::Head, -6, 0, zombie ? 10.0f : 0.0f);
            o.Set(J::ShoulderL, (zombie ? -20.0f : -5.0f) + 2 * s, 0, -8);
            o.Set(J::ShoulderR, (zombie ? -15.0f : -5.0f) - 2 * s, 0, 8);
            o.Set(J::ElbowL, -15);
            o.Set(J::ElbowR, -15);
            o.Set(J::KneeL, 4);
            o.Set(J::KneeR, 4);
            // Has to follow the general shoulder angles above, which it replaces.
            if (kind == RigKind::BossGunner) o.Set(J::ShoulderR, -35, 0, 8);
            break;
        }
        case RigPose::Walk:
            // Two bobs per cycle, one for each step, between 3 cm below and 1 cm above the
            // standing height.
            o.Offset(0, 0.02f * Wave(p, 2) - 0.01f, 0);
            o.Set(J::Hips, 0, 8 * s, 3 * s);
            o.Set(J::Spine, zombie ? 14.0f : 6.0f, -6 * s);
            o.Set(J::Head, -8, 4 * s, zombie ? 12.0f : 0.0f);
            if (zombie) {
                o.Set(J::ShoulderL, -80 + 8 * s, 0, -6);
                o.Set(J::ShoulderR, -80 - 8 * s, 0, 6);
                o.Set(J::ElbowL, -12);
                o.Set(J::ElbowR, -12);
            } else {
                // Arms go against the legs: at p = 0.25 the left arm is 25 degrees back while the
                // left leg is 28 forward.
                o.Set(J::ShoulderL, 25 * s, 0, -6);
                o.Set(J::ShoulderR, -25 * s, 0, 6);
                o.Set(J::ElbowL, -20);
                o.Set(J::ElbowR, -20);
            }
            ArmedArm(o, kind, s);
            o.Set(J::HipL, -28 * s);
            o.Set(J::HipR, 28 * s);
            // c is positive while the left leg swings forward, so the knee lifts the foot then, up
            // to 53 degrees at p = 0. While the leg moves back the bend stays at 8, and the right
            // leg does the same half a cycle later.
            o.Set(J::KneeL, 8 + 45 * std::max(0.0f, c));
            o.Set(J::KneeR, 8 + 45 * std::max(0.0f, -c));
            break;
        case RigPose::Run:
            // The absolute value gives two hops per cycle, highest at full stride: from -0.03 when
            // the legs pass to 0.02 when they are apart.
            o.Offset(0, 0.05f * std::abs(s) - 0.03f, 0);
            o.Set(J::Hips, 0, 10 * s);
            o.Set(J::Spine, 22, -10 * s);
            o.Set(J::Head, -18, 5 * s);
            if (zombie) {
                o.Set(J::ShoulderL, -70 + 25 * s, 0, -10);
                o.Set(J::ShoulderR, -70 - 25 * s, 0, 10);
                o.Set(J::ElbowL, -25);
                o.Set(J::ElbowR, -25);
            } else {
                o.Set(J::ShoulderL, 45 * s, 0, -8);
                o.Set(J::ShoulderR, -45 * s, 0, 8);
                o.Set(J::ElbowL, -80);
                o.Set(J::ElbowR, -80);
            }
            ArmedArm(o, kind, s);
            o.Set(J::HipL, -45 * s);
            o.Set(J::HipR, 45 * s);
            o.Set(J::KneeL, 15 + 80 * std::max(0.0f, c));
            o.Set(J::KneeR, 15 + 80 * std::max(0.0f, -c));
            break;
        case RigPose::Crawl:
            return Crawl(o, p, 1.0f);
        case RigPose::Attack: {
            // Two pulses that hand over to one another. `raise` grows until 0.35 and falls until
            // 0.55, while `strike` grows over that same stretch, holds until 0.7 and fades by 1.
            // At p = 0.45 both are 0.5, and both are 0 at either end, so the blow starts and
            // finishes in the same stance.
            const float raise = Smooth(0.0f, 0.35f, p) * (1.0f - Smooth(0.35f, 0.55f, p));
            const float strike = Smooth(0.35f, 0.55f, p) * (1.0f - Smooth(0.7f, 1.0f, p));
            o.Set(J::Head, -10);
            o.Set(J::HipL, -20);
            o.Set(J::KneeL, 25);
            o.Set(J::HipR, 10);
            o.Set(J::KneeR, 5);
            if (kind == RigKind::BossAxe) {
                o.Set(J::Spine, 5 - 10 * raise + 35 * strike, 15 * raise - 10 * strike);
                o.Set(J::ShoulderR, -30 - 150 * raise + 120 * strike, 0, 8);
                o.Set(J::ElbowR, -40 * raise);
                o.Set(J::ShoulderL, 20, 0, -15);
                o.Set(J::ElbowL, -20);
            } else if (kind == RigKind::BossGunner) {
                // The recoil is strongest at p = 0 and gone from 0.2 on, where max keeps it from
                // going negative. At p = 0.1 it is 0.5 and the shoulder is at -92.
                const float kick = std::max(0.0f, 1.0f - p * 5.0f);
                o.Set(J::Spine, 5, -10);
                o.Set(J::ShoulderR, -88 - 8 * kick);
                o.Set(J::ElbowR, 0);
                o.Set(J::ShoulderL, -60, 25);
                o.Set(J::ElbowL, -50);
            } else if (kind == RigKind::BossBomber) {
                o.Set(J::Spine, 15);
                // Both arms are thrown up and shake four times per cycle.
                o.Set(J::ShoulderL, -170 + 10 * Wave(p, 4), 0, -25);
                o.Set(J::ShoulderR, -170 - 10 * Wave(p, 4), 0, 25);
            } else {
                o.Set(J::Spine, 5 - 10 * raise + 30 * strike);
                // From -90 straight ahead, up to -160 at p = 0.35, down to -30 by 0.55, then back
                // to -90.
                o.Set(J::ShoulderL, -90 - 70 * raise + 60 * strike, 0, -10 - 20 * raise);
                o.Set(J::ShoulderR, -90 - 70 * raise + 60 * strike, 0, 10 + 20 * raise);
                o.Set(J::ElbowL, -20 - 30 * raise);
                o.Set(J::ElbowR, -20 - 30 * raise);
            }
            break;
        }
        case RigPose::Hit: {
            // The jolt is full at p = 0 and dies out quickly: a quarter is left at half time and
            // nothing at 1. There is no build-up, so the reaction shows at once.
            const float f = (1.0f - p) * (1.0f - p);
            o.Offset(0, 0, -0.06f * f);
            o.Set(J::Spine, (zombie ? 10.0f : 5.0f) - 25 * f);
            o.Set(J::Head, -20 * f, 10 * f);
            o.Set(J::ShoulderL, -20, 0, -10 - 40 * f);
            o.Set(J::ShoulderR, -20, 0, 10 + 40 * f);
            o.Set(J::ElbowL, -20);
            o.Set(J::ElbowR, -20);
            o.Set(J::KneeL, 5 + 15 * f);
            o.Set(J::KneeR, 5 + 15 * f);
            break;
        }
        case RigPose::Rise: {
            // From under the ground (the body's height below its feet) up to standing, clawing upwards.
            const float e = Smooth(0.0f, 1.0f, Clamp01(p));
            o.Offset(0, -1.8f * (1.0f - e), 0);
            o.Set(J::Spine, 25 * (1.0f - e));
            // The arms finish at -20 and -15, the middle of a zombie's idle swing, so going over
            // to Idle hardly shows.
            o.Set(J::ShoulderL, -160 + 140 * e, 0, -10);
            o.Set(J::ShoulderR, -150 + 135 * e, 0, 10);
            o.Set(J::ElbowL, -20);
            o.Set(J::ElbowR, -25);
            o.Set(J::KneeL, 40 * (1.0f - e));
            o.Set(J::KneeR, 30 * (1.0f - e));
            break;
        }
        case RigPose::Dead: {
            // Smooth holds 1 past the end, so a phase that stays at 1 or runs over keeps the body
            // lying still.
            const float e = Smooth(0.0f, 1.0f, p);
            // Negative X on the root tips the body backward about the feet, on to its back.
            o.Set(J::Root, -88 * e);
            // The turn lays the middle of the body at floor level; the lift makes room for the
            // torso's back half, which is 0.13 deep at width 1.
            o.Offset(0, 0.12f * e, 0);
            o.Set(J::Spine, -10 * e);
            o.Set(J::Head, -20 * e, 25 * e);
            o.Set(J::ShoulderL, -10, 0, -70 * e);
            o.Set(J::ShoulderR, -10, 0, 70 * e);
            o.Set(J::ElbowL, -20 * e);
            o.Set(J::ElbowR, -20 * e);
            o.Set(J::HipL, -20 * e);
            o.Set(J::KneeL, 35 * e);
            o.Set(J::HipR, -5 * e);
            o.Set(J::KneeR, 10 * e);
            break;
        }
    }
}

void Dog(RigPose pose, float p, PoseTargets& t) {
    Pose o(t);
    // Listed by hand because a dog has no Spine and does have a Tail.
    for (J j : {J::Root, J::Hips, J::Head, J::ShoulderL, J::ElbowL, J::ShoulderR, J::ElbowR, J::HipL, J::KneeL, J::HipR,
                J::KneeR, J::Tail})
        o.Set(j, 0);
    const float s = Wave(p), c = Wave(p, 1, 0.25f);
    switch (pose) {
        // Poses that have no dog version fall back to idling.
        case RigPose::Reload:
        case RigPose::Idle:
        case RigPose::Crawl:
        case RigPose::Rise:
            o.Offset(0, 0.005f * s, 0);
            // Half a cycle: the head turns to one side, 20 degrees at p = 0.5, and is back at 0
            // when the loop restarts.
            o.Set(J::Head, -5 + 2 * s, 20 * Wave(p, 0.5f));
            o.Set(J::Tail, -30, 25 * Wave(p, 2));
            break;
        case RigPose::Walk:
            o.Offset(0, 0.02f * Wave(p, 2), 0);
            o.Set(J::Hips, 2 * Wave(p, 2));
            o.Set(J::Head, 5 * Wave(p, 2));
            // Legs move in diagonal pairs, front left with back right, and the bends below follow
            // the same pairing.
            o.Set(J::ShoulderL, -25 * s);
            o.Set(J::HipR, -25 * s);
            o.Set(J::ShoulderR, 25 * s);
            o.Set(J::HipL, 25 * s);
            o.Set(J::ElbowL, 30 * std::max(0.0f, c));
            o.Set(J::ElbowR, 30 * std::max(0.0f, -c));
            // Back legs fold the other way from the front ones, hence the minus sign.
            o.Set(J::KneeL, -30 * std::max(0.0f, -c));
            o.Set(J::KneeR, -30 * std::max(0.0f, c));
            o.Set(J::Tail, -20, 15 * s);
            break;
        case RigPose::Run: {
            // The right legs run 0.08 of a cycle ahead of the left, so paws land one after the
            // other. Front and back pairs swing in opposite directions, which stretches and
            // gathers the body as in a gallop.
            const float s2 = Wave(p, 1, 0.08f);
            // Off the ground only in the first half of the cycle, up to 8 cm.
            o.Offset(0, 0.08f * std::max(0.0f, s), 0);
            o.Set(J::Hips, 10 * c);
            o.Set(J::Head, -10 - 10 * c);
            o.Set(J::ShoulderL, -55 * s);
            o.Set(J::ShoulderR, -55 * s2);
            o.Set(J::HipL, 50 * s);
            o.Set(J::HipR, 50 * s2);
            o.Set(J::ElbowL, 40 * std::max(0.0f, c));
            o.Set(J::ElbowR, 40 * std::max(0.0f, c));
            o.Set(J::KneeL, -40 * std::max(0.0f, -c));
            o.Set(J::KneeR, -40 * std::max(0.0f, -c));
            o.Set(J::Tail, -10);
            break;
        }
        case RigPose::Attack: {
            // Half a sine: 0 at the start, full at p = 0.5 and 0 again at the end, so the leap
            // returns to where it began.
            const float lunge = std::sin(std::numbers::pi_v<float> * p);
            o.Offset(0, 0, 0.25f * lunge);
            o.Set(J::Hips, 12 * lunge);
            o.Set(J::Head, 25 * lunge - 10 + 8 * Wave(p, 3));
            o.Set(J::ShoulderL, -45 * lunge);
            o.Set(J::ShoulderR, -45 * lunge);
            o.Set(J::ElbowL, 20);
            o.Set(J::ElbowR, 20);
            o.Set(J::HipL, 30 * lunge);
            o.Set(J::HipR, 30 * lunge);
            o.Set(J::KneeL, -20 * lunge);
            o.Set(J::KneeR, -20 * lunge);
            o.Set(J::Tail, -40, 30 * Wave(p, 3));
            break;
        }
        case RigPose::Hit: {
            const float f = (1.0f - p) * (1.0f - p);
            o.Offset(0, 0, -0.08f * f);
            o.Set(J::Hips, -15 * f);
            o.Set(J::Head, -30 * f);
            o.Set(J::Tail, 20);
            break;
        }
        case RigPose::Dead: {
            const float e = Smooth(0.0f, 1.0f, p);
            // Rolls on to its side about Z, where a human falls back about X.
            o.Set(J::Root, 0, 0, 88 * e);
            o.Offset(0, 0.12f * e, 0);
            o.Set(J::Head, 20 * e);
            o.Set(J::ShoulderL, -20 * e);
            o.Set(J::ShoulderR, -20 * e);
            o.Set(J::HipL, 20 * e);
            o.Set(J::HipR, 20 * e);
            break;
        }
    }
}

// Poses the Root joint alone, so weapon and arms move as one piece and the hands cannot slip off
// the grip.
void Arms(WeaponModel weapon, RigPose pose, float p, PoseTargets& t) {
    Pose o(t);
    o.Set(J::Root, 0);
    const float s = Wave(p);
    switch (pose) {
        case RigPose::Idle:
        case RigPose::Crawl:
        case RigPose::Rise:
            o.Set(J::Root, 1.0f * s, 0.8f * Wave(p, 1, 0.25f));
            o.Offset(0, 0.004f * s, 0);
            break;
        case RigPose::Walk:
            o.Set(J::Root, 1.5f * Wave(p, 2), 0, 2 * s);
            o.Offset(0.018f * s, 0.01f * Wave(p, 2) - 0.01f, 0);
            break;
        case RigPose::Run:
            // The weapon is carried lowered and turned 35 degrees aside; only the pitch and roll
            // sway around that.
            o.Set(J::Root, 18 + 3 * Wave(p, 2), -35, 10 * s);
            o.Offset(-0.06f, -0.1f + 0.02f * Wave(p, 2), -0.08f);
            break;
        case RigPose::Attack:
            if (weapon == WeaponModel::Melee) {
                // Swings from 0.1 to 0.45, holds until 0.6 and returns by 1. The yaw sweeps 125
                // degrees, from 55 to -70, so the cycle starts and ends already turned aside.
                const float swing = Smooth(0.1f, 0.45f, p) * (1.0f - Smooth(0.6f, 1.0f, p));
                o.Set(J::Root, 20 * swing, 55 - 125 * swing, -35 * swing);
                o.Offset(-0.1f * swing, 0.05f * swing, 0.05f * swing);
            } else if (weapon == WeaponModel::Grenade) {
                // `back` draws the arm until 0.4 and `out` takes over by 0.6: the pitch goes from
                // -60 to 40 and the weapon from 0.15 behind its place to 0.2 ahead.
                const float back = Smooth(0.0f, 0.4f, p) * (1.0f - Smooth(0.4f, 0.6f, p));
                const float out = Smooth(0.4f, 0.6f, p) * (1.0f - Smooth(0.8f, 1.0f, p));
                o.Set(J::Root, -60 * back + 40 * out);
                o.Offset(0, 0.12f * back, -0.15f * back + 0.2f * out);
            } else {
                // Recoil that is over at p = 0.3, or 0.24 s on the rig's own 0.8 s cycle. At p =
                // 0.15 half is left: 3 degrees of upward tilt and 3 cm of push back.
                const float kick = std::max(0.0f, 1.0f - p / 0.3f);
                o.Set(J::Root, -6 * kick);
                o.Offset(0, 0.005f * kick, -0.06f * kick);
            }
            break;
        case RigPose::Hit: {
            const float f = (1.0f - p) * (1.0f - p);
            // The sine takes radians, so the view shakes about four times (25 / 6.28) while f
            // fades it out.
            o.Set(J::Root, -5 * f * std::sin(25 * p), 4 * f);
            o.Offset(0, -0.02f * f, 0);
            break;
        }
        case RigPose::Dead: {
            const float e = Smooth(0.0f, 1.0f, p);
            o.Set(J::Root, 40 * e);
            o.Offset(0, -0.5f * e, 0);
            break;
        }
        case RigPose::Reload: {
            // Tipped over and lowered while the magazine is swapped, back up at the end.
            const float e = Smooth(0.0f, 0.2f, p) * (1.0f - Smooth(0.8f, 1.0f, p));
            // Fully tipped between 0.2 and 0.8 of the phase, which is 0.4 s to 1.6 s of the 2 s
            // cycle.
            o.Set(J::Root, 15 * e, 10 * e, -40 * e);
            o.Offset(0.02f * e, -0.08f * e, 0);
            break;
        }
    }
}

}  // namespace

void PoseBody(RigKind kind, WeaponModel weapon, RigPose pose, float phase, PoseTargets& out) {
    // Wipes the caller's earlier pose, so joints the new one does not set come out unposed and the
    // offset returns to 0.
    out = {};
    switch (kind) {
        case RigKind::Dog:
            return Dog(pose, phase, out);
        case RigKind::PlayerArms:
            return Arms(weapon, pose, phase, out);
        case RigKind::Weapon:
            return;  // a model at rest; its object is moved by the game
        // Covers the human-shaped kinds, crawler and bosses included. A new kind lands here too
        // unless it gets a case of its own.
        default:
            return Human(kind, pose, phase, out);
    }
}

float CycleSeconds(RigKind kind, RigPose pose) {
    // Only the gaits differ for a dog, whose shorter legs step faster.
    const bool dog = kind == RigKind::Dog;
    switch (pose) {
        case RigPose::Idle:
            return 3.0f;
        case RigPose::Walk:
            return dog ? 0.9f : 1.2f;
        case RigPose::Run:
            return dog ? 0.45f : 0.7f;
        case RigPose::Crawl:
            return 1.8f;
        case RigPose::Attack:
            return kind == RigKind::PlayerArms ? 0.8f : 1.1f;
        case RigPose::Hit:
            return 0.6f;
        case RigPose::Dead:
            return 1.2f;
        case RigPose::Reload:
            return 2.0f;
        case RigPose::Rise:
            return 1.6f;
    }
    return 1.0f;
}

}  // namespace engine::rig
