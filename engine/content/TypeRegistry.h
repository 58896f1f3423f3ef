#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// The component and data-asset types that content files may name, with a
// factory each. Types may also carry process-long state of their own (created
// flags, cached instances, static events): a static ResetStatics() is found at
// registration and run by ResetStatics(), so every test starts clean.
class TypeRegistry {
public:
    using Factory = std::unique_ptr<Object> (*)();

    template <class T>
    void Register(std::string name) {
        Entry e{std::move(name), [] { return std::unique_ptr<Object>(new T()); }, nullptr};
        if constexpr (requires { T::ResetStatics(); }) e.reset = [] { T::ResetStatics(); };
        Add(typeid(T), std::move(e));
    }

    [[nodiscard]] Factory FactoryOf(std::string_view name) const;
    // The registered name of an object's dynamic type, or its compiler name.
    [[nodiscard]] std::string NameOf(const Object& object) const;
    [[nodiscard]] bool IsRegistered(std::string_view name) const { return FactoryOf(name) != nullptr; }
    void ResetStatics() const;

private:
    struct Entry {
        std::string name;
        Factory factory;
        void (*reset)();
    };
    void Add(std::type_index type, Entry entry);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::unordered_map<std::type_index, std::size_t> byType_;
};

}  // namespace engine
