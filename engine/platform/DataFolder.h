#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Logger.h"

namespace engine {

// The folder where the game keeps its saves. Names are relative paths inside
// it; an empty or absolute name, or one with a ".." part, is refused (logged,
// and the call fails) so that no name reaches outside the folder.
class DataFolder {
public:
    // $XDG_DATA_HOME/vendrel, else $HOME/.local/share/vendrel, else
    // "vendrel-data" in the working directory.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    // Creates the folder if needed, and removes the temporaries that writes
    // cut short by a crash left behind. Only the process that holds the
    // folder's InstanceLock may make one.
    DataFolder(std::filesystem::path root, Logger& log);

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    [[nodiscard]] std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    [[nodiscard]] bool Exists(std::string_view name) const;
    // Null when the file is missing, unreadable or the name is refused.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
    // Replaces the whole file atomically: after a crash it holds either the
    // old or the new bytes. Creates missing subfolders.
    [[nodiscard]] bool Write(std::string_view name, std::string_view bytes);
    // True when a file was removed.
    bool Remove(std::string_view name);

private:
    std::filesystem::path root_;
    Logger& log_;
};

}  // namespace engine
