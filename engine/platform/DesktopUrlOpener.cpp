#include "engine/platform/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

namespace engine {
namespace {

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

    // The browser should not inherit the game's blocked or ignored signals.
    void ResetSignals() {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }

    [[nodiscard]] const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(Logger& log, std::string program) : log_(log), program_(std::move(program)) {}

bool DesktopUrlOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        log_.Warning("refused to open web address {:?}", url);
        return false;
    }
    std::string argument(url);
    char* argv[] = {program_.data(), argument.data(), nullptr};
    SpawnAttributes attributes;
    attributes.ResetSignals();
    pid_t child = 0;
    const int error = posix_spawnp(&child, program_.c_str(), nullptr, attributes.Get(), argv, environ);
    if (error != 0) {
        log_.Warning("cannot start {} to open {:?}: {}", program_, url, std::generic_category().message(error));
        return false;
    }
    // Reap it in the background so it does not linger as a zombie; waiting
    // for this pid only never steals another child's status.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
