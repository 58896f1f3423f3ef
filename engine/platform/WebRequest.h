#pragma once
// One short https GET, run off the main thread so that no frame waits for it:
// start it, then Poll once a frame until it is no longer Running. TLS is
// always verified (against the system's certificates, or the given file);
// plain http and redirects are refused, the whole request is bounded by a
// timeout and the answer by a size cap.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class WebRequest {
public:
    enum class State { Running, Done, Failed };
    struct Options {
        double timeoutSeconds = 5.0;
        std::size_t maxBytes = 16 * 1024;
        std::string caFile;  // empty: the system's trusted certificates
    };

    // Starts at once. An address that is not https fails at the first Poll.
    WebRequest(std::string url, Options options);
    // Cancels a running request; returns within a fraction of a second.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] State Poll() const { return state_.load(std::memory_order_acquire); }
    // The answer's body once Done (status 200 only).
    [[nodiscard]] const std::string& Body() const { return body_; }
    // Why it failed, once Failed.
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    void Run();

    std::string url_;
    Options options_;
    std::string body_;
    std::string error_;
    std::atomic<State> state_{State::Running};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace engine
