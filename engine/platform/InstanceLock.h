#pragma once
#include <filesystem>

namespace engine {

// Keeps a second copy of the game off a data folder that one copy is using:
// two copies writing one store would overwrite each other's progress. The lock
// is an advisory lock on "<folder>/.lock", released by the system when the
// process ends, however it ends.
class InstanceLock {
public:
    enum class State {
        Held,        // this process has the folder to itself
        Busy,        // another process holds it: the game is already running
        Unavailable  // no lock file could be opened (the folder is unusable; the store reports it)
    };

    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    [[nodiscard]] State GetState() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
