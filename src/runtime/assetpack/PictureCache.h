#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/render/Texture.h"

namespace rt {

// Decoded pictures kept in a writable folder, so that a later start reads an
// atlas's pixels instead of decoding its picture again. An entry is named by
// what it holds (a pack's atlas) and records the MD5 digest of the picture
// file it was decoded from: a changed file (a new version of the pack) misses
// and its entry is replaced. Entries are read as outside bytes: a damaged
// one is refused with an "[ERROR] " line and the picture is decoded again.
class PictureCache {
public:
    // A cache that does not store only reads back what an earlier start kept: a
    // start whose install still has to be unpacked leaves the disk to it.
    explicit PictureCache(std::filesystem::path folder, bool storing = true);

    const std::filesystem::path& folder() const { return _folder; }

    // The pixels stored under `name` for the file of that digest, or none.
    std::optional<PixelData> load(std::string_view name, std::string_view digest) const;
    // Stores (replaces) the entry; a failure to write is logged and the cache goes without it.
    void store(std::string_view name, std::string_view digest, const PixelData& pixels) const;

    // The pixels of a picture file's bytes, decoded, or for a JPEG (whose
    // decoding costs far more than reading its pixels back) read from the
    // entry `name` when it holds this very file, else decoded and stored
    // there. None, with the reason in `error`, for bytes that do not decode.
    std::optional<PixelData> decode(std::string_view name, std::span<const uint8_t> bytes,
                                    std::string* error = nullptr) const;

    // The entry's file.
    std::filesystem::path entryPath(std::string_view name) const;

private:
    std::filesystem::path _folder;
    bool _storing;
};

}  // namespace rt
