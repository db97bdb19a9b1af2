// Builds the sample app folder from the readable sources beside this tool:
//   sample_content <sources folder> <app folder>
// The folder is built beside the app folder, ".complete" last, and then takes
// the app folder's place in one step: tests that read the app folder while a
// build runs see the whole old folder or the whole new one, never a half.

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "ArtPainter.h"
#include "CarriedPackage.h"
#include "CityContent.h"
#include "ConfigDatabase.h"
#include "ContentFiles.h"
#include "LanguageFiles.h"
#include "SettingsFile.h"
#include "SoundFiles.h"
#include "StartupImages.h"
#include "TileMap.h"
#include "UiPack.h"
#include "UpdatePackages.h"
#include "runtime/app/Log.h"
#include "runtime/io/SafePath.h"

namespace {

namespace fs = std::filesystem;

// Written first, so that the tool only ever empties a folder it made itself.
constexpr const char* OWNER_MARK = ".sample-app";

void requireOwnFolder(const fs::path& folder) {
    if (fs::exists(folder) && !fs::is_empty(folder) && !fs::exists(folder / OWNER_MARK))
        throw std::runtime_error(folder.string() + " is not a sample app folder; not replacing it");
}

void prepare(const fs::path& staged) {
    requireOwnFolder(staged);
    fs::remove_all(staged);
    fs::create_directories(staged);
    sample::ContentFiles::writeText(staged / OWNER_MARK, "");
}

// The built folder takes the app folder's place; the old one goes after the swap.
void publish(const fs::path& staged, const fs::path& out) {
    requireOwnFolder(out);
    if (!fs::exists(out)) return fs::rename(staged, out);
    if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, out.c_str(), RENAME_EXCHANGE) != 0)
        throw std::runtime_error("cannot put " + staged.string() + " in the place of " + out.string() + ": " +
                                 std::strerror(errno));
    fs::remove_all(staged);
}

// The effect configurations are copied as they are: the particle reader takes them as written.
void copyParticles(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().extension() == ".pex")
            sample::ContentFiles::writeText(to / entry.path().filename(),
                                            sample::ContentFiles::readText(entry.path()));
}

void build(const fs::path& sources, const fs::path& out) {
    sample::Json folders = sample::ContentFiles::readJson(sources / "folders.json");
    auto place = [&](const char* key) { return rt::resolveUnder(out, folders.at(key).get<std::string>()); };
    sample::LanguageFiles::build(sources / "locale" / "zh-CN", place("language"));
    sample::ConfigDatabase::build(sources / "database", place("database"));
    sample::ArtPainter painter;
    sample::UiPack::build(sources / "ui", place("uiPack"), painter);
    sample::StartupImages::build(sources / "startup" / "images.json", out, painter);
    sample::TileMap::build(sources / "map", place("map"));
    sample::CityContent::buildMapArt(sources / "map", place("map"), painter);
    sample::CityContent::buildEffects(sources / "effect", place("effect"), painter);
    sample::CityContent::buildModes(sources / "mode" / "figures.json", place("mode"), painter);
    sample::SoundFiles::build(sources / "sound" / "sounds.json", place("sound"));
    sample::SettingsFile::build(sources / "settings" / "settings.json", out);
    copyParticles(sources / "particle", place("particle"));
    sample::UpdatePackages::build(sources / "updates", sources / "database", out);
    // Last: it packs files built above.
    sample::CarriedPackage::build(sources / "package" / "package.json", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sources folder> <app folder>\n", argv[0]);
        return 2;
    }
    fs::path sources = argv[1], out = argv[2];
    try {
        // The runtime's readers report bad input as error lines; any of them is a broken source.
        rt::LogCapture log;
        out = fs::absolute(out).lexically_normal();
        if (out.filename().empty()) out = out.parent_path();  // "folder/" names the folder
        const fs::path staged = out.string() + ".building";
        prepare(staged);
        build(sources, staged);
        for (const std::string& line : log.lines())
            if (line.find("[ERROR] ") != std::string::npos) throw std::runtime_error(line);
        sample::ContentFiles::writeText(staged / ".complete", "");
        publish(staged, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sample_content: %s\n", e.what());
        return 1;
    }
    return 0;
}
