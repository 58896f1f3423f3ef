#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Headless stand-in: remembers the addresses it would have opened.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(std::string_view url) override {
        if (!IsOpenableUrl(url)) return false;
        urls_.emplace_back(url);
        return true;
    }

    [[nodiscard]] const std::vector<std::string>& Urls() const { return urls_; }

private:
    std::vector<std::string> urls_;
};

}  // namespace engine
