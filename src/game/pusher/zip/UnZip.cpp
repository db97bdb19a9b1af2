#include "game/pusher/zip/UnZip.h"

#include <exception>

#include "engine/zip/ZipEvent.h"
#include "engine/zip/Ziplib.h"
#include "game/pusher/version/Memo.h"
#include "game/pusher/zip/InstallManifest.h"
#include "game/pusher/zip/LoadZip.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/io/File.h"

namespace game {

UnZip::UnZip() : _zip(std::make_unique<engine::Ziplib>()) {
    // The memo says what the folder holds: it arrives after everything else,
    // so that an unpacking cut short leaves none and is done again.
    _zip->setLastEntry(Memo::PACKAGE_ENTRY);
    // The worker goes through the whole package without waiting for frames.
    _zip->setInOneGo(true);
    for (const char* type : {engine::ZipEvent::DECOMPRESS_PROGRESS, engine::ZipEvent::DECOMPRESS_COMPLETE,
                             engine::ZipEvent::DECOMPRESS_IOERROR})
        _listeners.emplace_back(_zip->addEventListener(type, [this](rt::Event& event) {
            const auto* zipEvent = dynamic_cast<const engine::ZipEvent*>(&event);
            // What the package put there is recorded before anyone hears it is there.
            if (event.type() == engine::ZipEvent::DECOMPRESS_COMPLETE) recordManifest();
            engine::ZipEvent relayed(event.type(), false, false, event.data(),
                                     zipEvent ? zipEvent->cause() : engine::ZipEvent::Cause::NONE);
            dispatchEvent(relayed);
        }));
}

UnZip::~UnZip() = default;

void UnZip::decompress(const std::filesystem::path& source, const std::filesystem::path& target, bool whole) {
    if (!_zip) return;
    if (!rt::File::exists(source)) {
        engine::ZipEvent failed(engine::ZipEvent::DECOMPRESS_IOERROR, false, false,
                                std::string("source is no exist [") + source.string() + "]",
                                engine::ZipEvent::Cause::DAMAGED);
        dispatchEvent(failed);
        return;
    }
    std::vector<uint8_t> archive;
    try {
        archive = rt::File::readAll(source, LoadZip::maxPackageBytes);
    } catch (const std::exception& e) {
        // Too large to be a package, or unreadable: either way no package to unpack.
        engine::ZipEvent failed(engine::ZipEvent::DECOMPRESS_IOERROR, false, false, std::string(e.what()),
                                engine::ZipEvent::Cause::DAMAGED);
        dispatchEvent(failed);
        return;
    }
    _source = source;
    _target = target;
    _whole = whole;
    _zip->decompress(std::move(archive), "", target, true, 0);
}

uint64_t UnZip::bytesNeeded() const {
    try {
        uint64_t total = 0;
        const rt::ZipReader package = rt::ZipReader::openFile(_source.string());
        for (const auto& entry : package.entries()) total += entry.size;
        return total;
    } catch (const std::exception&) {
        return 0;
    }
}

void UnZip::recordManifest() const {
    try {
        InstallManifest::record(_target, rt::ZipReader::openFile(_source.string()).entries(), _whole);
    } catch (const std::exception& e) {
        rt::traceErrorf("the install's manifest was not recorded: {}", e.what());
    }
}

void UnZip::dispose() {
    _listeners.clear();
    _zip.reset();
}

}  // namespace game
