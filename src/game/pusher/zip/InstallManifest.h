#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {
struct ZipEntry;
}

namespace game {

// What the packages unpacked into the writable resource folder put there (but
// the memo, which the client rewrites):
// each file's path below the folder, its size and its CRC-32, as the
// archives recorded them, a later package's file in place of an earlier
// one's. Kept beside the files ("unpacked.json"), so that a start can find a
// file that was cut, emptied, overwritten or deleted since: its size every
// start (cheap), its checksum once a read of it has failed (`suspect`).
class InstallManifest {
public:
    static constexpr const char* FILE = "unpacked.json";

    struct File {
        uint64_t size = 0;
        uint32_t crc = 0;
    };

    // The entries of an archive unpacked into `root`, the first folder of each name dropped as
    // the unpacker drops it; folders are not files. `whole`: the archive is the whole install, the
    // earlier files no longer count. False when the manifest could not be written.
    static bool record(const std::filesystem::path& root, const std::vector<rt::ZipEntry>& entries,
                       bool whole = false);
    // The first file of the manifest in `root` that is not as recorded, as "<path>: <what is
    // wrong>"; nothing when all are, or when there is no manifest (an install older than it).
    static std::optional<std::string> damaged(const std::filesystem::path& root);
    // A read of that file failed: the next check compares its checksum too.
    static void suspect(const std::filesystem::path& file);
    static void resetForTests();

private:
    static std::map<std::string, File> load(const std::filesystem::path& root);
};

}  // namespace game
