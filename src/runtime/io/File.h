#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A file operation that the system refused (missing file, no space, no
// right); the message names the operation, the path and the reason, and
// `code` is the system's error number (0 when there is none).
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }
    // The disk or the user's quota is full.
    bool noSpace() const;

private:
    int _code;
};

// Synchronous file operations on native paths. Queries never throw; reads
// and writes throw `FileError`. Writes create missing parent folders.
class File {
public:
    static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

    static bool exists(const std::filesystem::path& path);
    static bool isDirectory(const std::filesystem::path& path);
    // The size of a regular file; nothing for folders and missing files.
    static std::optional<uint64_t> size(const std::filesystem::path& path);
    // The names of a folder's entries, sorted by byte value.
    static std::vector<std::string> list(const std::filesystem::path& folder);

    static void makeFolders(const std::filesystem::path& folder);
    // Deletes a file or a whole folder tree (links are removed, not followed);
    // false when nothing was there.
    static bool remove(const std::filesystem::path& path);

    // The whole content; a file larger than `maxBytes` is refused.
    static std::vector<uint8_t> readAll(const std::filesystem::path& path, uint64_t maxBytes = kNoLimit);
    static std::string readText(const std::filesystem::path& path, uint64_t maxBytes = kNoLimit);

    // Replaces the whole content atomically: the bytes go to a temporary file
    // beside the target, reach the disk, and then take the target's name, so
    // a crash leaves either the old or the new content, never a mix.
    static void writeAll(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static void writeText(const std::filesystem::path& path, std::string_view text);
    // As writeAll, but without waiting for the bytes to reach the disk: for
    // many files at once, followed by one `syncFileSystem` before the file
    // that says they are all there is written with writeAll.
    static void writeAllUnsynced(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    // Waits until everything written to the file system that holds `path`
    // (or its nearest existing folder) has reached the disk.
    static void syncFileSystem(const std::filesystem::path& path);

    // Removes the temporary files that writes of earlier processes left
    // behind (killed between making a temporary and giving it the target's
    // name) in `folder` and the folders under it, and returns how many went.
    // The temporaries of this process, which may be in use, stay.
    static size_t removeStaleTemporaries(const std::filesystem::path& folder);

    // Writes `bytes` at `offset`, creating the file when missing and keeping
    // everything else; a gap before `offset` reads as zero bytes.
    static void writeAt(const std::filesystem::path& path, uint64_t offset, std::span<const uint8_t> bytes);

private:
    static void replace(const std::filesystem::path& path, std::span<const uint8_t> bytes, bool sync);
};

}  // namespace rt
