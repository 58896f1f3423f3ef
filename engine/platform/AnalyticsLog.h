#pragma once
// The default analytics: one JSON object per line in "analytics.jsonl" of the
// data folder, e.g.
//   {"event":"Loading ","param":"GamePlay","time":"2026-12-24 10:00:00","value":0}
// The file is capped: once it would pass the cap it becomes
// "analytics.1.jsonl" (replacing the older one) and a new file starts, so at
// most two caps' worth is ever kept. Nothing is written while collection is
// disabled.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Analytics.h"

namespace engine {

class Clock;
class Logger;

class AnalyticsLog final : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultCap = 256 * 1024;
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kOlderFile = "analytics.1.jsonl";

    AnalyticsLog(std::filesystem::path folder, const Clock& clock, Logger& log, std::uintmax_t cap = kDefaultCap);

    void Enable(bool collect) override { enabled_ = collect; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeout(int seconds) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;

private:
    void Append(const std::string& line);

    std::filesystem::path folder_;
    const Clock& clock_;
    Logger& log_;
    std::uintmax_t cap_;
    bool enabled_ = false;
    bool reported_ = false;  // a write failure is logged once
};

}  // namespace engine
