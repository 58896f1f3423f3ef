#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MemberKey.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Collider;
struct Collision;

// A behaviour attached to a scene object. The runtime calls the hooks in this
// order: Awake once (when the object is first active in the hierarchy), OnEnable
// on every activation, Start once before the first Update, Update every frame,
// LateUpdate after all Updates, OnDisable on deactivation, OnDestroy at the end.
class Component : public Object {
public:
    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;

    // The enabled switch; OnEnable/OnDisable follow it while the object is active.
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] const std::string& Tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, delivered by the physics service to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Routines run as long as this component's object stays active; deactivating
    // or destroying it stops them. Starting one on an inactive object does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

    // Delayed calls of one of this component's member functions, in scaled seconds.
    template <class T>
    void Invoke(void (T::*method)(), float delay);
    template <class T>
    void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <class T>
    [[nodiscard]] bool IsInvoking(void (T::*method)()) const;

private:
    friend class Runtime;
    friend class GameObject;
    void InvokeCall(MemberKey key, std::function<void()> call, float delay);
    void CancelInvokeCall(MemberKey key);
    [[nodiscard]] bool IsInvokingCall(MemberKey key) const;

    GameObject* gameObject_ = nullptr;
    std::unique_ptr<Object> (*factory_)() = nullptr;  // makes a blank copy for cloning
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;            // OnEnable delivered and not yet paired with OnDisable
    bool destroyPending_ = false;
    bool wantsUpdate_ = true;      // cleared when the default Update runs
    bool wantsLateUpdate_ = true;  // cleared when the default LateUpdate runs
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
};

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
    Ref<T> self(static_cast<T*>(this));
    InvokeCall(MemberKey::Of(method), [self, method] {
        if (T* t = self.Get()) (t->*method)();
    }, delay);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
    CancelInvokeCall(MemberKey::Of(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
    return IsInvokingCall(MemberKey::Of(method));
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
