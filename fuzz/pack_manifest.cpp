// pack.json comes with the app's packs and with downloaded updates: any text is
// either a manifest or a PackError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/assetpack/PackError.h"
#include "runtime/assetpack/PackManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rt::PackManifest manifest = rt::PackManifest::parse(text);
        rt::PackDefinitions defs;
        manifest.readElements(0, manifest.numElements(), defs);
    } catch (const rt::PackError&) {
    }
    return 0;
}
