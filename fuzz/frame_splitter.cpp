// Feeds the frame splitter arbitrary bytes in arbitrary arrival pieces and
// checks it against a plain reading of the whole stream.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FrameOracle.h"
#include "engine/net/MemoryByteSource.h"
#include "engine/net/SocketCode.h"
#include "runtime/codec/ByteArray.h"

namespace {

using fuzzframes::Expected;
using fuzzframes::readWhole;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each piece: one byte giving its size (1 to 64), then that many bytes of the stream.
    auto code = std::make_shared<engine::SocketCode>();
    std::vector<std::vector<uint8_t>> frames;
    code->setDecodePackageFun([&](rt::ByteArray& frame) { frames.push_back(frame.bytes()); });
    engine::MemoryByteSource source;
    std::vector<uint8_t> stream;
    engine::SocketCode::Result result = engine::SocketCode::Result::Waiting;
    for (size_t at = 0; at < size;) {
        const size_t wanted = (data[at++] % 64) + 1;
        size_t piece = std::min<size_t>(wanted, size - at);
        source.append({data + at, piece});
        stream.insert(stream.end(), data + at, data + at + piece);
        at += piece;
        result = code->decodeFrom(source);
    }
    Expected expected = readWhole(stream);
    if (frames != expected.frames) __builtin_trap();
    if ((result == engine::SocketCode::Result::ProtocolError) != expected.refused) __builtin_trap();
    return 0;
}
