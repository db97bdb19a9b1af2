/*
 * Reads zip archives through libzip. Both factories open the archive with consistency checks, and
 * the constructor then lists its entries up front. Reading an entry checks it against that list
 * and passes the same index on to libzip, so a position in the list must stay the position in the
 * archive.
 */
#include "runtime/codec/ZipReader.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace rt {
namespace {

std::string describe(zip_error_t* error) {
    return zip_error_strerror(error);
}

std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

// The libzip handle and, for archives in memory, the bytes it reads from.
struct ZipReader::Archive {
    zip_t* handle = nullptr;
    std::vector<uint8_t> bytes;
    // Runs before the members are destroyed, so the bytes are still there while libzip lets go of
    // them. Discarding closes the archive without writing anything back.
    ~Archive() {
        if (handle) zip_discard(handle);
    }
};

// The member owns the archive before the loop starts, so a throw for a bad entry still closes the
// handle.
ZipReader::ZipReader(std::unique_ptr<Archive> archive) : _archive(std::move(archive)) {
    zip_int64_t count = zip_get_num_entries(_archive->handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(_archive->handle, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw DecodeError(fmt::format("zip: entry {}: {}", i, zip_strerror(_archive->handle)));
        ZipEntry entry;
        // Fields that libzip does not mark as valid keep the defaults of ZipEntry.
        if (st.valid & ZIP_STAT_NAME) entry.name = st.name;
        if (st.valid & ZIP_STAT_SIZE) entry.size = st.size;
        if (st.valid & ZIP_STAT_COMP_SIZE) entry.compressedSize = st.comp_size;
        if (st.valid & ZIP_STAT_CRC) entry.crc = st.crc;
        _entries.push_back(std::move(entry));
    }
}

// The moves and the destructor are defined here because Archive is complete only in this file, and
// unique_ptr needs the complete type to delete it.
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

ZipReader ZipReader::openFile(const std::string& path) {
    std::error_code ec;
    // A missing path is not a regular file, so it passes this check and gets its message from
    // zip_open.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
        throw DecodeError(fmt::format("zip: {}: empty file", path));
    int code = 0;
    auto archive = std::make_unique<Archive>();
    archive->handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive->handle) throw DecodeError(fmt::format("zip: {}: {}", path, describe(code)));
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::fromMemory(std::vector<uint8_t> bytes) {
    // libzip takes zero bytes for an empty archive; a cut download is no archive.
    if (bytes.empty()) throw DecodeError("zip: no bytes");
    auto archive = std::make_unique<Archive>();
    // The bytes move to their final place before libzip is given a pointer to them. The Archive
    // lives on the heap, so moving the reader later does not move them.
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which the Archive owns.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (!source) {
        std::string what = describe(&error);
        zip_error_fini(&error);
        throw std::runtime_error("zip: " + what);
    }
    archive->handle = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->handle) {
        // A failed open leaves the source with the caller; after a successful one the handle owns
        // it.
        zip_source_free(source);
        std::string what = describe(&error);
        zip_error_fini(&error);
        throw DecodeError("zip: " + what);
    }
    zip_error_fini(&error);
    return ZipReader(std::move(archive));
}

std::vector<uint8_t> ZipReader::read(size_t index, uint64_t maxSize) const {
    if (index >= _entries.size()) throw std::out_of_range("ZipReader::read: no such entry");
    const ZipEntry& entry = _entries[index];
    if (entry.size > maxSize)
        throw DecodeError(
            fmt::format("zip: {}: {} bytes, more than the {} allowed", entry.name, entry.size, maxSize));
    zip_file_t* file = zip_fopen_index(_archive->handle, index, 0);
    if (!file) throw DecodeError(fmt::format("zip: {}: {}", entry.name, zip_strerror(_archive->handle)));
    std::vector<uint8_t> out;
    // Grow with the data that actually arrives, not with the size the entry claims.
    constexpr size_t kChunk = 256 * 1024;
    // Errors are kept as text and thrown after the loop, so that the entry is closed first.
    std::string failure;
    for (;;) {
        size_t used = out.size();
        out.resize(used + kChunk);
        zip_int64_t n = zip_fread(file, out.data() + used, kChunk);
        if (n < 0) {
            failure = zip_file_strerror(file);
            out.resize(used);
            break;
        }
        // Trims the chunk to what arrived: reads of 262144, 37856 and 0 bytes leave 300000. The
        // loop goes on to the 0 because libzip compares the checksum at the end of the data.
        out.resize(used + static_cast<size_t>(n));
        if (n == 0) break;
        // Checked after each read, so the output exceeds the limit by at most one chunk.
        if (out.size() > maxSize) {
            failure = fmt::format("more than the {} bytes allowed", maxSize);
            break;
        }
    }
    zip_fclose(file);
    if (!failure.empty()) throw DecodeError(fmt::format("zip: {}: {}", entry.name, failure));
    if (out.size() != entry.size)
        throw DecodeError(
            fmt::format("zip: {}: {} bytes where {} were declared", entry.name, out.size(), entry.size));
    return out;
}

}  // namespace rt
