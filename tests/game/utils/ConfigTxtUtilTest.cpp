/*
 * Checks how a compact text such as 9_Ann_7 becomes a readable sentence. The first field picks a
 * template row, the row's text is a key into the names table, and the other fields fill the
 * markers of the sentence found there. The fixture supplies each link: names() the sentences,
 * SetUp the template rows and the rows that id arguments point at.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/text/ConfigTxtUtil.h"
#include "game/utils/LanguageFixture.h"

namespace {

using game::ConfigTxtUtil;

class ConfigTxtUtilTest : public utilstest::LanguageFixture {
protected:
    // The base SetUp calls this before data exists, so the XML must not depend on any row. The
    // bars in "typed" keep the result of each marker apart in the expected text.
    std::string names() const override {
        return R"(<names>
            <plain>No markers here</plain><two>【100%s】 and 【110%d】</two><one>【100%s】!</one>
            <typed>[【102%s】|【103%d】|【104%d】|【105%d】|【106%d】|【107%d】|【108%d】|【109%d】|【110%d】|【111%d】|【114%d】|【112%s】|【999%s】|【%s】]</typed>
            <braces>{0} got 【100%s】, {1} stays</braces>
            <itemName>Axe</itemName><equipName>Sword</equipName><monsterName>Wolf</monsterName>
            <pointName>Pass</pointName><generalName>Li</generalName><activityName>Feast</activityName>
        </names>)";
    }
    void SetUp() override {
        // Must come first: it creates data, which the lines below dereference.
        LanguageFixture::SetUp();
        template_(5001, "plain");
        template_(9, "two");
        template_(32011, "one");
        template_(20, "typed");
        template_(21, "braces");
        // The name is again a key of the names table, so item 30001 is shown as Axe.
        data->item.add(30001, row<game::ItemCfgVo>([](auto& r) { r.id = 30001, r.name = "itemName"; }));
        data->equipment.add(40, row<game::EquipCfgVo>([](auto& r) { r.id = 40, r.tpeyName = "equipName"; }));
        data->monster.add(7, row<game::MonstorCfgVo>([](auto& r) { r.id = 7, r.name = "monsterName"; }));
        // The table key differs from typeId on purpose: the marker is given 55, so the row must be
        // found by its field and not by its key. The general and the activity below work the same
        // way.
        data->checkPointInfo.add(
            1, row<game::CheckPointInfoCfgVo>([](auto& r) { r.typeId = 55, r.name = "pointName"; }));
        data->generals.add(
            2, row<game::GeneralCfgVo>([](auto& r) { r.generalType = 66, r.name = "generalName"; }));
        data->activities.add(
            3, row<game::activitiesvo>([](auto& r) { r.type = 77, r.comment = "activityName"; }));
    }
    template <typename Row, typename Fill>
    static Row row(Fill fill) {
        Row r;
        fill(r);
        return r;
    }
    void template_(uint32_t id, const char* key) {
        data->configText.add(id, row<game::ConfigTextCfgVo>([&](auto& r) { r.id = id, r.text = key; }));
    }
};

TEST_F(ConfigTxtUtilTest, ExpandsTemplatesOfKnownIdsAndPassesOtherTextThrough) {
    const std::pair<const char*, const char*> cases[] = {
        {"5001", "No markers here"},
        {"5001_extra_args", "No markers here"},
        {"hello_world", "hello_world"},  // not a number: id 0, no row
        {"4242_a", "4242_a"},            // no row for the id
        {"", ""},
        {"9_Ann_7", "Ann and Wolf"},
        {"9_Ann_8", "Ann and 8"},          // no monster 8: the argument itself
        {"9_Ann", "Ann and "},             // a marker without an argument shows nothing
        {"32011_x_a", "a!"},               // ids 32010 to 32013 skip one more field
        {"21_A_B", "A got A, {1} stays"},  // only places of markers are filled
        {"9_{1}_7", "{1} and Wolf"},       // put-in text is not expanded again
    };
    // For 9_Ann_7, row 9 leads to "two", Ann fills the first marker as it is, and 7 fills the
    // second as monster 7, Wolf.
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ConfigTxtUtil::operateStringToConfigTxt(input), expected) << input;
}

TEST_F(ConfigTxtUtilTest, EachMarkerTypeConvertsItsArgument) {
    // Arguments meet the markers from left to right: 5 becomes Leader, 30001 Axe, and 7200 seconds
    // 2h.
    EXPECT_EQ(ConfigTxtUtil::operateStringToConfigTxt("20_5_30001_7200_1_77_4_40_12_7_55_66_x_y_z"),
              "[Leader|Axe|2h|scout|Feast|Food|Sword|Kingdom 12|Wolf|<Pass>|Li|x|y|z]");
    // Numbers without a matching row or title give the argument itself.
    EXPECT_EQ(ConfigTxtUtil::operateStringToConfigTxt("20_9_1_abc_1_1_4_41_3_8_56_67_x_y_z"),
              "[9|1|abc|scout|1|Food|41|Kingdom 3|8|56|67|x|y|z]");
    // Two arguments for fourteen markers: the other twelve turn into nothing, while the bars
    // between them stay.
    EXPECT_EQ(ConfigTxtUtil::operateStringToConfigTxt("20_1_x"), "[Soldier|x||||||||||||]");
}

}  // namespace
