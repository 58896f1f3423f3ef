/*
 * Ties the two navigation component classes to the names they are registered under in the given
 * type registry.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Register<NavMeshAgent>("NavMeshAgent");
    types.Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
