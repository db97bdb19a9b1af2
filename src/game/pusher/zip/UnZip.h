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
    void decompress(const std::filesystem::path& source, const std::filesystem::path& target);
    void dispose();

private:
    std::unique_ptr<engine::Ziplib> _zip;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
