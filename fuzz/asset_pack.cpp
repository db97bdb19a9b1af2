// A pack's manifest comes with the app and with downloaded updates: whatever
// elements it defines, the pack's own checks of them (layouts that nest too
// deep or too wide, pieces naming what is not there) refuse it with a
// PackError or build it, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/PackError.h"
#include "runtime/assetpack/PackManifest.h"
#include "runtime/assets/AssetStore.h"

namespace {

fuzzsupport::Seeds seeds() {
    return fuzzsupport::sampleAppSeeds("assets/ui", {"pack.json"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rt::PackManifest manifest = rt::PackManifest::parse(text);
        rt::PackDefinitions defs;
        manifest.readElements(0, manifest.numElements(), defs);
        rt::AssetPack pack("fuzz", std::make_shared<rt::AssetStore>(), std::move(defs));
        pack.dispose();
    } catch (const rt::PackError&) {
    }
    return 0;
}
