/*
 * Compresses and expands whole buffers with zlib. Both directions loop: they hand zlib a slice of
 * input and a stretch of output, then advance by what it consumed and produced. Positions are kept
 * as size_t outside the stream, so a buffer may be larger than zlib's own counters allow.
 */
#include "runtime/codec/Zlib.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/OutputGrowth.h"

namespace rt {
namespace {

// zlib counts in uInt; larger inputs are fed in slices of this size.
constexpr size_t kSlice = std::numeric_limits<uInt>::max();

// Ties the zlib state to a scope, so that the throws in the loop release it. If the constructor
// throws, the destructor does not run.
struct InflateStream {
    z_stream z{};
    InflateStream() {
        if (inflateInit(&z) != Z_OK) throw std::bad_alloc();
    }
    ~InflateStream() { inflateEnd(&z); }
};

struct DeflateStream {
    z_stream z{};
    DeflateStream() {
        if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::bad_alloc();
    }
    ~DeflateStream() { deflateEnd(&z); }
};

}  // namespace

std::vector<uint8_t> Zlib::compress(std::span<const uint8_t> input) {
    DeflateStream s;
    // The bound covers one slice; output that outgrows it doubles the buffer in the loop.
    std::vector<uint8_t> out(deflateBound(&s.z, static_cast<uLong>(std::min(input.size(), kSlice))) + 64);
    size_t inPos = 0;
    size_t outPos = 0;
    for (;;) {
        size_t inChunk = std::min(input.size() - inPos, kSlice);
        s.z.next_in = const_cast<Bytef*>(input.data() + inPos);
        s.z.avail_in = static_cast<uInt>(inChunk);
        // Growing may move the buffer, which is why next_out is set afresh on each pass.
        if (outPos == out.size()) out.resize(out.size() * 2);
        size_t outChunk = std::min(out.size() - outPos, kSlice);
        s.z.next_out = out.data() + outPos;
        s.z.avail_out = static_cast<uInt>(outChunk);
        // Once true this stays true, as zlib requires after the first Z_FINISH. Empty input is
        // last at once and still gives a complete stream.
        bool last = inPos + inChunk == input.size();
        int ret = deflate(&s.z, last ? Z_FINISH : Z_NO_FLUSH);
        inPos += inChunk - s.z.avail_in;
        outPos += outChunk - s.z.avail_out;
        if (ret == Z_STREAM_END) break;
        // Z_BUF_ERROR only means that no progress was possible; the next pass brings more room or
        // input.
        if (ret != Z_OK && ret != Z_BUF_ERROR) throw std::runtime_error("zlib: compression failed");
    }
    out.resize(outPos);
    return out;
}

std::vector<uint8_t> Zlib::decompress(std::span<const uint8_t> input, size_t maxLength) {
    InflateStream s;
    OutputGrowth out(maxLength, input.size());
    size_t inPos = 0;
    for (;;) {
        size_t inChunk = std::min(input.size() - inPos, kSlice);
        s.z.next_in = const_cast<Bytef*>(input.data() + inPos);
        s.z.avail_in = static_cast<uInt>(inChunk);
        auto space = out.space("zlib");
        size_t outChunk = std::min(space.size(), kSlice);
        s.z.next_out = space.data();
        s.z.avail_out = static_cast<uInt>(outChunk);
        int ret = inflate(&s.z, Z_NO_FLUSH);
        size_t consumed = inChunk - s.z.avail_in;
        size_t produced = outChunk - s.z.avail_out;
        inPos += consumed;
        out.commit(produced);
        if (ret == Z_STREAM_END) break;
        // Z_NEED_DICT asks for a preset dictionary, which this interface has no way to supply.
        if (ret == Z_DATA_ERROR || ret == Z_NEED_DICT)
            throw DecodeError(fmt::format("zlib: malformed data ({})", s.z.msg ? s.z.msg : "no message"));
        if (ret == Z_MEM_ERROR) throw std::bad_alloc();
        // With no input left and nothing moved, another pass could not get further. Empty input
        // ends here on the first pass.
        if (consumed == 0 && produced == 0 && inPos == input.size())
            throw DecodeError("zlib: data ends before the end of the stream");
    }
    return out.take();
}

}  // namespace rt
