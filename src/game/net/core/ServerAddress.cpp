/*
 * Decides from the text alone, without a name lookup, whether a host and port are worth connecting
 * to. The port is tested first, then a host of digits and dots goes to the IPv4 test, and any
 * other host must pass the IPv6 or the host name test.
 */
#include "game/net/core/ServerAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {
namespace {

bool isIpv4(std::string_view text) {
    int parts = 0;
    size_t start = 0;
    // The bound includes size() so that a trailing dot is seen: "1.2.3." yields a last, empty part
    // and is refused. After the final part `start` is size() + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return false;
        // At most three digits reach this point, so std::stoi cannot throw here.
        if (std::stoi(std::string(part)) > 255) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

bool isIpv6(std::string_view text) {
    // Two colons are needed, so "host:80" does not count as an address; its colon then fails the
    // host name test too.
    if (std::count(text.begin(), text.end(), ':') < 2) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
}

// Labels of letters, digits and inner hyphens, separated by dots.
bool isHostName(std::string_view text) {
    // 253 characters for the name and 63 for each label are the DNS limits.
    if (text.empty() || text.size() > 253) return false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view label = text.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool ServerAddress::isPlausible(std::string_view host, uint32_t port) {
    if (port == 0 || port > 65535) return false;
    const bool numeric = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    // A text of digits and dots is an address or nothing, never a host name.
    if (numeric) return isIpv4(host);
    return isIpv6(host) || isHostName(host);
}

}  // namespace game
