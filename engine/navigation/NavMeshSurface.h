#pragma once
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

// Marks a level's static geometry for the navigation mesh; put it on the
// level's root object. The geometry is every collider below that object,
// active or not, that is on one of `layers`, is not a trigger and is not moved
// by a non-kinematic Rigidbody. The scene's mesh is built when the scene has
// loaded; after changing the level at run time, call BuildNavMesh.
class NavMeshSurface final : public Component {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] const NavMeshBuildSettings& Settings() const { return settings_; }
    void Settings(const NavMeshBuildSettings& settings) { settings_ = settings; }
    // Bit n set: colliders on layer n count.
    [[nodiscard]] int Layers() const { return layers_; }
    void Layers(int mask) { layers_ = mask; }

    // Appends the world-space triangles of this surface's colliders.
    void CollectGeometry(NavMeshGeometry& geometry) const;
    // Builds the mesh of this surface's scene again, from all of its surfaces.
    void BuildNavMesh();

private:
    NavMeshBuildSettings settings_;
    int layers_ = ~0;
};

}  // namespace engine
