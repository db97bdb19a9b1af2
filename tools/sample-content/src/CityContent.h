#pragma once

#include <filesystem>

namespace sample {

class ArtPainter;

// The home city's files: the layout file and tile-map pictures of map/
// (each `<atlas>.art.json` painted into `<atlas>.png` with its description
// `<atlas>.xml`, each other `.xml` copied), and the frame atlases of the
// animations in effect/ (each `<name>.art.json`, a list of frame recipes,
// painted into `<name>.img` and `<name>.xml`, frames named `<name>_NN`), and
// the placeholder army figures of mode/figures.json, one frame atlas per
// model, action and drawn direction at `<model>/<action>/<model>_<action>_<dir>`.
class CityContent {
public:
    static void buildMapArt(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                            const ArtPainter& painter);
    static void buildEffects(const std::filesystem::path& sourceFolder,
                             const std::filesystem::path& outFolder, const ArtPainter& painter);
    static void buildModes(const std::filesystem::path& figures, const std::filesystem::path& outFolder,
                           const ArtPainter& painter);
};

}  // namespace sample
