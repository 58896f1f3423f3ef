#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Api.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// The enabled body nearest up the hierarchy, which is what moves a collider.
const Rigidbody* OwningBody(const Collider& collider) {
    for (const Transform* t = collider.transform(); t; t = t->Parent())
        if (const auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->Enabled()) return body;
    return nullptr;
}
}  // namespace

void NavMeshSurface::Reflect(Reflector& r) {
    r.Field("settings", settings_);
    r.Field("layers", layers_);
}

void NavMeshSurface::CollectGeometry(NavMeshGeometry& geometry) const {
    for (const Collider* c : gameObject()->GetComponentsInChildren<Collider>(true)) {
        if (c->IsTrigger() || !((layers_ >> c->gameObject()->Layer()) & 1)) continue;
        if (const Rigidbody* body = OwningBody(*c); body && !body->IsKinematic()) continue;
        const int first = geometry.TriangleCount();
        c->AppendWorldTriangles(geometry.vertices, geometry.indices);
        // Primitives are closed and convex; a mesh may be open, so only its faces count.
        if (c->Shape().kind != ColliderShape::Kind::Mesh)
            geometry.solids.push_back({first, geometry.TriangleCount() - first});
    }
}

void NavMeshSurface::BuildNavMesh() {
    if (Scene* scene = gameObject()->GetScene()) Rt().Get<NavigationSystem>().BuildNavMesh(*scene);
}

}  // namespace engine
