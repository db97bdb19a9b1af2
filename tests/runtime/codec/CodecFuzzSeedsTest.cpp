/*
 * Runs each kind of fuzz seed through the decoder it is meant for, so that a change of format
 * which makes the checked seeds useless shows up as a failing test.
 */
#include <gtest/gtest.h>

#include "runtime/codec/Amf0Reader.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/AmfPacket.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

using rt::CodecFuzzSeeds;

// Seeds that the decoders refuse would leave the fuzzers to find the formats
// on their own.
TEST(CodecFuzzSeeds, SeedsAreValidInputs) {
    auto amf = CodecFuzzSeeds::amf3();
    ASSERT_EQ(amf.size(), 5u);
    rt::AmfClassRegistry registry;
    // One AMF 3 seed needs "Ext" registered, as an externalizable class without a reader is
    // refused.
    registry.registerExternalizable("Ext", [](rt::Amf3Reader& r) { return r.readValue(); });
    EXPECT_EQ(rt::Amf3Reader::decode(amf[0], registry)["30002"]["name"], rt::Value("potion"));
    EXPECT_NO_THROW(rt::Amf3Reader::decode(amf[1], registry));
    EXPECT_EQ(rt::AmfPacket::decode(amf[2], registry).messages.at(0).targetUri, "Service.method");
    rt::AmfInput input(amf[3]);
    EXPECT_NO_THROW(rt::Amf0Reader(input, registry).readValue());
    EXPECT_EQ(rt::Amf3Reader::decode(amf[4], registry), rt::Value::array({1, 2}));

    auto packed = CodecFuzzSeeds::lzma();
    rt::ByteArray known(packed[0]);
    known.uncompress(rt::CompressionAlgorithm::Lzma);
    rt::ByteArray zlib(packed[3]);
    zlib.uncompress();
    // Both seeds hold the same content, one packed as LZMA and one in uncompress's default format,
    // so each checks the other.
    EXPECT_EQ(known.bytes(), zlib.bytes());

    for (const auto& seed : CodecFuzzSeeds::byteArray()) {
        // A seed begins with a flag for the byte order and a count of bytes to skip; the content
        // follows at 2 + seed[1]. The check keeps the iterator below within the seed and leaves at
        // least one byte of content.
        ASSERT_GT(seed.size(), 2u + seed[1]);
        rt::ByteArray content(std::vector<uint8_t>(seed.begin() + 2 + seed[1], seed.end()),
                              seed[0] ? rt::Endian::Little : rt::Endian::Big);
        EXPECT_TRUE(content.readBoolean());
        EXPECT_EQ(content.readByte(), -3);
        EXPECT_EQ(content.readShort(), -300);
    }
}

}  // namespace
