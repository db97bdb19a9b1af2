/*
 * Decodes the arrived bytes into a bitmap, firing open, progress, init and complete in that order.
 * A picture that fails to decode skips the last two and goes to the error handler.
 */
#include "engine/loading/ImageLoader.h"

#include "runtime/io/UnreadableFiles.h"
#include "runtime/render/ImageCodec.h"

namespace engine {

void ImageLoader::initilize(const std::string& url, const rt::Value& vars) {
    LoaderCore::initilize(url, vars);
    _smoothing = this->vars()["smoothing"].asBool(false);
}

void ImageLoader::loadBytes(std::vector<uint8_t> bytes) {
    if (!announceArrival(static_cast<int64_t>(bytes.size()))) return;
    std::string error;
    std::optional<rt::PixelData> pixels = rt::ImageCodec::decode(bytes, &error);
    if (!pixels) {
        // Reported before the error handler, which may start the next try at once.
        if (auto path = resolvedPath()) rt::UnreadableFiles::report(*path);
        onErrorHandler(error.empty() ? url() + ": not a picture" : error);
        return;
    }
    if (!onInitHandler()) return;
    setContent(std::make_shared<rt::PixelData>(std::move(*pixels)));
    onCompleteHandler();
}

}  // namespace engine
