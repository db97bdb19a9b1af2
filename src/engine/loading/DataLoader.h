#pragma once

#include "engine/loading/LoaderCore.h"

namespace engine {

// Reads a file's bytes. With the option "dataFormat" "binary" (the default)
// the content is the bytes (a big-endian byte array at position 0); with
// "text" it is the UTF-8 text (a string value). The forms below decode the
// bytes further.
class DataLoader : public LoaderCore {
public:
    static constexpr const char* FORMAT_BINARY = "binary";
    static constexpr const char* FORMAT_TEXT = "text";

    void initilize(const std::string& url, const rt::Value& vars = {}) override;
    const std::string& dataFormat() const { return _dataFormat; }

protected:
    // The data format used when the options name none.
    virtual const char* defaultDataFormat() const { return FORMAT_BINARY; }
    // Announces the bytes, keeps them as the content and completes.
    void loadBytes(std::vector<uint8_t> bytes) override;
    // Sets the content from the bytes read, in the data format.
    void saveContent(std::vector<uint8_t> data);

private:
    std::string _dataFormat = FORMAT_BINARY;
};

}  // namespace engine
