/*
 * Binds each physics component class to a string name in the type registry. In each call the
 * string repeats the C++ class name, and a further component class needs its own line here to be
 * registered.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<BoxCollider>("BoxCollider");
    types.Register<SphereCollider>("SphereCollider");
    types.Register<CapsuleCollider>("CapsuleCollider");
    types.Register<MeshCollider>("MeshCollider");
    types.Register<Rigidbody>("Rigidbody");
    types.Register<CharacterMover>("CharacterMover");
    types.Register<BodyJoint>("BodyJoint");
}

}  // namespace engine
