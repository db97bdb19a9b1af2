/*
 * Checks how ConfigAnalyse turns a compressed configuration database into the typed tables of a
 * MyStaticData store. Most tests build a file with ConfigDatabaseBytes, load it through the
 * fixture and then look rows up by key. A good file replaces the tables it contains and leaves the
 * others alone. A damaged one is refused as a whole, with one error line and the store as it was.
 */
#include "game/data/tables/ConfigAnalyse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Pools.h"
#include "game/configs/ConfigDatabaseBytes.h"
#include "game/data/MyStaticData.h"
#include "runtime/app/Log.h"

namespace {

using configtest::Bytes;
using configtest::ConfigDatabaseBytes;
using configtest::row;
using configtest::table;
using game::ConfigAnalyse;
using game::MyStaticData;

// A gift row whose icon equals its id; tests tell rows apart by id and name.
rt::Value giftRow(int id, const std::string& name) {
    return row("gift", {{"id", id}, {"name", name}, {"catalog", "gift"}, {"icon", id}});
}

// Builds a gift table in the order given, each row under its id as decimal text and named after
// it: 7 gives key "7" and name "gift_7".
rt::Value gifts(std::initializer_list<int> ids) {
    rt::Value value = rt::Value::object();
    for (int id : ids) value.set(std::to_string(id), giftRow(id, "gift_" + std::to_string(id)));
    return value;
}

class ConfigAnalyseTest : public ::testing::Test {
protected:
    // Runs before every test, so initialize has to bear being called again in the same process.
    void SetUp() override { ConfigAnalyse::initialize(); }

    // Reads from a new ByteArray on each call, so loading begins at the first byte. The store is
    // not emptied between calls, which the tests of replacement and damage depend on.
    bool load(const ConfigDatabaseBytes& db) {
        rt::ByteArray bytes(db.file());
        return ConfigAnalyse::analyse(bytes, store);
    }

    MyStaticData store;
};

TEST_F(ConfigAnalyseTest, StoresTypedRowsReachedByNumberAndByText) {
    ConfigDatabaseBytes db;
    db.record(
        "item",
        table({{"30001", row("item", {{"id", 30001}, {"name", "item_name_30001"}, {"icon", "30001"}})}}));
    ASSERT_TRUE(load(db));

    auto byNumber = store.item.get(30001);
    ASSERT_TRUE(byNumber);
    // Both lookups give the same row object and not two equal copies.
    EXPECT_EQ(byNumber, store.item.get("30001"));
    EXPECT_EQ(byNumber->name, "item_name_30001");
    EXPECT_EQ(byNumber->icon, 30001u);  // numeric text into a u32 field
    EXPECT_EQ(byNumber->des, "");       // missing text member
    EXPECT_EQ(byNumber->color, 0u);     // missing integer member
    // A missing number and a text that is no number both give an empty result and no exception.
    EXPECT_FALSE(store.item.get(30002));
    EXPECT_FALSE(store.item.get("abc"));
}

TEST_F(ConfigAnalyseTest, EffectFillsTheKitBaseAndItsTypedRows) {
    ConfigDatabaseBytes db;
    db.record("effect", table({{"20000", row("effect", {{"id", 20000}, {"fps", 12}, {"loop", 1}})}}));
    db.record("Effect", table({{"1", row("effect", {{"id", 1}})}}));  // case matters: no such table
    db.record("bank", table({{"1", row("Bank", {{"id", 1}})}}));
    ASSERT_TRUE(load(db));

    // One record feeds two places: the typed rows behind effectTable() and the plain value
    // `effect` of the base, which is read by text key.
    ASSERT_TRUE(store.effectTable().get(20000));
    EXPECT_EQ(store.effectTable().get(20000)->fps, 12u);
    // Still one row, so the record "Effect" was neither merged into the table nor a reason to
    // refuse the file. The same holds for "bank", whose rows are of class "Bank" but whose table
    // name is not.
    EXPECT_EQ(store.effectTable().size(), 1u);
    EXPECT_EQ(store.effect["20000"]["fps"].asInt(), 12);  // what the kit reads
    EXPECT_TRUE(store.Bank.empty());
}

TEST_F(ConfigAnalyseTest, ATableOfTheFileReplacesTheOldOneWholeAndOthersStay) {
    ConfigDatabaseBytes first;
    first.record("gift", gifts({1, 2, 3}));
    first.record("pay", table({{"7", row("pay", {{"payId", 7}})}}));
    ASSERT_TRUE(load(first));

    // Presence in the file decides: gift is absent and keeps its three rows, while pay is present
    // and is exchanged whole, so row 7 goes when row 8 comes.
    ConfigDatabaseBytes withoutGift;
    withoutGift.record("pay", table({{"8", row("pay", {{"payId", 8}})}}));
    ASSERT_TRUE(load(withoutGift));
    EXPECT_EQ(store.gift.size(), 3u);
    EXPECT_FALSE(store.pay.get(7));
    EXPECT_TRUE(store.pay.get(8));

    // A shorter table also replaces and does not merge: rows 1 and 3 disappear.
    ConfigDatabaseBytes fewerGifts;
    fewerGifts.record("gift", gifts({2}));
    ASSERT_TRUE(load(fewerGifts));
    ASSERT_EQ(store.gift.size(), 1u);
    EXPECT_TRUE(store.gift.get(2));

    // A file with a header and no records is valid and changes nothing.
    ConfigDatabaseBytes headerOnly;
    ASSERT_TRUE(load(headerOnly));
    EXPECT_EQ(store.gift.size(), 1u);
    EXPECT_EQ(store.pay.size(), 1u);
}

TEST_F(ConfigAnalyseTest, LaterRecordAndLaterRowOfOneKeyWin) {
    ConfigDatabaseBytes db;
    db.record("gift", gifts({1, 2}));
    // "5" and "05" are different texts but the same number 5, so the later row wins. The whole
    // record wins over the earlier one too: rows 1 and 2 are gone and the size is 1.
    rt::Value second = table({{"5", giftRow(5, "first")}, {"05", giftRow(5, "second")}});
    db.record("gift", second);
    ASSERT_TRUE(load(db));
    ASSERT_EQ(store.gift.size(), 1u);
    EXPECT_EQ(store.gift.get(5)->name, "second");
}

TEST_F(ConfigAnalyseTest, RowsAreVisitedInAscendingKeyOrder) {
    ConfigDatabaseBytes db;
    // The order is by number and not by text, where "100" would come before "30". It does not
    // depend on the order in the file either.
    db.record("gift", gifts({30, 4, 100, 7}));
    ASSERT_TRUE(load(db));
    std::vector<int64_t> keys;
    for (const auto& entry : store.gift) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<int64_t>{4, 7, 30, 100}));
}

TEST_F(ConfigAnalyseTest, BytesAfterTheValueInsideTheRecordAreSkipped) {
    // 256 = 00 00 01 00: the size field is big-endian.
    Bytes amf = rt::Amf3Writer::encode(gifts({9}));
    // Makes sure that the resize below pads the value and does not cut it.
    ASSERT_LT(amf.size(), 256u);
    amf.resize(256, 0xEE);
    ConfigDatabaseBytes db;
    db.recordBytes("gift", amf);
    db.record("pay", table({{"1", row("pay", {{"payId", 1}})}}));
    // The header is a two-byte length and 22 characters, so the first record and its size field
    // begin at byte 24.
    size_t sizeField = 2 + std::string("sarnholt test database").size();
    ASSERT_EQ(Bytes(db.plain().begin() + sizeField, db.plain().begin() + sizeField + 4), (Bytes{0, 0, 1, 0}));
    ASSERT_TRUE(load(db));
    EXPECT_TRUE(store.gift.get(9));
    // Found only if reading goes on from the end of the declared 256 bytes and not from the end of
    // the gift value.
    EXPECT_TRUE(store.pay.get(1));
}

TEST_F(ConfigAnalyseTest, ARecordBeyondTheRoomMadeForItAtOnceIsTakenWhole) {
    // A size above 4 MiB is not trusted with its room at once: the room grows
    // as the bytes come, and every byte of the record is kept across it.
    std::string name(size_t{9} << 20, 'n');
    // Puts changing letters at steps of 4093 bytes, 'a' at 0 and 'l' at 4093, so a lost or shifted
    // stretch of the name shows in the comparison.
    for (size_t i = 0; i < name.size(); i += 4093) name[i] = static_cast<char>('a' + i % 26);
    ConfigDatabaseBytes db;
    db.record("gift", table({{"9", giftRow(9, name)}}));
    db.record("pay", table({{"1", row("pay", {{"payId", 1}})}}));
    ASSERT_TRUE(load(db));
    ASSERT_TRUE(store.gift.get(9));
    // Compared inside EXPECT_TRUE so that a failure does not print two names of 9 MiB.
    EXPECT_TRUE(store.gift.get(9)->name == name);
    EXPECT_TRUE(store.pay.get(1));
}

TEST_F(ConfigAnalyseTest, AcceptsArrayTablesWithNamedAndDenseRows) {
    rt::Value array = rt::Value::array({giftRow(0, "zero"), giftRow(1, "one")});
    // The two dense rows take their positions 0 and 1 as keys, and the named row takes 40 from its
    // text, which makes three.
    array.asArray()->associative.emplace_back("40", giftRow(40, "forty"));
    ConfigDatabaseBytes db;
    db.record("gift", array);
    ASSERT_TRUE(load(db));
    EXPECT_EQ(store.gift.size(), 3u);
    EXPECT_EQ(store.gift.get(40)->name, "forty");
    EXPECT_EQ(store.gift.get(1)->name, "one");
}

TEST_F(ConfigAnalyseTest, ARowListedUnderTwoKeysIsKeptUnderBoth) {
    rt::Value shared = giftRow(3, "twice");
    ConfigDatabaseBytes db;
    db.record("gift", table({{"3", shared}, {"4", shared}}));  // the second is a reference to the first
    db.record("pay", table({{"1", row("pay", {{"payId", 1}})}}));
    ASSERT_TRUE(load(db));
    ASSERT_TRUE(store.gift.get(4));
    // Both keys lead to the same row object, so the reference is resolved to the row already read
    // and not to a copy.
    EXPECT_EQ(store.gift.get(4), store.gift.get(3));
    EXPECT_EQ(store.gift.get(4)->name, "twice");
    EXPECT_TRUE(store.pay.get(1));
}

TEST_F(ConfigAnalyseTest, MembersThatAreNoRowsOfTheTableAreDroppedWithOneLine) {
    // Of six members one fits. The other five each fail in their own way: no class, an unknown
    // class, the class of another table, a key that is no number, and a value that is no object.
    rt::Value value = table({
        {"1", giftRow(1, "kept")},
        {"2", row("", {{"id", 2}})},             // anonymous object
        {"3", row("NoSuchTable", {{"id", 3}})},  // class without a row type
        {"4", row("pay", {{"payId", 4}})},       // a row of another table
        {"x", giftRow(5, "bad key")},
        {"6", rt::Value(6)},
    });
    ConfigDatabaseBytes db;
    db.record("gift", value);
    rt::LogCapture log;
    ASSERT_TRUE(load(db));
    EXPECT_EQ(store.gift.size(), 1u);
    // A bad member costs neither the load nor the good row, and the five are counted in one line
    // instead of five.
    EXPECT_EQ(log.count("[ERROR] "), 1u);
    EXPECT_TRUE(log.contains("\"gift\": 5 members"));
}

TEST_F(ConfigAnalyseTest, ReadsThroughTheRegistryStore) {
    // Without a store argument, analyse writes into the one held by Pools, so that has to be a
    // MyStaticData.
    auto shared = std::make_shared<MyStaticData>();
    engine::Pools::staticData = shared;
    ConfigDatabaseBytes db;
    db.record("gift", gifts({1}));
    rt::ByteArray bytes(db.file());
    EXPECT_TRUE(ConfigAnalyse::analyse(bytes));
    EXPECT_TRUE(shared->gift.get(1));
    engine::Pools::resetForTests();

    // The plain base class has no typed tables. This is a setup mistake and not a bad file, hence
    // an exception where damage would return false.
    engine::Pools::staticData = std::make_shared<engine::StaticData>();
    rt::ByteArray again(db.file());
    EXPECT_THROW(ConfigAnalyse::analyse(again), std::logic_error);
    engine::Pools::resetForTests();
}

// A damaged file changes nothing: not the tables before the damage, not
// those of an earlier file.
struct DamageCase {
    const char* what;
    // The complete compressed file, ready for analyse.
    Bytes file;
    const char* logged;  // a fragment of the error line
};

// Compresses properly and then overwrites the size in the LZMA header: after 5 bytes of properties
// come 8 bytes of length, lowest byte first. The data itself stays intact, so the declared size is
// the one thing wrong.
Bytes lzmaWithDeclaredSize(const Bytes& plain, uint64_t declared) {
    Bytes file = rt::Lzma::compress(plain);
    for (int i = 0; i < 8; ++i) file[5 + i] = static_cast<uint8_t>(declared >> (8 * i));
    return file;
}

std::vector<DamageCase> damageCases() {
    // Start of most cases: a valid gift table with rows 70 and 71 ahead of the damage. If tables
    // were stored as they are read, these rows would show up in the store.
    auto good = [] {
        ConfigDatabaseBytes db;
        db.record("gift", gifts({70, 71}));
        return db;
    };
    std::vector<DamageCase> cases;
    {
        auto db = good();
        Bytes amf = rt::Amf3Writer::encode(gifts({72}));
        // The size claims 100 bytes more than the value has, and nothing follows to fill them.
        db.recordBytes("pay", amf, amf.size() + 100);
        cases.push_back({"record size beyond the bytes left", db.file(), "(table \"pay\")"});
    }
    {
        auto db = good();
        // A size of 9 and a name length of 3, but a single letter of the name before the end.
        db.raw({0, 0, 0, 9, 0, 3, 'p'});
        cases.push_back({"record cut inside its name", db.file(), "configuration record at"});
    }
    {
        // The dropped members of a table read before the damage go unreported with the file.
        auto db = good();
        // Member "2" is a plain number and is dropped. As the test allows one error line per file,
        // a separate report of the drop would make it fail.
        db.record("pay", table({{"1", row("pay", {{"payId", 1}})}, {"2", rt::Value(2)}}));
        db.raw({0, 0, 0, 9, 0, 3, 'p'});
        cases.push_back({"damage after a table with members dropped", db.file(), "configuration record at"});
    }
    {
        auto db = good();
        // Four FF bytes declare 4294967295 bytes, while a single byte of value follows the name.
        db.raw({0xFF, 0xFF, 0xFF, 0xFF, 0, 3, 'p', 'a', 'y', 0x0A});
        cases.push_back(
            {"record declaring more than the file holds", db.file(), "value of 4294967295 bytes"});
    }
    {
        auto db = good();
        // An object member whose value is a reference to object 7, which does not exist.
        db.recordBytes("item", {0x0A, 0x0B, 0x01, 0x03, 'k', 0x0A, 0x0E, 0x01});
        cases.push_back({"bad object reference", db.file(), "(table \"item\")"});
    }
    {
        auto db = good();
        Bytes deep;
        // Each round opens an array with one dense element and no named ones, so the next round
        // lies inside it. The null pushed after the loop closes a nest 1000 deep.
        for (int i = 0; i < 1000; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});  // arrays in arrays
        deep.push_back(0x01);
        db.recordBytes("vip", deep);
        cases.push_back({"runaway nesting", db.file(), "(table \"vip\")"});
    }
    {
        auto db = good();
        // Well-formed as a value, but a table must be an object or an array.
        db.record("vip", rt::Value(12));
        cases.push_back({"table value that is no object", db.file(), "(table \"vip\")"});
    }
    {
        auto db = good();
        cases.push_back({"declared size above the real one",
                         lzmaWithDeclaredSize(db.plain(), db.plain().size() + 10), "lzma"});
    }
    {
        auto db = good();
        cases.push_back({"declared size below the real one",
                         lzmaWithDeclaredSize(db.plain(), db.plain().size() - 3), "lzma"});
    }
    {
        auto db = good();
        // One byte over the cap is refused for the declared number, although the real content is
        // tiny.
        cases.push_back({"declared size beyond the cap",
                         lzmaWithDeclaredSize(db.plain(), uint64_t{ConfigAnalyse::MAX_DATABASE_BYTES} + 1),
                         "above the limit"});
    }
    {
        Bytes notLzma(64, 0x5A);
        cases.push_back({"no LZMA data", notLzma, "lzma"});
    }
    {
        // Unlike a file with just a header, which loads, a file without bytes is an error.
        Bytes empty;
        cases.push_back({"empty file", empty, "lzma"});
    }
    return cases;
}

TEST_F(ConfigAnalyseTest, DamagedFilesAreRefusedAndTheStoreKeepsItsDatabase) {
    ConfigDatabaseBytes before;
    before.record("gift", gifts({1}));
    before.record("vip", table({{"1", row("vip", {{"id", 1}, {"lev", 1}})}}));
    ASSERT_TRUE(load(before));

    for (const auto& c : damageCases()) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the count of one error belongs to this file alone.
        rt::LogCapture log;
        rt::ByteArray bytes(c.file);
        EXPECT_FALSE(ConfigAnalyse::analyse(bytes, store));
        EXPECT_EQ(log.count("[ERROR] "), 1u);
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().front());
        // Still the single gift of the first file; rows 70 and 71 would make the size 2. ASSERT
        // ends the test here, as later cases would start from a spoilt store.
        ASSERT_EQ(store.gift.size(), 1u);
        EXPECT_TRUE(store.gift.get(1));
        EXPECT_EQ(store.vip.size(), 1u);
        EXPECT_FALSE(store.item.get(0));
    }
}

}  // namespace
