/*
 * Drives one asynchronous scene load from request to hand-over. Both LoadScene overloads settle
 * the banner and pass the engine's operation to Begin, which stores it for Update to poll; until
 * then Update does nothing. Update sends an operation with an error to Failed and otherwise
 * refreshes the percentage. LoadMainMenu takes the same path, by timer on a start scene.
 */
#include "game/menu/Loading.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"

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
    // Drops the timer set in Start, so an earlier direct call is not followed by a second load.
    CancelInvoke(&Loading::LoadMainMenu);
}

void Loading::LoadScene(const std::string& SceneName) {
    AdsManager* ads = AdsManager::Instance();
    // Only this overload can set ShowAds; a load by build index leaves it false and skips
    // OnLoading.
    ShowAds = SceneName == "GamePlay";
    if (ads) {
        // The banner belongs to the gameplay scene: it leaves with it.
        if (ShowAds) ads->ShowBannerTop();
        else ads->HideBanner();
    }
    Begin(engine::Scenes().LoadSceneAsync(SceneName));
    if (ads) ads->SetEventWithParam("Loading ", SceneName, 0);
}

void Loading::LoadScene(int SceneIndex) {
    ShowAds = false;
    if (AdsManager* ads = AdsManager::Instance();
        ads && engine::Scenes().NameOfBuildIndex(SceneIndex) != "GamePlay")
        ads->HideBanner();
    Begin(engine::Scenes().LoadSceneAsync(SceneIndex));
}

void Loading::Begin(std::shared_ptr<engine::AsyncOperation> load) {
    // Failed may have hidden this object, so a new load shows it again.
    gameObject()->SetActive(true);
    failedAt_ = -1.0;
    asynchOperation = std::move(load);
    asynchOperation->AllowSceneActivation(false);
}

void Loading::Update() {
    if (!asynchOperation) return;
    if (!asynchOperation->Error().empty()) return Failed();
    const float progress = asynchOperation->Progress();
    if (progress > 0.5f && ShowAds) {
        // Cleared before the call, so OnLoading runs once per load, not on each later frame.
        ShowAds = false;
        if (AdsManager* ads = AdsManager::Instance()) ads->OnLoading();
    }
    if (progress == 0.9f) asynchOperation->AllowSceneActivation(true);
    if (LoadingPercentage) LoadingPercentage->Value(PercentText(progress));
}

void Loading::Failed() {
    // The message stays a moment (real time: the screen that asked may have
    // stopped the clock), then the player is back where the load started.
    const double now = engine::GetTime().UnscaledSecondsPrecise();
    // A negative failedAt_ means the failure is not yet reported: the first call stamps the time,
    // later ones wait.
    if (failedAt_ < 0.0) {
        failedAt_ = now;
        if (LoadingPercentage) LoadingPercentage->Value("Could not load the scene");
        return;
    }
    if (now - failedAt_ < kFailureMessageSeconds) return;
    asynchOperation.reset();
    if (LoadingPercentage) LoadingPercentage->Value("");
    if (destroyWhenDone)
        engine::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

std::string Loading::PercentText(float progress) {
    // 0.4567 gives 4567 hundredths and prints "45.67 %".
    const double hundredths = std::nearbyint(double(progress) * 100.0 * 100.0);  // ties to even
    return fmt::format("{} %", hundredths / 100.0);
}

}  // namespace Vendrel
