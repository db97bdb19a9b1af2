#pragma once

// What several fuzz targets share: seeds written into the working corpus at
// start-up, and a scratch folder of the process's own for targets whose
// reader works on files.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/codec/CodecFuzzSeeds.h"

namespace fuzzsupport {

using Seeds = rt::CodecFuzzSeeds::Seeds;

inline std::vector<uint8_t> bytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline void writeSeeds(int argc, char** argv, const Seeds& seeds) {
    rt::CodecFuzzSeeds::writeToCorpus(argc, argv, seeds);
}

inline std::vector<std::filesystem::path>& scratchFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

inline void removeScratchFolders() {
    std::error_code ec;
    for (const auto& folder : scratchFolders()) std::filesystem::remove_all(folder, ec);
}

// A fresh folder under the system's temporary folder, named after the target
// and the process so that parallel runs do not meet; removed when the run ends.
inline std::filesystem::path scratchFolder(std::string_view target) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() /
                      ("sarnholt-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    if (scratchFolders().empty()) std::atexit(removeScratchFolders);
    scratchFolders().push_back(folder);
    return folder;
}

// Empties a folder and leaves it in place.
inline void emptyFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// The files of the sample app folder (built beside the targets) below `folder`
// whose names end in one of `endings`, as seeds: the files the readers meet.
inline Seeds sampleAppSeeds(std::string_view folder, std::initializer_list<std::string_view> endings) {
    namespace fs = std::filesystem;
    Seeds seeds;
    // The build makes the sample app folder beside the targets' folder (build/<preset>/sample-app).
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return seeds;
    const fs::path app = fs::path(base.get()).parent_path().parent_path() / "sample-app";
    std::error_code ec;
    for (fs::recursive_directory_iterator it(app / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        bool wanted = false;
        for (std::string_view ending : endings)
            wanted = wanted || (name.size() >= ending.size() && name.ends_with(ending));
        if (!wanted) continue;
        std::ifstream in(it->path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

}  // namespace fuzzsupport
