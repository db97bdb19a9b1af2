#include "runtime/codec/Lzma.h"

#include <fmt/format.h>
#include <lzma.h>

#include <stdexcept>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/OutputGrowth.h"

namespace rt {
namespace {

// Decoder memory is mostly the dictionary the header asks for; the presets
// up to 9 need 64 MiB.
constexpr uint64_t kDecoderMemoryLimit = uint64_t{128} << 20;
constexpr uint64_t kUnknownSize = UINT64_MAX;

struct Stream {
    lzma_stream s = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&s); }
};

const char* describe(lzma_ret ret) {
    switch (ret) {
        case LZMA_MEMLIMIT_ERROR:
            return "dictionary larger than allowed";
        case LZMA_FORMAT_ERROR:
            return "not LZMA data";
        case LZMA_OPTIONS_ERROR:
            return "unsupported properties";
        case LZMA_DATA_ERROR:
            return "corrupt data";
        case LZMA_BUF_ERROR:
            return "data ends before the end of the stream";
        default:
            return "decoder failure";
    }
}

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
    out.push_back(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
    putLittle(out, options.dict_size, 4);
    putLittle(out, input.size(), 8);

    st.s.next_in = input.data();
    st.s.avail_in = input.size();
    size_t used = out.size();
    for (;;) {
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
    if (input.size() < kHeaderSize)
        throw DecodeError(
            fmt::format("lzma: {} bytes, shorter than the {}-byte header", input.size(), kHeaderSize));
    uint64_t declared = 0;
    for (int i = 7; i >= 0; --i) declared = (declared << 8) | input[5 + i];
    if (declared != kUnknownSize && declared > maxLength)
        throw DecodeError(
            fmt::format("lzma: declared size {} above the limit of {} bytes", declared, maxLength));

    Stream st;
    lzma_ret ret = lzma_alone_decoder(&st.s, kDecoderMemoryLimit);
    if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (ret != LZMA_OK) throw std::runtime_error("lzma: decoder set-up failed");

    OutputGrowth out(maxLength, input.size(), declared == kUnknownSize ? 0 : static_cast<size_t>(declared));
    st.s.next_in = input.data();
    st.s.avail_in = input.size();
    for (;;) {
        auto space = out.space("lzma");
        st.s.next_out = space.data();
        st.s.avail_out = space.size();
        ret = lzma_code(&st.s, LZMA_FINISH);
        out.commit(space.size() - st.s.avail_out);
        if (ret == LZMA_STREAM_END) break;
        if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
        if (ret != LZMA_OK) throw DecodeError(fmt::format("lzma: {}", describe(ret)));
    }
    return out.take();
}

}  // namespace rt
