/*
 * Gathers entries in memory and hands them to libzip only in `finish`, which builds the whole
 * archive in a memory buffer and copies it out. `putNextEntry` must come before `write`, which
 * appends to the last entry as long as the open flag is set. A set of names beside the entry list
 * catches duplicates.
 */
#include "engine/zip/ZipWriter.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    std::string text = "zip: " + what + ": " + zip_error_strerror(error);
    throw std::runtime_error(text);
}

struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

}  // namespace

void ZipWriter::putNextEntry(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("ZipWriter: an entry needs a name");
    if (!_names.insert(name).second)
        throw std::invalid_argument("ZipWriter: entry \"" + name + "\" written twice");
    _entries.push_back({name, {}});
    _open = true;
}

void ZipWriter::write(std::span<const uint8_t> bytes) {
    if (!_open) throw std::logic_error("ZipWriter: no entry is open");
    Entry& entry = _entries.back();
    // `putNextEntry` refuses empty names, so `back()` has a character to look at.
    if (entry.name.back() == '/') throw std::logic_error("ZipWriter: a folder entry holds no bytes");
    entry.bytes.insert(entry.bytes.end(), bytes.begin(), bytes.end());
}

void ZipWriter::closeEntry() {
    _open = false;
}

std::vector<uint8_t> ZipWriter::finish() {
    closeEntry();
    // Moved out first, so the writer is empty again even when a later step throws; the local copy
    // owns the bytes that libzip reads.
    std::vector<Entry> entries = std::move(_entries);
    _entries.clear();
    _names.clear();

    // libzip writes nothing at all for an archive without entries; an empty
    // archive is just its end-of-directory record.
    if (entries.empty()) {
        // The record is a 4-byte signature and 18 bytes of counts, sizes, offset and comment
        // length, all zero without entries.
        std::vector<uint8_t> empty(22, 0);
        empty[0] = 'P', empty[1] = 'K', empty[2] = 5, empty[3] = 6;
        return empty;
    }

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) fail("making the buffer", &error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) fail("opening the buffer", &error);
    zip_source_keep(buffer.get());  // the archive would free it on close; we read it after

    for (const Entry& entry : entries) {
        zip_int64_t index;
        if (entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument 0 leaves the bytes with us: libzip neither copies nor frees them.
            zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            index = data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            if (data && index < 0) zip_source_free(data);
        }
        if (index < 0) {
            // The text is copied before the discard, because libzip's message belongs to the
            // archive.
            std::string text = "zip: " + entry.name + ": " + zip_strerror(archive);
            zip_discard(archive);
            throw std::runtime_error(text);
        }
    }
    // The entries' bytes must live until the archive is written here.
    if (zip_close(archive) != 0) {
        std::string text = std::string("zip: writing: ") + zip_strerror(archive);
        // A failed `zip_close` leaves the archive open, so it has to be discarded here.
        zip_discard(archive);
        throw std::runtime_error(text);
    }

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer.get(), &st) != 0 || zip_source_open(buffer.get()) != 0)
        fail("reading the archive", zip_source_error(buffer.get()));
    std::vector<uint8_t> out(static_cast<size_t>(st.size));
    zip_int64_t got = zip_source_read(buffer.get(), out.data(), out.size());
    zip_source_close(buffer.get());
    if (got < 0 || static_cast<size_t>(got) != out.size())
        fail("reading the archive", zip_source_error(buffer.get()));
    return out;
}

}  // namespace engine
