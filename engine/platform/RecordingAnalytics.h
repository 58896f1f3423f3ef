/*
 * Implements Analytics by writing to memory instead of sending anything. Events and user
 * properties go to separate lists, so order is known within each list but not between them. Only
 * events depend on Enable: they are dropped until it is called with true, while properties and the
 * timeout are kept regardless.
 */
#pragma once
// Test stand-in for analytics: keeps every call in order.
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

class RecordingAnalytics final : public Analytics {
public:
    struct Entry {
        std::string name;       // event, user property or "sessionTimeout"
        std::string parameter;  // parameter name or property value; empty if none
        int value = 0;
        bool operator==(const Entry&) const = default;
    };

    // Turning collection off keeps the events recorded so far.
    void Enable(bool collect) override { enabled_ = collect; }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties_.push_back({std::string(name), std::string(value), 0});
    }
    // Keeps just the latest value, without adding an entry.
    void SetSessionTimeout(int seconds) override { timeout_ = seconds; }
    void LogEvent(std::string_view name) override {
        if (enabled_) events_.push_back({std::string(name), "", 0});
    }
    void LogEvent(std::string_view name, std::string_view parameter, int value) override {
        if (enabled_) events_.push_back({std::string(name), std::string(parameter), value});
    }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] int SessionTimeout() const { return timeout_; }
    [[nodiscard]] const std::vector<Entry>& Events() const { return events_; }
    [[nodiscard]] const std::vector<Entry>& Properties() const { return properties_; }

private:
    bool enabled_ = false;
    int timeout_ = 0;
    std::vector<Entry> events_;
    std::vector<Entry> properties_;
};

}  // namespace engine
