// Row conversions and decoding shared by every row type, and the getters
// that split the lists kept in row texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/configs/database/ConfigConvert.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/CivilianCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/configs/database/vo/SignPrizeDayCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/taskVo.h"

namespace {

using game::ConfigConvert;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stands for a value that is neither number, text nor boolean: the cases below expect 0 from it as
// an integer and an empty text from toText.
rt::Value objectValue() {
    return rt::Value::object("x");
}

// One input with both integer readings expected of it. The two hold the same 32 bits, so a case
// past the signed range differs by 4294967296: 3000000000 unsigned is -1294967296 signed.
struct IntCase {
    rt::Value value;
    uint32_t u32;
    int32_t i32;
};

// A number first loses its fraction toward zero, then wraps modulo 2^32. So -1.5 becomes -1 and
// reads as 4294967295 unsigned, while 4294967301, which is 2^32 + 5, reads as 5. A text must be a
// number as a whole, blanks around it aside: "12abc" gives 0, not 12. NaN and infinity have no
// integer part to wrap and give 0.
TEST(ConfigConvertTest, IntegersWrapAsTypedAssignmentDoes) {
    const IntCase cases[] = {
        {rt::Value(12), 12, 12},
        {rt::Value("12"), 12, 12},
        {rt::Value(" 12\t"), 12, 12},
        {rt::Value("0x1F"), 31, 31},
        {rt::Value("1e3"), 1000, 1000},
        {rt::Value("12.9"), 12, 12},
        {rt::Value(12.9), 12, 12},
        {rt::Value(-1), 4294967295u, -1},
        {rt::Value(-1.5), 4294967295u, -1},
        {rt::Value("-7"), 4294967289u, -7},
        {rt::Value(4294967301.0), 5, 5},
        {rt::Value("3000000000"), 3000000000u, -1294967296},
        {rt::Value(2147483648.0), 2147483648u, std::numeric_limits<int32_t>::min()},
        {rt::Value(kNaN), 0, 0},
        {rt::Value(std::numeric_limits<double>::infinity()), 0, 0},
        {rt::Value("abc"), 0, 0},
        {rt::Value("12abc"), 0, 0},
        {rt::Value("inf"), 0, 0},
        {rt::Value(""), 0, 0},
        {rt::Value(true), 1, 1},
        {rt::Value::null(), 0, 0},
        {rt::Value(), 0, 0},
        {objectValue(), 0, 0},
    };
    for (const auto& c : cases) {
        // Names the input in a failure's message, since the loop's expectations read the same for
        // every case.
        SCOPED_TRACE(c.value.toText());
        EXPECT_EQ(ConfigConvert::toU32(c.value), c.u32);
        EXPECT_EQ(ConfigConvert::toI32(c.value), c.i32);
    }
}

TEST(ConfigConvertTest, RealsAndTexts) {
    EXPECT_EQ(ConfigConvert::toNumber(rt::Value("12.5")), 12.5);
    EXPECT_EQ(ConfigConvert::toNumber(rt::Value(3)), 3);
    EXPECT_EQ(ConfigConvert::toNumber(rt::Value::null()), 0);
    // A default-constructed value is not the same as null here: it reads as NaN where null reads
    // as 0, though both become 0 as integers. NaN equals nothing, itself included, hence isnan
    // instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ConfigConvert::toNumber(rt::Value())));
    EXPECT_TRUE(std::isnan(ConfigConvert::toNumber(rt::Value("x"))));
    // Exponents beyond a double's range are not refused: too large gives infinity, too small gives
    // 0.
    EXPECT_TRUE(std::isinf(ConfigConvert::toNumber(rt::Value("1e999"))));
    EXPECT_EQ(ConfigConvert::toNumber(rt::Value("1e-999")), 0);
    EXPECT_EQ(ConfigConvert::toNumber(rt::Value("-Infinity")), -HUGE_VAL);

    // Whole doubles print without a fraction, negative zero loses its sign, and 1e20 is written
    // out in digits, not with an exponent. Null, the default value and objects give an empty text,
    // not a word such as "null".
    const std::pair<rt::Value, const char*> texts[] = {
        {rt::Value("abc"), "abc"},
        {rt::Value(5), "5"},
        {rt::Value(-5), "-5"},
        {rt::Value(2.5), "2.5"},
        {rt::Value(3.0), "3"},
        {rt::Value(-0.0), "0"},
        {rt::Value(1e20), "100000000000000000000"},
        {rt::Value(true), "true"},
        {rt::Value::null(), ""},
        {rt::Value(), ""},
        {objectValue(), ""},
    };
    for (const auto& [value, text] : texts) EXPECT_EQ(ConfigConvert::toText(value), text) << text;
}

TEST(DataBaseVoTest, DecodeTakesFieldsByNameAndLosesOuterQuotes) {
    rt::Value data = rt::Value::object();
    data.set("name", "\"abc\"");
    data.set("des", "\"one end");
    // A lone quote is both the first and the last character, yet it must not count as a pair; it
    // stays as it is.
    data.set("catalog", "\"");
    data.set("", "empty key");
    data.set("noSuchField", 7);
    data.set("icon", "12");
    data.set("from", 5);
    // The quotes go before the conversion: the text becomes 3 and then the number 3. Converted
    // with its quotes on, it would be no number and give 0.
    data.set("color", "\"3\"");

    game::ItemCfgVo row;
    row.decode(data);
    EXPECT_EQ(row.name, "abc");
    EXPECT_EQ(data["name"].asString(), "abc");  // the data loses its quotes too
    EXPECT_EQ(row.des, "\"one end");
    EXPECT_EQ(row.catalog, "\"");
    EXPECT_EQ(row.icon, 12u);
    EXPECT_EQ(row.from, "5");
    EXPECT_EQ(row.color, 3u);
    EXPECT_EQ(row.sort, 0u);

    rt::Value notAnObject(3);
    row.decode(notAnObject);  // ignored
    EXPECT_EQ(row.name, "abc");
}

TEST(DataBaseVoTest, MissingMembersKeepTheirDefaults) {
    game::BuildUplevCfgVo level;
    game::CivilianCfgVo walker;
    rt::Value data = rt::Value::object();
    data.set("id", 712);
    level.decode(data);
    walker.decode(data);
    EXPECT_EQ(level.id, 712u);
    EXPECT_EQ(level.icon, "");
    // NaN as the default keeps an offset that was never given apart from a given 0; pivotX below
    // starts at 0 instead, so the default depends on the field.
    EXPECT_TRUE(std::isnan(level.offsetsX));
    EXPECT_TRUE(std::isnan(level.offsetsY));
    EXPECT_TRUE(std::isnan(walker.speed));
    EXPECT_EQ(walker.pivotX, 0);
}

TEST(FieldTableTest, RefusesAFieldDeclaredTwice) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW(
        (game::FieldTable{game::field<&game::ItemCfgVo::id>("id"), game::field<&game::ItemCfgVo::id>("id")}),
        std::invalid_argument);
}

// A row type's compiled reader serves only rows that list its fields in
// their order, and only a table of that row type.
TEST(FieldTableTest, GivesItsRowReaderOnlyToItsFieldsInOrderAndItsRowType) {
    const game::FieldTable& fields = game::ItemCfgVo().fieldTable();
    std::vector<std::string_view> names;
    for (const auto& spec : fields.fields()) names.push_back(spec.name);
    // Stops the test here if there are too few names, because the swap below touches the first
    // two.
    ASSERT_GE(names.size(), 2u);
    EXPECT_NE(fields.rowReader(names, typeid(game::ItemCfgVo)), nullptr);
    // Matching names are not enough: the row type is checked as well, and a null result means no
    // compiled reader applies.
    EXPECT_EQ(fields.rowReader(names, typeid(game::CivilianCfgVo)), nullptr);

    std::vector<std::string_view> swapped = names;
    std::swap(swapped[0], swapped[1]);
    // One list is a prefix of the fields and the other has them all plus one name, so the count
    // must match exactly, not just the names up to the shorter end.
    std::vector<std::string_view> shorter(names.begin(), names.end() - 1);
    std::vector<std::string_view> longer = names;
    longer.push_back("more");
    for (const auto& other : {swapped, shorter, longer})
        EXPECT_EQ(fields.rowReader(other, typeid(game::ItemCfgVo)), nullptr);

    // A table made from a bare field list has no compiled reader, even when asked for exactly its
    // own names and row type.
    game::FieldTable plain{game::field<&game::ItemCfgVo::id>("id")};
    std::string_view id[] = {"id"};
    EXPECT_EQ(plain.rowReader(id, typeid(game::ItemCfgVo)), nullptr);
}

TEST(ConfigRowGettersTest, WalkerParametersAndRoad) {
    game::CivilianCfgVo walker;
    // An empty text gives an empty list, not a list with one zero point or one empty text.
    EXPECT_TRUE(walker.getPaths().empty());
    EXPECT_TRUE(walker.getParams().empty());
    walker.paths = "10*20_30*40";
    walker.params = "1_0";
    EXPECT_EQ(walker.getPaths(), (std::vector<rt::Point>{{10, 20}, {30, 40}}));
    EXPECT_EQ(walker.getParams(), (std::vector<std::string>{"1", "0"}));
    walker.paths = "5_x*y";  // malformed points read as zeros rather than failing
    EXPECT_EQ(walker.getPaths(), (std::vector<rt::Point>{{5, 0}, {0, 0}}));
}

// Commas part the outer list and underscores the numbers within it, so "1_2,1_3" becomes {1, 2}
// and {1, 3}. A flat list such as itemTypes uses underscores alone.
TEST(ConfigRowGettersTest, NumberListsInTexts) {
    game::TechTreeCommCfgVo research;
    EXPECT_TRUE(research.lines().empty());
    research.arrows = "1_2,1_3";
    EXPECT_EQ(research.lines(), (std::vector<std::vector<uint32_t>>{{1, 2}, {1, 3}}));

    game::MonstorCfgVo monster;
    EXPECT_TRUE(monster.items().empty());
    monster.itemTypes = "30001_30002";
    EXPECT_EQ(monster.items(), (std::vector<uint32_t>{30001, 30002}));
}

TEST(ConfigRowGettersTest, RewardAndTroopPairs) {
    using game::CfgItemNum;
    struct AwardCase {
        const char* text;
        std::vector<CfgItemNum> expected;
    };
    // An ampersand parts the pairs and an underscore parts id from count. A list whose first id is
    // 0 counts as no award at all: "0_5&30001_2" loses its second pair too. An id without a count
    // is kept, with count 0.
    const AwardCase awards[] = {
        {"", {}},
        {"0", {}},
        {"0_5&30001_2", {}},
        {"30001_100&30002_50", {{30001, 100}, {30002, 50}}},
        {"30001", {{30001, 0}}},
    };
    for (const auto& c : awards) {
        game::CheckPointInfoCfgVo stage;
        stage.awardItem = c.text;
        EXPECT_EQ(stage.awardItemArr(), c.expected) << c.text;
    }

    game::CheckPointDetailInfoCfgVo battle;
    battle.armyInfo = "1_50&2_30";
    battle.ownerArmyInfo = "1_40";
    battle.armyProp = "0";
    // Here underscores part ids that have no counts, so this text means two awards, whereas the
    // pair lists above would take the second number as a count.
    battle.awardInfo = "30001_30002";
    EXPECT_EQ(battle.armyInfoArr(), (std::vector<game::CfgArmyNum>{{1, 50}, {2, 30}}));
    EXPECT_EQ(battle.ownerArmyInfoArr(), (std::vector<game::CfgArmyNum>{{1, 40}}));
    EXPECT_TRUE(battle.armyPropArr().empty());
    battle.armyProp = "2125_300";
    EXPECT_EQ(battle.armyPropArr(), (std::vector<game::CfgPropNum>{{2125, 300}}));
    EXPECT_EQ(battle.awardInfoArr(), (std::vector<game::CfgAwardId>{{30001}, {30002}}));

    game::SignPrizeDayCfgVo sign;
    sign.itemType = "30002_200&30003_50";
    EXPECT_EQ(sign.itemTypeVec(), (std::vector<game::CfgItemTypeNum>{{30002, 200}, {30003, 50}}));

    game::LivenessCfgVo chest;
    // itemType gives the id of the first pair in des, or 0 when there is none.
    EXPECT_EQ(chest.itemType(), 0u);
    chest.des = "30001_100&30002_50";
    EXPECT_EQ(chest.itemType(), 30001u);
    EXPECT_EQ(chest.itemTypeVec().size(), 2u);
}

TEST(ConfigRowGettersTest, TaskGuidanceGoesToAButtonForGoalsOfKindSix) {
    // Kind six alone does not decide it: with condition1 at 10 the answer is false, and 12, which
    // passes for kind six, fails for kind three.
    const std::tuple<int, int, bool> cases[] = {{6, 12, true}, {6, 6, true}, {6, 10, false}, {3, 12, false}};
    for (auto [targettype, condition1, expected] : cases) {
        game::taskVo task;
        task.targettype = targettype;
        task.condition1 = condition1;
        EXPECT_EQ(task.headCityBtn(), expected) << targettype << "/" << condition1;
    }
}

}  // namespace
