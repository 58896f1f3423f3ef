#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/BroadphaseImpl.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::physics_detail {

namespace {

// Offers the seeker paired with every leaf its box overlaps; the pair cache
// asks the world's filter before keeping one.
struct PairSearch final : btDbvt::ICollide {
    PairSearch(btDbvtBroadphase& b, btDbvtProxy& s) : broadphase(b), seeker(s) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == &seeker) return;
        if (broadphase.m_paircache->addOverlappingPair(&seeker, other)) ++broadphase.m_newpairs;
    }
    btDbvtBroadphase& broadphase;
    btDbvtProxy& seeker;
};

// Bullet's stage lists: links[0] is the previous proxy, links[1] the next.
void Unlink(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0])
        item->links[0]->links[1] = item->links[1];
    else
        list = item->links[1];
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

void Link(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

}  // namespace

void Broadphase::SetStillBox(btBroadphaseProxy* handle, const btVector3& lo, const btVector3& hi) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    proxy->m_aabbMin = lo;
    proxy->m_aabbMax = hi;
    if (proxy->stage == STAGECOUNT) {
        m_sets[1].update(proxy->leaf, box);
    } else {
        Unlink(proxy, m_stageRoots[proxy->stage]);
        m_sets[0].remove(proxy->leaf);
        proxy->leaf = m_sets[1].insert(box, proxy);
        proxy->stage = STAGECOUNT;
        Link(proxy, m_stageRoots[STAGECOUNT]);
        m_fixedleft = m_sets[1].m_leaves;
    }
    m_needcleanup = true;  // pairs whose boxes parted are dropped
}

// Moved and new proxies leave their pair search to calculateOverlappingPairs.
Broadphase::Broadphase() { m_deferedcollide = true; }

void Broadphase::AddSeeker(Proxy& proxy) {
    if (proxy.seeker >= 0) return;
    proxy.seeker = int(seekers_.size());
    seekers_.push_back(&proxy);
}

void Broadphase::RemoveSeeker(Proxy& proxy) {
    if (proxy.seeker < 0) return;
    Proxy* last = seekers_.back();
    seekers_[std::size_t(proxy.seeker)] = last;
    last->seeker = proxy.seeker;
    seekers_.pop_back();
    proxy.seeker = -1;
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    for (Proxy* p : seekers_) {
        btCollisionObject& object = *p->object;
        if (p->dynamic && !object.isActive()) continue;  // asleep: nothing it could start touching
        auto* handle = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
        if (!handle) continue;
        PairSearch search(*this, *handle);
        for (btDbvt& tree : m_sets) tree.collideTV(tree.m_root, handle->leaf->volume, search);
    }
    // Bullet's own pass would collide the trees wholesale when deferred;
    // here it only moves resting proxies to the fixed tree and drops pairs
    // whose boxes parted.
    m_deferedcollide = false;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    m_deferedcollide = true;
}

}  // namespace engine::physics_detail
