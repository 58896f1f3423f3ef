/*
 * Delivers a call bound in data to its target: Invoke picks the argument, then sends it by method
 * name to a whole scene object or to one component. A call that finds nobody logs a warning and
 * returns.
 */
#include "engine/ui/UiCall.h"

#include "engine/core/Runtime.h"

namespace engine {

void UiCall::Reflect(Reflector& r) {
    r.Field("target", target);
    r.Field("method", method);
    r.Field("arg", arg);
    r.Field("bool", boolValue);
    r.Field("int", intValue);
    r.Field("float", floatValue);
    r.Field("string", stringValue);
}

void UiCall::Invoke(const MessageArg& eventValue) const {
    Runtime& rt = Runtime::Current();
    Object* object = target.Get();
    if (!object) {
        rt.Log().Warning("UI call \"{}\": its target is missing", method);
        return;
    }
    MessageArg value;
    switch (arg) {
        case Arg::None:
            // Holds a default MessageArg when the event has no value to pass on.
            value = eventValue;
            break;
        case Arg::Bool:
            value = boolValue;
            break;
        case Arg::Int:
            value = intValue;
            break;
        case Arg::Float:
            value = floatValue;
            break;
        case Arg::String:
            value = stringValue;
            break;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->SendMessage(method, value) == 0)
            rt.Log().Warning("UI call \"{}\": \"{}\" has no handler of that name", method, go->Name());
        return;
    }
    if (const Reflector::Handler* handler = rt.Messages().Find(*object, method)) {
        (*handler)(*object, value);
        return;
    }
    const auto* c = dynamic_cast<const Component*>(object);
    // The target may be an Object that is no component, which has only its own name to report.
    rt.Log().Warning("UI call \"{}\": the component on \"{}\" has no handler of that name", method,
                     c ? c->gameObject()->Name() : object->Name());
}

}  // namespace engine
