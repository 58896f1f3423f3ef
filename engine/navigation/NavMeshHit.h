#pragma once
#include "engine/math/Math.h"

namespace engine {

// Result of a nearest-point query on the navigation mesh.
struct NavMeshHit {
    Vec3 position{0.0f};    // the point on the mesh (valid when hit)
    float distance = 0.0f;  // from the queried point, in metres
    bool hit = false;
};

}  // namespace engine
