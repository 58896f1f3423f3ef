#pragma once
// Private to engine/physics: the Bullet constraints behind BodyJoint. The
// world tells the set when bodies come, go or are rebuilt, so no constraint
// ever points at a body Bullet no longer simulates.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {
class BodyJoint;
}

namespace engine::physics_detail {

struct BodySlot;

struct JointSlot {
    BodyJoint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;  // null while a body is missing
    BodySlot* a = nullptr;                          // the joint's own body
    BodySlot* b = nullptr;                          // the connected body
    // The joint's frame in each body's object space (unscaled), fixed when it first connects.
    bool hasRest = false;
    btTransform restA, restB;
};

class JointSet {
public:
    explicit JointSet(btDiscreteDynamicsWorld& world) : world_(world) {}
    ~JointSet();
    JointSet(const JointSet&) = delete;
    JointSet& operator=(const JointSet&) = delete;

    void Add(BodyJoint& joint);
    void Remove(BodyJoint& joint);
    void Changed(BodyJoint& joint);  // settings or bodies changed: connected anew

    void BodyAdded(BodySlot& body);     // joints waiting for it connect
    void BodyRemoving(BodySlot& body);  // joints holding it let go
    void BodyRebuilt(BodySlot& body);   // its centre of mass may have moved

private:
    void Connect(JointSlot& slot);
    void Disconnect(JointSlot& slot);

    btDiscreteDynamicsWorld& world_;
    std::vector<std::unique_ptr<JointSlot>> slots_;
};

}  // namespace engine::physics_detail
