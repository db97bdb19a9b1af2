/*
 * Checks a relative path as plain text, then joins it to a root folder one segment at a time. Both
 * resolving functions go through relativePathProblem(), so the join sees only paths that passed
 * it; nothing here looks at the disk.
 */
#include "runtime/io/SafePath.h"

#include "runtime/app/Log.h"

namespace rt {

std::optional<std::string> relativePathProblem(std::string_view relative) {
    if (relative.empty()) return "empty path";
    if (relative.find('\0') != std::string_view::npos) return "NUL byte in path";
    if (relative.find('\\') != std::string_view::npos) return "backslash in path";
    if (relative.front() == '/') return "absolute path";
    if (relative.size() >= 2 && relative[1] == ':' &&
        ((relative[0] >= 'A' && relative[0] <= 'Z') || (relative[0] >= 'a' && relative[0] <= 'z')))
        return "drive letter in path";
    bool named = false;
    size_t start = 0;
    // The bound is inclusive so that the empty segment after a trailing slash is visited too.
    // "a/../b" is refused although it would stay below the root.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view segment = relative.substr(start, end - start);
        if (segment == "..") return "\"..\" segment in path";
        // Paths made only of slashes and dots, such as "./.", name nothing and would resolve to
        // the root itself.
        if (!segment.empty() && segment != ".") named = true;
        start = end + 1;
    }
    if (!named) return "empty path";
    return std::nullopt;
}

std::filesystem::path resolveUnder(const std::filesystem::path& root, std::string_view relative) {
    if (auto problem = relativePathProblem(relative))
        throw PathError("refused path \"" + std::string(relative) + "\": " + *problem);
    std::filesystem::path result = root;
    size_t start = 0;
    while (start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view segment = relative.substr(start, end - start);
        // Skipping these segments makes "a//./b" resolve to root/a/b.
        if (!segment.empty() && segment != ".") result /= std::string(segment);
        start = end + 1;
    }
    return result;
}

std::optional<std::filesystem::path> tryResolveUnder(const std::filesystem::path& root,
                                                     std::string_view relative) {
    try {
        return resolveUnder(root, relative);
    } catch (const PathError& e) {
        traceError(e.what());
        return std::nullopt;
    }
}

}  // namespace rt
