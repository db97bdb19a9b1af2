/*
 * Reads whole files of a pack folder under a size limit, and turns the bytes of an atlas picture
 * into pixels. `AtlasPicture::read` keeps the bytes as read; `decode` hashes them to look in the
 * picture cache first, and stores there what it had to decode. The failures found here are thrown
 * as PackError.
 */
#include "runtime/assetpack/PackFiles.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "runtime/assetpack/PackError.h"
#include "runtime/assetpack/PictureCache.h"
#include "runtime/codec/Md5.h"
#include "runtime/io/SafePath.h"
#include "runtime/render/ImageCodec.h"

namespace rt {

std::string readPackFile(const std::filesystem::path& folder, const std::string& relative,
                         uint64_t maxBytes) {
    std::filesystem::path path = resolveUnder(folder, relative);
    std::error_code ec;
    // An error while asking counts as missing, since the call then returns false.
    if (!std::filesystem::is_regular_file(path, ec))
        throw PackError(fmt::format("'{}' is missing from the pack folder", relative));
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) throw PackError(fmt::format("'{}' cannot be read: {}", relative, ec.message()));
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) throw PackError(fmt::format("'{}' is larger than {} bytes", relative, maxBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(fmt::format("'{}' cannot be opened", relative));
    // In one read of the size found; a file that grew since is read to its end.
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // A file that shrank since its size was taken gives fewer bytes; the rest of the buffer is cut
    // off.
    text.resize(size_t(in.gcount()));
    if (in && in.peek() != std::ifstream::traits_type::eof())
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw PackError(fmt::format("'{}' cannot be read", relative));
    // Tested again because the appended part was not in the size found.
    if (text.size() > maxBytes)
        throw PackError(fmt::format("'{}' is larger than {} bytes", relative, maxBytes));
    return text;
}

AtlasPicture AtlasPicture::read(const std::filesystem::path& folder, const std::string& image,
                                uint64_t maxBytes) {
    AtlasPicture picture;
    picture.image = image;
    picture.bytes = readPackFile(folder, image, maxBytes);
    return picture;
}

PixelData AtlasPicture::decode(const std::string& packName, const PictureCache* cache) const {
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::string entry = packName + "/" + image;
    std::string digest;
    if (cache) {
        // The digest ties the lookup to the file's content: a picture changed under the same name
        // asks with another digest. Without a cache no hash is computed.
        digest = Md5::hex(data);
        if (std::optional<PixelData> cached = cache->load(entry, digest)) return std::move(*cached);
    }
    std::string why;
    std::optional<PixelData> pixels = ImageCodec::decode(data, &why);
    if (!pixels) throw PackError(fmt::format("atlas picture '{}' cannot be decoded: {}", image, why));
    if (cache) cache->store(entry, digest, *pixels);
    return std::move(*pixels);
}

}  // namespace rt
