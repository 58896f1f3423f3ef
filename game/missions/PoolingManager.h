#pragma once
// Keeps pre-made, inactive copies of scene templates by kind, and is the
// parking parent for spent extra pickups.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vendrel {

enum class PoolObjectType : int { Enemy = 0, SpecialEnemy = 1, Helicopter = 2, PickUp = 3 };

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::PoolObjectType> {
    using E = Vendrel::PoolObjectType;
    static constexpr EnumName<E> names[] = {
        {"Enemy", E::Enemy}, {"SpecialEnemy", E::SpecialEnemy}, {"Helicopter", E::Helicopter}, {"PickUp", E::PickUp}};
};

namespace Vendrel {

class PoolingManager : public engine::Component {
public:
    struct PoolObject {
        std::string name;  // label for the editor
        PoolObjectType typeOfObject = PoolObjectType::Enemy;
        engine::Ref<engine::GameObject> objectTemplate;
        int numberOfPool = 0;  // copies made at creation
        std::vector<engine::Ref<engine::GameObject>> list;  // the copies, children of the manager

        void Reflect(engine::Reflector& r);
    };

    // The cached instance, else the one in the loaded scenes; null if none.
    static PoolingManager* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // A free copy of `type`, placed and still inactive (the caller activates
    // it). With every copy in use it makes one more, or, once anything was
    // handed out, returns the copy handed out last, unmoved.
    engine::GameObject* getPoolObject(PoolObjectType type, const engine::Vec3& position, const engine::Quat& rotation);

    std::vector<PoolObject> pools;
    engine::Ref<engine::GameObject> poolObject;  // handed out last

private:
    static inline engine::Ref<PoolingManager> _instance;
};

}  // namespace Vendrel
