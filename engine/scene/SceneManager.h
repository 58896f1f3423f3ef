#pragma once
// Scenes by name or build index. A load replaces the active scene: the new
// scene's objects are built first (a bad file leaves the old scene running),
// then the old scene's objects are destroyed and the new ones activated.
// Objects moved to the persistent scene survive. During a frame a load takes
// effect at the end of the frame; between frames at once.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"

namespace engine {

class Runtime;

// A scene load running over several frames. Progress climbs to 0.9 while the
// file is read and checked and holds there until activation is allowed; the
// scene then replaces the active one at the end of that frame (progress 1).
class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return progress_; }
    [[nodiscard]] bool IsDone() const { return done_; }
    [[nodiscard]] bool AllowSceneActivation() const { return allowActivation_; }
    void AllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Set when the load failed; the old scene then stays.
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    int buildIndex_ = -1;
    int stage_ = 0;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    std::string error_;
    std::string text_;
    nlohmann::json doc_;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);

    [[nodiscard]] int SceneCountInBuildSettings();
    [[nodiscard]] int BuildIndexOf(const std::string& name);
    [[nodiscard]] std::string NameOfBuildIndex(int index);

    // False (logged) when the scene is not in the build list, or, for a load
    // made between frames, when its file is bad.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    [[nodiscard]] const std::string& LastError() const { return lastError_; }

    [[nodiscard]] Scene& ActiveScene() { return *active_; }
    [[nodiscard]] Scene& Persistent() { return *persistent_; }
    [[nodiscard]] Scene& Templates() { return *templates_; }
    // Loaded scenes that lookups by name or type search.
    [[nodiscard]] bool IsLookupScene(const Scene& scene) const { return scene.GetKind() != Scene::Kind::Templates; }

    // Frame hooks, called by the runtime.
    void BeginFrame();
    void EndFrame();

private:
    bool Activate(const std::string& name, int buildIndex, const nlohmann::json& doc);
    std::shared_ptr<AsyncOperation> Fail(std::shared_ptr<AsyncOperation> op, std::string error);

    Runtime& runtime_;
    std::deque<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    Scene* templates_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::shared_ptr<AsyncOperation> pendingSync_;
    std::string lastError_;
};

}  // namespace engine
