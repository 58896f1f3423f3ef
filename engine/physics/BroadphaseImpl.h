#pragma once
// Private to engine/physics: Bullet's tree broadphase with two changes.
//
// Pairs are searched only from "seekers": simulated bodies that are awake, and
// colliders that move with a body or a character mover. Everything else
// (level geometry, hit boxes that follow an animated character) never looks
// for pairs itself, however often it moves, so pairs that the filter would
// reject anyway (two colliders that never respond to each other) are not
// searched for at all. Every pair the filter allows has a seeker on one side.
//
// Ray queries walk both trees nearest node first and skip every node that
// starts beyond the nearest hit found so far.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <utility>
#include <vector>

namespace engine::physics_detail {

struct Proxy;

class Broadphase final : public btDbvtBroadphase {
public:
    Broadphase();

    void AddSeeker(Proxy& proxy);
    void RemoveSeeker(Proxy& proxy);

    // A new box for a proxy that never seeks pairs: it moves to the tree of
    // still proxies and stays there. Bullet's own update would put it among
    // the moving ones and, two steps after its last move, back again, every
    // time a hit box shifts out of its loosened box.
    void SetStillBox(btBroadphaseProxy* proxy, const btVector3& lo, const btVector3& hi);

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    // Calls visit(proxy) for every proxy whose box the ray from `from` along
    // `delta` (fractions 0 ... 1) enters before `maxFraction`, nearest boxes
    // first; visit may lower maxFraction to the nearest hit it found.
    template <class Visit>
    void RayTest(const btVector3& from, const btVector3& delta, btScalar& maxFraction, Visit&& visit);

private:
    // Where the ray enters the box, or a value above maxFraction for a miss.
    [[nodiscard]] static btScalar Entry(const btDbvtVolume& box, const btVector3& from, const btVector3& inverse,
                                        btScalar maxFraction);

    std::vector<Proxy*> seekers_;
    std::vector<std::pair<const btDbvtNode*, btScalar>> rayStack_;  // kept for its capacity
};

inline btScalar Broadphase::Entry(const btDbvtVolume& box, const btVector3& from, const btVector3& inverse,
                                  btScalar maxFraction) {
    btScalar enter = 0, leave = maxFraction;
    for (int i = 0; i < 3; ++i) {
        btScalar a = (box.Mins()[i] - from[i]) * inverse[i];
        btScalar b = (box.Maxs()[i] - from[i]) * inverse[i];
        if (a > b) std::swap(a, b);
        enter = a > enter ? a : enter;
        leave = b < leave ? b : leave;
    }
    return enter <= leave ? enter : maxFraction + 1;
}

template <class Visit>
void Broadphase::RayTest(const btVector3& from, const btVector3& delta, btScalar& maxFraction, Visit&& visit) {
    btVector3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = delta[i] == 0 ? (BT_LARGE_FLOAT) : 1 / delta[i];
    for (const btDbvt& tree : m_sets) {
        if (!tree.m_root) continue;
        rayStack_.clear();
        const btScalar rootEntry = Entry(tree.m_root->volume, from, inverse, maxFraction);
        if (rootEntry <= maxFraction) rayStack_.emplace_back(tree.m_root, rootEntry);
        while (!rayStack_.empty()) {
            const auto [node, entry] = rayStack_.back();
            rayStack_.pop_back();
            if (entry > maxFraction) continue;  // a nearer hit was found since it was pushed
            if (node->isleaf()) {
                visit(static_cast<btBroadphaseProxy*>(node->data));
                continue;
            }
            const btScalar e0 = Entry(node->childs[0]->volume, from, inverse, maxFraction);
            const btScalar e1 = Entry(node->childs[1]->volume, from, inverse, maxFraction);
            // The nearer child goes on top, so it is searched first.
            const int nearer = e1 < e0 ? 1 : 0;
            const btScalar en = nearer ? e1 : e0, ef = nearer ? e0 : e1;
            if (ef <= maxFraction) rayStack_.emplace_back(node->childs[1 - nearer], ef);
            if (en <= maxFraction) rayStack_.emplace_back(node->childs[nearer], en);
        }
    }
}

}  // namespace engine::physics_detail
