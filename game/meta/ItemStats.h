#pragma once
// One row of the statistics screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/data/StatsData.h"

namespace Vendrel::Statistics {

class ItemStats : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;

    void SetData(const StatsData& data);
    // Total hours (at least two digits), minutes and seconds: "25 : 00 : 00".
    [[nodiscard]] static std::string TimeText(int seconds);

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> count;
};

}  // namespace Vendrel::Statistics
