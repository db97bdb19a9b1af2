/*
 * Keeps the decoded pixels of JPEG pictures on disk, raw, behind a 48-byte header. decode() hashes
 * the picture's bytes, asks load() for an entry with that digest, and on a miss decodes and hands
 * the result to store(). load() and store() must agree on the header layout and on entryPath(), so
 * a change to one needs the same change in the other. A failed load or store costs no more than
 * another decode.
 */
#include "runtime/assetpack/PictureCache.h"

#include <fstream>
#include <system_error>

#include "runtime/app/Log.h"
#include "runtime/codec/Md5.h"
#include "runtime/render/ImageCodec.h"

namespace rt {
namespace {

// "SRNPIX01", the source's digest as 32 hex digits, width and height as u32 little-endian.
constexpr char MAGIC[8] = {'S', 'R', 'N', 'P', 'I', 'X', '0', '1'};
constexpr size_t DIGEST_SIZE = 32;
constexpr size_t HEADER_SIZE = sizeof(MAGIC) + DIGEST_SIZE + 8;

// Goes through uint8_t because char may be signed: a byte 0x80 would otherwise widen to 0xffffff80
// and spoil the higher bytes. Bytes 00 02 00 00 give 512.
uint32_t little32(const char* b) {
    return uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16 |
           uint32_t(uint8_t(b[3])) << 24;
}

void putLittle32(char* b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, bool storing)
    : _folder(std::move(folder)), _storing(storing) {}

std::filesystem::path PictureCache::entryPath(std::string_view name) const {
    // Named by a digest of the name: any name makes a plain file name under the folder.
    return _folder / (Md5::hex(name) + ".rgba");
}

std::optional<PixelData> PictureCache::load(std::string_view name, std::string_view digest) const {
    std::filesystem::path path = entryPath(name);
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;  // not cached yet
    std::ifstream in(path, std::ios::binary);
    char header[HEADER_SIZE];
    if (!in || !in.read(header, HEADER_SIZE) ||
        std::string_view(header, sizeof(MAGIC)) != std::string_view(MAGIC, sizeof(MAGIC))) {
        traceErrorf("picture cache: entry '{}' is damaged, the picture is decoded again", path.string());
        return std::nullopt;
    }
    // An entry of an older file of the same name: replaced once the new one is decoded.
    if (std::string_view(header + sizeof(MAGIC), DIGEST_SIZE) != digest) return std::nullopt;
    uint32_t width = little32(header + sizeof(MAGIC) + DIGEST_SIZE);
    uint32_t height = little32(header + sizeof(MAGIC) + DIGEST_SIZE + 4);
    // Checked before the resize below, so that a damaged header cannot ask for a huge buffer. The
    // file size must match exactly: 512 by 256 needs 48 + 524288 = 524336 bytes, so a cut or
    // overlong entry is refused.
    bool sane = width > 0 && height > 0 && width <= uint32_t(ImageCodec::MAX_SIDE) &&
                height <= uint32_t(ImageCodec::MAX_SIDE) &&
                int64_t(width) * int64_t(height) <= ImageCodec::MAX_PIXELS &&
                size == HEADER_SIZE + uintmax_t(width) * height * 4;
    if (!sane) {
        traceErrorf("picture cache: entry '{}' is damaged, the picture is decoded again", path.string());
        return std::nullopt;
    }
    PixelData pixels;
    pixels.width = int(width);
    pixels.height = int(height);
    pixels.rgba.resize(size_t(width) * height * 4);
    if (!in.read(reinterpret_cast<char*>(pixels.rgba.data()), std::streamsize(pixels.rgba.size()))) {
        traceErrorf("picture cache: entry '{}' cannot be read, the picture is decoded again", path.string());
        return std::nullopt;
    }
    return pixels;
}

void PictureCache::store(std::string_view name, std::string_view digest, const PixelData& pixels) const {
    if (!_storing) return;
    // The digest is copied into a fixed 32-byte slot, and load() refuses an entry whose length
    // does not fit its sides, so input that breaks either rule is dropped silently.
    if (digest.size() != DIGEST_SIZE || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != size_t(pixels.width) * size_t(pixels.height) * 4)
        return;
    std::filesystem::path path = entryPath(name);
    std::filesystem::path partial = path;
    partial += ".partial";
    std::error_code ec;
    // The error is not looked at here: without the folder the open fails, and the flush check
    // reports it.
    std::filesystem::create_directories(_folder, ec);
    {
        // The block closes the stream before the rename, which some platforms refuse for an open
        // file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        char header[HEADER_SIZE];
        std::copy(MAGIC, MAGIC + sizeof(MAGIC), header);
        std::copy(digest.begin(), digest.end(), header + sizeof(MAGIC));
        putLittle32(header + sizeof(MAGIC) + DIGEST_SIZE, uint32_t(pixels.width));
        putLittle32(header + sizeof(MAGIC) + DIGEST_SIZE + 4, uint32_t(pixels.height));
        out.write(header, HEADER_SIZE);
        out.write(reinterpret_cast<const char*>(pixels.rgba.data()), std::streamsize(pixels.rgba.size()));
        // A failed open or write leaves the stream in a failed state, so this one check covers
        // them all.
        if (!out.flush()) {
            traceErrorf("picture cache: cannot write '{}'", partial.string());
            out.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    // Whole or not at all: a later start never reads a half-written entry.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        traceErrorf("picture cache: cannot write '{}': {}", path.string(), ec.message());
        std::filesystem::remove(partial, ec);
    }
}

std::optional<PixelData> PictureCache::decode(std::string_view name, std::span<const uint8_t> bytes,
                                              std::string* error) const {
    // Other formats skip both the hashing and the disk.
    if (ImageCodec::sniff(bytes) != ImageType::Jpeg) return ImageCodec::decode(bytes, error);
    const std::string digest = Md5::hex(bytes);
    if (std::optional<PixelData> cached = load(name, digest)) return cached;
    std::optional<PixelData> pixels = ImageCodec::decode(bytes, error);
    // Bytes that do not decode leave no entry, so each call tries them again.
    if (pixels) store(name, digest, *pixels);
    return pixels;
}

}  // namespace rt
