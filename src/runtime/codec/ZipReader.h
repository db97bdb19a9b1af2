#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/codec/DecodeError.h"

struct zip;

namespace rt {

struct ZipEntry {
    std::string name;  // as stored: may name folders ("a/"), and is not checked as a path
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint32_t crc = 0;  // the CRC-32 of the uncompressed bytes, as the archive records it
    bool isDirectory() const { return !name.empty() && name.back() == '/'; }
};

// Reads a zip archive, from a file or from memory, entry by entry in archive
// order. An empty file or buffer, a file that is no zip archive, a damaged entry (bad checksum, size or
// data) and an entry larger than the caller allows are DecodeErrors.
class ZipReader {
public:
    static constexpr uint64_t kDefaultMaxEntrySize = uint64_t{1} << 30;

    static ZipReader openFile(const std::string& path);
    static ZipReader fromMemory(std::vector<uint8_t> bytes);

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    const std::vector<ZipEntry>& entries() const { return _entries; }
    // The uncompressed bytes of entry `index` (std::out_of_range past the end).
    std::vector<uint8_t> read(size_t index, uint64_t maxSize = kDefaultMaxEntrySize) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> _archive;
    std::vector<ZipEntry> _entries;
};

}  // namespace rt
