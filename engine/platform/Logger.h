#pragma once
#include <fmt/format.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

// The runtime's log. Keeps the most recent lines in memory so tests and
// scripted scenarios can check what was reported. Safe to use from any thread.
class Logger {
public:
    static constexpr std::size_t kDefaultCapacity = 2000;

    explicit Logger(std::size_t capacity = kDefaultCapacity);

    // Lines look like "[Warning] message".
    void Write(LogLevel level, std::string_view message);

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    // Messages below this level are dropped, from memory and stderr alike.
    [[nodiscard]] LogLevel MinLevel() const { return minLevel_; }
    void MinLevel(LogLevel level) { minLevel_ = level; }

    [[nodiscard]] bool EchoToStderr() const { return echo_; }
    void EchoToStderr(bool echo) { echo_ = echo; }

    [[nodiscard]] bool Contains(std::string_view substring) const;
    [[nodiscard]] std::vector<std::string> Lines() const;
    void Clear();

private:
    template <class... Args>
    void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (level >= minLevel_) Write(level, fmt::format(format, std::forward<Args>(args)...));
    }

    const std::size_t capacity_;
    std::atomic<LogLevel> minLevel_ = LogLevel::Info;
    std::atomic<bool> echo_ = true;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

}  // namespace engine
