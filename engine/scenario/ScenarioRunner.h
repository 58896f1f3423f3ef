#pragma once
// Plays a plain-text scenario script against a runtime: one command per line,
// '#' starts a comment, words are split on spaces and "double quotes" group.
// The commands are listed in docs/scenarios.md. The first failed check stops
// the script with "<file>:<line>: <command>: expected ..., found ...".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Runtime;
class GameObject;
class ScriptClock;

class ScenarioRunner {
public:
    struct Result {
        bool ok = true;
        std::string message;
    };
    // A command the UI and input modules add: gets the words after the name.
    using Command = std::function<Result(const std::vector<std::string>& words)>;

    ScenarioRunner(Runtime& runtime, double frameSeconds);

    Result Run(std::string_view script, const std::string& fileName);
    Result RunFile(const std::string& path);
    void AddCommand(std::string name, Command command);
    // Called before every frame the script plays (a scripted player feeding
    // input); an empty function stops it.
    void SetFrameDriver(std::function<void()> driver) { driver_ = std::move(driver); }

    // "Root/Child/Leaf" from a root object of any loaded scene, active or not.
    [[nodiscard]] static GameObject* FindByPath(std::string_view path);
    static std::vector<std::string> SplitWords(std::string_view line, std::string& error);

private:
    Result Execute(const std::vector<std::string>& words);
    Result Expect(const std::vector<std::string>& words);
    Result Pref(const std::vector<std::string>& words);
    Result ClockCommand(const std::vector<std::string>& words);
    Result Wait(const std::vector<std::string>& words);
    void RunSeconds(double seconds, bool scaled);
    void Step();  // one frame, after the frame driver
    void AddUiCommands();  // UiCommands.cpp

    struct Named {
        std::string name;
        Command command;
    };
    Runtime& runtime_;
    double frameSeconds_;
    ScriptClock* clock_;  // null when the run keeps the device's clock
    std::vector<Named> extra_;
    std::function<void()> driver_;
    Vec2 pressedAt_{0.0f};
};

}  // namespace engine
