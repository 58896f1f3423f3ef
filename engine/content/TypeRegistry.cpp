/*
 * Keeps the registered types in one list that only grows, with two maps, by name and by dynamic
 * type, holding indexes into it.
 */
#include "engine/content/TypeRegistry.h"

#include <cassert>
#include <cxxabi.h>

namespace engine {

void TypeRegistry::Add(std::type_index type, Entry entry) {
    assert(!byName_.contains(entry.name) && "two types registered under one name");
    byName_[entry.name] = entries_.size();
    byType_[type] = entries_.size();
    // Both maps took the list's size before this push: the third type gets index 2 and lands
    // there.
    entries_.push_back(std::move(entry));
}

TypeRegistry::Factory TypeRegistry::FactoryOf(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : entries_[it->second].factory;
}

std::string TypeRegistry::NameOf(const Object& object) const {
    const std::type_info& info = typeid(object);
    if (auto it = byType_.find(info); it != byType_.end()) return entries_[it->second].name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : info.name();
    // The demangler allocates with malloc, and name already holds its own copy.
    std::free(demangled);
    return name;
}

void TypeRegistry::ResetStatics() const {
    for (const Entry& e : entries_)
        if (e.reset) e.reset();
}

}  // namespace engine
