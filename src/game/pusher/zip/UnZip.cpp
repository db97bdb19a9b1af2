#include "game/pusher/zip/UnZip.h"

#include <exception>

#include "engine/zip/ZipEvent.h"
#include "engine/zip/Ziplib.h"
#include "game/pusher/zip/LoadZip.h"
#include "runtime/io/File.h"

namespace game {

UnZip::UnZip() : _zip(std::make_unique<engine::Ziplib>()) {
    for (const char* type : {engine::ZipEvent::DECOMPRESS_PROGRESS, engine::ZipEvent::DECOMPRESS_COMPLETE,
                             engine::ZipEvent::DECOMPRESS_IOERROR})
        _listeners.emplace_back(_zip->addEventListener(type, [this](rt::Event& event) {
            engine::ZipEvent relayed(event.type(), false, false, event.data());
            dispatchEvent(relayed);
        }));
}

UnZip::~UnZip() = default;

void UnZip::decompress(const std::filesystem::path& source, const std::filesystem::path& target) {
    if (!_zip) return;
    if (!rt::File::exists(source)) {
        engine::ZipEvent failed(engine::ZipEvent::DECOMPRESS_IOERROR, false, false,
                                std::string("source is no exist [") + source.string() + "]");
        dispatchEvent(failed);
        return;
    }
    std::vector<uint8_t> archive;
    try {
        archive = rt::File::readAll(source, LoadZip::maxPackageBytes);
    } catch (const std::exception& e) {
        engine::ZipEvent failed(engine::ZipEvent::DECOMPRESS_IOERROR, false, false, std::string(e.what()));
        dispatchEvent(failed);
        return;
    }
    _zip->decompress(std::move(archive), "", target, true, 0);
}

void UnZip::dispose() {
    _listeners.clear();
    _zip.reset();
}

}  // namespace game
