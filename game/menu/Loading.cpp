#include "game/menu/Loading.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Api.h"

namespace Vendrel {

void Loading::Reflect(engine::Reflector& r) {
    r.Field("LoadingPercentage", LoadingPercentage);
    r.Field("LoadingFiller", LoadingFiller);
    r.Field("isStartScene", isStartScene);
    r.Field("gameNameText", gameNameText);
    r.Field("missionNameText", missionNameText);
    r.Field("missionDetailText", missionDetailText);
    r.Method("LoadScene", static_cast<void (Loading::*)(const std::string&)>(&Loading::LoadScene));
    r.Method("LoadMainMenu", &Loading::LoadMainMenu);
}

void Loading::Start() {
    if (isStartScene) Invoke(&Loading::LoadMainMenu, 1.0f);
    SetDetail();
}

void Loading::SetDetail() {
    if (gameNameText) gameNameText->Value("Vendrel");
    if (missionNameText) missionNameText->Value("Mission");
}

void Loading::LoadMainMenu() {
    LoadScene(std::string("MainMenu"));
    CancelInvoke(&Loading::LoadMainMenu);
}

void Loading::LoadScene(const std::string& SceneName) {
    // The top banner, the loading interstitial and the analytics event come
    // with the ads manager; the load itself does not wait for them.
    ShowAds = SceneName == "GamePlay";
    asynchOperation = engine::Scenes().LoadSceneAsync(SceneName);
    asynchOperation->AllowSceneActivation(false);
}

void Loading::LoadScene(int SceneIndex) {
    ShowAds = false;
    asynchOperation = engine::Scenes().LoadSceneAsync(SceneIndex);
    asynchOperation->AllowSceneActivation(false);
}

void Loading::Update() {
    if (!asynchOperation) return;
    const float progress = asynchOperation->Progress();
    if (progress > 0.5f && ShowAds) ShowAds = false;  // the loading placement fires here once
    if (progress == 0.9f) asynchOperation->AllowSceneActivation(true);
    if (LoadingPercentage) LoadingPercentage->Value(PercentText(progress));
}

std::string Loading::PercentText(float progress) {
    const double hundredths = std::nearbyint(double(progress) * 100.0 * 100.0);  // ties to even
    return fmt::format("{} %", hundredths / 100.0);
}

}  // namespace Vendrel
