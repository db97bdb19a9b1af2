/*
 * Packs three XML language sources into compressed files, stopping at the first that is missing or
 * does not parse; files written before that remain.
 */
#include "LanguageFiles.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "ContentFiles.h"
#include "runtime/codec/ByteArray.h"

namespace sample {

void LanguageFiles::build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder) {
    for (const char* name : {"text", "databasename", "word"}) {
        std::filesystem::path source = sourceFolder / (std::string(name) + ".xml");
        std::string text = ContentFiles::readText(source);
        // The readers expect no byte-order mark.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        // The parsed document serves only as a check for well-formed XML; the text itself is
        // compressed, so its layout and comments survive.
        pugi::xml_document doc;
        pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed) throw std::runtime_error(source.string() + ": " + parsed.description());
        rt::ByteArray bytes;
        bytes.writeUTFBytes(text);
        bytes.compress(rt::CompressionAlgorithm::Lzma);
        ContentFiles::writeBytes(outFolder / (std::string(name) + ".lag"), bytes.bytes());
    }
}

}  // namespace sample
