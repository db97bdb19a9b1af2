#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// A description and its picture in one file, numbers big-endian:
// u32 length, that many bytes of XML text, u32 length, that many bytes of
// a picture. The content is a record {xml, bitmapdata}.
class WkLoader : public DataLoader {
protected:
    void loadBytes(std::vector<uint8_t> bytes) override;

public:
    // The record read from the file's bytes; throws rt::DecodeError on malformed input.
    static ContentRecordPtr parse(std::vector<uint8_t> bytes);
};

}  // namespace engine
