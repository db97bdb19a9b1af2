#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Builds a zip archive in memory, entry by entry, in the order given
// (deflated files, folder entries for names that end in "/").
class ZipWriter {
public:
    // Starts a new entry, closing the current one. Throws
    // std::invalid_argument for an empty name or one already used.
    void putNextEntry(const std::string& name);
    // Appends to the current entry; throws std::logic_error when there is
    // none or it is a folder.
    void write(std::span<const uint8_t> bytes);
    void closeEntry();
    // Closes the current entry and returns the archive's bytes; the writer
    // is then empty again.
    std::vector<uint8_t> finish();

private:
    struct Entry {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Entry> _entries;
    std::set<std::string> _names;
    bool _open = false;
};

}  // namespace engine
