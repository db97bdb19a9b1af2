/*
 * Runs one background task per pack folder that reads and parses pack.json, then decodes the atlas
 * pictures it names, and lets callers collect the results. `start` files two shared futures under
 * the folder in a static map: the manifest's is filled midway through `decodeAll`, the atlases'
 * when it returns. `takeManifest` and `take` copy those futures out under the mutex, wait with it
 * released, then lock again to move one result out. Only a caller presenting the same text or
 * bytes gets it, so a file changed in between yields none.
 */
#include "runtime/assetpack/AtlasPrefetch.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <optional>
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

struct ParsedManifest {
    std::string text;  // the pack.json it was parsed from
    std::optional<PackManifest> manifest;
};
using Parsed = std::shared_ptr<ParsedManifest>;

// Copies share the same two results, so a copy taken out of the map stays usable after the entry
// is dropped.
struct Prefetch {
    std::shared_future<Parsed> manifest;
    std::shared_future<Results> atlases;
};

struct State {
    std::mutex mutex;  // over the map and what is handed over
    std::map<std::string, Prefetch> byFolder;
};

State& state() {
    static State shared;
    return shared;
}

// Compares spelling only and does not touch the disk: "packs/./a" and "packs/a" share a key, while
// a relative and an absolute path to one folder do not.
std::string keyOf(const std::filesystem::path& folder) {
    return folder.lexically_normal().string();
}

// The manifest is handed over as soon as it is parsed; the atlases it names
// are decoded after, from a copy of their list.
Results decodeAll(const std::string& packName, const std::filesystem::path& folder,
                  const std::shared_ptr<const PictureCache>& cache, std::promise<Parsed>& manifestRead) {
    auto decoded = std::make_shared<std::vector<Decoded>>();
    auto parsed = std::make_shared<ParsedManifest>();
    std::vector<PackManifest::AtlasFile> atlases;
    try {
        parsed->text = readPackFile(folder, "pack.json", AssetPackLoader::MAX_MANIFEST_BYTES);
        parsed->manifest = PackManifest::parse(parsed->text);
        atlases = parsed->manifest->atlases();
    } catch (const std::exception&) {
        // No manifest: the loader refuses the pack.
        parsed->manifest.reset();
    }
    // Set on the failure path too, or a waiting `takeManifest` would get a broken promise. From
    // here on the parsed manifest belongs to the taker, and this thread must not touch it again.
    manifestRead.set_value(parsed);
    for (const PackManifest::AtlasFile& atlas : atlases) {
        try {
            AtlasPicture picture =
                AtlasPicture::read(folder, atlas.image, AssetPackLoader::MAX_PICTURE_BYTES);
            PixelData pixels = picture.decode(packName, cache.get());
            decoded->push_back({atlas.image, std::move(picture.bytes), std::move(pixels)});
        } catch (const std::exception&) {
            // The loader meets the same problem and names it.
        }
    }
    return decoded;
}

// What was started for `folder`, or none.
std::optional<Prefetch> startedFor(const std::filesystem::path& folder) {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    auto it = shared.byFolder.find(keyOf(folder));
    if (it == shared.byFolder.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void AtlasPrefetch::start(const std::string& packName, const std::filesystem::path& folder,
                          std::shared_ptr<const PictureCache> cache) {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    std::string key = keyOf(folder);
    if (shared.byFolder.contains(key)) return;
    auto manifestRead = std::make_shared<std::promise<Parsed>>();
    Prefetch started;
    started.manifest = manifestRead->get_future().share();
    // The task never takes the mutex, so launching it with the lock held cannot deadlock.
    started.atlases = std::async(std::launch::async, [packName, folder, cache, manifestRead] {
                          return decodeAll(packName, folder, cache, *manifestRead);
                      }).share();
    shared.byFolder[key] = std::move(started);
}

std::optional<PackManifest> AtlasPrefetch::takeManifest(const std::filesystem::path& folder,
                                                        std::string_view text) {
    std::optional<Prefetch> started = startedFor(folder);
    if (!started) return std::nullopt;
    const Parsed& parsed = started->manifest.get();  // waits for the thread to have parsed it
    std::lock_guard lock(state().mutex);
    if (!parsed->manifest || parsed->text != text) return std::nullopt;
    std::optional<PackManifest> taken = std::move(parsed->manifest);
    // A moved-from optional still counts as holding a value, so without the reset a second call
    // could hand out an emptied manifest.
    parsed->manifest.reset();
    parsed->text.clear();
    return taken;
}

std::optional<PixelData> AtlasPrefetch::take(const std::filesystem::path& folder, std::string_view image,
                                             std::string_view bytes) {
    std::optional<Prefetch> started = startedFor(folder);
    if (!started) return std::nullopt;
    const Results& results = started->atlases.get();  // waits for the thread
    std::lock_guard lock(state().mutex);
    for (Decoded& decoded : *results) {
        // Entries without pixels are passed over, but the first match with other bytes ends the
        // search.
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
    // A zero wait only polls. The atlases come last, so ready here means the manifest is ready
    // too.
    return it != shared.byFolder.end() &&
           it->second.atlases.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPrefetch::resetForTests() {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    // Waiting under the lock works because the tasks do not need it; other callers block until the
    // last task is done.
    for (auto& [folder, pending] : shared.byFolder) pending.atlases.wait();
    shared.byFolder.clear();
}

}  // namespace rt
