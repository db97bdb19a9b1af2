#include "runtime/codec/LzmaReader.h"

#include <fmt/format.h>
#include <lzma.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Lzma.h"

namespace rt {
namespace {

// Decoder memory is mostly the dictionary the header asks for; the presets
// up to 9 need 64 MiB.
constexpr uint64_t kDecoderMemoryLimit = uint64_t{128} << 20;
constexpr uint64_t kUnknownSize = UINT64_MAX;
// The decoder copies what it decodes out of its dictionary: in steps this
// long each copy is made from the first-level cache, while the decoded
// bytes are still there, with vector moves (a copy of megabytes goes
// through memory, and a string instruction does it byte by byte). Longer
// steps than this save no calls into the decoder: it stops at that much.
constexpr size_t kStep = 4096;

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

}  // namespace

struct LzmaReader::Stream {
    lzma_stream s = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&s); }
};

LzmaReader::LzmaReader(std::span<const uint8_t> file, size_t maxLength)
    : _stream(std::make_unique<Stream>()), _maxLength(maxLength) {
    if (file.size() < Lzma::kHeaderSize)
        throw DecodeError(
            fmt::format("lzma: {} bytes, shorter than the {}-byte header", file.size(), Lzma::kHeaderSize));
    uint64_t declared = 0;
    for (int i = 7; i >= 0; --i) declared = (declared << 8) | file[5 + static_cast<size_t>(i)];
    if (declared != kUnknownSize) {
        if (declared > maxLength)
            throw DecodeError(
                fmt::format("lzma: declared size {} above the limit of {} bytes", declared, maxLength));
        _declared = declared;
    }
    lzma_ret ret = lzma_alone_decoder(&_stream->s, kDecoderMemoryLimit);
    if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (ret != LZMA_OK) throw std::runtime_error("lzma: decoder set-up failed");
    _stream->s.next_in = file.data();
    _stream->s.avail_in = file.size();
}

LzmaReader::~LzmaReader() = default;

size_t LzmaReader::read(std::span<uint8_t> out) {
    size_t filled = 0;
    while (filled < out.size() && !_ended) {
        // One byte past the limit tells a stream that ends there from one that goes on.
        uint8_t probe = 0;
        bool atLimit = _produced == _maxLength;
        lzma_stream& s = _stream->s;
        s.next_out = atLimit ? &probe : out.data() + filled;
        s.avail_out = atLimit ? 1 : std::min({out.size() - filled, _maxLength - _produced, kStep});
        size_t room = s.avail_out;
        lzma_ret ret = lzma_code(&s, LZMA_FINISH);
        size_t made = room - s.avail_out;
        if (atLimit && made > 0)
            throw DecodeError(fmt::format("lzma: decompressed size above the limit of {} bytes", _maxLength));
        filled += made;
        _produced += made;
        if (ret == LZMA_STREAM_END) {
            _ended = true;
        } else if (ret == LZMA_MEM_ERROR) {
            throw std::bad_alloc();
        } else if (ret != LZMA_OK) {
            throw DecodeError(fmt::format("lzma: {}", describe(ret)));
        }
    }
    return filled;
}

}  // namespace rt
