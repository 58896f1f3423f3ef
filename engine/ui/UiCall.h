#pragma once
// A call bound in a data file, e.g. a button's
//   "onClick": [{"target": 12, "method": "OnPlay"},
//               {"target": 12, "method": "SwitchWeapon", "arg": "Int", "int": 2}]
// The target is a scene object (every component on it with a handler of that
// name is called, as by SendMessage) or one component. With "arg" left at
// "None" the handler gets the event's own value (a slider's value, a text
// field's text), if the event has one.
#include <cstdint>
#include <string>

#include "engine/content/Reflect.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {

struct UiCall {
    enum class Arg : std::uint8_t { None, Bool, Int, Float, String };

    Ref<Object> target;
    std::string method;
    Arg arg = Arg::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    void Reflect(Reflector& r);
    // Calls the handler; a missing target or handler is logged and skipped.
    void Invoke(const MessageArg& eventValue) const;
};

template <>
struct EnumNames<UiCall::Arg> {
    static constexpr EnumName<UiCall::Arg> names[] = {{"None", UiCall::Arg::None},
                                                      {"Bool", UiCall::Arg::Bool},
                                                      {"Int", UiCall::Arg::Int},
                                                      {"Float", UiCall::Arg::Float},
                                                      {"String", UiCall::Arg::String}};
};

}  // namespace engine
