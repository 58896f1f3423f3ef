#pragma once
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

// A tmpfs of a few hundred kilobytes mounted on a fresh folder, for the full
// disk and the read-only folder. Mounting needs root (or CAP_SYS_ADMIN);
// where it is refused, Mounted() is false and the test skips.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& at, std::size_t bytes) : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }

    [[nodiscard]] bool Mounted() const { return mounted_; }
    // Read-only from now on, for every process (root included).
    bool MakeReadOnly() {
        return mounted_ && ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the disk to its last byte with one file; removing it frees the space.
    void Fill(const std::filesystem::path& filler) const {
        std::FILE* f = std::fopen(filler.c_str(), "wb");
        if (!f) return;
        std::setvbuf(f, nullptr, _IONBF, 0);
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        while (std::fwrite(block, 1, 1, f) == 1) {
        }
        std::fclose(f);
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

}  // namespace testing_support
