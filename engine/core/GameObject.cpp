/*
 * Implements the scene object's hierarchy steps, its active switch, message sending and the
 * lookups across scenes. Messages are matched by name in the runtime's message table and run on
 * one component after another, while the upward form repeats this on each ancestor. The lookups
 * walk the current runtime's objects, and the last function turns an object named in data into the
 * type a reference field wants.
 */
#include "engine/core/GameObject.h"

#include <array>
#include <cassert>
#include <span>

#include "engine/content/Reflect.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name) : runtime_(runtime) { name_ = std::move(name); }

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component, std::unique_ptr<Object> (*factory)()) {
    return runtime_.AttachComponent(*this, std::move(component), factory);
}

int GameObject::ChildObjectCount() const { return transform_->ChildCount(); }

GameObject* GameObject::ChildObject(int index) const { return transform_->GetChild(index)->gameObject(); }

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    // Null at a root is what ends the loop in GetComponentInParent.
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::Layer(int layer) {
    assert(layer >= 0 && layer <= 31 && "layers are 0 ... 31");
    // Where asserts are compiled out, the value is still forced into range: 40 becomes 31 and -1
    // becomes 0.
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only the object's own flag changes here; activeInHierarchy_ is left to the runtime.
    runtime_.OnActiveChanged(*this);
}

int GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    int handled = 0;
    // Handlers may add or remove components; walk by id so that is safe. Most
    // objects have a handful of components: keep their ids on the stack.
    constexpr std::size_t kInline = 16;
    std::array<ObjectId, kInline> inlineIds;
    std::vector<ObjectId> heapIds;
    std::span<ObjectId> ids;
    if (components_.size() <= kInline) {
        ids = std::span(inlineIds).first(components_.size());
    } else {
        heapIds.resize(components_.size());
        ids = heapIds;
    }
    // All ids are taken before the first handler runs, so a component added by a handler misses
    // this message.
    for (std::size_t i = 0; i < components_.size(); ++i) ids[i] = components_[i]->Id();
    for (ObjectId id : ids) {
        Object* c = runtime_.Objects().Resolve(id);
        if (!c) continue;
        if (const Reflector::Handler* h = runtime_.Messages().Find(*c, method)) {
            (*h)(*c, arg);
            ++handled;
        }
    }
    return handled;
}

int GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg) {
    int handled = 0;
    // The Ref is resolved again on each turn, so no raw pointer is carried from one ancestor to
    // the next.
    Ref<Transform> t(transform_);
    while (Transform* current = t.Get()) {
        handled += current->gameObject()->SendMessage(method, arg);
        // Read after the handlers ran: one that reparents the object changes the rest of the walk.
        t = current->Parent();
    }
    return handled;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(false, [&](GameObject& o) {
        if (o.Name() == name) found = &o;
        // Asks for further objects only while nothing has matched.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(false, [&](GameObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime::Current().ForEachObject(false, [&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        return true;
    });
    return out;
}

Object* AdaptRefSlow(Object* o, bool (*matches)(Object*)) {
    GameObject* go = dynamic_cast<GameObject*>(o);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
    if (!go) return nullptr;
    // The object itself is tried before its components, so a GameObject field given a component
    // gets that component's owner.
    if (matches(go)) return go;
    for (const auto& c : go->Components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

}  // namespace engine
