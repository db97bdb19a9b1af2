#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assetpack/PackManifest.h"
#include "runtime/render/Texture.h"

namespace rt {

class PictureCache;

// The atlases of a pack decoded ahead on a thread of their own, while the
// start-up does its other work (or shows its splash): the pack's loader then
// takes their pixels, and the manifest the thread parsed to find them,
// instead of decoding and parsing them again on the UI thread. The thread
// reads and decodes as the loader would, through the same picture cache;
// anything it cannot read is left to the loader, which names the problem.
class AtlasPrefetch {
public:
    // Starts decoding the atlases of the pack `packName` in `folder`; a second
    // start for the same folder is ignored.
    static void start(const std::string& packName, const std::filesystem::path& folder,
                      std::shared_ptr<const PictureCache> cache);
    // The pixels of the atlas picture `image` of `folder`, decoded ahead from
    // a file of exactly these bytes; waits while the thread is still at work.
    // None when nothing was decoded ahead for it or the file has changed
    // since. Taken once: the pixels are handed over.
    static std::optional<PixelData> take(const std::filesystem::path& folder, std::string_view image,
                                         std::string_view bytes);
    // The manifest of `folder` parsed ahead from exactly the text `text`;
    // waits for the thread to have parsed it (not for the atlases). None when
    // nothing was parsed ahead, the text differs or it was refused (the
    // caller's own parsing names the problem). Taken once.
    static std::optional<PackManifest> takeManifest(const std::filesystem::path& folder,
                                                    std::string_view text);
    // Whether the thread started for `folder` has finished; false when none was started.
    static bool finished(const std::filesystem::path& folder);
    // Waits for the threads and drops what was not taken.
    static void resetForTests();
};

}  // namespace rt
