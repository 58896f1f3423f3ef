#pragma once

namespace engine {

class TypeRegistry;

// Registers the navigation components under their names.
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
