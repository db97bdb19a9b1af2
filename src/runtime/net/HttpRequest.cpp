#include "runtime/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace rt {

std::string findHeader(const HttpHeaders& headers, std::string_view name) {
    auto same = [name](const std::string& other) {
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers) {
        if (same(key)) return value;
    }
    return {};
}

}  // namespace rt
