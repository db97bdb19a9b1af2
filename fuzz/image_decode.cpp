// Pictures arrive from asset folders and downloads; decoding any bytes must not
// crash. The seeds are the sample app's pictures (PNG and JPEG).
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "runtime/render/ImageCodec.h"

// SDL keeps its per-thread error text for the life of the process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Seeds seeds = fuzzsupport::sampleAppSeeds("", {".png", ".jpg", ".jpeg"});
    // The largest seeds slow every run: the small pictures mutate as well.
    std::erase_if(seeds, [](const std::vector<uint8_t>& s) { return s.size() > 64 * 1024; });
    fuzzsupport::writeSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    rt::ImageCodec::sniff(bytes);
    rt::ImageCodec::headerSize(bytes);
    rt::ImageCodec::decode(bytes);
    return 0;
}
