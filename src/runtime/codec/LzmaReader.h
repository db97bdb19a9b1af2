#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace rt {

// Decodes an LZMA "alone" stream (see Lzma) piece by piece, as its reader
// asks for bytes, so that a large file never needs its whole decompressed
// copy at once. Malformed, truncated or oversized data throws DecodeError
// with the messages of Lzma::decompress.
class LzmaReader {
public:
    // Reads the header: a file shorter than it, or one declaring more than
    // `maxLength` bytes, throws at once. `file` must outlive the reader.
    LzmaReader(std::span<const uint8_t> file, size_t maxLength);
    ~LzmaReader();
    LzmaReader(const LzmaReader&) = delete;
    LzmaReader& operator=(const LzmaReader&) = delete;

    // The size the header declares; none when the stream ends with a marker instead.
    std::optional<uint64_t> declaredSize() const { return _declared; }
    // Fills `out` with the next decoded bytes; fewer only where the stream
    // ends. Throws beyond `maxLength` bytes in all.
    size_t read(std::span<uint8_t> out);
    // Whether the stream has ended (every byte of it has been read).
    bool ended() const { return _ended; }
    // The decoded bytes handed out so far.
    size_t produced() const { return _produced; }

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
    std::optional<uint64_t> _declared;
    size_t _maxLength;
    size_t _produced = 0;
    bool _ended = false;
};

}  // namespace rt
