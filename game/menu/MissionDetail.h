#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/Enums.h"

// One entry of the mission list: carries its mission record; its second
// child is its lock overlay and its own button selects it.
class MissionDetail : public engine::Component {
public:
    // One career mission.
    struct Mission {
        int No = 1;  // 1-based
        std::string Title = "Mission";
        std::string Detail;
        int Cash = 500;  // credited on completion
        int Xp = 100;    // credited on completion
        int Enemy = 5;   // shown, not enforced
        double Time = 300.0;  // seconds, shown as a time span
        Vendrel::Enum::InventoryType Gun = Vendrel::Enum::InventoryType::Pistol;
        engine::Ref<engine::Sprite> Icon;
        bool IsUnLocked = false;  // derived when shown

        void Reflect(engine::Reflector& r) {
            r.Field("No", No);
            r.Field("Title", Title);
            r.Field("Detail", Detail);
            r.Field("Cash", Cash);
            r.Field("Xp", Xp);
            r.Field("Enemy", Enemy);
            r.Field("Time", Time);
            r.Field("Gun", Gun);
            r.Field("Icon", Icon);
            r.Field("IsUnLocked", IsUnLocked);
        }
    };

    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;

    // Shows this entry in the mission screen's panel (its button).
    void OnClick();
    // Shows the lock overlay and makes the button usable to match IsUnLocked.
    void ShowLock();

    bool isSelected = false;
    Mission mission;
    engine::Ref<engine::Image> filler;
    float fillSpeed = 1.0f;
};
