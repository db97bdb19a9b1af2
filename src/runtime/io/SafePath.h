#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// A relative path from outside (configuration rows, server answers, archive
// entries, downloads) that would leave the folder it belongs to.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `relative` may not be used below a folder, or nothing when it may.
// Refused: empty paths, absolute paths, drive letters, backslashes, NUL bytes
// and ".." segments. Empty and "." segments are allowed and dropped.
std::optional<std::string> relativePathProblem(std::string_view relative);

// `root` joined with the checked `relative` path; throws `PathError` naming
// the path and the reason when the path is refused.
std::filesystem::path resolveUnder(const std::filesystem::path& root, std::string_view relative);

// As `resolveUnder`, but a refused path gives nothing and an "[ERROR] " line.
std::optional<std::filesystem::path> tryResolveUnder(const std::filesystem::path& root,
                                                     std::string_view relative);

}  // namespace rt
