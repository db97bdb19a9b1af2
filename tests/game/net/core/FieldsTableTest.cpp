// A received record's field table, read by FieldsRead and written by
// FieldsWrite: each wire type against hand-written bytes both ways, and the
// refusals of bodies that do not hold what the table names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/net/core/FieldsRead.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/UInt64.h"
#include "game/net/core/WireReader.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

// One field of each wire type, signed and unsigned members among them.
struct Sample {
    uint8_t cFlag = 0;
    int16_t sDelta = 0;
    uint16_t sLook = 0;
    int32_t nSigned = 0;
    uint32_t nCount = 0;
    game::UInt64 i64Id;
    std::string szName;
    std::string szText;
    std::string szNote;

    // One table serves reading, writing and sizing, because the visitor is a template parameter.
    // Vo is one too, so that it can also be deduced as a const record when writing. The order of
    // the calls is the order on the wire, whatever the order of the members.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        // The same call s takes a signed and an unsigned member, and the member's type decides how
        // the 16 bits are understood.
        f.c("cFlag", vo.cFlag).s("sDelta", vo.sDelta).s("sLook", vo.sLook).n("nSigned", vo.nSigned);
        f.n("nCount", vo.nCount).i64("i64Id", vo.i64Id).sz("szName", vo.szName, 6);
        // These two texts carry their own length, in 16 and in 32 bits, while szName always takes
        // six bytes.
        f.text16("szText", vo.szText).textI32("szNote", vo.szNote);
    }
};

// Lists of records and of numbers, behind counts of two widths.
struct Bag {
    struct Entry {
        game::UInt64 i64Id;
        uint16_t sAmount = 0;

        // An entry is 8 + 2 = 10 bytes, the size the count checks in the tests below are worked
        // out from.
        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.i64("i64Id", vo.i64Id).s("sAmount", vo.sAmount);
        }
    };
    uint32_t nOwner = 0;
    std::vector<Entry> entries;
    std::vector<uint32_t> values;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nOwner", vo.nOwner).list16("entries", vo.entries).listI32("values", vo.values);
    }
};

// A list whose entries a store keeps by shared pointer.
struct Shelf {
    std::vector<std::shared_ptr<Bag::Entry>> entries;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("entries", vo.entries);
    }
};

// A 16-bit number held widened in 32 bits, and the text list of the map's
// records whose entries fill named members.
struct Tile {
    uint32_t sType = 0;
    // "none" lets a test tell a member that no entry reached from one filled with an empty text.
    std::string sUserName = "none";
    std::string sAllianceAbbr = "none";

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i16("sType", vo.sType).strListInto("StrList", vo.sUserName, vo.sAllianceAbbr);
    }
};

// The text list of the reports, whose empty entries the servers mark "#*#".
struct Report {
    std::vector<std::string> szData;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.strList("szData", vo.szData);
    }
};

// A list and a text whose counts stand ahead of other fields.
struct Page {
    int16_t sCount = 0;
    uint32_t idData = 0;
    uint16_t sLen = 0;
    std::vector<uint32_t> values;
    std::string szText;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sCount", vo.sCount).n("idData", vo.idData).s("sLen", vo.sLen);
        // When reading, sCount already holds the number from the wire, because its call ran
        // earlier. Moving this call ahead of it would use the default of 0.
        f.counted("values", vo.values, vo.sCount);
        f.sz("szText", vo.szText, vo.sLen);
    }
};

// The check that no bytes remain makes a table that reads too little fail here, even when its
// fields look right.
template <class Vo>
Vo readWhole(const Bytes& bytes) {
    rt::ByteArray buffer(bytes, rt::Endian::Little);
    game::WireReader in(buffer);
    Vo vo = game::FieldsRead::record<Vo>(in);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    return vo;
}

// Only DecodeError counts as a refusal; any other exception fails the test. The bytes are printed
// so that a failure inside a loop of cuts can be told from the others.
template <class Vo>
void expectRefused(const Bytes& bytes) {
    rt::ByteArray buffer(bytes, rt::Endian::Little);
    game::WireReader in(buffer);
    EXPECT_THROW(game::FieldsRead::record<Vo>(in), rt::DecodeError) << nettest::hex(bytes);
}

// The lengths are passed apart from the texts so that a test can make them disagree. The same bits
// stand for two values: 0xFFFE is -2 signed and 65534 unsigned, and 0xFFFFFFFD is -3 or
// 4294967293. With "hi" the body is 37 bytes.
Bytes body(int16_t textLength, std::string_view text, int32_t noteLength = 2) {
    return WireBytes()
        .u8(7)
        .u16(0xFFFE)
        .u16(0xFFFE)
        .u32(0xFFFFFFFD)
        .u32(0xFFFFFFFD)
        .u64(5, 1)
        .text("Ann", 6)
        .u16(static_cast<uint16_t>(textLength))
        .raw(text)
        .u32(static_cast<uint32_t>(noteLength))
        .raw("ok");
}

TEST(FieldsTableTest, EachWireTypeIsReadAndWrittenAsItsBytes) {
    Sample sample;
    sample.cFlag = 7;
    sample.sDelta = -2;
    sample.sLook = 0xFFFE;
    sample.nSigned = -3;
    sample.nCount = 0xFFFFFFFD;
    sample.i64Id = game::UInt64(5, 1);
    sample.szName = "Ann";
    sample.szText = "hi";
    sample.szNote = "ok";
    const Bytes expected = body(2, "hi");
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(sample)), nettest::hex(expected));

    const Sample back = readWhole<Sample>(expected);
    EXPECT_EQ(back.cFlag, 7);
    EXPECT_EQ(back.sDelta, -2);
    EXPECT_EQ(back.sLook, 0xFFFE);
    EXPECT_EQ(back.nSigned, -3);
    EXPECT_EQ(back.nCount, 0xFFFFFFFDu);
    EXPECT_EQ(back.i64Id, game::UInt64(5, 1));
    EXPECT_EQ(back.szName, "Ann");
    EXPECT_EQ(back.szText, "hi");
    EXPECT_EQ(back.szNote, "ok");
}

TEST(FieldsTableTest, TextsEndAtTheirFirstZeroAndAreCutToTheirWidth) {
    // The explicit 5 keeps the zero and the "xx" in the test's string. The reader must still
    // consume all five bytes, or the note behind them would be read from the wrong place.
    EXPECT_EQ(readWhole<Sample>(body(5, std::string("hi\0xx", 5))).szText, "hi");
    Sample wide;
    wide.szName = "Annabel";
    const Bytes written = game::FieldsWrite::bytesOf(wide);
    // szName starts after 1 + 2 + 2 + 4 + 4 + 8 = 21 bytes and is six wide, so the last letter of
    // "Annabel" is dropped without an error.
    EXPECT_EQ(std::string(written.begin() + 21, written.begin() + 27), "Annabe");
    Sample longText;
    // One more than 32767, the largest length a signed 16-bit number can hold.
    longText.szText.assign(32768, 'a');
    EXPECT_THROW(game::FieldsWrite::bytesOf(longText), std::length_error);
}

TEST(FieldsTableTest, ABodyShortOfItsTableOrWithANegativeTextLengthIsRefused) {
    const Bytes whole = body(2, "hi");
    // Tries every proper prefix, from no bytes up to one short of the whole, so the cut falls
    // inside each field as well as between fields.
    for (size_t cut = 0; cut < whole.size(); ++cut)
        expectRefused<Sample>(Bytes(whole.begin(), whole.begin() + cut));
    expectRefused<Sample>(body(-1, "hi"));
    expectRefused<Sample>(body(2, "hi", -1));
}

TEST(FieldsTableTest, AListIsItsCountAndItsEntriesAndACountBeyondTheBytesLeftIsRefused) {
    Bag bag;
    bag.nOwner = 9;
    bag.entries = {{game::UInt64(31, 0), 4}, {game::UInt64(32, 1), 5}};
    bag.values = {7};
    const Bytes expected = WireBytes().u32(9).u16(2).u64(31, 0).u16(4).u64(32, 1).u16(5).u32(1).u32(7);
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(bag)), nettest::hex(expected));
    const Bag back = readWhole<Bag>(expected);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].i64Id, game::UInt64(32, 1));
    EXPECT_EQ(back.entries[1].sAmount, 5);
    EXPECT_EQ(back.values, std::vector<uint32_t>{7});
    // The size is that of the entry's wire form, not of the struct in memory, which may be padded.
    EXPECT_EQ(game::FieldsSize::of<Bag::Entry>(), 10u);

    struct Case {
        const char* name;
        Bytes body;
    };
    // The first case announces 655350 bytes with ten left, and the last needs 12 with eight left.
    // The negative count has bytes behind it, so it is not refused merely for an empty rest.
    const std::vector<Case> refused = {
        {"65535 entries of 10 bytes in 10 bytes", WireBytes().u32(9).u16(0xFFFF).zeros(10).u32(0)},
        {"an entry short of its 10 bytes", WireBytes().u32(9).u16(1).zeros(9)},
        {"a negative count", WireBytes().u32(9).u16(0).u32(0xFFFFFFFF).zeros(8)},
        {"more values than the bytes left", WireBytes().u32(9).u16(0).u32(3).u32(1).u32(2)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        expectRefused<Bag>(c.body);
    }
}

TEST(FieldsTableTest, AnEntryHeldByPointerIsMadeAsItIsReadAndCountedAtItsRecordsSize) {
    Shelf shelf;
    shelf.entries = {std::make_shared<Bag::Entry>(Bag::Entry{game::UInt64(31, 0), 4}),
                     std::make_shared<Bag::Entry>(Bag::Entry{game::UInt64(32, 1), 5})};
    const Bytes expected = WireBytes().u32(2).u64(31, 0).u16(4).u64(32, 1).u16(5);
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(shelf)), nettest::hex(expected));
    // The size is that of the record pointed to. The size of the pointer itself would make the
    // check of a count against the bytes left wrong.
    EXPECT_EQ(game::FieldsSize::of<std::shared_ptr<Bag::Entry>>(), 10u);

    const Shelf back = readWhole<Shelf>(expected);
    ASSERT_EQ(back.entries.size(), 2u);
    ASSERT_TRUE(back.entries[0] && back.entries[1]);
    // Compares the pointers, not the records: each entry must be an object of its own.
    EXPECT_NE(back.entries[0], back.entries[1]);
    EXPECT_EQ(back.entries[1]->i64Id, game::UInt64(32, 1));
    EXPECT_EQ(back.entries[1]->sAmount, 5);

    struct Case {
        const char* name;
        Bytes body;
    };
    // 0x10000000 entries of 10 bytes would need about 2.7 billion bytes, and ten are there.
    const std::vector<Case> refused = {
        {"a count beyond the bytes left", WireBytes().u32(0x10000000).zeros(10)},
        {"an entry short of its 10 bytes", WireBytes().u32(1).zeros(9)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        expectRefused<Shelf>(c.body);
    }

    Shelf withAHole;
    // A null entry has no bytes that could stand for it, so writing throws instead of leaving the
    // count wrong.
    withAHole.entries = {nullptr};
    EXPECT_THROW(game::FieldsWrite::bytesOf(withAHole), std::invalid_argument);
}

TEST(FieldsTableTest, ASignedShortWidensWithItsSignAndATextListFillsItsMembersInOrder) {
    Tile tile;
    // Only the low 16 bits go out, as 0xFFFF, and reading extends the sign back to 0xFFFFFFFF. A
    // plain unsigned widening would give 65535.
    tile.sType = 0xFFFFFFFF;
    tile.sUserName = "Ana";
    tile.sAllianceAbbr = "#*#";
    const Bytes expected = WireBytes().u16(0xFFFF).u8(2).u16(3).raw("Ana").u16(3).raw("#*#");
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(tile)), nettest::hex(expected));
    // Two bytes for the number and one for the count. The entries add nothing, since a list may be
    // empty.
    EXPECT_EQ(game::FieldsSize::of<Tile>(), 3u);

    struct Case {
        const char* name;
        Bytes body;
        uint32_t type;
        std::string userName;
        std::string allianceAbbr;
    };
    // 0x7FFF is the largest value that stays positive when widened. In the last case the second
    // entry is present but empty, so it replaces "none", and the third is read past although no
    // member takes it.
    const std::vector<Case> cases = {
        {"both entries, kept as read", expected, 0xFFFFFFFF, "Ana", "#*#"},
        {"a positive type and no entries", WireBytes().u16(7).u8(0), 7, "none", "none"},
        {"one entry", WireBytes().u16(0x7FFF).u8(1).u16(2).raw("Bo"), 0x7FFF, "Bo", "none"},
        {"a further entry read and dropped", WireBytes().u16(1).u8(3).u16(1).raw("a").u16(0).u16(1).raw("c"),
         1, "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tile back = readWhole<Tile>(c.body);
        EXPECT_EQ(back.sType, c.type);
        EXPECT_EQ(back.sUserName, c.userName);
        EXPECT_EQ(back.sAllianceAbbr, c.allianceAbbr);
    }
    for (size_t cut = 0; cut < expected.size(); ++cut)
        expectRefused<Tile>(Bytes(expected.begin(), expected.begin() + cut));
    // Each of the 200 entries needs at least the two bytes of its length, 400 in all, and 20 are
    // left.
    expectRefused<Tile>(WireBytes().u16(0).u8(200).zeros(20));

    Tile longName;
    // One more than 65535, the largest length the 16 bits before an entry can hold.
    longName.sUserName.assign(65536, 'a');
    EXPECT_THROW(game::FieldsWrite::bytesOf(longName), std::length_error);
}

TEST(FieldsTableTest, ACountAheadOfOtherFieldsCountsTheEntriesOrTheTextThatFollowThem) {
    Page page;
    // The counts are ordinary fields here, so whoever fills the record must set them to match
    // values and szText.
    page.sCount = 2;
    page.idData = 9;
    page.sLen = 2;
    page.values = {7, 8};
    page.szText = "hi";
    const Bytes expected = WireBytes().u16(2).u32(9).u16(2).u32(7).u32(8).raw("hi");
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(page)), nettest::hex(expected));
    const Page back = readWhole<Page>(expected);
    EXPECT_EQ(back.values, (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(back.szText, "hi");
    // 2 + 4 + 2 = 8: the list and the text add nothing, because their counts may be zero.
    EXPECT_EQ(game::FieldsSize::of<Page>(), 8u);

    Page miscounted = page;
    // Three announced and two held: the writer throws rather than send a count that the reader
    // would misread.
    miscounted.sCount = 3;
    EXPECT_THROW(game::FieldsWrite::bytesOf(miscounted), std::length_error);

    struct Case {
        const char* name;
        Bytes body;
    };
    // 0xFFFF is -1 in the signed sCount. In the second case three entries need 12 bytes and eight
    // are left.
    const std::vector<Case> refused = {
        {"a negative count", WireBytes().u16(0xFFFF).u32(9).u16(0)},
        {"more entries than the bytes left", WireBytes().u16(3).u32(9).u16(0).u32(7).u32(8)},
        {"a text longer than the bytes left", WireBytes().u16(0).u32(9).u16(3).raw("hi")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        expectRefused<Page>(c.body);
    }
}

TEST(FieldsTableTest, AReportsTextListReadsTheEmptyMarkAsEmptyAndWritesAnEmptyTextAsTheMark) {
    Report report;
    // The middle text goes out as the three bytes of the mark, not as a length of zero. Tile's
    // list, by contrast, keeps the mark as it was read.
    report.szData = {"Ana", "", "1_50"};
    const Bytes expected = WireBytes().u8(3).u16(3).raw("Ana").u16(3).raw("#*#").u16(4).raw("1_50");
    EXPECT_EQ(nettest::hex(game::FieldsWrite::bytesOf(report)), nettest::hex(expected));
    EXPECT_EQ(game::FieldsSize::of<Report>(), 1u);

    struct Case {
        const char* name;
        Bytes body;
        std::vector<std::string> texts;
    };
    // A length of zero also reads as empty, so both forms are accepted although only the mark is
    // written. "#*" is not the whole mark and stays as it is.
    const std::vector<Case> cases = {
        {"the mark read as empty", expected, {"Ana", "", "1_50"}},
        {"an entry of no bytes", WireBytes().u8(2).u16(0).u16(2).raw("#*"), {"", "#*"}},
        {"no entries", WireBytes().u8(0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readWhole<Report>(c.body).szData, c.texts);
    }
    for (size_t cut = 0; cut < expected.size(); ++cut)
        expectRefused<Report>(Bytes(expected.begin(), expected.begin() + cut));
    expectRefused<Report>(WireBytes().u8(200).zeros(20));

    Report crowded;
    // The count is a single byte, so 255 entries are the most it can announce.
    crowded.szData.assign(256, "a");
    EXPECT_THROW(game::FieldsWrite::bytesOf(crowded), std::length_error);
    Report longText;
    longText.szData = {std::string(65536, 'a')};
    EXPECT_THROW(game::FieldsWrite::bytesOf(longText), std::length_error);
}

}  // namespace
