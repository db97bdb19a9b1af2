/*
 * Loads a pack as a state machine driven by repeated step() calls. runStep() picks the stage from
 * what is filled in so far: no manifest yet, atlases left, elements left, then the building of the
 * AssetPack. Textures gather in `_textures` and definitions in `_defs`, and the last stage hands
 * both to the pack. The stages report problems by throwing, and step() turns that into an error
 * text and a finished load.
 */
#include "runtime/assetpack/AssetPackLoader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <set>

#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/AtlasPrefetch.h"
#include "runtime/assetpack/PackError.h"
#include "runtime/assetpack/PackFiles.h"
#include "runtime/assetpack/PictureCache.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/render/TextureAtlas.h"

namespace rt {

AssetPackLoader::AssetPackLoader(std::string name, std::filesystem::path folder, bool verbose,
                                 std::shared_ptr<const PictureCache> cache)
    : _name(std::move(name)),
      _folder(std::move(folder)),
      _verbose(verbose),
      _cache(std::move(cache)),
      _textures(std::make_shared<AssetStore>()) {
    _textures->setVerbose(verbose);
}

AssetPackLoader::~AssetPackLoader() = default;

double AssetPackLoader::ratio() const {
    if (_finished) return 1.0;
    // The total is unknown until the manifest is read; this also avoids dividing 0 by 0.
    if (_stepsTotal == 0) return 0.0;
    return double(_stepsDone) / double(_stepsTotal);
}

bool AssetPackLoader::step() {
    if (_finished) return true;
    try {
        runStep();
    } catch (const std::exception& e) {
        _error = e.what();
        _finished = true;
        // Drops the atlases added before the failure. `_pack` is still null, as it is assigned
        // only once its constructor has succeeded.
        _textures->purge();
    }
    return _finished;
}

void AssetPackLoader::runStep() {
    if (!_manifest) {
        readManifest();
    } else if (_atlasesRead < _manifest->atlases().size()) {
        readAtlas(_manifest->atlases()[_atlasesRead++]);
    } else if (_elementsRead < _manifest->numElements()) {
        _manifest->readElements(_elementsRead, ELEMENTS_PER_STEP, _defs);
        // Clamped because the last slice may be short: 600 elements advance the index from 0 to
        // 512 to 600.
        _elementsRead = std::min(_elementsRead + ELEMENTS_PER_STEP, _manifest->numElements());
    } else {
        // The AssetPack constructor checks the whole pack and may throw, so `_finished` is set
        // only after it.
        _pack = std::make_shared<AssetPack>(_name, _textures, std::move(_defs));
        _finished = true;
    }
    ++_stepsDone;
}

void AssetPackLoader::readManifest() {
    std::string text = readFile("pack.json", MAX_MANIFEST_BYTES);
    // The manifest text is read either way: it goes to the prefetch first and is parsed here only
    // when that gives nothing.
    _manifest = AtlasPrefetch::takeManifest(_folder, text);
    if (!_manifest) _manifest = PackManifest::parse(text);
    size_t n = _manifest->numElements();
    // Rounds up: 600 elements need (600 + 511) / 512 = 2 steps, and none need 0. With two atlases
    // the total is then 1 + 2 + 2 + 1 = 6.
    size_t elementSteps = (n + ELEMENTS_PER_STEP - 1) / ELEMENTS_PER_STEP;
    // This step, one per atlas, the element slices and the final check.
    _stepsTotal = 1 + _manifest->atlases().size() + elementSteps + 1;
    if (_verbose)
        tracef("[AssetPackRegistry] pack '{}': {} atlases, {} elements", _name, _manifest->atlases().size(),
               n);
}

// The atlas's pixels: decoded ahead, from the cache when it holds this very picture, else decoded (and
// cached).
PixelData AssetPackLoader::decodeAtlas(const PackManifest::AtlasFile& atlas) {
    // Read even when the pixels may be decoded already, because the prefetch is asked with the
    // file's current bytes.
    AtlasPicture picture = AtlasPicture::read(_folder, atlas.image, MAX_PICTURE_BYTES);
    if (std::optional<PixelData> ready = AtlasPrefetch::take(_folder, atlas.image, picture.bytes))
        return std::move(*ready);
    return picture.decode(_name, _cache.get());
}

void AssetPackLoader::readAtlas(const PackManifest::AtlasFile& atlas) {
    PixelData pixels = decodeAtlas(atlas);

    std::string regions = readFile(atlas.regions, MAX_REGIONS_BYTES);
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(regions.data(), regions.size());
    if (!parsed)
        throw PackError(
            fmt::format("atlas regions '{}' are not XML: {}", atlas.regions, parsed.description()));
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "TextureAtlas")
        throw PackError(fmt::format("atlas regions '{}' have no TextureAtlas root", atlas.regions));

    auto textureAtlas = std::make_shared<TextureAtlas>(Texture::fromPixels(std::move(pixels)), root);
    // AssetStore would quietly pick one of two regions of one name.
    std::vector<std::string> known = _textures->getTextureNames();
    // Collected before this atlas joins the store; afterwards every region would clash with
    // itself.
    std::set<std::string, std::less<>> names(known.begin(), known.end());
    for (const std::string& region : textureAtlas->getNames())
        if (names.contains(region))
            throw PackError(fmt::format("atlas '{}' repeats the region name '{}'", atlas.image, region));
    _textures->addTextureAtlas(atlas.image, std::move(textureAtlas));
}

std::string AssetPackLoader::readFile(const std::string& relative, uint64_t maxBytes) const {
    return readPackFile(_folder, relative, maxBytes);
}

}  // namespace rt
