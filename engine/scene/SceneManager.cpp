/*
 * Replaces the active scene, either at once or through requests that wait for the frame hooks.
 * Asynchronous requests sit in loads_, where BeginFrame moves them on by stages and EndFrame
 * activates those that reached stage 3; a synchronous request made during a frame waits in
 * pendingSync_ for EndFrame. Both routes end in Activate, which builds the new scene before it
 * touches the old one. A failure goes to lastError_ and the log, and the old scene stays active.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Runtime.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    // A scene holds no object list, so this scans the runtime's objects for those that point at
    // this scene and have no parent.
    Runtime::Current().ForEachObject(true, [&](GameObject& o) {
        if (o.GetScene() == this && !o.transform()->Parent()) roots.push_back(&o);
        return true;
    });
    return roots;
}

// These three scenes do not come from the build list, hence index -1. The raw pointers stay valid
// while scenes_ changes, because the deque holds owning pointers and not the scenes themselves.
SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1, Scene::Kind::Loaded));
    active_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1, Scene::Kind::Persistent));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Templates", -1, Scene::Kind::Templates));
    templates_ = scenes_.back().get();
}

int SceneManager::SceneCountInBuildSettings() { return int(runtime_.GetContent().BuildList().size()); }

// A name listed twice gives its first position. With the list A, B, A, loading index 2 resolves to
// the name A and is then recorded as index 0.
int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& list = runtime_.GetContent().BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return int(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    const auto& list = runtime_.GetContent().BuildList();
    // Empty means out of range, which the loaders taking an index test for: with three entries, 0
    // to 2 give a name, while -1 and 3 give an empty string.
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : std::string();
}

// Hands the operation back already done, so LoadSceneAsync returns an object that carries the
// error and not a null pointer.
std::shared_ptr<AsyncOperation> SceneManager::Fail(std::shared_ptr<AsyncOperation> op, std::string error) {
    lastError_ = std::move(error);
    runtime_.Log().Write(LogLevel::Error, lastError_);
    op->error_ = lastError_;
    op->done_ = true;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->buildIndex_ = BuildIndexOf(name);
    if (op->buildIndex_ < 0) return Fail(op, fmt::format("scene \"{}\" is not in the build list", name));
    loads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        auto op = std::make_shared<AsyncOperation>();
        return Fail(op, fmt::format("no scene with build index {}", buildIndex));
    }
    return LoadSceneAsync(name);
}

bool SceneManager::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->buildIndex_ = BuildIndexOf(name);
    if (op->buildIndex_ < 0) {
        Fail(op, fmt::format("scene \"{}\" is not in the build list", name));
        return false;
    }
    // During a frame only the build list has been checked, so true does not promise a good file; a
    // parse error shows up later in lastError_. There is one slot, so a later request in the same
    // frame replaces an earlier one.
    if (runtime_.InFrame()) {
        pendingSync_ = op;
        return true;
    }
    LoadResult parsed = runtime_.GetContent().ParseFile(Content::ScenePath(name), op->doc_);
    if (!parsed.ok) {
        Fail(op, parsed.error);
        return false;
    }
    return Activate(name, op->buildIndex_, op->doc_);
}

bool SceneManager::LoadScene(int buildIndex) {
    const std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Fail(std::make_shared<AsyncOperation>(), fmt::format("no scene with build index {}", buildIndex));
        return false;
    }
    return LoadScene(name);
}

void SceneManager::BeginFrame() {
    // One step per frame, so a loading screen sees the bar move; every step is
    // deterministic, so headless runs repeat exactly.
    for (const auto& op : loads_) {
        // Three calls take a request to stage 3, with progress 0.3, then 0.6 once the file is
        // parsed, then 0.9. A parse failure skips the stage increment and leaves the operation
        // done, for EndFrame to drop.
        if (op->done_ || op->stage_ >= 3) continue;
        if (op->stage_ == 0) {
            op->progress_ = 0.3f;
        } else if (op->stage_ == 1) {
            LoadResult parsed = runtime_.GetContent().ParseFile(Content::ScenePath(op->sceneName_), op->doc_);
            if (!parsed.ok) {
                Fail(op, parsed.error);
                continue;
            }
            op->progress_ = 0.6f;
        } else {
            op->progress_ = 0.9f;
        }
        ++op->stage_;
    }
}

void SceneManager::EndFrame() {
    if (pendingSync_) {
        // Moved out before Activate runs, so a request stored in the slot during activation is
        // kept for the next EndFrame.
        auto op = std::move(pendingSync_);
        pendingSync_.reset();
        LoadResult parsed = runtime_.GetContent().ParseFile(Content::ScenePath(op->sceneName_), op->doc_);
        if (!parsed.ok) Fail(op, parsed.error);
        else Activate(op->sceneName_, op->buildIndex_, op->doc_);
    }
    // Activation can run code that asks for another load and so grows loads_; the index and the
    // copied pointer both survive that. A request added this way is at stage 0 and is passed over
    // here.
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        auto op = loads_[i];
        if (op->done_ || op->stage_ < 3 || !op->allowActivation_) continue;
        op->done_ = true;
        if (Activate(op->sceneName_, op->buildIndex_, op->doc_)) op->progress_ = 1.0f;
        else op->error_ = lastError_;
        op->doc_ = nullptr;
    }
    std::erase_if(loads_, [](const auto& op) { return op->done_; });
}

bool SceneManager::Activate(const std::string& name, int buildIndex, const nlohmann::json& doc) {
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex, Scene::Kind::Loaded));
    Scene* next = scenes_.back().get();
    std::vector<GameObject*> roots;
    // The scene must exist before its objects can be built into it. If building fails, the entry
    // is removed again and the old scene has not been touched.
    LoadResult built = runtime_.GetContent().BuildScene(doc, Content::ScenePath(name), *next, roots);
    if (!built.ok) {
        scenes_.pop_back();
        lastError_ = built.error;
        runtime_.Log().Write(LogLevel::Error, built.error);
        return false;
    }
    for (Subsystem* system : runtime_.Subsystems()) system->OnSceneBuilt(*next);
    Scene* old = active_;
    // RootObjects returns a separate list, so destroying objects does not disturb the loop.
    // Objects moved to the persistent scene no longer point at the old one and are therefore not
    // in the list.
    for (GameObject* root : old->RootObjects()) runtime_.DestroyImmediate(root);
    std::erase_if(scenes_, [old](const auto& s) { return s.get() == old; });
    // Switched before ActivateScene, so code run by the new objects as they activate already finds
    // their scene as the active one.
    active_ = next;
    runtime_.GetTime().MarkLevelLoaded();
    runtime_.ActivateScene(roots);
    return true;
}

}  // namespace engine
