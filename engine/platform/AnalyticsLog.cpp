/*
 * Turns each logging call into a timestamped JSON object and appends it as one line to a
 * size-capped file. The calls build their record first, and Append alone decides whether it is
 * written, rotates the file and reports failure.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/Clock.h"
#include "engine/platform/Logger.h"

namespace engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder, const Clock& clock, Logger& log, std::uintmax_t cap)
    : folder_(std::move(folder)), clock_(clock), log_(log), cap_(cap) {}

namespace {
nlohmann::json Record(const Clock& clock) { return {{"time", clock.Now().ToString()}}; }
}  // namespace

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
    nlohmann::json j = Record(clock_);
    j["property"] = name;
    j["value"] = value;
    Append(j.dump());
}

// Only records the value; no timer is kept here.
void AnalyticsLog::SetSessionTimeout(int seconds) {
    nlohmann::json j = Record(clock_);
    j["sessionTimeout"] = seconds;
    Append(j.dump());
}

void AnalyticsLog::LogEvent(std::string_view name) {
    nlohmann::json j = Record(clock_);
    j["event"] = name;
    Append(j.dump());
}

void AnalyticsLog::LogEvent(std::string_view name, std::string_view parameter, int value) {
    nlohmann::json j = Record(clock_);
    j["event"] = name;
    j["param"] = parameter;
    j["value"] = value;
    Append(j.dump());
}

void AnalyticsLog::Append(const std::string& line) {
    if (!enabled_) return;
    const std::filesystem::path file = folder_ / kFile;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The 1 is the newline. With a cap of 262144, a 262100-byte file still takes a 43-byte line
    // but is renamed before a 44-byte one. A missing file sets ec and skips this.
    if (!ec && size + line.size() + 1 > cap_) std::filesystem::rename(file, folder_ / kOlderFile, ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out && !reported_) {
        reported_ = true;
        log_.Warning("analytics: cannot write {}", file.string());
    }
}

}  // namespace engine
