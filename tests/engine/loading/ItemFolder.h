#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/configs/OSType.h"
#include "engine/core/GameConfig.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

namespace enginetest {

// A temporary item-assets folder for the loaders, with helpers that write
// small fixture files into it. The run settings point at it while it lives.
class ItemFolder {
public:
    explicit ItemFolder(const std::string& os = engine::OSType::WIN) {
        engine::GameConfig::ITEM_ASSETS_PATH = _dir.path();
        engine::GameConfig::OS = os;
    }
    ~ItemFolder() {
        rt::FileIo::resetForTests();
        engine::GameConfig::ITEM_ASSETS_PATH.clear();
        engine::GameConfig::OS.clear();
    }

    const testsupport::TempDir& dir() const { return _dir; }

    // A PNG of one colour (0xRRGGBBAA).
    static std::vector<uint8_t> png(int width, int height, uint32_t rgba = 0xff0000ff) {
        return testsupport::encodePng(
            testsupport::makePixels(width, height, [rgba](int, int) { return rgba; }));
    }
    void writePng(const std::string& name, int width, int height, uint32_t rgba = 0xff0000ff) const {
        _dir.write(name, png(width, height, rgba));
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const { _dir.write(name, bytes); }
    void write(const std::string& name, const std::string& text) const { _dir.write(name, text); }

    // Lets the file worker finish and hands its results over, as a frame does.
    static size_t pumpFiles() {
        rt::FileIo::waitIdle(std::chrono::seconds(10));
        return rt::FileIo::poll();
    }

private:
    testsupport::TempDir _dir;
};

}  // namespace enginetest
