#include "runtime/render/PngDecoder.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/render/ImageCodec.h"

namespace rt {
namespace {

constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
// The signature, then IHDR: length, type, 13 bytes, checksum.
constexpr size_t HEADER_END = 8 + 4 + 4 + 13 + 4;
constexpr size_t BYTES_PER_PIXEL = 4;
// No deflate stream grows by more than this over its compressed size.
constexpr size_t MAX_INFLATE_RATIO = 1032;

uint32_t bigEndian32(const uint8_t* b) {
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

bool isType(const uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size from IHDR, when it is the first chunk and says 8-bit RGBA, not interlaced.
std::optional<Size> rgbaHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() < HEADER_END || std::memcmp(bytes.data(), SIGNATURE, sizeof(SIGNATURE)) != 0)
        return std::nullopt;
    const uint8_t* chunk = bytes.data() + 8;
    if (bigEndian32(chunk) != 13 || !isType(chunk + 4, "IHDR")) return std::nullopt;
    const uint8_t* d = chunk + 8;
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
    if (d[8] != 8 || d[9] != 6 || d[10] != 0 || d[11] != 0 || d[12] != 0) return std::nullopt;
    Size size{bigEndian32(d), bigEndian32(d + 4)};
    if (size.width == 0 || size.height == 0 || size.width > uint32_t(ImageCodec::MAX_SIDE) ||
        size.height > uint32_t(ImageCodec::MAX_SIDE) ||
        int64_t(size.width) * int64_t(size.height) > ImageCodec::MAX_PIXELS)
        return std::nullopt;
    return size;
}

// The chunk at `chunk` (its length field) of `length` data bytes carries its checksum.
bool checksumHolds(const uint8_t* chunk, uint32_t length) {
    return libdeflate_crc32(0, chunk + 4, size_t(length) + 4) == bigEndian32(chunk + 8 + length);
}

// The chunk (its length field) at `at`, when the whole of it, checksum
// included, lies within the bytes; null otherwise.
const uint8_t* chunkAt(std::span<const uint8_t> bytes, size_t at) {
    if (bytes.size() - at < 12) return nullptr;
    const uint8_t* chunk = bytes.data() + at;
    if (bigEndian32(chunk) > bytes.size() - at - 12) return nullptr;
    return chunk;
}

// The IDAT chunks' bytes, one zlib stream; none when a chunk is cut short, a
// critical chunk's checksum fails, the IDATs are not consecutive, a critical
// chunk this decoder does not know comes, or IEND never does. Ancillary
// chunks are skipped unchecked, as libpng does.
std::optional<std::vector<uint8_t>> imageData(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> data;
    bool inData = false, dataEnded = false;
    size_t at = 8;
    while (true) {
        const uint8_t* chunk = chunkAt(bytes, at);
        if (!chunk) return std::nullopt;
        uint32_t length = bigEndian32(chunk);
        const uint8_t* type = chunk + 4;
        bool critical = (type[0] & 0x20) == 0;
        if (critical && !checksumHolds(chunk, length)) return std::nullopt;
        if (isType(type, "IDAT")) {
            if (dataEnded) return std::nullopt;
            inData = true;
            data.insert(data.end(), type + 4, type + 4 + length);
        } else {
            dataEnded = inData;
            if (isType(type, "IEND")) break;
            // IHDR only first (read already); PLTE is a mere suggestion in an RGBA picture.
            if (critical && !(at == 8 && isType(type, "IHDR")) && !isType(type, "PLTE")) return std::nullopt;
        }
        at += 12 + size_t(length);
    }
    if (!inData) return std::nullopt;
    return data;
}

// Four bytes added byte by byte, without carries between them.
uint32_t addBytes(uint32_t x, uint32_t y) {
    return ((x & 0x7f7f7f7fu) + (y & 0x7f7f7f7fu)) ^ ((x ^ y) & 0x80808080u);
}

// Four bytes' floor((a + b) / 2), byte by byte.
uint32_t averageBytes(uint32_t a, uint32_t b) {
    return (a & b) + (((a ^ b) & 0xfefefefeu) >> 1);
}

uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void store32(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

// The row functions read a row's filtered bytes at `cur` and write its pixels
// at `out`, at or before `cur` in the same buffer (the filter bytes are
// squeezed out as the rows are undone): each pixel is read before its place
// is written. `up` is the row above, undone already.

void unfilterNone(const uint8_t* cur, uint8_t* out, size_t n) {
    std::memmove(out, cur, n);
}

#if defined(__SSE2__)
__m128i load128(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void store128(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Four pixels' running byte-wise sums from `left` (the pixel before them, in
// every 32-bit lane): the Sub filter undone, four pixels at once.
__m128i runningSums(__m128i filtered, __m128i left) {
    filtered = _mm_add_epi8(filtered, _mm_slli_si128(filtered, 4));
    filtered = _mm_add_epi8(filtered, _mm_slli_si128(filtered, 8));
    return _mm_add_epi8(filtered, left);
}

// The last of four pixels in every 32-bit lane.
__m128i lastPixel(__m128i pixels) {
    return _mm_shuffle_epi32(pixels, 0xff);
}

void unfilterSub(const uint8_t* cur, uint8_t* out, size_t n) {
    __m128i left = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i pixels = runningSums(load128(cur + i), left);
        store128(out + i, pixels);
        left = lastPixel(pixels);
    }
    uint32_t last = uint32_t(_mm_cvtsi128_si32(left));
    for (; i < n; i += BYTES_PER_PIXEL) {
        last = addBytes(load32(cur + i), last);
        store32(out + i, last);
    }
}
#else
void unfilterSub(const uint8_t* cur, uint8_t* out, size_t n) {
    uint32_t left = 0;
    for (size_t i = 0; i < n; i += BYTES_PER_PIXEL) {
        left = addBytes(load32(cur + i), left);
        store32(out + i, left);
    }
}
#endif

// The Up filter in steps of `Bytes`, a vector of bytes: most rows of a wide atlas have this filter.
template <typename Bytes>
[[gnu::always_inline]] inline void addRowAbove(const uint8_t* cur, const uint8_t* up, uint8_t* out,
                                               size_t n) {
    size_t i = 0;
    for (; i + sizeof(Bytes) <= n; i += sizeof(Bytes)) {
        Bytes a, b;
        std::memcpy(&a, cur + i, sizeof(Bytes));
        std::memcpy(&b, up + i, sizeof(Bytes));
        a += b;
        std::memcpy(out + i, &a, sizeof(Bytes));
    }
    for (; i < n; ++i) out[i] = uint8_t(cur[i] + up[i]);
}

using Bytes16 = uint8_t __attribute__((vector_size(16)));

#if defined(__x86_64__) && !defined(__AVX2__)
// Thirty-two bytes at a time where the processor has AVX2, half the steps.
using Bytes32 = uint8_t __attribute__((vector_size(32)));

[[gnu::target("avx2")]] void unfilterUpAvx2(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    addRowAbove<Bytes32>(cur, up, out, n);
}

void unfilterUp(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        unfilterUpAvx2(cur, up, out, n);
    else
        addRowAbove<Bytes16>(cur, up, out, n);
}
#else
void unfilterUp(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    addRowAbove<Bytes16>(cur, up, out, n);
}
#endif

void unfilterAverage(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    uint32_t left = 0;
    for (size_t i = 0; i < n; i += BYTES_PER_PIXEL) {
        left = addBytes(load32(cur + i), averageBytes(left, load32(up + i)));
        store32(out + i, left);
    }
}

#if defined(__SSE2__)
// Paeth's predictor with SSE2, the four bytes of a pixel in 16-bit lanes
// (GCC takes 8-byte vectors apart lane by lane): the predictor of a byte is
// whichever of left, up and up-left is nearest left + up - upLeft, ties going
// to left, then up. Four pixels at a time: what does not hang on the pixel
// before (up, up-left, their distance) is worked out for all four first.
struct PaethLanes {
    __m128i zero = _mm_setzero_si128();
    __m128i low = _mm_set1_epi16(0xff);

    __m128i magnitude(__m128i v) const { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); }

    // One pixel from its filtered bytes `x`, up `b`, up-left `c`, `b - c`
    // and its magnitude, and the pixel before `a`, all in the low four lanes.
    __m128i pixel(__m128i x, __m128i b, __m128i c, __m128i bMinusC, __m128i pa, __m128i a) const {
        const __m128i q = _mm_sub_epi16(a, c);
        const __m128i pb = magnitude(q), pc = magnitude(_mm_add_epi16(bMinusC, q));
        const __m128i notLeft = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        const __m128i notUp = _mm_cmpgt_epi16(pb, pc);
        const __m128i upOrUpLeft = _mm_or_si128(_mm_and_si128(notUp, c), _mm_andnot_si128(notUp, b));
        const __m128i predictor =
            _mm_or_si128(_mm_and_si128(notLeft, upOrUpLeft), _mm_andnot_si128(notLeft, a));
        return _mm_and_si128(_mm_add_epi16(x, predictor), low);
    }

    // Two pixels (the low and high halves of x, b, c) after `a`; `a` becomes the second.
    __m128i pair(__m128i x, __m128i b, __m128i c, __m128i& a) const {
        const __m128i bMinusC = _mm_sub_epi16(b, c), pa = magnitude(bMinusC);
        const __m128i first = pixel(x, b, c, bMinusC, pa, a);
        a = pixel(_mm_srli_si128(x, 8), _mm_srli_si128(b, 8), _mm_srli_si128(c, 8),
                  _mm_srli_si128(bMinusC, 8), _mm_srli_si128(pa, 8), first);
        return _mm_unpacklo_epi64(first, a);
    }
};

void unfilterPaeth(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    const PaethLanes lanes;
    const __m128i zero = lanes.zero;
    auto widen = [&](const uint8_t* p) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(load32(p))), zero); };
    __m128i leftPixel = zero;  // the pixel before, in every 32-bit lane
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i above = load128(up + i);
        const __m128i aboveLeft = i == 0 ? _mm_slli_si128(above, 4) : load128(up + i - 4);
        const __m128i filtered = load128(cur + i);
        __m128i pixels;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(above, aboveLeft)) == 0xffff) {
            // Up equal to up-left in every byte: left is nearest, as in flat
            // stretches of an atlas, so the row runs as Sub's does.
            pixels = runningSums(filtered, leftPixel);
        } else {
            __m128i left = _mm_unpacklo_epi8(leftPixel, zero);
            const __m128i firstTwo =
                lanes.pair(_mm_unpacklo_epi8(filtered, zero), _mm_unpacklo_epi8(above, zero),
                           _mm_unpacklo_epi8(aboveLeft, zero), left);
            const __m128i lastTwo =
                lanes.pair(_mm_unpackhi_epi8(filtered, zero), _mm_unpackhi_epi8(above, zero),
                           _mm_unpackhi_epi8(aboveLeft, zero), left);
            pixels = _mm_packus_epi16(firstTwo, lastTwo);
        }
        store128(out + i, pixels);
        leftPixel = lastPixel(pixels);
    }
    // The last pixels one at a time, widened to the low four lanes.
    __m128i left = _mm_unpacklo_epi8(leftPixel, zero);
    __m128i upLeft = i > 0 ? widen(up + i - BYTES_PER_PIXEL) : zero;
    for (; i < n; i += BYTES_PER_PIXEL) {
        const __m128i b = widen(up + i), bMinusC = _mm_sub_epi16(b, upLeft);
        left = lanes.pixel(widen(cur + i), b, upLeft, bMinusC, lanes.magnitude(bMinusC), left);
        store32(out + i, uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(left, left))));
        upLeft = b;
    }
}
#else
void unfilterPaeth(const uint8_t* cur, const uint8_t* up, uint8_t* out, size_t n) {
    // The four bytes of a pixel at once, in 16-bit lanes: the predictor of a
    // byte is whichever of left, up and up-left is nearest left + up - upLeft.
    using Bytes4 = uint8_t __attribute__((vector_size(4)));
    using Lanes4 = int16_t __attribute__((vector_size(8)));
    Lanes4 left = {0, 0, 0, 0}, upLeft = {0, 0, 0, 0};
    for (size_t i = 0; i < n; i += BYTES_PER_PIXEL) {
        Bytes4 filtered, above;
        std::memcpy(&filtered, cur + i, 4);
        std::memcpy(&above, up + i, 4);
        Lanes4 b = __builtin_convertvector(above, Lanes4);
        Lanes4 p = b - upLeft, q = left - upLeft, r = p + q;
        Lanes4 pa = (p ^ (p >> 15)) - (p >> 15);  // |p| without a branch per lane
        Lanes4 pb = (q ^ (q >> 15)) - (q >> 15);
        Lanes4 pc = (r ^ (r >> 15)) - (r >> 15);
        Lanes4 takeLeft = (pa <= pb) & (pa <= pc), takeUp = ~takeLeft & (pb <= pc);
        Lanes4 predictor = (takeLeft & left) | (takeUp & b) | (~(takeLeft | takeUp) & upLeft);
        Bytes4 pixel = filtered + __builtin_convertvector(predictor, Bytes4);
        std::memcpy(out + i, &pixel, 4);
        left = __builtin_convertvector(pixel, Lanes4);
        upLeft = b;
    }
}
#endif

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool PngDecoder::wellFramed(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof(SIGNATURE) || std::memcmp(bytes.data(), SIGNATURE, sizeof(SIGNATURE)) != 0)
        return false;
    for (size_t at = sizeof(SIGNATURE);;) {
        const uint8_t* chunk = chunkAt(bytes, at);
        if (!chunk) return false;
        if (isType(chunk + 4, "IEND")) return true;
        at += 12 + size_t(bigEndian32(chunk));
    }
}

bool PngDecoder::handles(std::span<const uint8_t> bytes) {
    return rgbaHeader(bytes).has_value();
}

std::optional<PixelData> PngDecoder::decode(std::span<const uint8_t> bytes) {
    std::optional<Size> size = rgbaHeader(bytes);
    if (!size) return std::nullopt;
    std::optional<std::vector<uint8_t>> data = imageData(bytes);
    if (!data) return std::nullopt;
    const size_t rowBytes = size_t(size->width) * BYTES_PER_PIXEL;
    const size_t stride = rowBytes + 1;  // each row opens with its filter type
    const size_t rawSize = stride * size->height;
    // A header claiming more rows than its data can hold allocates nothing.
    if (rawSize / MAX_INFLATE_RATIO > data->size()) return std::nullopt;

    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return std::nullopt;
    PixelData out;
    out.width = int(size->width);
    out.height = int(size->height);
    // The rows are inflated into the pixels' own buffer and undone in place.
    out.rgba.resize(rawSize);
    uint8_t* buffer = out.rgba.data();
    size_t produced = 0;
    if (libdeflate_zlib_decompress(inflater.get(), data->data(), data->size(), buffer, rawSize, &produced) !=
            LIBDEFLATE_SUCCESS ||
        produced != rawSize)
        return std::nullopt;

    const std::vector<uint8_t> noRow(rowBytes, 0);  // what lies above the first row
    for (size_t y = 0; y < size->height; ++y) {
        const uint8_t filter = buffer[y * stride];
        const uint8_t* cur = buffer + y * stride + 1;
        const uint8_t* up = y == 0 ? noRow.data() : buffer + (y - 1) * rowBytes;
        uint8_t* row = buffer + y * rowBytes;
        switch (filter) {
            case 0:
                unfilterNone(cur, row, rowBytes);
                break;
            case 1:
                unfilterSub(cur, row, rowBytes);
                break;
            case 2:
                unfilterUp(cur, up, row, rowBytes);
                break;
            case 3:
                unfilterAverage(cur, up, row, rowBytes);
                break;
            case 4:
                unfilterPaeth(cur, up, row, rowBytes);
                break;
            default:
                return std::nullopt;
        }
    }
    out.rgba.resize(rowBytes * size->height);
    return out;
}

}  // namespace rt
