#pragma once
// Short forms of the runtime's services for game code.
#include "engine/core/Runtime.h"

namespace engine {

inline Runtime& Rt() { return Runtime::Current(); }
inline Time& GetTime() { return Runtime::Current().GetTime(); }
inline PrefStore& Prefs() { return Runtime::Current().Prefs(); }
inline Logger& Log() { return Runtime::Current().Log(); }
inline Random& Rand() { return Runtime::Current().Rand(); }
inline SceneManager& Scenes() { return Runtime::Current().Scenes(); }
inline DataFolder& Data() { return Runtime::Current().Data(); }

inline void Destroy(Object* object, float delay = 0.0f) { Runtime::Current().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject* object) {
    if (object) Runtime::Current().DontDestroyOnLoad(*object);
}

// Shows or hides an object a scene may leave unset; null does nothing.
inline void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(const Ref<GameObject>& object, bool active) { SetActive(object.Get(), active); }
// The same for the object a component sits on.
inline void SetActive(Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(original, position, rotation, parent);
}
// Copies the component's whole object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    const auto& list = original.gameObject()->Components();
    std::size_t index = 0;
    while (list[index].get() != &original) ++index;
    GameObject* copy = Runtime::Current().Instantiate(*original.gameObject(), parent);
    return static_cast<T*>(copy->Components()[index].get());
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
