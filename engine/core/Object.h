#pragma once
#include <string>

#include "engine/core/ObjectId.h"

namespace engine {

class Reflector;

// Base of everything a handle can point at: scene objects, components and data
// assets. The runtime gives each one an id when it is created and retires the id
// when it is destroyed, which is what makes handles read as null afterwards.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    [[nodiscard]] ObjectId Id() const { return id_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

    // Declares the persistent fields (and message handlers) once; loading,
    // cloning, remapping and inspecting all go through it.
    virtual void Reflect(Reflector&) {}

protected:
    std::string name_;

private:
    friend class ObjectTable;
    ObjectId id_;
};

}  // namespace engine
