/*
 * Compresses a buffer by writing the header by hand in front of a raw liblzma stream, and
 * decompresses by draining an LzmaReader into an OutputGrowth, which between them enforce the size
 * limit.
 */
#include "runtime/codec/Lzma.h"

#include <fmt/format.h>
#include <lzma.h>

#include <optional>
#include <stdexcept>

#include "runtime/codec/LzmaReader.h"
#include "runtime/codec/OutputGrowth.h"

namespace rt {
namespace {

// Frees the coder on every way out, exceptions included; the initializer makes lzma_end valid even
// if set-up failed.
struct Stream {
    lzma_stream s = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&s); }
};

// Lowest byte first: 300 in 4 bytes is 2C 01 00 00.
void putLittle(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> Lzma::compress(std::span<const uint8_t> input) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) throw std::runtime_error("lzma: preset unavailable");
    options.ext_flags = 0;  // no end marker: the header carries the size
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    Stream st;
    lzma_ret ret = lzma_raw_encoder(&st.s, filters);
    if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (ret != LZMA_OK) throw std::runtime_error("lzma: encoder set-up failed");

    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + input.size() / 2 + 64);
    // Packs three settings into one byte: pb 2, lp 0, lc 3 give (2 * 5 + 0) * 9 + 3 = 93. They
    // must be the encoder's own settings, as the decoder learns them from here.
    out.push_back(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
    putLittle(out, options.dict_size, 4);
    putLittle(out, input.size(), 8);

    st.s.next_in = input.data();
    st.s.avail_in = input.size();
    size_t used = out.size();
    for (;;) {
        // The first pass always grows, from 13 to 4122 bytes. Resizing may move the buffer, so
        // next_out is computed anew each time.
        if (used == out.size()) out.resize(out.size() * 2 + 4096);
        st.s.next_out = out.data() + used;
        st.s.avail_out = out.size() - used;
        ret = lzma_code(&st.s, LZMA_FINISH);
        used = out.size() - st.s.avail_out;
        if (ret == LZMA_STREAM_END) break;
        if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
        if (ret != LZMA_OK) throw std::runtime_error("lzma: compression failed");
    }
    out.resize(used);
    return out;
}

std::vector<uint8_t> Lzma::decompress(std::span<const uint8_t> input, size_t maxLength) {
    LzmaReader reader(input, maxLength);
    std::optional<uint64_t> declared = reader.declaredSize();
    // The cast loses nothing, as the reader has already refused a declared size above maxLength.
    OutputGrowth out(maxLength, input.size(), declared ? static_cast<size_t>(*declared) : 0);
    while (!reader.ended()) {
        std::span<uint8_t> space = out.space("lzma");
        out.commit(reader.read(space));
    }
    return out.take();
}

}  // namespace rt
