/*
 * Takes an exclusive flock on a file in the folder without waiting, keeps the descriptor open for
 * the object's life and records the outcome once, in the constructor.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ".lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and prolonging
    // the lock.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder that already has the file can still be locked.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    int rc = 0;
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    state_ = rc == 0 ? State::Held : errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
