/*
 * Splits the last path segment of a URL into base name and extension. One helper finds both parts,
 * and each public method returns its own part as an owned string.
 */
#include "engine/utils/StringUtils.h"

namespace engine {

namespace {

bool isSeparator(char c) {
    return c == '?' || c == '/' || c == '\\';
}

bool isExtensionChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Both views point into the text given to `splitName` and are valid only as long as it is.
struct NameParts {
    std::string_view base;
    std::optional<std::string_view> extension;
};

// The leftmost run of characters other than "?", "/" and "\" that reaches a
// "?" or the end, split at the first dot that is followed by nothing but
// extension characters up to there.
std::optional<NameParts> splitName(std::string_view url) {
    size_t i = 0;
    while (i < url.size()) {
        if (isSeparator(url[i])) {
            ++i;
            continue;
        }
        size_t end = url.find('?', i);
        if (end == std::string_view::npos) end = url.size();
        // `url[i]` is no separator, so `end` is greater than `i` and `end - 1` cannot wrap. For
        // x/file.png?v=3, `end` is 10 and the slash at 1 moves `i` to 2, which leaves file.png.
        size_t slash = url.find_last_of("/\\", end - 1);
        if (slash != std::string_view::npos && slash >= i) {
            i = slash + 1;
            continue;
        }
        std::string_view segment = url.substr(i, end - i);
        // Starting at 1 keeps a leading dot in the base, so .profile has no extension; the upper
        // bound likewise leaves a trailing dot in the name.
        for (size_t dot = 1; dot + 1 < segment.size(); ++dot) {
            if (segment[dot] != '.') continue;
            std::string_view ext = segment.substr(dot + 1);
            bool allExtension = true;
            for (char c : ext) allExtension = allExtension && isExtensionChar(c);
            if (allExtension) return NameParts{segment.substr(0, dot), ext};
        }
        return NameParts{segment, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StringUtils::getBasenameFromUrl(std::string_view url) {
    auto parts = splitName(url);
    if (!parts) return std::nullopt;
    return std::string(parts->base);
}

std::optional<std::string> StringUtils::getExtensionFromUrl(std::string_view url) {
    auto parts = splitName(url);
    if (!parts || !parts->extension) return std::nullopt;
    return std::string(*parts->extension);
}

}  // namespace engine
