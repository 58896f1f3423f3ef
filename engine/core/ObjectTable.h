#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Generational slot table behind every handle. Resolving a retired id yields
// null, even after the slot has been reused by a newer object.
class ObjectTable {
public:
    ObjectId Add(Object& object);
    void Remove(Object& object);
    [[nodiscard]] Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    [[nodiscard]] std::size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
