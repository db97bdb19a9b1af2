/*
 * Checks the reader of packed configuration records by encoding records by hand and reading them
 * back. Each record carries its own sizes, so a file is read by calling getObject repeatedly on
 * one byte array, whose position moves to the next record after a success. Malformed input must
 * throw and leave both the position and the bytes as they were.
 */
#include "engine/utils/ConfigUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/DecodeError.h"

namespace {

using Bytes = std::vector<uint8_t>;
using engine::ConfigUtils;

// Writes the highest byte first: 0x01020304 becomes 01 02 03 04.
void putU32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One record: u32 size, u16-length name, then the value padded to `size` bytes.
Bytes record(const std::string& name, const rt::Value& value, size_t padding = 0) {
    Bytes amf = rt::Amf3Writer::encode(value);
    // The padding is added before the size is taken, so the size field covers it although the
    // value does not use it.
    amf.insert(amf.end(), padding, 0xEE);
    Bytes out;
    putU32(out, static_cast<uint32_t>(amf.size()));
    out.push_back(static_cast<uint8_t>(name.size() >> 8));
    out.push_back(static_cast<uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), amf.begin(), amf.end());
    return out;
}

rt::Value rows() {
    rt::Value table = rt::Value::object();
    rt::Value row = rt::Value::object("ItemCfgVo");
    row.set("id", rt::Value(7));
    row.set("name", rt::Value("item_7"));
    table.set("7", row);
    return table;
}

TEST(ConfigUtilsTest, ReadsRecordsBackToBackWhateverTheValueUses) {
    Bytes file = record("item", rows(), 9);  // the value uses fewer bytes than its size field says
    size_t second = file.size();
    Bytes next = record("", rt::Value(42));
    file.insert(file.end(), next.begin(), next.end());

    // Record sizes are big-endian whatever the array is set to, so both settings must give the
    // same result, and the array's own setting must survive the call.
    for (rt::Endian endian : {rt::Endian::Big, rt::Endian::Little}) {
        rt::ByteArray bytes(file, endian);
        auto first = ConfigUtils::getObject(bytes);
        EXPECT_EQ(first.key, "item");
        EXPECT_EQ(first.obj, rows());
        // The reader has to skip the 9 padding bytes by trusting the size field; stopping where
        // the value ends would put the next read inside the padding.
        EXPECT_EQ(bytes.position(), second);
        EXPECT_EQ(bytes.endian(), endian);

        auto last = ConfigUtils::getObject(bytes);
        EXPECT_EQ(last.key, "");
        EXPECT_EQ(last.obj.asInt(), 42);
        EXPECT_EQ(bytes.bytesAvailable(), 0u);
    }
}

struct BadRecord {
    std::string name;
    Bytes bytes;
};

class MalformedRecordTest : public ::testing::TestWithParam<BadRecord> {};

// Refused with a clear error, nothing allocated from the size field, and the
// position left at the record so that the caller can tell where it stopped.
TEST_P(MalformedRecordTest, IsRefusedAndThePositionStays) {
    // A leading byte puts the record at position 1, so a reader that rewinds to 0 on failure is
    // caught.
    Bytes input{0xAB};
    input.insert(input.end(), GetParam().bytes.begin(), GetParam().bytes.end());
    rt::ByteArray bytes(input);
    bytes.setPosition(1);
    EXPECT_THROW(ConfigUtils::getObject(bytes), rt::DecodeError);
    EXPECT_EQ(bytes.position(), 1u);
    EXPECT_EQ(bytes.bytes(), input);
}

// Overwrites the big-endian size field in the first four bytes and leaves the rest of the record
// alone.
Bytes withSize(Bytes r, uint32_t size) {
    for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(size >> (24 - 8 * i));
    return r;
}

Bytes cut(Bytes r, size_t length) {
    r.resize(length);
    return r;
}

const Bytes kGood = record("item", rows());

// Each case breaks one part of a record. SizeBeyondTheBytesLeft uses the whole record's length as
// the value size, which is 10 too many: 4 size bytes, 2 name length bytes and the 4 letters of
// "item". ValueCut keeps the original size but lacks the last 3 bytes. ZeroSizeValue leaves no
// byte for the type marker that begins an AMF3 value.
INSTANTIATE_TEST_SUITE_P(Records, MalformedRecordTest,
                         ::testing::Values(BadRecord{"Empty", {}}, BadRecord{"ShortSizeField", {0, 0, 1}},
                                           BadRecord{"NameLongerThanTheBytes", {0, 0, 0, 1, 0, 200, 'a'}},
                                           BadRecord{"SizeBeyondTheBytesLeft",
                                                     withSize(kGood, static_cast<uint32_t>(kGood.size()))},
                                           BadRecord{"HugeSize", withSize(kGood, 0xFFFFFFFF)},
                                           BadRecord{"ValueCut", cut(kGood, kGood.size() - 3)},
                                           BadRecord{"ValueNotAmf", {0, 0, 0, 2, 0, 1, 't', 0x7F, 0x7F}},
                                           BadRecord{"ZeroSizeValue", {0, 0, 0, 0, 0, 1, 't'}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
