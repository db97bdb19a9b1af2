#pragma once

#include <filesystem>

#include "ContentFiles.h"

namespace sample {

class ArtPainter;

// The UI pack, from the sources in ui/:
//   art.json        atlas pieces by name, each an ArtPainter recipe; a recipe
//                   with "frames": N gives the pieces name_0 .. name_N-1, a
//                   marker turning once round over them
//   elements.json   the pack's img_, s9_, btn_ and mc_ elements as pack.json has them
//   aspects.json    the logical stage of each aspect code
//   layouts/*.json  one sprite layout per file, named like the file; with
//                   "aspects": true it is written once per aspect code (the
//                   file name followed by the code), its children placed by
//                   "anchor" (top-left, top, top-right, left, center, right,
//                   bottom-left, bottom, bottom-right) on that stage, and
//                   "width"/"height" may be "W" or "H" plus or minus a number
// The pack written is then loaded back with the runtime's own loader, so a
// broken source fails the build.
class UiPack {
public:
    static void build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                      const ArtPainter& painter);

    // One layout child placed on a stage of width x height (the anchor resolved).
    static Json placeChild(const Json& child, double width, double height);
};

}  // namespace sample
