#include "engine/navigation/NavigationSystem.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kInitialCapacity = 64;
// The crowd's proximity grid has cells of three times the largest agent
// radius; it starts for human-sized agents and grows when a larger one joins.
constexpr float kGridRadius = 0.5f;
constexpr float kGridRadiusStep = 0.25f;
// Obstacle avoidance samples many velocities per agent and neighbour. Within
// the first distance of their destination (round what they chase, where it
// shows), the nearest few moving agents steer at their own quality and look
// for neighbours over 6 radii; the rest of a horde, and agents up to the
// second distance, take a handful of samples over 3 radii (none while jammed
// in the horde); beyond it they only keep apart by the crowd's collision
// pass, which needs the neighbours within 3 radii too. A dense horde fills
// the 6 neighbours the crowd keeps well inside these ranges, and a longer one
// only costs more grid cells to search.
constexpr float kFullAvoidanceRange = 10.0f;
constexpr float kAvoidanceRange = 25.0f;
constexpr std::size_t kFullQualityAgents = 16;
constexpr float kFullNeighbourRadii = 6.0f;
constexpr float kNeighbourRadii = 3.0f;
// A moving agent outside the nearest few that made less than this share of its
// speed in a step is jammed and does without avoidance.
constexpr float kJammedSpeed = 0.25f;
// The avoidance settings of the reduced quality, after Low, Medium and High.
constexpr unsigned char kReducedAvoidance = 3;
// Steps between two tries of an agent to shortcut its path past the next corner.
constexpr unsigned kVisibilityPeriod = 4;
// Even with no stopping distance, an agent this close to the end has arrived:
// the crowd's own slowdown near the end only approaches it.
constexpr float kArriveDistance = 0.05f;
// A destination moved less than this from where the path was planned reshapes
// the path's end instead of planning again. Each agent adds its own share of
// the spread, so a horde chasing one target does not plan again all at once.
constexpr float kReshapeDistance = 2.0f;
constexpr float kReshapeSpread = 1.0f;
constexpr int kReshapeShares = 8;
constexpr float kSameDestination = 0.001f;
// Drift of the object from where the service put it that counts as a move by code.
constexpr float kMovedByCode = 1e-4f;
// Below this horizontal speed the body keeps its heading.
constexpr float kMinTurnSpeed = 0.1f;
// A point already on the mesh is found again in this box.
constexpr float kOnMeshExtents[3] = {0.1f, 0.5f, 0.1f};

bool InFlight(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float LengthSquared(const Vec3& v) { return glm::dot(v, v); }

// From the agent's point on the mesh to its object's origin.
Vec3 Lift(const NavMeshAgent& a) { return {0.0f, a.BaseOffset(), 0.0f}; }

// Path length to the end when the end is among the steering corners, else
// infinity; `toEnd2D` is the flat distance to the last corner.
float CornerDistance(const dtCrowdAgent& ag, float& toEnd2D) {
    toEnd2D = 0.0f;
    if (ag.ncorners == 0) return 0.0f;  // corners closer than 1 cm are dropped: at the end
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return kInfinity;
    float length = 0.0f;
    Vec3 from = FromDt(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vec3 corner = FromDt(&ag.cornerVerts[std::size_t(i) * 3]);
        length += Distance(from, corner);
        from = corner;
    }
    toEnd2D = std::sqrt(dtVdist2DSqr(ag.npos, &ag.cornerVerts[std::size_t(ag.ncorners - 1) * 3]));
    return length;
}

}  // namespace

struct NavigationSystem::Crowd {
    struct Free {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };
    std::unique_ptr<dtCrowd, Free> crowd;
    int capacity = 0;
    int placed = 0;
    float gridRadius = 0.0f;  // the largest agent radius the crowd was made for
    unsigned steps = 0;       // steps taken, to spread occasional work over agents
    // How far from their destinations the moving agents within the full
    // avoidance range were this step (room for every agent is kept), and the
    // distance within which the nearest of them steer at full quality.
    std::vector<float> nearAway;
    float fullQualityWithin = kFullAvoidanceRange;

    dtCrowdAgent& Agent(const NavMeshAgent& a) const { return *crowd->getEditableAgent(a.slot_); }
};

NavigationSystem::NavigationSystem(Runtime& runtime) : runtime_(runtime) {
    // Made on first use, possibly after the running scene was loaded.
    BuildNavMesh(runtime.Scenes().ActiveScene());
}

NavigationSystem::~NavigationSystem() = default;

// --- mesh and crowd ----------------------------------------------------------

void NavigationSystem::OnSceneBuilt(Scene& scene) { BuildNavMesh(scene); }

void NavigationSystem::BuildNavMesh(Scene& scene) {
    std::vector<NavMeshSurface*> surfaces;
    for (GameObject* root : scene.RootObjects())
        for (NavMeshSurface* surface : root->GetComponentsInChildren<NavMeshSurface>(true)) surfaces.push_back(surface);
    if (surfaces.empty()) {
        SetNavMesh(nullptr);
        return;
    }
    NavMeshGeometry geometry;
    for (const NavMeshSurface* surface : surfaces) surface->CollectGeometry(geometry);
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(geometry, surfaces.front()->Settings(), &error);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    if (mesh)
        runtime_.Log().Info("navigation: {}: {} polygons from {} triangles in {:.1f} ms", scene.Name(),
                            mesh->PolygonCount(), geometry.TriangleCount(), took.count());
    else
        runtime_.Log().Warning("navigation: {}: no navigation mesh: {}", scene.Name(), error);
    SetNavMesh(std::move(mesh));
}

void NavigationSystem::SetNavMesh(std::unique_ptr<NavMesh> navMesh) {
    crowd_.reset();  // refers to the old mesh
    navMesh_ = std::move(navMesh);
    int capacity = kInitialCapacity;
    while (capacity < int(agents_.size())) capacity *= 2;
    Rebuild(capacity);
}

// A new crowd on the current mesh (none without one), with every enabled agent
// placed again where it stands.
void NavigationSystem::Rebuild(int capacity) {
    crowd_.reset();
    for (NavMeshAgent* a : agents_) {
        a->slot_ = -1;
        a->hasPath_ = false;
        a->status_ = NavMeshPathStatus::Invalid;
    }
    if (!navMesh_) return;
    auto crowd = std::make_unique<Crowd>();
    crowd->gridRadius = kGridRadius;
    for (const NavMeshAgent* a : agents_)
        while (crowd->gridRadius < a->Radius()) crowd->gridRadius += kGridRadiusStep;
    crowd->crowd.reset(dtAllocCrowd());
    if (!crowd->crowd || !crowd->crowd->init(capacity, crowd->gridRadius, navMesh_->Internals().mesh.get())) {
        runtime_.Log().Error("navigation: the crowd for {} agents could not start", capacity);
        return;
    }
    // Avoidance settings by quality (Low, Medium, High, then the reduced one):
    // more samples steer better.
    dtObstacleAvoidanceParams params = *crowd->crowd->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd->crowd->setObstacleAvoidanceParams(0, &params);
    params.adaptiveDepth = 2;
    crowd->crowd->setObstacleAvoidanceParams(1, &params);
    params.adaptiveDivs = 7;
    params.adaptiveDepth = 3;
    crowd->crowd->setObstacleAvoidanceParams(2, &params);
    params.adaptiveDivs = 5;
    params.adaptiveRings = 1;
    params.adaptiveDepth = 1;
    crowd->crowd->setObstacleAvoidanceParams(kReducedAvoidance, &params);
    crowd->capacity = capacity;
    crowd->nearAway.reserve(std::size_t(capacity));
    crowd_ = std::move(crowd);
    for (NavMeshAgent* a : agents_) Place(*a, a->transform()->Position() - Lift(*a));
}

bool NavigationSystem::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    return navMesh_ && navMesh_->SamplePosition(point, maxDistance, hit);
}

bool NavigationSystem::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const {
    path.Clear();
    return navMesh_ && navMesh_->CalculatePath(from, to, path);
}

// --- agents ------------------------------------------------------------------

namespace {
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, float maxSpeed) {
    dtCrowdAgentParams p{};
    p.radius = a.Radius();
    p.height = a.Height();
    p.maxAcceleration = a.Acceleration();
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = a.Radius() * kFullNeighbourRadii;
    p.pathOptimizationRange = a.Radius() * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.Avoidance() != ObstacleAvoidance::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = static_cast<unsigned char>(int(a.Avoidance()) - 1);
    }
    return p;
}
}  // namespace

void NavigationSystem::Add(NavMeshAgent& agent) {
    agent.system_ = this;
    agent.listIndex_ = int(agents_.size());
    agents_.push_back(&agent);
    Place(agent, agent.transform()->Position() - Lift(agent));
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    Unplace(agent);
    NavMeshAgent* last = agents_.back();
    agents_[std::size_t(agent.listIndex_)] = last;
    last->listIndex_ = agent.listIndex_;
    agents_.pop_back();
    agent.system_ = nullptr;
    agent.listIndex_ = -1;
    agent.hasDestination_ = agent.retarget_ = agent.planning_ = agent.hasPath_ = agent.arrived_ = false;
    agent.status_ = NavMeshPathStatus::Invalid;
}

bool NavigationSystem::Place(NavMeshAgent& agent, const Vec3& position) {
    if (!crowd_) return false;
    Vec3 point;
    if (!navMesh_->Internals().Nearest(position, kSearchExtents, point)) return false;
    if (crowd_->placed == crowd_->capacity || agent.Radius() > crowd_->gridRadius) {
        // Places every listed agent, this one too.
        Rebuild(crowd_->placed == crowd_->capacity ? crowd_->capacity * 2 : crowd_->capacity);
        return agent.slot_ >= 0;
    }
    const dtCrowdAgentParams params = ParamsOf(agent, agent.Speed());
    const int slot = crowd_->crowd->addAgent(Dt(point), &params);
    if (slot < 0) return false;
    agent.slot_ = slot;
    ++crowd_->placed;
    Transform& t = *agent.transform();
    t.Position(point + Lift(agent));
    agent.lastPosition_ = t.Position();
    agent.hasPath_ = agent.planning_ = agent.arrived_ = agent.remainingKnown_ = false;
    agent.speedCap_ = kInfinity;
    agent.status_ = NavMeshPathStatus::Invalid;
    if (agent.hasDestination_) Plan(agent);
    return true;
}

void NavigationSystem::Unplace(NavMeshAgent& agent) {
    if (agent.slot_ < 0) return;
    crowd_->crowd->removeAgent(agent.slot_);
    --crowd_->placed;
    agent.slot_ = -1;
}

void NavigationSystem::Plan(NavMeshAgent& agent) {
    agent.retarget_ = agent.arrived_ = agent.remainingKnown_ = false;
    agent.speedCap_ = kInfinity;
    Vec3 point;
    const dtPolyRef ref = navMesh_->Internals().Nearest(agent.target_, kOnMeshExtents, point);
    if (!ref || !crowd_->crowd->requestMoveTarget(agent.slot_, ref, Dt(agent.target_))) {
        agent.hasPath_ = false;
        agent.status_ = NavMeshPathStatus::Invalid;
        return;
    }
    agent.plannedTarget_ = agent.target_;
    agent.planning_ = true;
}

bool NavigationSystem::SetDestination(NavMeshAgent& agent, const Vec3& target) {
    if (agent.slot_ < 0) return false;
    NavMesh::Impl& mesh = navMesh_->Internals();
    Vec3 point;
    if (!mesh.Nearest(target, kSearchExtents, point)) return false;
    if (agent.hasDestination_ && LengthSquared(point - agent.target_) < kSameDestination * kSameDestination)
        return true;
    agent.target_ = point;
    agent.hasDestination_ = true;
    agent.remainingKnown_ = false;
    dtCrowdAgent& ag = crowd_->Agent(agent);
    if (InFlight(ag)) {
        agent.retarget_ = true;
        return true;
    }
    // A chased target moves a little each frame: slide the end of the path after it.
    if (ag.targetState == DT_CROWDAGENT_TARGET_VALID && agent.status_ == NavMeshPathStatus::Complete &&
        Distance(point, agent.plannedTarget_) <=
            kReshapeDistance + kReshapeSpread * float(agent.slot_ % kReshapeShares) / float(kReshapeShares) &&
        ag.corridor.moveTargetPosition(Dt(point), mesh.query.get(), &mesh.filter) &&
        dtVdist2DSqr(ag.corridor.getTarget(), Dt(point)) < kSameDestination * kSameDestination) {
        ag.targetRef = ag.corridor.getLastPoly();
        dtVcopy(ag.targetPos, ag.corridor.getTarget());
        agent.arrived_ = false;
        agent.speedCap_ = kInfinity;
        return true;
    }
    Plan(agent);
    return true;
}

void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    if (agent.slot_ >= 0) crowd_->crowd->resetMoveTarget(agent.slot_);
    agent.hasDestination_ = agent.retarget_ = agent.planning_ = agent.hasPath_ = agent.arrived_ = false;
    agent.status_ = NavMeshPathStatus::Invalid;
}

bool NavigationSystem::Warp(NavMeshAgent& agent, const Vec3& position) {
    Vec3 point;
    if (!crowd_ || !navMesh_->Internals().Nearest(position, kSearchExtents, point)) return false;
    Unplace(agent);
    return Place(agent, point);
}

bool NavigationSystem::IsOnNavMesh(const NavMeshAgent& agent) const {
    return agent.slot_ >= 0 && crowd_->Agent(agent).state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavigationSystem::PathPending(const NavMeshAgent& agent) const {
    return agent.slot_ >= 0 && agent.hasDestination_ &&
           (agent.retarget_ || (agent.planning_ && InFlight(crowd_->Agent(agent))));
}

float NavigationSystem::RemainingDistance(const NavMeshAgent& agent) const {
    if (agent.slot_ < 0 || !agent.hasPath_ || PathPending(agent)) return kInfinity;
    if (!agent.remainingKnown_) {
        const dtCrowdAgent& ag = crowd_->Agent(agent);
        agent.remaining_ = navMesh_->Internals().StraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                                                              ag.corridor.getPathCount());
        agent.remainingKnown_ = true;
    }
    return agent.remaining_;
}

bool NavigationSystem::RemainingDistanceBelow(const NavMeshAgent& agent, float metres) const {
    if (agent.slot_ < 0 || !agent.hasPath_ || PathPending(agent)) return false;
    if (!agent.remainingKnown_) {
        // A path is never shorter than the straight line between its ends;
        // the slack covers the rounding of the path's sum.
        const dtCrowdAgent& ag = crowd_->Agent(agent);
        const float line = std::sqrt(dtVdistSqr(ag.npos, ag.corridor.getTarget()));
        if (line > metres * 1.0001f + 1e-3f) return false;
    }
    return RemainingDistance(agent) < metres;
}

Vec3 NavigationSystem::Velocity(const NavMeshAgent& agent) const {
    return agent.slot_ >= 0 ? FromDt(crowd_->Agent(agent).vel) : Vec3(0.0f);
}

void NavigationSystem::Velocity(NavMeshAgent& agent, const Vec3& velocity) {
    if (agent.slot_ >= 0) dtVcopy(crowd_->Agent(agent).vel, Dt(velocity));
}

void NavigationSystem::ApplyParameters(NavMeshAgent& agent) {
    if (agent.slot_ < 0) return;
    if (agent.Radius() > crowd_->gridRadius) return Rebuild(crowd_->capacity);
    const dtCrowdAgentParams params = ParamsOf(agent, crowd_->Agent(agent).params.maxSpeed);
    crowd_->crowd->updateAgentParameters(agent.slot_, &params);
}

// --- the frame ---------------------------------------------------------------

void NavigationSystem::AfterUpdate(const Time& time) {
    const float dt = time.DeltaTime();
    if (!crowd_ || dt <= 0.0f) return;
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) BeforeStep(*a);
    crowd_->crowd->update(dt, nullptr);
    ++crowd_->steps;
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) AfterStep(*a, dt);
    // The nearest few moving agents steer at full quality in the next step.
    std::vector<float>& near = crowd_->nearAway;
    crowd_->fullQualityWithin = kFullAvoidanceRange;
    if (near.size() > kFullQualityAgents) {
        std::nth_element(near.begin(), near.begin() + (kFullQualityAgents - 1), near.end());
        crowd_->fullQualityWithin = near[kFullQualityAgents - 1];
    }
    near.clear();
}

void NavigationSystem::BeforeStep(NavMeshAgent& agent) {
    dtCrowdAgent& ag = crowd_->Agent(agent);
    if (ag.state == DT_CROWDAGENT_STATE_INVALID) return;
    const Vec3 now = agent.transform()->Position();
    if (LengthSquared(now - agent.lastPosition_) > kMovedByCode * kMovedByCode) {
        NavMesh::Impl& mesh = navMesh_->Internals();
        ag.corridor.movePosition(Dt(now - Lift(agent)), mesh.query.get(), &mesh.filter);
        dtVcopy(ag.npos, ag.corridor.getPos());
    }
    if (agent.retarget_ && !InFlight(ag)) Plan(agent);
    ag.params.maxSpeed = agent.stopped_ || agent.arrived_ ? 0.0f : std::min(agent.speed_, agent.speedCap_);
    // An agent that may not move gets no velocity from avoidance either (every
    // sample it would weigh is zero), so it is spared the sampling; AfterStep
    // chooses the flag anew.
    if (ag.params.maxSpeed <= 0.0f) ag.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
}

void NavigationSystem::AfterStep(NavMeshAgent& agent, float dt) {
    dtCrowdAgent& ag = crowd_->Agent(agent);
    agent.remainingKnown_ = false;
    if (agent.hasDestination_ && !InFlight(ag)) {
        agent.planning_ = false;
        agent.hasPath_ = ag.targetState == DT_CROWDAGENT_TARGET_VALID;
        agent.status_ = !agent.hasPath_                             ? NavMeshPathStatus::Invalid
                        : ag.corridor.getLastPoly() == ag.targetRef ? NavMeshPathStatus::Complete
                                                                    : NavMeshPathStatus::Partial;
    }
    const bool pending = PathPending(agent);

    Transform& t = *agent.transform();
    const float moved = std::sqrt(dtVdist2DSqr(ag.npos, Dt(t.Position() - Lift(agent))));
    t.Position(FromDt(ag.npos) + Lift(agent));
    agent.lastPosition_ = t.Position();
    if (agent.updateRotation_) {
        const Vec3 flat(ag.vel[0], 0.0f, ag.vel[2]);
        const float speed = Magnitude(flat);
        if (speed > kMinTurnSpeed) {
            const Quat want = LookRotation(flat / speed);
            const Quat current = t.Rotation();
            const float angle = Angle(current, want);
            const float step = agent.angularSpeed_ * dt;
            t.Rotation(angle <= step ? want : Slerp(current, want, step / angle));
        }
    }

    // Arrival and braking, from the corners the crowd steered by this step.
    const bool following = agent.hasPath_ && !pending;
    float toEnd2D = 0.0f;
    const float toEnd = following ? CornerDistance(ag, toEnd2D) : kInfinity;
    // Avoidance keeps a radius from the mesh's edges as well, so an end at an
    // edge (the closest point of a partial path) is only reached without it.
    const bool finalApproach = toEnd <= agent.stoppingDistance_ + 2.0f * agent.radius_;
    const float away = agent.hasDestination_ ? std::sqrt(dtVdist2DSqr(ag.npos, Dt(agent.target_))) : 0.0f;
    const int zone = away > kAvoidanceRange ? 2 : away > kFullAvoidanceRange ? 1 : 0;
    const bool full = zone == 0 && away <= crowd_->fullQualityWithin;
    ag.params.collisionQueryRange = agent.radius_ * (full ? kFullNeighbourRadii : kNeighbourRadii);
    const bool avoids = !finalApproach && agent.avoidance_ != ObstacleAvoidance::None && zone != 2;
    if (avoids && zone == 0 && ag.params.maxSpeed > 0.0f) crowd_->nearAway.push_back(away);  // within its capacity
    // An agent wedged in a horde barely moves whatever velocity it picks: it
    // pushes on towards its corner and the collision pass keeps it apart. One
    // pressed into another keeps steering: agents on top of each other all
    // push the same way, and only avoidance parts them.
    const float freeSpeed = kJammedSpeed * ag.params.maxSpeed;
    const bool pressed = ag.nneis > 0 && dtVdist2DSqr(ag.npos, crowd_->crowd->getAgent(ag.neis[0].idx)->npos) <
                                             agent.radius_ * agent.radius_;  // the nearest neighbour
    const bool jammed = !full && !pressed && moved < freeSpeed * dt;
    if (avoids && !jammed) {
        ag.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        ag.params.obstacleAvoidanceType =
            full ? static_cast<unsigned char>(int(agent.avoidance_) - 1) : kReducedAvoidance;
    } else {
        ag.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    }
    // Shortcutting past the next corner costs a raycast. A path that is one
    // straight line to its end has nothing to shortcut, and a path with corners
    // gains little from trying every step, so each agent tries in turn.
    if (ag.ncorners > 1 && (crowd_->steps + unsigned(agent.slot_)) % kVisibilityPeriod == 0)
        ag.params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    else
        ag.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    const bool arrived = toEnd <= std::max(agent.stoppingDistance_, kArriveDistance);
    if (arrived && !agent.arrived_) dtVset(ag.vel, 0.0f, 0.0f, 0.0f);
    agent.arrived_ = arrived;
    agent.speedCap_ = kInfinity;
    if (!arrived && toEnd < kInfinity && agent.acceleration_ > 0.0f) {
        // Fastest speed that still stops at the stopping distance; the crowd
        // itself slows within two radii of the end, which this undoes.
        const float crowdSlowdown =
            agent.radius_ > 0.0f ? std::clamp(toEnd2D / (2.0f * agent.radius_), 0.05f, 1.0f) : 1.0f;
        agent.speedCap_ = std::sqrt(2.0f * agent.acceleration_ * (toEnd - agent.stoppingDistance_)) / crowdSlowdown;
    }
}

}  // namespace engine
