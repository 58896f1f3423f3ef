#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Complete: the path ends at the destination. Partial: the destination cannot be
// reached and the path ends at the closest reachable point. Invalid: no path.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path as its corners: the start, every turn, and the end point. Reuse one
// object for repeated queries; its storage is kept.
struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    // Sum of the straight segments between the corners, in metres.
    [[nodiscard]] float Length() const {
        float sum = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
        return sum;
    }
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

}  // namespace engine
