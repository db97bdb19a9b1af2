#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assetpack/PackElements.h"

namespace rt {

// The contents of a pack's pack.json (the format is described in
// docs/asset-packs.md). The text is parsed at once; the elements are turned
// into definitions a slice at a time, so that a large pack spreads its work
// over several frames. Every problem throws PackError naming the element and
// the member at fault.
class PackManifest {
public:
    static constexpr int FORMAT = 1;

    struct AtlasFile {
        std::string image;    // the picture, relative to the pack folder
        std::string regions;  // its region description (XML), relative to the pack folder
    };

    // Throws PackError for text that is not JSON or not a pack manifest.
    static PackManifest parse(std::string_view text);

    PackManifest(PackManifest&&) noexcept;
    PackManifest& operator=(PackManifest&&) noexcept;
    ~PackManifest();

    const std::vector<AtlasFile>& atlases() const { return _atlases; }
    size_t numElements() const;
    // Reads elements [from, from + count) into `defs`.
    void readElements(size_t from, size_t count, PackDefinitions& defs) const;

private:
    struct Elements;
    PackManifest();

    std::vector<AtlasFile> _atlases;
    std::unique_ptr<Elements> _elements;
};

}  // namespace rt
