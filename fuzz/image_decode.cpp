// Pictures arrive from asset folders and downloads; decoding any bytes must not crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/render/ImageCodec.h"

// SDL keeps its per-thread error text for the life of the process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    rt::ImageCodec::sniff(bytes);
    rt::ImageCodec::headerSize(bytes);
    rt::ImageCodec::decode(bytes);
    return 0;
}
