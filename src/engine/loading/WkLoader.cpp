/*
 * Turns one file's bytes into a record holding an XML document and a decoded picture. loadBytes
 * refuses empty input and announces the size before parse reads anything. A DecodeError thrown
 * during parsing becomes an onErrorHandler call, and no content is set. Even after a good parse,
 * onInitHandler can end the load before the content is stored and completion reported.
 */
#include "engine/loading/WkLoader.h"

#include <pugixml.hpp>

#include "runtime/codec/ByteArray.h"
#include "runtime/render/ImageCodec.h"

namespace engine {

void WkLoader::loadBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) {
        onErrorHandler(url() + "文件有问题");
        return;
    }
    if (!announceArrival(static_cast<int64_t>(bytes.size()))) return;
    ContentRecordPtr record;
    try {
        record = parse(std::move(bytes));
    } catch (const rt::DecodeError& e) {
        onErrorHandler(url() + ": " + e.what());
        return;
    }
    if (!onInitHandler()) return;
    setContent(record);
    onCompleteHandler();
}

ContentRecordPtr WkLoader::parse(std::vector<uint8_t> bytes) {
    rt::ByteArray in(std::move(bytes), rt::Endian::Big);
    uint32_t descriptionLength = in.readUnsignedInt();
    std::span<const uint8_t> description = in.readSpan(descriptionLength);
    auto record = std::make_shared<ContentRecord>();
    record->xml = std::make_shared<pugi::xml_document>();
    // load_buffer parses a private copy, so the document stays valid after the file's bytes are
    // freed on return.
    pugi::xml_parse_result parsed = record->xml->load_buffer(description.data(), description.size(),
                                                             pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw rt::DecodeError(std::string("malformed description (") + parsed.description() + ")");
    uint32_t imageLength = in.readUnsignedInt();
    std::span<const uint8_t> image = in.readSpan(imageLength);
    std::string error;
    std::optional<rt::PixelData> pixels = rt::ImageCodec::decode(image, &error);
    if (!pixels) throw rt::DecodeError("picture not decoded: " + error);
    record->bitmapdata = std::make_shared<rt::PixelData>(std::move(*pixels));
    return record;
}

}  // namespace engine
