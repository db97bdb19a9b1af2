#pragma once

#include <filesystem>

namespace sample {

class ArtPainter;

// The pictures the start-up shows before any pack is loaded (login
// background, gauge, first-run background, splash, logo), from
// startup/images.json: each member is a path in the app folder and the
// ArtPainter recipe of its picture. ".jpg" paths are written as JPEG, the
// others as PNG.
class StartupImages {
public:
    static void build(const std::filesystem::path& recipesFile, const std::filesystem::path& appFolder,
                      const ArtPainter& painter);
};

}  // namespace sample
