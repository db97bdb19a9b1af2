/*
 * Turns JSON art recipes into atlases, each a picture plus an XML description of its regions. The
 * three builders share one path: paintPiece turns a recipe into a named piece, the pieces of one
 * atlas are collected in order, and writeAtlas packs and saves them. Map art and effects take
 * their recipes from files found by artFiles, while buildModes makes its own from a figure list,
 * with standingFrame or figureFrame. Errors are thrown and nothing is rolled back, so atlases
 * written before a failure stay on disk.
 */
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
    // A missing folder gives an empty list, so buildEffects then only creates its output folder.
    std::vector<std::pair<std::string, fs::path>> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The 9 is the length of ART_SUFFIX and must change with it. "wall.art.json" has 13
        // characters, so the suffix starts at 4 and the name is "wall"; a file called just
        // ".art.json" gives 0 and is skipped.
        const size_t suffix = name.size() > 9 ? name.size() - 9 : 0;
        if (suffix && name.compare(suffix, std::string::npos, ART_SUFFIX) == 0)
            files.emplace_back(name.substr(0, suffix), entry.path());
    }
    // Directory order is unspecified; sorting makes the build order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void writeAtlas(std::vector<AtlasPacker::Piece> pieces, int width, const fs::path& image,
                const fs::path& regions) {
    AtlasPacker::Atlas atlas = AtlasPacker::pack(std::move(pieces), width);
    std::string error;
    if (!rt::ImageCodec::savePng(atlas.pixels, image.string(), &error))
        throw std::runtime_error("cannot write " + image.string() + ": " + error);
    // The description gets only the picture's file name, not its path, so the two files can move
    // together.
    ContentFiles::writeText(regions, AtlasPacker::regionsXml(atlas, image.filename().string()));
}

// Adds the piece's name to a painting error, since the recipe alone does not tell which entry
// failed.
AtlasPacker::Piece paintPiece(const std::string& name, const Json& recipe, const ArtPainter& painter) {
    try {
        return {name, painter.paint(recipe)};
    } catch (const std::exception& e) {
        throw std::runtime_error("art '" + name + "': " + e.what());
    }
}

// A figure facing a keypad direction: shadow, body, head and a pointer
// toward the facing; the second frame of "attack" raises a blade.
Json figureFrame(const Json& size, const std::string& color, int dir, const std::string& action, int frame) {
    const int w = size.at(0), h = size.at(1);
    const double cx = w / 2.0, cy = h - 22.0;
    // Keypad layout: 1, 4, 7 face left and 7, 8, 9 face up, which is -1 because y grows downward.
    // Direction 7 gives dx = -1, dy = -1.
    const int dx = (dir == 1 || dir == 4 || dir == 7) ? -1 : (dir == 2 || dir == 8) ? 0 : 1;
    const int dy = (dir == 7 || dir == 8 || dir == 9) ? -1 : (dir == 1 || dir == 2 || dir == 3) ? 1 : 0;
    // The second frame moves body, head and pointer down 2 pixels; the shadow stays put, so the
    // figure seems to bob.
    const double bob = frame == 1 ? 2 : 0;
    Json parts = Json::array();
    parts.push_back({{"ellipse", {cx - 14, h - 12, 28, 10}}, {"fill", "#000000"}, {"alpha", 0.3}});
    parts.push_back({{"ellipse", {cx - 10, cy - 14 + bob, 20, 26}}, {"fill", color}, {"border", "#1a1a1a"}});
    parts.push_back(
        {{"ellipse", {cx - 7, cy - 28 + bob, 14, 14}}, {"fill", "#f1c27d"}, {"border", "#1a1a1a"}});
    // The pointer is a triangle: its tip lies 7 further along (dx, dy), and its base corners are 5
    // to either side along the perpendicular (-dy, dx).
    const double px = cx + dx * 13, py = cy + dy * 10 + bob;
    parts.push_back(
        {{"points", {{px + dx * 7, py + dy * 7}, {px - dy * 5, py + dx * 5}, {px + dy * 5, py - dx * 5}}},
         {"fill", "#ffffff"}});
    if (action == "attack" && frame == 1)
        parts.push_back(
            {{"points", {{cx + 8, cy - 40}, {cx + 12, cy - 40}, {cx + 12, cy - 8}, {cx + 8, cy - 8}}},
             {"fill", "#dddddd"}});
    return {{"width", w}, {"height", h}, {"parts", parts}};
}

// A standing figure with its shadow, which breathes on the second frame.
Json standingFrame(const Json& size, const Json& figure, int frame) {
    const int w = size.at(0), h = size.at(1);
    // The figure itself is the same in both frames; only the shadow changes. At w = 100 it is 46
    // wide from x = 27, then 50 wide from x = 25.
    const double shadow = w * (frame == 1 ? 0.5 : 0.46);
    Json parts = Json::array();
    parts.push_back(
        {{"ellipse", {(w - shadow) / 2, h * 0.93, shadow, h * 0.06}}, {"fill", "#000000"}, {"alpha", 0.3}});
    return {{"width", w}, {"height", h}, {"parts", parts}, {"figure", figure}};
}

}  // namespace

void CityContent::buildModes(const fs::path& figures, const fs::path& outFolder, const ArtPainter& painter) {
    if (!fs::exists(figures)) return;
    const Json source = ContentFiles::readJson(figures);
    for (const Json& figure : source.at("figures")) {
        const std::string model = std::to_string(figure.at("mode").get<int>());
        // The shared "size" is needed only by figures without their own.
        const Json& size = figure.contains("size") ? figure.at("size") : source.at("size");
        for (const Json& actionName : figure.at("actions")) {
            const std::string action = actionName;
            const fs::path folder = outFolder / model / action;
            fs::create_directories(folder);
            for (int dir : {1, 2, 4, 7, 8}) {
                // Mode 3, action "attack", direction 7 gives the pieces 3_attack_7_00 and
                // 3_attack_7_01 in 3/attack/3_attack_7.img.
                const std::string name = model + "_" + action + "_" + std::to_string(dir);
                std::vector<AtlasPacker::Piece> pieces;
                for (int frame = 0; frame < 2; ++frame) {
                    char number[24];
                    std::snprintf(number, sizeof number, "_%02d", frame);
                    // A "figure" recipe looks the same in each direction; without one, "color" is
                    // required.
                    const Json recipe = figure.contains("figure")
                                            ? standingFrame(size, figure.at("figure"), frame)
                                            : figureFrame(size, figure.at("color"), dir, action, frame);
                    pieces.push_back(paintPiece(name + number, recipe, painter));
                }
                // The sheet is at least twice a frame's width: 256 for frames up to 128 wide, 400
                // for frames of 200. The .img file holds PNG data, whatever its extension.
                writeAtlas(std::move(pieces), std::max(256, 2 * size.at(0).get<int>()),
                           folder / (name + ".img"), folder / (name + ".xml"));
            }
        }
    }
}

void CityContent::buildMapArt(const fs::path& sourceFolder, const fs::path& outFolder,
                              const ArtPainter& painter) {
    fs::create_directories(outFolder);
    // Copies go first, so if an atlas shares its name with a copied .xml, the generated
    // description replaces the copy.
    for (const auto& entry : fs::directory_iterator(sourceFolder)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".xml")
            ContentFiles::writeText(outFolder / path.filename(), ContentFiles::readText(path));
    }
    for (const auto& [atlas, path] : artFiles(sourceFolder)) {
        std::vector<AtlasPacker::Piece> pieces;
        const Json art = ContentFiles::readJson(path);
        // Each member of the file is one piece, its key being the region's name; pieces are handed
        // over in file order.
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
            // Frames are numbered by position from zero, so the third is _02; from 100 on the
            // number simply grows wider. The buffer has room for the largest 64-bit index.
            std::snprintf(number, sizeof number, "_%02zu", i);
            pieces.push_back(paintPiece(effect + number, frames[i], painter));
        }
        writeAtlas(std::move(pieces), 1024, outFolder / (effect + ".img"), outFolder / (effect + ".xml"));
    }
}

}  // namespace sample
