#pragma once
// The statistics screen: one row per statistic of the game data, each with
// its stored total.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/GameData.h"

namespace Vendrel::Statistics {

class GameStats : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnEnable() override;

    void CreateItem();
    void OnBackButtonClick();

    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> uiGroup;
    engine::Ref<GameData> gameData;
};

}  // namespace Vendrel::Statistics
