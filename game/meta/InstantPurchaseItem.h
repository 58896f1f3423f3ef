#pragma once
// The view of the instant offer: six texts and an icon, filled per offer.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vendrel::Inventory {

class InstantPurchaseItem : public engine::Component {
public:
    struct ItemDetail {
        std::string title;
        std::string name;
        std::string detail;
        engine::Ref<engine::Sprite> icon;
        std::string postiveButtonText;
        std::string negativeButtonText;
    };

    void Reflect(engine::Reflector& r) override;

    void Show(const ItemDetail& item);
    // The two buttons, forwarded to the offer.
    void PositveButtonClick();
    void NegativeButtonClick();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> postiveButtonText;
    engine::Ref<engine::Text> negativeButtonText;
};

}  // namespace Vendrel::Inventory
