/*
 * Checks that LzmaReader, which decodes in steps, yields the same bytes as were compressed,
 * whatever the size of the steps, and refuses bad input. A header that is short or declares too
 * much fails in the constructor; damage further on shows only in the read that reaches it.
 */
#include "runtime/codec/LzmaReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Lzma.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Repeatable filler of the letters a to g: the start value is fixed, so each run compresses the
// same bytes.
Bytes varied(size_t size) {
    Bytes out(size);
    uint32_t x = 12345;
    for (auto& b : out) {
        x = x * 1103515245 + 12345;
        b = static_cast<uint8_t>((x >> 16) % 7 + 'a');
    }
    return out;
}

// Reads the whole stream in pieces of `piece` bytes.
Bytes readInPieces(const Bytes& file, size_t piece, size_t maxLength) {
    rt::LzmaReader reader(file, maxLength);
    Bytes out;
    Bytes buffer(piece);
    // The piece has to be at least 1, or the loop would never advance. A read may come back short
    // only when the stream has ended.
    while (!reader.ended()) {
        size_t got = reader.read(buffer);
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<long>(got));
        if (got < piece) {
            EXPECT_TRUE(reader.ended());
        }
    }
    EXPECT_EQ(reader.produced(), out.size());
    EXPECT_EQ(reader.read(buffer), 0u);  // nothing after the end
    return out;
}

TEST(LzmaReader, HandsOutTheStreamPieceByPieceAsDecompressDoes) {
    Bytes plain = varied(300000);
    Bytes file = rt::Lzma::compress(plain);
    for (size_t piece : {size_t{1}, size_t{7}, size_t{4096}, size_t{1} << 20}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(readInPieces(file, piece, plain.size()), plain);
    }
    rt::LzmaReader reader(file, plain.size());
    ASSERT_TRUE(reader.declaredSize());
    EXPECT_EQ(*reader.declaredSize(), plain.size());
    // An empty stream passes even with a limit of 0.
    EXPECT_EQ(readInPieces(rt::Lzma::compress({}), 16, 0), Bytes{});
}

TEST(LzmaReader, RefusesWhatDecompressRefusesWhenTheReadGetsThere) {
    Bytes plain = varied(50000);
    Bytes file = rt::Lzma::compress(plain);
    // A declared size beyond the limit is refused before any byte.
    EXPECT_THROW(rt::LzmaReader(file, plain.size() - 1), rt::DecodeError);
    // The header takes 13 bytes: 5 of properties and 8 of size. Twelve are one short.
    EXPECT_THROW(rt::LzmaReader(Bytes(file.begin(), file.begin() + 12), plain.size()), rt::DecodeError);
    // A size marked unknown meets the limit only in the output.
    Bytes unknown = file;
    for (size_t i = 5; i < 13; ++i) unknown[i] = 0xFF;
    Bytes cut(file.begin(), file.end() - 20);
    for (const Bytes& bad : {cut, unknown}) {
        // With the unknown size the limit is 1000, so the first 999 bytes still fit and the second
        // read goes over it. The cut stream keeps its true limit and fails for want of input.
        rt::LzmaReader reader(bad, bad == unknown ? 1000 : plain.size());
        Bytes buffer(999);
        EXPECT_EQ(reader.read(buffer), buffer.size());  // the start reads as it should
        // Larger than what is left of the output, so this read can't stop before it reaches the
        // bad place.
        Bytes rest(plain.size());
        EXPECT_THROW(reader.read(rest), rt::DecodeError);
    }
}

}  // namespace
