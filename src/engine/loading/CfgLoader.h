#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// The section container: the whole file LZMA-compressed (the language
// files' layout); decompressed, a sequence of sections, each a u16-length
// UTF-8 tag and a body (numbers big-endian):
// - "config": one AMF 3 value, kept as `config` of the result record;
// - "database": the content is the decompressed buffer, positioned after the tag;
// - "swf2data": the content is one AMF 3 value;
// - no tag left: the content is the result record.
// Sections that carry code to run ("swf" movies, "script") are refused with
// an error: nothing of the system runs code from files. So is an unknown tag.
class CfgLoader : public DataLoader {
public:
    // Largest decompressed size accepted.
    static constexpr size_t MAX_UNPACKED_BYTES = rt::ByteArray::kDefaultUncompressCap;

protected:
    void loadBytes(std::vector<uint8_t> bytes) override;

public:
    // The content read from the file's bytes; throws rt::DecodeError for
    // malformed or refused input.
    static LoadedContent parse(std::vector<uint8_t> bytes);
};

}  // namespace engine
