// Rows read straight from a table's bytes are the rows built from the decoded
// value, with the same members dropped and the same bytes refused; the value
// kept beside them is the decoded one.
#include "game/configs/database/ConfigTableReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/configs/ConfigDatabaseBytes.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/AmfLimits.h"
#include "runtime/codec/DecodeError.h"

namespace {

using configtest::Bytes;
using configtest::row;
using configtest::table;
using game::CivilianCfgVo;
using game::ConfigAnalyse;
using game::ConfigTableReader;
using Table = game::ConfigTable<CivilianCfgVo>;

// What a table came to: refused, or its rows (every field as text) and the
// members dropped; `viaValue` when the typed reading left the value to the
// generic decoding.
struct Outcome {
    static Outcome refusal() {
        Outcome outcome;
        outcome.refused = true;
        return outcome;
    }

    bool refused = false;
    bool viaValue = false;
    std::vector<std::pair<int64_t, std::vector<std::string>>> rows;
    size_t dropped = 0;

    bool operator==(const Outcome& o) const {
        return refused == o.refused && rows == o.rows && dropped == o.dropped;
    }
};

Outcome describe(const game::ConfigTableBase& built, size_t dropped) {
    Outcome outcome;
    outcome.dropped = dropped;
    for (const auto& entry : static_cast<const Table&>(built)) {
        std::vector<std::string> fields;
        for (const auto& spec : entry.row->fieldTable().fields())
            fields.push_back(game::ConfigConvert::toText(spec.load(*entry.row)));
        outcome.rows.emplace_back(entry.key, std::move(fields));
    }
    return outcome;
}

// Everything a decoded value holds, its kinds, its objects' layouts and their
// rows' records included, as text: what the kit would find in it.
std::string dump(const rt::Value& value) {
    if (value.isInt()) return "i" + std::to_string(value.asInt());
    if (value.isDouble()) return "d" + game::ConfigConvert::numberText(value.asDouble());
    if (value.isString()) return "s'" + value.asString() + "'";
    if (const rt::ValueArray* array = value.asArray()) {
        std::string text = "[";
        for (const auto& element : array->dense) text += dump(element) + ",";
        for (const auto& [name, member] : array->associative) text += name + "=" + dump(member) + ",";
        return text + "]";
    }
    if (const rt::ValueObject* object = value.asObject()) {
        std::string text = "{" + object->className + " sealed " + std::to_string(object->sealedCount) +
                           (object->isDynamic ? " dynamic" : "") + " record ";
        if (const auto* row = object->recordAs<std::shared_ptr<const CivilianCfgVo>>()) {
            for (const auto& spec : (*row)->fieldTable().fields())
                text += game::ConfigConvert::toText(spec.load(**row)) + "|";
        } else {
            text += object->record.has_value() ? "other" : "none";
        }
        for (const auto& [name, member] : object->members) text += " " + name + "=" + dump(member);
        return text + "}";
    }
    return "t" + std::to_string(static_cast<int>(value.type()));
}

class ConfigTableReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigAnalyse::initialize(); }

    Outcome typed(const Bytes& bytes) const {
        try {
            size_t dropped = 0;
            auto built = ConfigTableReader::read(bytes, store.civilian, *ConfigAnalyse::assets(), dropped);
            if (!built) {
                Outcome outcome = decoded(bytes);
                outcome.viaValue = true;
                return outcome;
            }
            return describe(*built, dropped);
        } catch (const rt::DecodeError&) {
            return Outcome::refusal();
        }
    }
    // The value the typed reading keeps beside its rows (the decoded value
    // itself where the reading leaves the table to the generic decoding).
    std::string kept(const Bytes& bytes) const {
        try {
            size_t dropped = 0;
            rt::Value value;
            if (!ConfigTableReader::read(bytes, store.civilian, *ConfigAnalyse::assets(), dropped, &value))
                return decodedValue(bytes);
            return dump(value);
        } catch (const rt::DecodeError&) {
            return "refused";
        }
    }
    static std::string decodedValue(const Bytes& bytes) {
        try {
            return dump(rt::Amf3Reader::decode(bytes));
        } catch (const rt::DecodeError&) {
            return "refused";
        }
    }

    // The reference: the value decoded, then the table built from it.
    Outcome decoded(const Bytes& bytes) const {
        try {
            rt::Value value = rt::Amf3Reader::decode(bytes);
            if (!value.isObject() && !value.isArray()) return Outcome::refusal();
            size_t dropped = 0;
            auto built = store.civilian.build(value, dropped);
            return describe(*built, dropped);
        } catch (const rt::DecodeError&) {
            return Outcome::refusal();
        }
    }

    game::MyStaticData store;
};

rt::Value walker(int id, std::initializer_list<std::pair<std::string, rt::Value>> more = {},
                 bool sealed = true) {
    rt::Value value = row("civilian", {{"id", id}, {"resName", "walker_" + std::to_string(id)}}, sealed);
    for (const auto& [name, member] : more) value.asObject()->members.emplace_back(name, member);
    if (sealed) value.asObject()->sealedCount = value.asObject()->members.size();
    return value;
}

// A walker whose sealed members are its row type's fields in their order, as
// the database writes rows: such rows are read by the row type's compiled
// reader. `more` replaces fields by name; with `dynamic`, members beyond
// the fields follow as dynamic ones.
rt::Value walkerInOrder(int id, std::initializer_list<std::pair<std::string, rt::Value>> more = {},
                        std::initializer_list<std::pair<std::string, rt::Value>> dynamic = {}) {
    rt::Value value = rt::Value::object("civilian");
    rt::ValueObject* object = value.asObject();
    size_t index = 0;
    for (const auto& spec : CivilianCfgVo().fieldTable().fields()) {
        rt::Value member;
        switch (spec.kind) {
            case game::FieldKind::U32:
            case game::FieldKind::I32:
                member = rt::Value(static_cast<int64_t>(id * 100 + index));
                break;
            case game::FieldKind::Real:
                member = rt::Value(0.5 + static_cast<double>(index));
                break;
            case game::FieldKind::Text:
                member = rt::Value(std::string(spec.name) + "_" + std::to_string(id));
                break;
        }
        for (const auto& [name, replaced] : more)
            if (name == spec.name) member = replaced;
        object->members.emplace_back(std::string(spec.name), member);
        ++index;
    }
    object->sealedCount = object->members.size();
    object->isDynamic = dynamic.size() > 0;
    for (const auto& [name, member] : dynamic) object->members.emplace_back(name, member);
    return value;
}

// The compiled reader reads a table's rows from the third on: the first row
// names its class's traits, the second refers to them, which opens the rest.
rt::Value afterTwoRows(rt::Value table) {
    auto& members = table.asObject()->members;
    members.insert(members.begin(), {{"1000", walkerInOrder(1000)}, {"1001", walkerInOrder(1001)}});
    return table;
}

struct TableCase {
    const char* what;
    rt::Value value;
    bool viaValue = false;  // read through the decoded value
};

std::vector<TableCase> tableCases() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    rt::Value nested = rt::Value::object();
    nested.set("x", 1);
    rt::Value shared = walker(7);
    rt::Value dense = rt::Value::array({walker(0), walker(1), rt::Value(5)});
    rt::Value named = rt::Value::array({walker(0)});
    named.asArray()->associative.emplace_back("0", walker(10));
    rt::Value classed = row("civilian", {{"1", walker(1)}});
    return {
        {"every kind into every field",
         table({{"1", walker(1, {{"pivotX", -3}, {"pivotY", "-7"}, {"fps", "0x1F"}, {"speed", 2.5}})},
                {"2", walker(2, {{"pivotX", 4294967301.0}, {"fps", 12.9}, {"speed", "1e3"}, {"act", 3.0}})},
                {"3", walker(3, {{"resName", 42}, {"dir", -0.5}, {"speed", nan}, {"roadLoop", "abc"}})},
                {"4", walker(4, {{"act", true}, {"dir", rt::Value::null()}, {"speed", rt::Value()}})},
                {"5", walker(5, {{"fps", (int64_t{1} << 28) - 1}, {"pivotX", -(int64_t{1} << 28)}})}})},
        {"dynamic members and unknown ones",
         table({{"1", walker(1, {{"paths", "1*2_3*4"}, {"noSuchField", 9}, {"fps", 3}}, false)},
                {"2", walker(2, {{"params", nested}, {"speed", "x"}}, false)}})},
        {"texts and classes repeated from row to row",
         table({{"1", walker(1, {{"act", "idle"}, {"dir", "0"}})},
                {"2", walker(2, {{"act", "idle"}, {"dir", "0"}})},
                {"3", walker(3, {{"dir", "idle"}, {"act", "0"}})}})},
        {"members that are no rows", table({{"1", walker(1)},
                                            {"2", row("", {{"id", 2}})},
                                            {"3", row("gift", {{"id", 3}})},
                                            {"4", row("NoSuchTable", {{"id", 4}})},
                                            {"x", walker(5)},
                                            {"6", rt::Value(6)},
                                            {"7", rt::Value::array({walker(7)})}})},
        {"keys out of order and twice", table({{"30", walker(30)}, {"4", walker(4)}, {"04", walker(40)}})},
        {"an empty table", table({})},
        {"an array of rows", dense},
        {"one row under two keys", table({{"7", shared}, {"8", shared}}), true},
        {"an array with named members", named, true},
        {"a table of a row class", classed, true},
        {"no table at all", rt::Value(12), true},
    };
}

TEST_F(ConfigTableReaderTest, ReadsWhatTheDecodedValueBuilds) {
    for (const auto& c : tableCases()) {
        SCOPED_TRACE(c.what);
        Bytes bytes = rt::Amf3Writer::encode(c.value);
        Outcome direct = typed(bytes);
        EXPECT_EQ(direct.viaValue, c.viaValue);
        EXPECT_EQ(direct, decoded(bytes));
        EXPECT_EQ(kept(bytes), decodedValue(bytes));
    }
}

TEST_F(ConfigTableReaderTest, RowsListingTheirFieldsInOrderReadAsTheDecodedValueBuilds) {
    // The fixture's rows are what the compiled reader takes.
    std::vector<std::string_view> names;
    for (const auto& spec : CivilianCfgVo().fieldTable().fields()) names.push_back(spec.name);
    ASSERT_NE(CivilianCfgVo().fieldTable().rowReader(names, typeid(CivilianCfgVo)), nullptr);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    rt::Value nested = rt::Value::object();
    nested.set("x", 1);
    // Each table's rows follow two that open the compiled reading (afterTwoRows).
    const TableCase cases[] = {
        {"rows in order", table({{"1", walkerInOrder(1)}, {"2", walkerInOrder(2)}, {"3", walkerInOrder(3)}})},
        {"every kind into every field",
         table(
             {{"1", walkerInOrder(1)},
              {"2", walkerInOrder(2, {{"pivotX", -3}, {"pivotY", "-7"}, {"fps", "0x1F"}, {"speed", 2}})},
              {"3",
               walkerInOrder(3, {{"pivotX", 4294967301.0}, {"fps", 12.9}, {"speed", "1e3"}, {"act", 3}})},
              {"4", walkerInOrder(4, {{"resName", 42}, {"dir", -0.5}, {"speed", nan}, {"roadLoop", "abc"}})},
              {"5", walkerInOrder(5, {{"act", true}, {"dir", rt::Value::null()}, {"speed", rt::Value()}})},
              {"6", walkerInOrder(6, {{"fps", (int64_t{1} << 28) - 1}, {"pivotX", -(int64_t{1} << 28)}})},
              {"7", walkerInOrder(7, {{"params", nested}, {"paths", rt::Value::array({1, 2})}})},
              {"8", walkerInOrder(8, {{"id", 127}, {"pivotX", 128}, {"pivotY", 16383}, {"fps", 16384}})}})},
        {"texts repeated and empty",
         table({{"1", walkerInOrder(1, {{"act", "idle"}, {"dir", ""}})},
                {"2", walkerInOrder(2, {{"act", "idle"}, {"dir", "idle"}, {"resName", ""}})}})},
        {"dynamic members after the fields",
         table({{"1", walkerInOrder(1, {}, {{"fps", 9}, {"noSuchField", "x"}})},
                {"2", walkerInOrder(2, {}, {{"act", "run"}})}})},
        {"other rows and members among them", table({{"1", walkerInOrder(1)},
                                                     {"2", walker(2, {{"act", "idle"}})},
                                                     {"3", walkerInOrder(3)},
                                                     {"x", walkerInOrder(4)},
                                                     {"5", rt::Value(5)},
                                                     {"6", row("gift", {{"id", 6}})},
                                                     {"7", walkerInOrder(7)},
                                                     {"7", walkerInOrder(70)}})},
        // Most names are one more than the last row's key: those the reader
        // takes at once, the others (a last digit rolled over, more digits,
        // a leading zero, a key again, a step back) as any name.
        {"keys one after the other and not", table({{"1002", walkerInOrder(2)},
                                                    {"1003", walkerInOrder(3)},
                                                    {"1009", walkerInOrder(9)},
                                                    {"1010", walkerInOrder(10)},
                                                    {"1011", walkerInOrder(11)},
                                                    {"01012", walkerInOrder(12)},
                                                    {"1013", walkerInOrder(13)},
                                                    {"1013", walkerInOrder(14)},
                                                    {"1014", walkerInOrder(15)},
                                                    {"9999", walkerInOrder(16)},
                                                    {"10000", walkerInOrder(17)},
                                                    {"99999999", walkerInOrder(18)},
                                                    {"100000000", walkerInOrder(19)},
                                                    {"100000001", walkerInOrder(20)},
                                                    {"7", walkerInOrder(21)},
                                                    {"8", walkerInOrder(22)},
                                                    {"0", walkerInOrder(23)},
                                                    {"1", walkerInOrder(24)}})},
        {"an array of rows in order", rt::Value::array({walkerInOrder(0), walkerInOrder(1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = rt::Amf3Writer::encode(c.value.isArray() ? c.value : afterTwoRows(c.value));
        Outcome direct = typed(bytes);
        EXPECT_FALSE(direct.viaValue);
        EXPECT_EQ(direct, decoded(bytes));
        EXPECT_EQ(kept(bytes), decodedValue(bytes));
    }
}

// The compiled reader holds the rows' level for all its rows and gives it
// back for a member beside them: values nested to the depth limit and past
// it, in a row's field or beside the rows, are read or refused alike.
TEST_F(ConfigTableReaderTest, NestingAtTheDepthLimitIsReadOrRefusedAlike) {
    auto nested = [](size_t depth) {
        rt::Value value(1);
        for (size_t i = 0; i < depth; ++i) value = rt::Value::array({value});
        return value;
    };
    const size_t limit = rt::AmfLimits{}.maxDepth;
    for (size_t depth = limit - 3; depth <= limit; ++depth) {
        SCOPED_TRACE(depth);
        const rt::Value tables[] = {
            table({{"1", walkerInOrder(1, {{"params", nested(depth)}})}, {"2", walkerInOrder(2)}}),
            table({{"1", walkerInOrder(1)}, {"x", nested(depth)}, {"2", walkerInOrder(2)}}),
        };
        for (const rt::Value& value : tables) {
            Bytes bytes = rt::Amf3Writer::encode(afterTwoRows(value));
            EXPECT_EQ(typed(bytes), decoded(bytes));
        }
    }
}

TEST_F(ConfigTableReaderTest, ConvertsAsTheRowTypeDoes) {
    Bytes bytes = rt::Amf3Writer::encode(
        table({{"1", walker(1, {{"pivotX", -3}, {"fps", "0x1F"}, {"speed", "1e3"}, {"act", 3.0}})}}));
    size_t dropped = 0;
    auto built = ConfigTableReader::read(bytes, store.civilian, *ConfigAnalyse::assets(), dropped);
    ASSERT_TRUE(built);
    auto walker1 = static_cast<const Table&>(*built).get(1);
    ASSERT_TRUE(walker1);
    EXPECT_EQ(walker1->pivotX, -3);
    EXPECT_EQ(walker1->fps, 31u);
    EXPECT_EQ(walker1->speed, 1000);
    EXPECT_EQ(walker1->act, "3");
    EXPECT_EQ(walker1->resName, "walker_1");
    EXPECT_TRUE(walker1->dir.empty());
}

// Damage anywhere: every cut and many changed bytes of a table are refused,
// or read, alike; also where rows share their class's traits, whose fields
// are walked on the bytes (integers of every length, texts and references).
TEST_F(ConfigTableReaderTest, RefusesWhatTheDecodingRefuses) {
    auto sameTraits = [](int id, int64_t fps, const char* act) {
        return walker(id, {{"fps", fps}, {"act", act}, {"pivotX", -id}});
    };
    const rt::Value values[] = {
        table({{"1", walker(1, {{"act", "idle"}, {"speed", 2.5}})},
               {"2", walker(2, {{"act", "idle"}, {"pivotX", -1}}, false)},
               {"3", row("gift", {{"id", 3}})},
               {"4", walker(4, {{"dir", "0"}, {"fps", 40000}})}}),
        table({{"1", sameTraits(1, 5, "idle")},
               {"2", sameTraits(2, 300, "idle")},
               {"3", sameTraits(3, 40000, "run")},
               {"4", sameTraits(4, (int64_t{1} << 28) - 1, "")}}),
        // Read by the row type's compiled reader.
        table({{"1", walkerInOrder(1, {{"act", "idle"}})},
               {"2", walkerInOrder(2, {{"act", "idle"}, {"fps", 40000}, {"speed", 2.5}})},
               {"3", walkerInOrder(3, {{"pivotX", -(int64_t{1} << 28)}}, {{"dir", "0"}})},
               {"4", walkerInOrder(4, {{"resName", ""}})}}),
    };
    for (const rt::Value& value : values) {
        Bytes good = rt::Amf3Writer::encode(value);
        for (size_t length = 0; length < good.size(); ++length) {
            Bytes cut(good.begin(), good.begin() + static_cast<long>(length));
            ASSERT_EQ(typed(cut), decoded(cut)) << "cut at " << length;
            ASSERT_EQ(kept(cut), decodedValue(cut)) << "cut at " << length;
        }
        std::mt19937 random(49);
        for (int round = 0; round < 4000; ++round) {
            Bytes spoiled = good;
            for (int changes = 1 + round % 3; changes > 0; --changes)
                spoiled[random() % spoiled.size()] = static_cast<uint8_t>(random());
            ASSERT_EQ(typed(spoiled), decoded(spoiled)) << "round " << round;
            ASSERT_EQ(kept(spoiled), decodedValue(spoiled)) << "round " << round;
        }
    }
}

// Texts are copied with a fixed room where the input holds it after them:
// texts of every short length, at the end of the input and a row before it.
TEST_F(ConfigTableReaderTest, TextsOfEveryLengthAnywhereInTheInput) {
    for (size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE(length);
        std::string text(length, 'a');
        for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i);
        const rt::Value values[] = {
            table({{"1", walker(1, {{"act", text}})}, {"2", walker(2, {{"dir", text + "!"}})}}),
            afterTwoRows(table({{"1", walkerInOrder(1, {{"act", text}})},
                                {"2", walkerInOrder(2, {{"roadLoop", text + "!"}})}})),
        };
        for (const rt::Value& value : values) {
            Bytes bytes = rt::Amf3Writer::encode(value);
            Outcome direct = typed(bytes);
            EXPECT_FALSE(direct.viaValue);
            EXPECT_EQ(direct, decoded(bytes));
            EXPECT_EQ(kept(bytes), decodedValue(bytes));
        }
    }
}

}  // namespace
