// Fuzzes LZMA (and zlib) decompression in place; whatever decompresses must
// compress and come back unchanged.
#include <cstdint>
#include <cstdlib>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

constexpr size_t kCap = 1 << 20;

void roundTrip(const uint8_t* data, size_t size, rt::CompressionAlgorithm algorithm) {
    rt::ByteArray b(std::vector<uint8_t>(data, data + size));
    try {
        b.uncompress(algorithm, kCap);
    } catch (const rt::DecodeError&) {
        if (b.length() != size) std::abort();  // a refusal must leave the buffer as it was
        return;
    }
    std::vector<uint8_t> plain = b.bytes();
    b.compress(algorithm);
    b.uncompress(algorithm, kCap);
    if (b.bytes() != plain) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::CodecFuzzSeeds::writeToCorpus(*argc, *argv, rt::CodecFuzzSeeds::lzma());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    roundTrip(data, size, rt::CompressionAlgorithm::Lzma);
    roundTrip(data, size, rt::CompressionAlgorithm::Zlib);
    return 0;
}
