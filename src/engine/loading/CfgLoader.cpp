/*
 * Decodes a compressed section file once its bytes have arrived. loadBytes() announces the
 * arrival, has parse() walk the sections, and ends in either the completion or the error handler.
 */
#include "engine/loading/CfgLoader.h"

#include "runtime/app/Log.h"

namespace engine {

void CfgLoader::loadBytes(std::vector<uint8_t> bytes) {
    // False means a listener restarted or disposed of this loader, so nothing more may be done for
    // this load.
    if (!announceArrival(static_cast<int64_t>(bytes.size()))) return;
    LoadedContent result;
    try {
        result = parse(std::move(bytes));
    } catch (const rt::DecodeError& e) {
        onErrorHandler(url() + ": " + e.what());
        return;
    }
    setContent(std::move(result));
    onCompleteHandler();
}

LoadedContent CfgLoader::parse(std::vector<uint8_t> bytes) {
    auto buffer = std::make_shared<rt::ByteArray>(std::move(bytes), rt::Endian::Big);
    buffer->uncompress(rt::CompressionAlgorithm::Lzma, MAX_UNPACKED_BYTES);
    auto record = std::make_shared<ContentRecord>();
    // Only "config" lets the loop go on, and a later one replaces an earlier. The data sections
    // return at once, dropping any config read before them.
    while (buffer->bytesAvailable() > 0) {
        std::string tag = buffer->readUTF();
        rt::trace("type = " + tag);
        if (tag == "config") {
            record->config = buffer->readObject();
        } else if (tag == "database") {
            return buffer;
        } else if (tag == "swf2data") {
            return buffer->readObject();
        } else if (tag == "swf" || tag == "script") {
            throw rt::DecodeError("section \"" + tag + "\" refused: code from files is not run");
        } else {
            throw rt::DecodeError("unknown section \"" + tag + "\"");
        }
    }
    return record;
}

}  // namespace engine
