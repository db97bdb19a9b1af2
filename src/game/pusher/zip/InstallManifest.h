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
// the memo, which the client rewrites): each file's path below the folder,
// its size and its CRC-32, as the archives recorded them, a later package's
// file in place of an earlier one's. Kept beside the files ("unpacked.json"),
// so that a start can find a file that was cut, emptied, overwritten or
// deleted since: its size every start (cheap), its checksum once a read of it
// has failed (`suspect`). A file read after the start's check is marked for
// the next start's ("unpacked.suspects", one path a line).
class InstallManifest {
public:
    static constexpr const char* FILE = "unpacked.json";
    static constexpr const char* SUSPECTS = "unpacked.suspects";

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
    // wrong>"; the manifest itself when it is missing, empty or unreadable (nothing can be checked
    // without it); nothing when all is as recorded.
    static std::optional<std::string> damaged(const std::filesystem::path& root);
    // A read of that file failed: the next check compares its checksum too, in this run or, for
    // a file of the writable resource folder, the next.
    static void suspect(const std::filesystem::path& file);
    // From now on every file a reader refuses (`rt::UnreadableFiles`) is a suspect: set at start-up.
    static void watchReads();
    // Forgets this run's suspects and stops watching.
    static void resetForTests();

private:
    struct Loaded {
        std::map<std::string, File> files;
        std::optional<std::string> problem;  // why there is no manifest to check against
    };
    static Loaded load(const std::filesystem::path& root);
};

}  // namespace game
