#pragma once
#include <string>
#include <string_view>

#include "engine/platform/Logger.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Hands the address to the desktop's opener program as a single argument
// (never through a shell) and returns without waiting for it.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(Logger& log, std::string program = "xdg-open");

    bool Open(std::string_view url) override;

private:
    Logger& log_;
    std::string program_;
};

}  // namespace engine
