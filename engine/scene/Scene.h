#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene. Objects point at their scene; the scene itself only names it.
class Scene {
public:
    enum class Kind { Loaded, Persistent, Templates };
    Scene(std::string name, int buildIndex, Kind kind) : name_(std::move(name)), buildIndex_(buildIndex), kind_(kind) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int BuildIndex() const { return buildIndex_; }
    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;

private:
    std::string name_;
    int buildIndex_;
    Kind kind_;
};

}  // namespace engine
