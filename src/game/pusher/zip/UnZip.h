#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace engine {
class Ziplib;
}

namespace game {

// Unpacks a package file into a folder through the zip wrapper, dropping
// the first folder of every entry name, and relays the wrapper's events
// ("decompress_progress", "decompress_complete", "decompress_ioError") as
// its own. The wrapper checks the whole archive first: entries that would
// leave the folder, and archives beyond its limits, fail it before anything
// is written.
class UnZip : public rt::EventDispatcher {
public:
    UnZip();
    ~UnZip() override;

    // A missing source, or one above LoadZip::maxPackageBytes, gives
    // "decompress_ioError" and writes nothing.
    // `whole`: the package is the whole install (the carried one), and what earlier packages
    // put there no longer counts in the install's manifest.
    void decompress(const std::filesystem::path& source, const std::filesystem::path& target,
                    bool whole = false);
    void dispose();
    // The bytes the package being unpacked holds unpacked; 0 when it cannot be read.
    uint64_t bytesNeeded() const;

private:
    void recordManifest() const;

    std::unique_ptr<engine::Ziplib> _zip;
    std::filesystem::path _source, _target;
    bool _whole = false;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
