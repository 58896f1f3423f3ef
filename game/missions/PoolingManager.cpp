/*
 * Awake fills each pool with inactive copies, and getPoolObject hands them out by kind. No list of
 * used copies is kept: a copy is free whenever it is inactive in the hierarchy, so switching it
 * off is all it takes to return it.
 */
#include "game/missions/PoolingManager.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"

namespace Vendrel {

void PoolingManager::PoolObject::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("typeOfObject", typeOfObject);
    r.Field("objectTemplate", objectTemplate);
    r.Field("numberOfPool", numberOfPool);
}

// The reference is tested on every call, so once it is empty the next call searches the scenes
// again.
PoolingManager* PoolingManager::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<PoolingManager>();
    return _instance.Get();
}

void PoolingManager::ResetStatics() { _instance = nullptr; }

void PoolingManager::Reflect(engine::Reflector& r) { r.Field("pools", pools); }

void PoolingManager::Awake() {
    for (PoolObject& pool : pools) {
        if (!pool.objectTemplate) continue;  // a pool without a template stays empty
        const std::string name = engine::EnumToString(pool.typeOfObject);
        // A count of zero or less makes no copies; the first request for that kind then finds an
        // empty list.
        for (int i = 0; i < pool.numberOfPool; ++i) {
            engine::GameObject* copy = engine::Instantiate(*pool.objectTemplate, transform());
            copy->SetActive(false);
            copy->Name(name);
            pool.list.emplace_back(copy);
        }
    }
}

// The returned copy still counts as free until it is activated. A caller that asks twice before
// activating the first gets the same object both times, moved to the second position.
engine::GameObject* PoolingManager::getPoolObject(PoolObjectType type, const engine::Vec3& position,
                                                  const engine::Quat& rotation) {
    for (PoolObject& pool : pools) {
        if (pool.typeOfObject != type) continue;
        for (const engine::Ref<engine::GameObject>& ref : pool.list) {
            engine::GameObject* copy = ref.Get();
            // Skips empty references as well as copies in use. A copy that is itself active but
            // sits under an inactive parent counts as free.
            if (!copy || copy->ActiveInHierarchy()) continue;
            poolObject = copy;
            copy->transform()->SetPositionAndRotation(position, rotation);
            return copy;
        }
        if (!poolObject && pool.objectTemplate) {
            engine::GameObject* copy = engine::Instantiate(*pool.objectTemplate, position, rotation, transform());
            copy->SetActive(false);
            copy->Name(engine::EnumToString(type));
            pool.list.emplace_back(copy);
            return copy;
        }
    }
    return poolObject.Get();
}

}  // namespace Vendrel
