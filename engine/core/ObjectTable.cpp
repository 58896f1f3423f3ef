/*
 * Hands out slots as ids, reusing the most recently freed one first, and raises a slot's
 * generation on removal so that old copies of the id stop matching.
 */
#include "engine/core/ObjectTable.h"

#include <cassert>

namespace engine {

ObjectId ObjectTable::Add(Object& object) {
    assert(object.id_.IsNull() && "object registered twice");
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = &object;
    object.id_ = {index, slots_[index].generation};
    return object.id_;
}

void ObjectTable::Remove(Object& object) {
    const ObjectId id = object.id_;
    // A second removal, or one asked of another table, does nothing.
    if (id.IsNull() || Resolve(id) != &object) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 is reserved for "no object"
    free_.push_back(id.index);
    object.id_ = {};
}

}  // namespace engine
