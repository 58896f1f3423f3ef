#pragma once
#include <string_view>

namespace engine {

// True only for http:// and https:// addresses (scheme in any case) with a
// host and no whitespace or control characters. Everything else, such as
// file:, javascript: or text that a launcher could take for an option, is
// refused.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

// Opens a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused or the browser cannot be started.
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace engine
