#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

// The object table of the runtime that is running now; null outside a runtime.
const ObjectTable* CurrentObjectTable();

// Safe handle to an engine object. Compares equal to null once the object has
// been destroyed; dereferencing a null handle is a programming error (assert).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Resolves the handle; null when the object is gone.
    [[nodiscard]] T* Get() const {
        const ObjectTable* table = CurrentObjectTable();
        if (!table || id_.IsNull()) return nullptr;
        return static_cast<T*>(table->Resolve(id_));
    }
    [[nodiscard]] ObjectId Id() const { return id_; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == static_cast<const Object*>(b.Get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const;
    ObjectId id_;
};

// Handle of another type to the same object, null if the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

void ReportNullDereference(ObjectId id);

template <class T>
T* Ref<T>::Checked() const {
    T* object = Get();
    if (!object) ReportNullDereference(id_);
    return object;
}

}  // namespace engine
