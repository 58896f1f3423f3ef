/*
 * Runs the object's own Reflect through a JsonWriter, with a callback that resolves each reference
 * id against the current Runtime and returns a display name.
 */
#include "engine/content/Inspect.h"

#include "engine/content/JsonReflect.h"
#include "engine/core/Runtime.h"

namespace engine {

nlohmann::json Inspect(Object& object) {
    Runtime& rt = Runtime::Current();
    JsonWriter writer([&rt](ObjectId id) -> Json {
        Object* target = rt.Objects().Resolve(id);
        if (!target) return nullptr;
        // A component is shown by its owner's name with its type in brackets, as in "Door
        // (Hinge)".
        if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject()->Name() + " (" + rt.Types().NameOf(*c) + ")";
        return target->Name();
    });
    object.Reflect(writer);
    const std::string name = dynamic_cast<Component*>(&object) ? static_cast<Component&>(object).gameObject()->Name()
                                                                : object.Name();
    return {{"type", rt.Types().NameOf(object)}, {"name", name}, {"fields", writer.Take()}};
}

}  // namespace engine
