#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace engine::test {

// A forked process that does some work, reports readiness and then waits to
// be killed: it never exits on its own, so whatever it wrote has to survive a
// SIGKILL. A body that fails calls _exit(1), which the parent sees as "not ready".
class KillableChild {
public:
    using Ready = std::function<void()>;

    explicit KillableChild(const std::function<void(const Ready& ready)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            try {
                body([fd = fds[1]] {
                    const char byte = 1;
                    if (::write(fd, &byte, 1) != 1) ::_exit(1);
                });
            } catch (...) {
                ::_exit(1);
            }
            for (;;) ::pause();
        }
        ::close(fds[1]);
        readFd_ = fds[0];
    }

    KillableChild(const KillableChild&) = delete;
    KillableChild& operator=(const KillableChild&) = delete;

    ~KillableChild() {
        if (pid_ > 0) static_cast<void>(Kill());
        ::close(readFd_);
    }

    [[nodiscard]] bool WaitReady(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const {
        pollfd entry{readFd_, POLLIN, 0};
        char byte = 0;
        return ::poll(&entry, 1, int(timeout.count())) == 1 && ::read(readFd_, &byte, 1) == 1;
    }

    // True when the child died from this SIGKILL.
    [[nodiscard]] bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

}  // namespace engine::test
