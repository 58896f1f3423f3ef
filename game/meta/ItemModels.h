#pragma once
// The weapon store's 3D previews: one model per item type, one shown at a
// time, turning slowly.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/Enums.h"

namespace Vendrel::Store {

class ItemModels : public engine::Component {
public:
    struct Model {
        std::string name;
        Enum::InventoryType type = Enum::InventoryType::None;
        engine::Ref<engine::GameObject> model;
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;
    void Update() override;

    // Hides the model shown last; returns (not yet shown) the model of `type`, or null.
    engine::GameObject* GetModel(Enum::InventoryGroup group, Enum::InventoryType type);

    std::vector<Model> ivModels;
    engine::Ref<engine::GameObject> currentModel;
    float turnSpeed = 30.0f;  // degrees per second about the model's up axis
};

}  // namespace Vendrel::Store
