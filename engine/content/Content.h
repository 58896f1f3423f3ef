#pragma once
// Data files under the content folder:
//   build.json            {"scenes": ["Boot", "MainMenu", ...]}  the build list
//   scenes/<Name>.json    {"objects": [object, ...]}
//   templates/*.json      {"object": object}                     instantiable trees
//   assets/*.json         {"type": "GameData", "fields": {...}}  data assets
// An object is {"id", "name", "tag", "layer", "active", "position", "rotation",
// "scale", "components": [{"type", "id", "enabled", "fields": {...}}], "children"}.
// {"template": "templates/x.json", ...} places a copy of a template instead;
// its other keys override the copy's root (name, placement, active flag) and
// may add components and children.
// A reference field holds the "id" of an object or component of the same file,
// {"template": "templates/x.json"}, {"asset": "assets/y.json"} or null.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Runtime;
class Scene;
class GameObject;

// Outcome of a load: ok, or a message naming the file, the field and the reason.
struct LoadResult {
    bool ok = true;
    std::string error;
    static LoadResult Fail(std::string message) { return {false, std::move(message)}; }
};

class Content {
public:
    Content(Runtime& runtime, std::filesystem::path root);
    ~Content();

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    // The file a content path names; nothing when the path is absolute or
    // climbs out of the content folder.
    [[nodiscard]] std::optional<std::filesystem::path> PathOf(const std::string& relativePath) const;

    // Parses a data file; the path is relative to the content folder and may
    // not leave it.
    LoadResult ParseFile(const std::string& relativePath, nlohmann::json& out) const;
    // Builds the objects of a parsed scene file into `scene`, without lifecycle
    // calls; returns the roots to activate. On failure nothing is left behind.
    LoadResult BuildScene(const nlohmann::json& doc, const std::string& file, Scene& scene,
                          std::vector<GameObject*>& roots);

    // A template's root object (inactive, never in lookups), loaded once.
    Ref<GameObject> Template(const std::string& relativePath, std::string* error = nullptr);
    // A data asset, loaded once and kept for the life of the runtime.
    Object* Asset(const std::string& relativePath, std::string* error = nullptr);
    template <class T>
    T* AssetAs(const std::string& relativePath, std::string* error = nullptr) {
        return dynamic_cast<T*>(Asset(relativePath, error));
    }

    // The build list from build.json; empty (with the error logged) if it is bad.
    [[nodiscard]] const std::vector<std::string>& BuildList();
    static std::string ScenePath(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }

    void Clear();

private:
    class Builder;
    class LoadingScope;
    Runtime& runtime_;
    std::filesystem::path root_;
    std::map<std::string, Ref<GameObject>> templates_;
    std::map<std::string, std::unique_ptr<Object>> assets_;
    std::optional<std::vector<std::string>> buildList_;
    Ref<GameObject> templateHolder_;
    std::vector<std::string> loading_;  // templates and assets being loaded, outermost first
};

}  // namespace engine
