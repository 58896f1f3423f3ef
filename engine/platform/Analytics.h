#pragma once
// The analytics service: named events with at most one integer parameter.
// Names are sent exactly as given (spaces included). Callers pass only names
// the game itself chose: never a credential or anything a player typed.
#include <string>
#include <string_view>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Enable(bool collect) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // A session ends after this long without activity.
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
};

// The standard event a session sends when the player is signed in.
inline constexpr std::string_view kAnalyticsLoginEvent = "login";

}  // namespace engine
