#pragma once
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Reflect.h"

namespace engine {

// Named handlers per component type, collected once from the type's Reflect.
// Named messages, animation events and data-bound buttons call through it.
class MessageTable {
public:
    // The handler `method` of the object's type, or null.
    [[nodiscard]] const Reflector::Handler* Find(Object& object, std::string_view method);

private:
    struct Entry {
        std::string name;
        Reflector::Handler handler;
    };
    std::unordered_map<std::type_index, std::vector<Entry>> tables_;
};

}  // namespace engine
