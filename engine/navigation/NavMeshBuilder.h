#pragma once
#include <memory>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

// Builds a navigation mesh from world-space level geometry, in one piece.
class NavMeshBuilder {
public:
    // Surfaces no steeper than the settings' slope are walkable where an agent
    // fits above them. Null when the geometry is malformed, the settings are out
    // of range, or nothing is walkable; `error` then says why.
    [[nodiscard]] static std::unique_ptr<NavMesh> Build(const NavMeshGeometry& geometry,
                                                        const NavMeshBuildSettings& settings,
                                                        std::string* error = nullptr);
};

}  // namespace engine
