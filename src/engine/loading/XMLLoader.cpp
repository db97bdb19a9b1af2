/*
 * Parses the bytes into a document that becomes the content only on success; a parse failure goes
 * to the error handler with the parser's description.
 */
#include "engine/loading/XMLLoader.h"

#include <pugixml.hpp>

namespace engine {

XmlDocumentPtr XMLLoader::myXML() const {
    // get_if yields null when the content holds another type, so this does not throw.
    const XmlDocumentPtr* xml = std::get_if<XmlDocumentPtr>(&content());
    return xml ? *xml : nullptr;
}

void XMLLoader::loadBytes(std::vector<uint8_t> bytes) {
    if (!announceArrival(static_cast<int64_t>(bytes.size()))) return;
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        onErrorHandler(url() + ": malformed XML (" + parsed.description() + ")");
        return;
    }
    setContent(document);
    onCompleteHandler();
}

}  // namespace engine
