/*
 * Filters messages by level, turns them into lines, echoes them to stderr if asked and keeps the
 * newest in a bounded queue. One mutex guards the queue and the echo; the level is atomic and read
 * without it.
 */
#include "engine/platform/Logger.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

// At least 1: with 0, the first Write would call pop_front on an empty queue.
Logger::Logger(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void Logger::Write(LogLevel level, std::string_view message) {
    if (level < minLevel_) return;
    std::string line = fmt::format("[{}] {}", LogLevelName(level), message);

    // Taken after formatting to keep it short, and held over the echo so that lines from different
    // threads do not mix.
    std::lock_guard lock(mutex_);
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back(std::move(line));
}

bool Logger::Contains(std::string_view substring) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(substring) != std::string::npos; });
}

std::vector<std::string> Logger::Lines() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can go through it while other threads write.
    return {lines_.begin(), lines_.end()};
}

void Logger::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
