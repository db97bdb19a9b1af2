// Unpacks arbitrary archives through the zip wrapper into a scratch folder,
// as downloaded update packages are: every archive either unpacks or fails
// with "decompress_ioError", and nothing is ever written outside the target.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/zip/ZipEvent.h"
#include "engine/zip/ZipWriter.h"
#include "engine/zip/Ziplib.h"
#include "runtime/app/Log.h"
#include "runtime/io/FileIo.h"

namespace {

namespace fs = std::filesystem;

// base/inside/target: an entry that escaped the target would show up in base or inside.
struct Folders {
    fs::path base = fuzzsupport::scratchFolder("zip");
    fs::path inside = base / "inside";
    fs::path target = inside / "target";
    Folders() { fs::create_directories(target); }
};

const Folders& folders() {
    static const Folders made;
    return made;
}

bool holdsOnly(const fs::path& folder, const fs::path& only) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path() != only) return false;
    return true;
}

std::vector<uint8_t> archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::ZipWriter writer;
    for (const auto& [name, content] : entries) {
        writer.putNextEntry(name);
        if (name.back() != '/') writer.write(fuzzsupport::bytesOf(content));
    }
    return writer.finish();
}

// Input: one byte of options (bit 0 cuts the first folder of each name), then the archive.
fuzzsupport::Seeds seeds() {
    fuzzsupport::Seeds out;
    for (const auto& entries : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"pkg/", ""}, {"pkg/memo.xml", "<memo><Resource>3</Resource></memo>"}, {"pkg/a/b.txt", "b"}},
             {{"../escape.txt", "x"}},
             {{"a/../../escape.txt", "x"}, {"ok.txt", "ok"}},
             {{"same.txt", "1"}, {"same.txt/", ""}}}) {
        for (uint8_t options : {0, 1}) {
            std::vector<uint8_t> seed = {options};
            std::vector<uint8_t> zip = archive(entries);
            seed.insert(seed.end(), zip.begin(), zip.end());
            out.push_back(seed);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    folders();
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Folders& f = folders();
    // Small limits keep each run short; the checks are the same at any size.
    engine::Ziplib zip(engine::Ziplib::Limits{64, 1 << 20, 4 << 20});
    bool ended = false;
    zip.addEventListener(engine::ZipEvent::DECOMPRESS_COMPLETE, [&](rt::Event&) { ended = true; });
    zip.addEventListener(engine::ZipEvent::DECOMPRESS_IOERROR, [&](rt::Event&) { ended = true; });
    zip.decompress(std::vector<uint8_t>(data + 1, data + size), "", f.target, (data[0] & 1) != 0);
    while (!ended) {
        if (!rt::FileIo::waitIdle()) __builtin_trap();            // the worker hangs
        if (rt::FileIo::poll() == 0 && !ended) __builtin_trap();  // nothing left to move it on
    }
    if (!holdsOnly(f.base, f.inside) || !holdsOnly(f.inside, f.target)) __builtin_trap();
    fuzzsupport::emptyFolder(f.target);
    return 0;
}
