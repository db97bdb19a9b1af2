/*
 * Looks up headers by name and picks the redirect schemes for a URL, both through one comparison
 * that ignores case.
 */
#include "runtime/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

bool sameWithoutCase(std::string_view a, std::string_view b) {
    // The casts are needed because tolower() is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string findHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (sameWithoutCase(name, key)) return value;
    }
    return {};
}

std::string_view redirectSchemesFor(std::string_view url) {
    constexpr std::string_view kSecure = "https:";
    const bool secure =
        url.size() >= kSecure.size() && sameWithoutCase(url.substr(0, kSecure.size()), kSecure);
    return secure ? "https" : "http,https";
}

}  // namespace rt
