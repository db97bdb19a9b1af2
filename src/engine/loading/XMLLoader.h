#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// Reads a file as UTF-8 text and parses it as XML; the content is the document.
class XMLLoader : public DataLoader {
public:
    // The content as XML, or null.
    XmlDocumentPtr myXML() const;

protected:
    const char* defaultDataFormat() const override { return FORMAT_TEXT; }
    void loadBytes(std::vector<uint8_t> bytes) override;
};

}  // namespace engine
