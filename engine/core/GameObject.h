#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class Runtime;

// A scene object: name, tag, layer, active flag, a transform and components.
// Create them through the runtime (CreateObject, Instantiate or a scene file).
class GameObject final : public Object {
public:
    ~GameObject() override;

    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] GameObject* gameObject() { return this; }

    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void Tag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int Layer() const { return layer_; }
    void Layer(int layer);  // 0 ... 31

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Scene* GetScene() const { return scene_; }

    template <class T>
    T* AddComponent();
    // The first component of type T (or derived from it), null if none.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the handler named `method` on every component of this object that
    // declares one; no receiver is fine. Returns how many handlers ran.
    int SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same on this object and then on each of its ancestors.
    int SendMessageUpwards(std::string_view method, const MessageArg& arg = {});

    // Lookups over every loaded scene (active objects only unless stated).
    [[nodiscard]] static GameObject* Find(std::string_view name);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    GameObject(Runtime& runtime, std::string name);
    Component& Attach(std::unique_ptr<Component> component, std::unique_ptr<Object> (*factory)());

    template <class T, class Visit>
    void ForEachInChildren(bool includeInactive, Visit&& visit) const;
    // Hierarchy steps for the templates above, which cannot see Transform yet.
    [[nodiscard]] int ChildObjectCount() const;
    [[nodiscard]] GameObject* ChildObject(int index) const;
    [[nodiscard]] GameObject* ParentObject() const;

    Runtime& runtime_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    std::size_t listIndex_ = 0;  // place in the runtime's object list
    Scene* scene_ = nullptr;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    return static_cast<T*>(&Attach(std::make_unique<T>(), [] { return std::unique_ptr<Object>(new T()); }));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    return out;
}

template <class T, class Visit>
void GameObject::ForEachInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_)
            if (!visit(t)) return;
    for (int i = 0; i < ChildObjectCount(); ++i) ChildObject(i)->ForEachInChildren<T>(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInChildren<T>(includeInactive, [&](T* t) {
        if (!found) found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInChildren<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
