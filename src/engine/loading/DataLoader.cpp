/*
 * Passes a file's bytes on as the content, either as text or as a byte array, as the options chose
 * at initialisation.
 */
#include "engine/loading/DataLoader.h"

namespace engine {

void DataLoader::initilize(const std::string& url, const rt::Value& vars) {
    LoaderCore::initilize(url, vars);
    const rt::Value& format = this->vars()["dataFormat"];
    // Anything but a string falls back to the default; a string other than "text" is later treated
    // as binary.
    _dataFormat = format.isString() ? format.asString() : defaultDataFormat();
}

void DataLoader::loadBytes(std::vector<uint8_t> bytes) {
    if (!announceArrival(static_cast<int64_t>(bytes.size()))) return;
    saveContent(std::move(bytes));
    onCompleteHandler();
}

void DataLoader::saveContent(std::vector<uint8_t> data) {
    if (_dataFormat == FORMAT_TEXT) {
        setContent(rt::Value(std::string(data.begin(), data.end())));
    } else {
        setContent(std::make_shared<rt::ByteArray>(std::move(data)));
    }
}

}  // namespace engine
