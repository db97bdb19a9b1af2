/*
 * Checks the config tables from two sides: that the decoder and the store agree on which tables
 * exist, and that the sample database decodes into the right typed fields. The second test parses
 * the built database into a MyStaticData, then walks the JSON source of each table and looks its
 * rows up again by key. Expected values come from expectedField, so a mistake in the client's own
 * conversions can't hide by appearing on both sides. That test needs the sample app folder and is
 * skipped without it.
 */
#include "game/configs/database/ConfigVoAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "runtime/codec/AmfClassRegistry.h"
#include "support/TestPaths.h"

namespace {

using game::ConfigAnalyse;
using game::ConfigVoAssets;
using game::FieldKind;
using game::MyStaticData;
using Json = nlohmann::json;

TEST(ConfigVoAssetsTest, RegistersEveryTableOfTheStoreWithTheDecoder) {
    rt::AmfClassRegistry registry;
    ConfigVoAssets assets(registry);
    MyStaticData store;

    ASSERT_EQ(assets.names().size(), 54u);
    EXPECT_EQ(assets.names().front(), "systemComm");
    EXPECT_EQ(assets.names().back(), "openServiceActivity");
    std::set<std::string> registered(assets.names().begin(), assets.names().end());
    // A set drops repeats, so 54 here as well means that no name is registered twice.
    EXPECT_EQ(registered.size(), 54u);
    for (const auto& name : assets.names()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(assets.isHas(name));
        EXPECT_TRUE(registry.isRegistered(name));
        EXPECT_TRUE(store.hasTable(name));
        rt::Value empty = rt::Value::object();
        auto row = assets.getVo(name, empty);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->fieldTable().fields().empty());
    }
    // The reverse of the loop above: together they make the decoder's names and the store's tables
    // the same set, so a table added to one side alone fails.
    for (auto name : store.tableNames()) EXPECT_TRUE(registered.count(std::string(name))) << name;

    rt::Value data = rt::Value::object();
    EXPECT_FALSE(assets.isHas("bank"));
    EXPECT_FALSE(assets.getVo("Effect", data));
}

// The expected field value of a JSON cell, worked out apart from the
// client's own conversions: the sample sources hold whole numbers, decimal
// text and plain texts only.
rt::Value expectedField(FieldKind kind, const Json* cell, int& textToNumber, int& numberToText) {
    // An absent cell expects its kind's default: 0, NaN or empty text. A text cell "12" in an
    // integer column expects 12 and bumps textToNumber; a number 7 in a text column expects "7"
    // and bumps numberToText.
    switch (kind) {
        // Both integer kinds go through int64_t, so an unsigned value such as 4000000000 keeps its
        // sign and size.
        case FieldKind::U32:
        case FieldKind::I32:
            if (!cell) return rt::Value(0);
            if (cell->is_string()) {
                ++textToNumber;
                return rt::Value(static_cast<int64_t>(std::stoll(cell->get<std::string>())));
            }
            return rt::Value(cell->get<int64_t>());
        case FieldKind::Real:
            if (!cell) return rt::Value(std::nan(""));
            if (cell->is_string()) {
                ++textToNumber;
                return rt::Value(std::stod(cell->get<std::string>()));
            }
            return rt::Value(cell->get<double>());
        case FieldKind::Text:
            if (!cell) return rt::Value("");
            if (cell->is_number_integer()) {
                ++numberToText;
                return rt::Value(std::to_string(cell->get<int64_t>()));
            }
            return rt::Value(cell->get<std::string>());
    }
    return {};
}

TEST(ConfigVoAssetsTest, SampleDatabaseReadsBackIntoTypedRowsFieldByField) {
    if (testsupport::sampleAppDir().empty())
        GTEST_SKIP() << "SARNHOLT_SAMPLE_APP is not set (run through ctest)";
    std::filesystem::path file =
        std::filesystem::path(testsupport::sampleAppDir()) / "assetsPath/data/database.cfg";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing: build the sample_app target";
    rt::ByteArray bytes(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));

    ConfigAnalyse::initialize();
    MyStaticData store;
    ASSERT_TRUE(ConfigAnalyse::analyse(bytes, store));

    std::filesystem::path sources =
        std::filesystem::path(testsupport::sourceDir()) / "tools/sample-content/database";
    // Totals over all tables, checked at the end: a zero would mean that sample data never reached
    // that conversion branch.
    int textToNumber = 0;
    int numberToText = 0;
    for (const auto& name : ConfigAnalyse::assets()->names()) {
        SCOPED_TRACE(name);
        std::ifstream source(sources / (name + ".json"));
        ASSERT_TRUE(source) << "no sample rows for the table";
        Json json = Json::parse(source);
        const std::string keyField = json.value("key", std::string("id"));
        const game::ConfigTableBase* table = store.findTable(name);
        ASSERT_TRUE(table);
        ASSERT_FALSE(json.at("rows").empty());
        // With distinct keys in the source, equal counts plus a hit for each key below rule out
        // extra rows in the table.
        EXPECT_EQ(table->size(), json.at("rows").size());

        for (const Json& cells : json.at("rows")) {
            int64_t key = cells.at(keyField).get<int64_t>();
            SCOPED_TRACE(key);
            auto row = table->findRow(key);
            ASSERT_TRUE(row);
            const game::FieldTable& fields = row->fieldTable();
            // The loop below goes by the table's fields, so without this check a misspelled column
            // would pass unseen wherever the field holds its default.
            for (const auto& [member, cell] : cells.items())
                EXPECT_TRUE(fields.find(member)) << "the source names no field: " << member;
            for (const auto& spec : fields.fields()) {
                SCOPED_TRACE(std::string(spec.name));
                auto cell = cells.find(spec.name);
                rt::Value expected = expectedField(spec.kind, cell == cells.end() ? nullptr : &*cell,
                                                   textToNumber, numberToText);
                rt::Value actual = spec.load(*row);
                // NaN is unequal even to itself, so an absent Real cell can't be checked with
                // EXPECT_EQ.
                if (spec.kind == FieldKind::Real && std::isnan(expected.asDouble()))
                    EXPECT_TRUE(std::isnan(actual.asDouble()));
                else
                    EXPECT_EQ(actual, expected) << actual.toText() << " vs " << expected.toText();
            }
        }
    }
    // The sources exercise both conversions.
    EXPECT_GT(textToNumber, 0);
    EXPECT_GT(numberToText, 0);
}

}  // namespace
