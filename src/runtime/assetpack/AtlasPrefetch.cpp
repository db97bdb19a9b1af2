#include "runtime/assetpack/AtlasPrefetch.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/assetpack/PackFiles.h"
#include "runtime/assetpack/PackManifest.h"

namespace rt {
namespace {

struct Decoded {
    std::string image;
    std::string bytes;  // of the file the pixels were decoded from
    PixelData pixels;
};
using Results = std::shared_ptr<std::vector<Decoded>>;

struct State {
    std::mutex mutex;  // over the map and the results handed over
    std::map<std::string, std::shared_future<Results>> byFolder;
};

State& state() {
    static State shared;
    return shared;
}

std::string keyOf(const std::filesystem::path& folder) {
    return folder.lexically_normal().string();
}

Results decodeAll(const std::string& packName, const std::filesystem::path& folder,
                  const std::shared_ptr<const PictureCache>& cache) {
    auto decoded = std::make_shared<std::vector<Decoded>>();
    try {
        PackManifest manifest =
            PackManifest::parse(readPackFile(folder, "pack.json", AssetPackLoader::MAX_MANIFEST_BYTES));
        for (const PackManifest::AtlasFile& atlas : manifest.atlases()) {
            try {
                AtlasPicture picture =
                    AtlasPicture::read(folder, atlas.image, AssetPackLoader::MAX_PICTURE_BYTES);
                PixelData pixels = picture.decode(packName, cache.get());
                decoded->push_back({atlas.image, std::move(picture.bytes), std::move(pixels)});
            } catch (const std::exception&) {
                // The loader meets the same problem and names it.
            }
        }
    } catch (const std::exception&) {
        // No manifest: the loader refuses the pack.
    }
    return decoded;
}

}  // namespace

void AtlasPrefetch::start(const std::string& packName, const std::filesystem::path& folder,
                          std::shared_ptr<const PictureCache> cache) {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    std::string key = keyOf(folder);
    if (shared.byFolder.contains(key)) return;
    shared.byFolder[key] = std::async(std::launch::async, [packName, folder, cache] {
                               return decodeAll(packName, folder, cache);
                           }).share();
}

std::optional<PixelData> AtlasPrefetch::take(const std::filesystem::path& folder, std::string_view image,
                                             std::string_view bytes) {
    State& shared = state();
    std::shared_future<Results> pending;
    {
        std::lock_guard lock(shared.mutex);
        auto it = shared.byFolder.find(keyOf(folder));
        if (it == shared.byFolder.end()) return std::nullopt;
        pending = it->second;
    }
    const Results& results = pending.get();  // waits for the thread
    std::lock_guard lock(shared.mutex);
    for (Decoded& decoded : *results) {
        if (decoded.image != image || decoded.pixels.rgba.empty()) continue;
        if (decoded.bytes != bytes) return std::nullopt;
        decoded.bytes.clear();
        return std::move(decoded.pixels);
    }
    return std::nullopt;
}

bool AtlasPrefetch::finished(const std::filesystem::path& folder) {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    auto it = shared.byFolder.find(keyOf(folder));
    return it != shared.byFolder.end() &&
           it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPrefetch::resetForTests() {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    for (auto& [folder, pending] : shared.byFolder) pending.wait();
    shared.byFolder.clear();
}

}  // namespace rt
