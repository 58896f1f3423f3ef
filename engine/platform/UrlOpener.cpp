#include "engine/platform/UrlOpener.h"

#include <algorithm>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first, so equal never reads past the end of text.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(a) == lower(b);
           });
}

bool IsDigits(std::string_view text) {
    // Empty text passes, which lets a missing port through.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Host with an optional ":port"; an IPv6 host is written in brackets.
bool IsValidHostAndPort(std::string_view hostPort) {
    std::string_view port;
    if (hostPort.starts_with('[')) {
        const auto close = hostPort.find(']');
        // A closing bracket at position 1 means "[]", an empty host.
        if (close == std::string_view::npos || close == 1) return false;
        const std::string_view rest = hostPort.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return false;
        port = rest.empty() ? rest : rest.substr(1);
    } else {
        const auto colon = hostPort.find(':');
        if (colon == 0 || hostPort.empty()) return false;
        if (colon != std::string_view::npos) port = hostPort.substr(colon + 1);
    }
    return IsDigits(port);
}

// What follows the scheme: [user@]host[:port] up to the path, query or fragment.
bool HasValidAuthority(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' counts: "a@b@host" leaves "host".
    const auto at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    return IsValidHostAndPort(authority);
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would wrongly compare as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) return false;

    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) return HasValidAuthority(url.substr(scheme.size()));
    }
    return false;
}

}  // namespace engine
