/*
 * Builds the UI pack folder in stages. Art recipes are painted into pieces and packed into one
 * atlas image with its region list; then the layouts are resolved and merged into the elements,
 * and the manifest ties atlas and elements together. Last, the finished folder is loaded back,
 * which needs all three files in place. Errors from a recipe or layout carry its name or path.
 */
#include "UiPack.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ArtPainter.h"
#include "AtlasPacker.h"
#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/render/ImageCodec.h"

namespace sample {
namespace {

constexpr const char* ATLAS_IMAGE = "ui_0.png";
constexpr const char* ATLAS_REGIONS = "ui_0.xml";

// Compares against ASCII ranges, so the result does not depend on the locale. An empty name is
// refused too.
void checkName(const std::string& name) {
    bool ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!ok) throw std::runtime_error("'" + name + "': names use letters, digits and '_'");
}

std::vector<AtlasPacker::Piece> paintPieces(const Json& art, const ArtPainter& painter) {
    std::vector<AtlasPacker::Piece> pieces;
    for (const auto& [name, recipe] : art.items()) {
        checkName(name);
        try {
            int frames = recipe.value("frames", 0);
            // Without "frames", or with a count of 0 or less, the recipe gives one piece under its
            // plain name.
            if (frames <= 0) {
                pieces.push_back({name, painter.paint(recipe)});
                continue;
            }
            for (int i = 0; i < frames; ++i) {
                Json frame = recipe;
                frame.erase("frames");
                // Four frames give 0, 90, 180 and 270 degrees. The full 360 is left out because it
                // would repeat the first frame. Any angle set in the recipe's marker is
                // overwritten in the copy; the recipe itself stays unchanged.
                frame["marker"]["angle"] = 360.0 * i / frames;
                pieces.push_back({name + "_" + std::to_string(i), painter.paint(frame)});
            }
        } catch (const std::exception& e) {
            throw std::runtime_error("art '" + name + "': " + e.what());
        }
    }
    return pieces;
}

// "W", "H", "W-20", "H+4" on a stage of width x height; numbers stay as they are.
Json stageSize(const Json& value, double width, double height) {
    if (!value.is_string()) return value;
    std::string text = value.get<std::string>();
    if (text.empty() || (text[0] != 'W' && text[0] != 'H'))
        throw std::runtime_error("a size is a number or W or H plus or minus a number, not '" + text + "'");
    double base = text[0] == 'W' ? width : height;
    if (text.size() == 1) return base;
    size_t used = 0;
    // The sign is parsed as part of the number: "W-20" on a width of 960 reads -20 from "-20" and
    // gives 940. As stod would also take "W20", the sign is checked separately, and the count of
    // characters used refuses a tail as in "W-20px".
    double offset = std::stod(text.substr(1), &used);
    if ((text[1] != '+' && text[1] != '-') || used != text.size() - 1)
        throw std::runtime_error("a size is a number or W or H plus or minus a number, not '" + text + "'");
    return base + offset;
}

void addLayouts(const std::filesystem::path& folder, const Json& aspects, Json& elements) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string base = path.stem().string();
        checkName(base);
        Json source = ContentFiles::readJson(path);
        try {
            bool perAspect = source.value("aspects", false);
            for (const auto& [code, stage] : aspects.items()) {
                // A layout without aspects has no stage, so its children are placed on one of 0 x
                // 0 and keep their own x and y.
                double width = perAspect ? stage.at(0).get<double>() : 0;
                double height = perAspect ? stage.at(1).get<double>() : 0;
                Json children = Json::array();
                for (const Json& child : source.at("children")) {
                    // On the 0 x 0 stage an anchor would have no effect and "W-20" would become
                    // -20, so both are refused instead of giving a wrong layout.
                    if (!perAspect && (child.contains("anchor") || child.value("width", Json()).is_string() ||
                                       child.value("height", Json()).is_string()))
                        throw std::runtime_error("anchors and stage sizes need \"aspects\": true");
                    children.push_back(UiPack::placeChild(child, width, height));
                }
                // Assigning by key replaces an element of the same name that came from
                // elements.json.
                elements[perAspect ? base + code : base] = Json{{"children", children}};
                // The result does not depend on the aspect, so one round is enough.
                if (!perAspect) break;
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(path.string() + ": " + e.what());
        }
    }
}

}  // namespace

// Turns the anchor into a fraction of the stage and adds the child's own x and y as an offset from
// that point. "bottom-right" with x -10 and y -20 on 960 x 640 gives 950 and 620. The child's own
// size plays no part. The anchor key is dropped from the result, and x and y are always set, from
// 0 if missing.
Json UiPack::placeChild(const Json& child, double width, double height) {
    Json placed = child;
    std::string anchor = child.value("anchor", std::string("top-left"));
    placed.erase("anchor");
    double ax, ay;
    if (anchor == "top-left")
        ax = 0, ay = 0;
    else if (anchor == "top")
        ax = 0.5, ay = 0;
    else if (anchor == "top-right")
        ax = 1, ay = 0;
    else if (anchor == "left")
        ax = 0, ay = 0.5;
    else if (anchor == "center")
        ax = 0.5, ay = 0.5;
    else if (anchor == "right")
        ax = 1, ay = 0.5;
    else if (anchor == "bottom-left")
        ax = 0, ay = 1;
    else if (anchor == "bottom")
        ax = 0.5, ay = 1;
    else if (anchor == "bottom-right")
        ax = 1, ay = 1;
    else
        throw std::runtime_error("unknown anchor '" + anchor + "'");
    placed["x"] = child.value("x", 0.0) + ax * width;
    placed["y"] = child.value("y", 0.0) + ay * height;
    for (const char* side : {"width", "height"})
        if (child.contains(side)) placed[side] = stageSize(child[side], width, height);
    return placed;
}

void UiPack::build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                   const ArtPainter& painter) {
    AtlasPacker::Atlas atlas =
        AtlasPacker::pack(paintPieces(ContentFiles::readJson(sourceFolder / "art.json"), painter));
    std::filesystem::create_directories(outFolder);
    std::string error;
    if (!rt::ImageCodec::savePng(atlas.pixels, (outFolder / ATLAS_IMAGE).string(), &error))
        throw std::runtime_error("cannot write the atlas: " + error);
    ContentFiles::writeText(outFolder / ATLAS_REGIONS, AtlasPacker::regionsXml(atlas, ATLAS_IMAGE));

    Json elements = ContentFiles::readJson(sourceFolder / "elements.json");
    addLayouts(sourceFolder / "layouts", ContentFiles::readJson(sourceFolder / "aspects.json"), elements);
    Json manifest = {{"format", 1},
                     {"atlases", Json::array({{{"image", ATLAS_IMAGE}, {"regions", ATLAS_REGIONS}}})},
                     {"elements", elements}};
    ContentFiles::writeText(outFolder / "pack.json", manifest.dump(1) + "\n");

    rt::AssetPackLoader check("UiAssets", outFolder);
    // Each step does part of the loading; the loop runs until the loader reports it is finished,
    // and only then does a null pack mean failure.
    while (!check.step()) {
    }
    if (!check.pack()) throw std::runtime_error("the UI pack does not load: " + check.error());
}

}  // namespace sample
