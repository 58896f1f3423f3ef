/*
 * Spins the active preview model and looks models up by item type. GetModel hides the previous
 * model and leaves showing the new one to its caller, which may first set currentModel to choose
 * what gets hidden.
 */
#include "game/meta/ItemModels.h"

#include "engine/core/Api.h"

namespace Vendrel::Store {

void ItemModels::Model::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("model", model);
}

void ItemModels::Reflect(engine::Reflector& r) {
    r.Field("ivModels", ivModels);
    r.Field("turnSpeed", turnSpeed);
}

void ItemModels::Update() {
    // Unscaled time keeps the model turning while game time is paused; at 30 degrees per second, a
    // 0.02 s frame turns it 0.6 degrees.
    if (engine::GameObject* shown = currentModel.Get(); shown && shown->ActiveSelf())
        shown->transform()->Rotate({0.0f, turnSpeed * engine::GetTime().UnscaledDeltaTime(), 0.0f});
}

engine::GameObject* ItemModels::GetModel(Enum::InventoryGroup group, Enum::InventoryType type) {
    if (currentModel) currentModel->SetActive(false);
    // Only the type decides the match, and the first entry with a live model wins; group serves
    // the log line.
    for (const Model& m : ivModels)
        if (m.type == type && m.model) {
            currentModel = m.model;
            return m.model.Get();
        }
    engine::Log().Info("No Model found in {} :{}", engine::EnumToString(group), engine::EnumToString(type));
    return nullptr;
}

}  // namespace Vendrel::Store
