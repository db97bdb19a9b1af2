#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/assetpack/PackElements.h"
#include "runtime/assetpack/PackManifest.h"
#include "runtime/render/Texture.h"

namespace rt {

class AssetPack;
class AssetStore;
class PictureCache;

// Loads one pack folder in bounded steps: pack.json, then one atlas per step,
// then ELEMENTS_PER_STEP elements per step, then the check of the whole pack.
// Any problem ends the load with an error text; nothing throws out of `step`.
// With a picture cache, an atlas decoded once is read from the cache later.
class AssetPackLoader {
public:
    // About a millisecond of work a step; each step is a frame of the loading screen drawn.
    static constexpr size_t ELEMENTS_PER_STEP = 512;
    static constexpr uint64_t MAX_MANIFEST_BYTES = uint64_t(16) << 20;
    static constexpr uint64_t MAX_REGIONS_BYTES = uint64_t(16) << 20;
    static constexpr uint64_t MAX_PICTURE_BYTES = uint64_t(64) << 20;

    AssetPackLoader(std::string name, std::filesystem::path folder, bool verbose = false,
                    std::shared_ptr<const PictureCache> cache = nullptr);
    ~AssetPackLoader();

    const std::string& name() const { return _name; }
    // Does the next step; true once the load has ended, loaded or refused.
    bool step();
    bool finished() const { return _finished; }
    // Steps done over all steps; below 1 until finished, then 1.
    double ratio() const;
    // The pack once loaded; null while loading or after a refusal.
    const std::shared_ptr<AssetPack>& pack() const { return _pack; }
    // Why the pack was refused; empty otherwise.
    const std::string& error() const { return _error; }

private:
    void runStep();
    void readManifest();
    void readAtlas(const PackManifest::AtlasFile& atlas);
    PixelData decodeAtlas(const PackManifest::AtlasFile& atlas);
    std::string readFile(const std::string& relative, uint64_t maxBytes) const;

    std::string _name;
    std::filesystem::path _folder;
    bool _verbose;
    std::shared_ptr<const PictureCache> _cache;
    std::optional<PackManifest> _manifest;
    std::shared_ptr<AssetStore> _textures;
    PackDefinitions _defs;
    size_t _atlasesRead = 0;
    size_t _elementsRead = 0;
    size_t _stepsDone = 0;
    size_t _stepsTotal = 0;
    bool _finished = false;
    std::shared_ptr<AssetPack> _pack;
    std::string _error;
};

}  // namespace rt
