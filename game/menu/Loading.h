#pragma once
// The loading screen between scenes: loads a scene asynchronously with its
// activation held back, shows the progress, and lets the new scene in once
// the load has reached 0.9. One screen handles one load.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class Loading : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    void LoadScene(const std::string& SceneName);
    void LoadScene(int SceneIndex);
    void LoadMainMenu();
    void SetDetail();

    // "90 %" for 0.9: the progress in percent to two decimals (ties to even),
    // in its shortest form.
    [[nodiscard]] static std::string PercentText(float progress);

    std::shared_ptr<engine::AsyncOperation> asynchOperation;
    engine::Ref<engine::Text> LoadingPercentage;
    engine::Ref<engine::Image> LoadingFiller;  // artwork; not driven
    bool ShowAds = false;
    bool isStartScene = false;
    engine::Ref<engine::Text> gameNameText;
    engine::Ref<engine::Text> missionNameText;
    engine::Ref<engine::Text> missionDetailText;
};

}  // namespace Vendrel
