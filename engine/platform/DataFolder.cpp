/*
 * Stores named byte strings as files under one root folder. Calls that take a name first turn it
 * into a path through PathOf, which can refuse it, and then work on the file itself. Write builds
 * the new contents in a temporary beside the target and renames it into place; the constructor
 * sweeps up temporaries that were never renamed. File errors come back as return values, not
 * exceptions.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "vendrel";

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // mkostemp's XXXXXX

// ".<name>.tmp-XXXXXX", as Write names its temporaries.
bool IsTemporary(const std::string& leaf) {
    // The strict comparison demands a non-empty name: the fixed parts take 1 + 5 + 6 = 12
    // characters, so the shortest match has 13, such as ".a.tmp-Ab12Cd". It also keeps the offset
    // below from wrapping.
    return leaf.size() > 1 + kTempMark.size() + kTempSuffix && leaf.front() == '.' &&
           leaf.compare(leaf.size() - kTempSuffix - kTempMark.size(), kTempMark.size(), kTempMark) == 0;
}

void RemoveTemporaries(const fs::path& root, Logger& log) {
    std::error_code ec;
    std::size_t removed = 0;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from ec so that an entry that cannot be checked or deleted is skipped without
        // ending the walk.
        std::error_code entry;
        if (it->is_regular_file(entry) && IsTemporary(it->path().filename().string()) && fs::remove(it->path(), entry))
            ++removed;
    }
    if (removed > 0) log.Info("removed {} unfinished temporary file(s) from {}", removed, root.string());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
    // A failed close can mean lost data, so writers check it.
    bool Close() {
        // Closing a descriptor that is not open counts as success. fd_ is cleared even after a
        // failure, so the destructor cannot close the same number again, which may by then belong
        // to another file.
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take fewer bytes than asked, so the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Makes a rename inside the folder durable.
bool SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.IsOpen() && ::fsync(fd.Get()) == 0;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const fs::path dataHome(Env("XDG_DATA_HOME"));
    if (dataHome.is_absolute()) return dataHome / kAppFolder;
    const fs::path home(Env("HOME"));
    if (!home.empty()) return home / ".local" / "share" / kAppFolder;
    return "vendrel-data";
}

// The sweep takes any matching name as abandoned, so it would also delete the temporary of a Write
// still running elsewhere on this folder.
DataFolder::DataFolder(fs::path root, Logger& log) : root_(std::move(root)), log_(log) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) log_.Warning("cannot create data folder {}: {}", root_.string(), ec.message());
    else RemoveTemporaries(root_, log_);
}

std::optional<fs::path> DataFolder::PathOf(std::string_view name) const {
    // Whole parts are compared below, so "a..b" passes, while "a/../b" is refused although it
    // would end up inside.
    const fs::path relative(name);
    // An embedded NUL would make the system see a shorter, different name.
    const bool refused =
        relative.empty() || relative.has_root_path() || name.find('\0') != std::string_view::npos ||
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    if (refused) {
        log_.Warning("refused data file name {:?}: must be a relative path inside the data folder", name);
        return std::nullopt;
    }
    return root_ / relative;
}

bool DataFolder::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;

    FileDescriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // fstat looks at the opened descriptor, not the path, so the type check and the reads concern
    // the same file. A missing file is an ordinary result and gets no warning.
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0) {
        if (errno != ENOENT) log_.Warning("cannot read {}: {}", path->string(), ErrorText(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        log_.Warning("cannot read {}: not a regular file", path->string());
        return std::nullopt;
    }

    std::string bytes;
    // The size only guides the reservation; reading goes on until read() returns 0, so a file that
    // grows meanwhile is not cut at the old size.
    bytes.reserve(std::size_t(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(buffer, std::size_t(count));
        } else if (errno != EINTR) {
            log_.Warning("cannot read {}: {}", path->string(), ErrorText(errno));
            return std::nullopt;
        }
    }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    const auto target = PathOf(name);
    if (!target) return false;

    const fs::path folder = target->parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        log_.Warning("cannot write {}: {}", target->string(), ec.message());
        return false;
    }

    // The temporary lives in the same folder so that rename() replaces the
    // target in one step.
    std::string leaf = ".";  // built step by step: GCC 12 warns falsely on "." + string
    leaf += target->filename().string();
    leaf += kTempMark;
    leaf += std::string(kTempSuffix, 'X');
    // mkostemp replaces the X's inside temp itself, so temp then holds the real name for rename
    // and unlink.
    std::string temp = (folder / leaf).string();
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.IsOpen()) {
        log_.Warning("cannot write {}: {}", target->string(), ErrorText(errno));
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the target name on
    // incomplete contents. Close stands first in its && so that it runs even after a failed write.
    bool ok = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
        // Saved first because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        log_.Warning("cannot write {}: {}", target->string(), ErrorText(error));
        return false;
    }
    // The new contents are in place; only durability against power loss is in doubt.
    if (!SyncFolder(folder)) log_.Warning("cannot sync folder {}: {}", folder.string(), ErrorText(errno));
    return true;
}

bool DataFolder::Remove(std::string_view name) {
    const auto path = PathOf(name);
    if (!path) return false;
    // A missing file gives false without a warning.
    if (::unlink(path->c_str()) == 0) return true;
    if (errno != ENOENT) log_.Warning("cannot remove {}: {}", path->string(), ErrorText(errno));
    return false;
}

}  // namespace engine
