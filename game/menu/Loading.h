#pragma once
// The loading screen between scenes: loads a scene asynchronously with its
// activation held back, shows the progress, and lets the new scene in once
// the load has reached 0.9. One screen handles one load. A load that fails
// shows a message for a moment and puts the player back where they were.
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

    static constexpr double kFailureMessageSeconds = 2.0;

    std::shared_ptr<engine::AsyncOperation> asynchOperation;
    engine::Ref<engine::Text> LoadingPercentage;
    engine::Ref<engine::Image> LoadingFiller;  // artwork; not driven
    bool ShowAds = false;
    bool isStartScene = false;
    engine::Ref<engine::Text> gameNameText;
    engine::Ref<engine::Text> missionNameText;
    engine::Ref<engine::Text> missionDetailText;
    // A copy made for one load (the ads manager's) goes away after a failed
    // load; a screen of the scene is hidden instead.
    bool destroyWhenDone = false;

private:
    void Begin(std::shared_ptr<engine::AsyncOperation> load);
    void Failed();

    double failedAt_ = -1.0;
};

}  // namespace Vendrel
