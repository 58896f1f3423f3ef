/*
 * Builds a jointed body under the rig's object and turns its joints each frame towards a pose
 * chosen from a name. Awake builds the body or keeps a copied one, Start then caches the animation
 * sources and the ragdoll's pelvis, and LateUpdate takes the first available source: playing clip,
 * animator, preview clock. That source gives a pose and a phase, rig::PoseBody turns them into
 * target angles, and angles_ eases towards these. Once the ragdoll is released to physics, posing
 * stops.
 */
#include "engine/render/CharacterRig.h"

#include <cctype>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigImpl.h"

namespace engine {

namespace {

// Lowers the case of text but not of word, so word must be passed in lower case.
bool Contains(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == word[k]) ++k;
        if (k == word.size()) return true;
    }
    return false;
}

double Now() { return Runtime::Current().GetTime().SecondsPrecise(); }

// How quickly joints follow a new pose (per second); a change of state blends in over about a sixth of a second.
constexpr float kFollowRate = 14.0f;

}  // namespace

RigPose RigPoseForState(std::string_view name) {
    struct Rule {
        std::string_view word;
        RigPose pose;
    };
    static constexpr Rule rules[] = {
        {"dead", RigPose::Dead},   {"die", RigPose::Dead},      {"death", RigPose::Dead},    {"hit", RigPose::Hit},
        {"flinch", RigPose::Hit},  {"attack", RigPose::Attack}, {"strike", RigPose::Attack}, {"bite", RigPose::Attack},
        {"fire", RigPose::Attack}, {"shoot", RigPose::Attack},  {"throw", RigPose::Attack},  {"crawl", RigPose::Crawl},
        {"climb", RigPose::Rise},  {"rise", RigPose::Rise},     {"run", RigPose::Run},       {"walk", RigPose::Walk},
        {"reload", RigPose::Reload}};
    // The first matching rule wins, so the table's order is the priority: "RunAttack" gives
    // Attack, because attack stands before run.
    for (const Rule& r : rules)
        if (Contains(name, r.word)) return r.pose;
    return RigPose::Idle;
}

void CharacterRig::PreviewState(std::string state) {
    previewState_ = std::move(state);
    previewPose_ = RigPoseForState(previewState_);
    poseStart_ = Now();
}

Transform* CharacterRig::Muzzle() const { return JointNode(Tip); }

Transform* CharacterRig::JointNode(int joint) const {
    // The size test comes first, so a rig whose joints are not built yet gives null instead of an
    // out-of-range access.
    return joints_.size() == kJointCount && joint >= 0 && joint < kJointCount ? joints_[std::size_t(joint)].Get()
                                                                               : nullptr;
}

Rigidbody* CharacterRig::RagdollRoot() const {
    const Transform* hips = JointNode(Hips);
    return hips ? hips->gameObject()->GetComponent<Rigidbody>() : nullptr;
}

void CharacterRig::Reflect(Reflector& r) {
    r.Field("kind", kind_);
    r.Field("weapon", weapon_);
    r.Field("previewState", previewState_);
    r.Field("variant", variant_);
    r.Field("eyeGlow", eyeGlow_);
    r.Field("ragdoll", ragdoll_);
    r.Field("ragdollLayer", ragdollLayer_);
    r.Field("joints", joints_);
}

// Saved joints may belong to this object's own body or to another one. A root that is a direct
// child of this transform shows the former, and Awake then skips Build, which would add a second
// body.
bool CharacterRig::BoundToCopiedBody() const {
    if (joints_.size() != kJointCount) return false;
    const Transform* root = joints_[Root].Get();
    return root && root->Parent() == transform();
}

void CharacterRig::Awake() {
    // Reflect writes previewState_ without going through PreviewState, so the pose is derived
    // again here.
    previewPose_ = RigPoseForState(previewState_);
    poseStart_ = Now();
    if (!BoundToCopiedBody()) Build();
}

void CharacterRig::Build() {
    Runtime& rt = Runtime::Current();
    GameObject* rootObject = rt.CreateObject("Rig", transform());
    rootObject->Layer(gameObject()->Layer());
    // There are four variants: 6 becomes 2, and a negative value uses the object's index modulo 4.
    const int variant = variant_ >= 0 ? variant_ % 4 : int(gameObject()->Id().index % 4);
    const rig::Palette palette{rt.Get<Renderer>(), variant, eyeGlow_};
    rig::Joints joints;
    const float width =
        rig::BuildBody(rt, kind_, weapon_, *rootObject->transform(), gameObject()->Layer(), palette, joints);
    if (ragdoll_ && width > 0.0f)
        rig::BuildRagdoll(joints, width, ragdollLayer_ >= 0 ? ragdollLayer_ : gameObject()->Layer());
    // Sized to kJointCount even if the body lacks some joints, because LateUpdate and JointNode
    // give up on a list of another size.
    joints_.assign(kJointCount, nullptr);
    for (int j = 0; j < kJointCount; ++j) joints_[std::size_t(j)] = joints[std::size_t(j)];
}

void CharacterRig::Start() {
    Animator* a = GetComponent<Animator>();
    animator_ = a ? a : gameObject()->GetComponentInParent<Animator>();
    ClipPlayer* c = GetComponent<ClipPlayer>();
    clips_ = c ? c : gameObject()->GetComponentInParent<ClipPlayer>();
    ragdollRoot_ = RagdollRoot();
}

void CharacterRig::LateUpdate() {
    if (joints_.size() != kJointCount) return;
    if (const Rigidbody* loose = ragdollRoot_.Get(); loose && !loose->IsKinematic()) return;  // physics has the limbs
    float phase = 0.0f;
    if (const ClipPlayer* c = clips_.Get(); c && c->IsPlaying()) {
        const std::string_view clip = c->CurrentClip();
        if (clip.data() != clipName_.data()) {
            clipName_ = clip;
            pose_ = RigPoseForState(clip);
        }
        // The clip has overwritten pose_, so the animator's state must be read afresh afterwards
        // even if its hash is unchanged.
        stateKnown_ = false;
        phase = c->NormalizedTime();
    } else if (const Animator* a = animator_.Get()) {
        // Forgetting the clip makes its pose be taken again when the same clip plays later.
        clipName_ = {};
        const AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
        if (!stateKnown_ || state.NameHash() != stateHash_) {
            stateKnown_ = true;
            stateHash_ = state.NameHash();
            pose_ = RigPoseForState(state.Name());
        }
        phase = state.PoseTime();
    } else {
        clipName_ = {};
        pose_ = previewPose_;
        const float t = float(Now() - poseStart_) / rig::CycleSeconds(kind_, pose_);
        // Falling and rising hold their end while the other poses loop: t = 2.3 gives 1 for Dead
        // but 0.3 for Walk.
        phase = pose_ == RigPose::Dead || pose_ == RigPose::Rise ? Clamp01(t) : t - std::floor(t);
    }

    rig::PoseTargets target;
    rig::PoseBody(kind_, weapon_, pose_, phase, target);
    const float dt = Runtime::Current().GetTime().DeltaTime();
    // Exponential easing keeps the speed independent of the frame rate: one step of 1/30 s closes
    // about 0.37 of the gap, as do two steps of 1/60 s at about 0.21 each. The first frame jumps
    // straight to the pose, having nothing to blend from.
    const float follow = posedOnce_ ? 1.0f - std::exp(-dt * kFollowRate) : 1.0f;
    posedOnce_ = true;
    for (int j = 0; j < kJointCount; ++j) {
        if (!target.posed[j]) continue;
        Transform* joint = joints_[std::size_t(j)].Get();
        if (!joint) continue;
        angles_[j] += (target.angles[j] - angles_[j]) * follow;
        joint->LocalRotation(Euler(angles_[j]));
    }
    if (target.posed[Root])
        if (Transform* root = joints_[Root].Get()) {
            rootOffset_ += (target.rootOffset - rootOffset_) * follow;
            root->LocalPosition(rootOffset_);
        }
}

}  // namespace engine
