/*
 * Checks the lookups in the system configuration table: values, parameters, parameters split into
 * boxes, comparisons chosen by a row's type, and lists picked by an id range. Each test fills the
 * fixture's empty table through row() and then calls the static CommUtil functions, which get only
 * numbers and find the rows through the shared store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/tables/CommUtil.h"
#include "game/utils/LanguageFixture.h"

namespace {

using game::CommUtil;
using Boxes = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

class CommUtilTest : public utilstest::LanguageFixture {
protected:
    void row(uint32_t id, uint32_t type, uint32_t value, std::string param = {}) {
        game::SystemCommCfgVo r;
        r.id = id;
        r.type = type;
        r.value = value;
        r.param = std::move(param);
        data->systemComm.add(id, r);
    }
};

TEST_F(CommUtilTest, ValuesParamsAndBoxes) {
    // 4000000000 does not fit a signed 32-bit integer, so this row would show a value turned
    // negative on its way out.
    row(1, 0, 4000000000u, "a_b&c_d");
    row(2, 0, 0, "");
    row(3, 0, 0, "single");
    EXPECT_EQ(CommUtil::getValue(1), 4000000000);
    EXPECT_EQ(CommUtil::getValue(99), 0);
    EXPECT_EQ(CommUtil::getParam(1), "a_b&c_d");
    EXPECT_EQ(CommUtil::getParam(99), "");
    // An ampersand parts the boxes and an underscore the fields of one. Empty text still gives one
    // box with one empty field, and an absent row acts like empty text.
    EXPECT_EQ(CommUtil::asBoxParam(1), (Boxes{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(CommUtil::asBoxParam(2), (Boxes{{""}}));
    EXPECT_EQ(CommUtil::asBoxParam(99), (Boxes{{""}}));
    EXPECT_EQ(CommUtil::asBoxParam(3), (Boxes{{"single"}}));
}

TEST_F(CommUtilTest, OperateNumbComparesByTheRowType) {
    // Rows 11 to 18 get types 1 to 8, so the id less 10 is the type in the cases below.
    for (uint32_t type = 1; type <= 8; ++type) row(10 + type, type, 5, "10");
    row(30, 7, 5, "ten");
    struct Case {
        int64_t id;
        std::vector<int64_t> trueFor;
        std::vector<int64_t> falseFor;
    };
    const Case cases[] = {
        {11, {5}, {4, 6}},            // equal
        {12, {4}, {5, 6}},            // less
        {13, {4, 5}, {6}},            // at most
        {14, {6}, {4, 5}},            // greater
        {15, {5, 6}, {4}},            // at least
        {16, {4, 6}, {5}},            // not equal
        {17, {6, 7, 8, 9}, {5, 10}},  // strictly between value and param
        {18, {}, {4, 5, 6}},          // unknown type
        {30, {}, {6, 7}},             // a bound that is no number
        {99, {}, {0, 5}},             // no row
    };
    for (const Case& c : cases) {
        for (int64_t v : c.trueFor) EXPECT_TRUE(CommUtil::operateNumb(v, c.id)) << c.id << ": " << v;
        for (int64_t v : c.falseFor) EXPECT_FALSE(CommUtil::operateNumb(v, c.id)) << c.id << ": " << v;
    }
}

TEST_F(CommUtilTest, ResourceItemsComeFromRowsBetween300And400) {
    // Both ends are outside the range; if row 300 counted, the lookup of 2 and 3 could return
    // "edge".
    row(300, 0, 203, "edge");
    row(400, 0, 203, "edge");
    // The pair (2, 3) finds value 203 and (1, 1) finds 101, which fits first * 100 + second.
    row(305, 0, 203, "1_2_3");
    row(399, 0, 101, "x");
    EXPECT_EQ(CommUtil::getResourceItem(2, 3), (Texts{"1", "2", "3"}));
    EXPECT_EQ(CommUtil::getResourceItem(1, 1), (Texts{"x"}));
    EXPECT_EQ(CommUtil::getResourceItem(9, 9), Texts{});
}

}  // namespace
