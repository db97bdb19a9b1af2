#include "CityContent.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtPainter.h"
#include "AtlasPacker.h"
#include "ContentFiles.h"
#include "runtime/render/ImageCodec.h"

namespace sample {
namespace {

namespace fs = std::filesystem;

constexpr const char* ART_SUFFIX = ".art.json";

// The `.art.json` files of a folder, by name, with the name before the suffix.
std::vector<std::pair<std::string, fs::path>> artFiles(const fs::path& folder) {
    std::vector<std::pair<std::string, fs::path>> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const size_t suffix = name.size() > 9 ? name.size() - 9 : 0;
        if (suffix && name.compare(suffix, std::string::npos, ART_SUFFIX) == 0)
            files.emplace_back(name.substr(0, suffix), entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void writeAtlas(std::vector<AtlasPacker::Piece> pieces, int width, const fs::path& image,
                const fs::path& regions) {
    AtlasPacker::Atlas atlas = AtlasPacker::pack(std::move(pieces), width);
    std::string error;
    if (!rt::ImageCodec::savePng(atlas.pixels, image.string(), &error))
        throw std::runtime_error("cannot write " + image.string() + ": " + error);
    ContentFiles::writeText(regions, AtlasPacker::regionsXml(atlas, image.filename().string()));
}

AtlasPacker::Piece paintPiece(const std::string& name, const Json& recipe, const ArtPainter& painter) {
    try {
        return {name, painter.paint(recipe)};
    } catch (const std::exception& e) {
        throw std::runtime_error("art '" + name + "': " + e.what());
    }
}

}  // namespace

void CityContent::buildMapArt(const fs::path& sourceFolder, const fs::path& outFolder,
                              const ArtPainter& painter) {
    fs::create_directories(outFolder);
    for (const auto& entry : fs::directory_iterator(sourceFolder)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".xml")
            ContentFiles::writeText(outFolder / path.filename(), ContentFiles::readText(path));
    }
    for (const auto& [atlas, path] : artFiles(sourceFolder)) {
        std::vector<AtlasPacker::Piece> pieces;
        const Json art = ContentFiles::readJson(path);
        for (const auto& [name, recipe] : art.items()) pieces.push_back(paintPiece(name, recipe, painter));
        writeAtlas(std::move(pieces), 2048, outFolder / (atlas + ".png"), outFolder / (atlas + ".xml"));
    }
}

void CityContent::buildEffects(const fs::path& sourceFolder, const fs::path& outFolder,
                               const ArtPainter& painter) {
    fs::create_directories(outFolder);
    for (const auto& [effect, path] : artFiles(sourceFolder)) {
        std::vector<AtlasPacker::Piece> pieces;
        const Json frames = ContentFiles::readJson(path).at("frames");
        for (size_t i = 0; i < frames.size(); ++i) {
            char number[24];
            std::snprintf(number, sizeof number, "_%02zu", i);
            pieces.push_back(paintPiece(effect + number, frames[i], painter));
        }
        writeAtlas(std::move(pieces), 1024, outFolder / (effect + ".img"), outFolder / (effect + ".xml"));
    }
}

}  // namespace sample
