// The altar: the kill award over the `systemComm` rows 3 to 10 by their
// comparison type, the activity test at its end, the award in the player's
// totals of effects 2100 and 2103, the logout, and the panel over the
// sample UI pack: its level effects, both countdowns, the award part gone at
// award level 0 or when its period ends, and its pictures.

#include <gtest/gtest.h>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "engine/display/JFlashText.h"
#include "game/common/AltarLogic.h"
#include "game/common/InformationLogic.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/module/altar/view/AltarMediator.h"
#include "game/module/altar/view/AltarSkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/display/Sprite.h"

namespace {

using game::AltarLogic;

// The slot ties the building record of SetUp() to the panel that open() asks for. The level
// selects the effect texts: level 2 is why the panel test expects lv2a to lv2d.
constexpr uint32_t ALTAR_SLOT = 15, ALTAR_LEVEL = 2;
// Unsigned like the times of the reply, so that sums such as NOW + 500 need no cast.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// One systemComm row in short form. For types 1 to 6 the level is compared with value, and param
// lists the awards as effect_amount joined by &. A type 7 row uses param as the upper bound of its
// range instead.
struct Row {
    uint32_t id, type, value;
    std::string param;
};

// SetUp() prepares an altar of level 2 with its texts and level rows. Tests then set the award
// rows with awardRows(), deliver the server's times with times(), and look at AltarLogic or at the
// panel that open() returns.
class AltarTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off by length, which works as long as the base text ends in exactly
        // that tag with nothing after it. It is put back once the altar keys are added.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys;
        for (int i = 1; i <= 5; ++i) keys.push_back("altar.altar" + std::to_string(i));
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        // Each name's text is the key itself, so a test that reads rankA or lv2a knows which
        // column and level the panel picked.
        for (const char* key : {"rankA", "rankB", "rankC", "rankD", "lv1a", "lv1b", "lv1c", "lv1d", "lv2a",
                                "lv2b", "lv2c", "lv2d"})
            xml += std::string("<") + key + ">" + key + "</" + key + ">";
        // One text holds both award rows: the bar separates the rows and the full-width colon
        // separates title from value. From band2 the panel shows "Kill attack" with "20%" and
        // "Kill defence" with "9%", so both separators must stay as they are.
        return xml +
               "<band1>Kill attack：10%|Kill defence：5%</band1><band2>Kill attack：20%|Kill "
               "defence：9%</band2>"
               "</names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // After a skip in the base there is no sample data to build on, and the skip does not
        // leave this function by itself.
        if (IsSkipped()) return;
        game::AltarMediator::registerPanel();
        // AltarLogic is a singleton, so times set by an earlier test would otherwise count here.
        AltarLogic::resetForTests();
        // Type 12 is the altar's building type: the page, its level rows and the showBuildUi()
        // call in open() use the same number.
        record(ALTAR_SLOT, 12, ALTAR_LEVEL, 1012);
        game::BuildDetailsCfgVo page;
        page.id = 12;
        page.typeId = 12;
        // Titles of the four effect rows; the values beside them come from the level rows below,
        // rank0 to rank3 in the same order.
        page.rankname1 = "rankA";
        page.rankname2 = "rankB";
        page.rankname3 = "rankC";
        page.rankname4 = "rankD";
        store->buildDetails.add(12, page);
        int id = 1;
        // Both levels get different texts, so a panel that read the wrong level would show lv1a
        // instead of lv2a.
        for (uint32_t lev = 1; lev <= 2; ++lev) {
            const std::string k = "lv" + std::to_string(lev);
            detailRow(id++, 12, lev, {k + "a", k + "b", k + "c", k + "d"}, 0);
        }
        // Type 13 holds the award texts. Its lev is not the award level itself: at award level 2
        // the panel shows band2, the row with lev 10.
        detailRow(id++, 13, 5, {"band1", "0", "0", "0"}, 2);
        detailRow(id++, 13, 10, {"band2", "0", "0", "0"}, 2);
    }
    void TearDown() override {
        AltarLogic::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Needs four entries in ranks, as they are read without a bounds check. Rows are filed under
    // id, so each call needs a new one.
    void detailRow(int id, uint32_t type, uint32_t lev, const std::vector<std::string>& ranks,
                   uint32_t special) {
        game::BuildDetailLevAddCfgVo row;
        row.id = uint32_t(id);
        row.typeId = type;
        row.lev = lev;
        row.rank0 = ranks[0];
        row.rank1 = ranks[1];
        row.rank2 = ranks[2];
        row.rank3 = ranks[3];
        row.special = special;
        store->buildLevDetail.add(id, row);
    }
    void awardRows(const std::vector<Row>& rows) {
        // Emptied first so that a case is decided by its own rows alone; the table test calls this
        // once per case.
        store->systemComm.clear();
        for (const Row& r : rows) {
            game::SystemCommCfgVo vo;
            vo.id = r.id;
            vo.type = r.type;
            vo.value = r.value;
            vo.param = r.param;
            store->systemComm.add(r.id, vo);
        }
    }
    // Delivers the altar reply through the normal receive path, so the handler is tested along
    // with the logic. The values are, in order, altar start, altar end, award level, award start
    // and award end. The list may be shorter: one test sends three values and leaves the award
    // period out.
    static void times(const std::vector<uint32_t>& values) {
        testpeer::FrameWriter f(5008);
        f.u16(13).u16(0).u32(uint32_t(values.size()));
        for (uint32_t v : values) f.u32(v);
        auto frame = f.bytes();
        // The receiver gets the frame without its first two bytes, and reads it little-endian.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    std::shared_ptr<game::AltarMediator> open() {
        // Goes through the city's own entry point, as a tap on the building would need, and lets
        // one frame pass before the panel is looked up.
        game::CityLogic::showBuildUi(12, ALTAR_SLOT);
        frame();
        return openPanel<game::AltarMediator>();
    }
    static std::string valueOf(const std::shared_ptr<game::TitleIconText>& row) {
        return row->valueText()->htmlText();
    }
};

TEST_F(AltarTest, TheFirstRowThatAcceptsTheAwardLevelDecidesByItsComparisonType) {
    // The expected awards are the raw amounts from the rows, before the scaling that
    // InformationLogic applies.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        uint32_t level;
        int64_t award2100, award2103;
    };
    const std::string both = "2100_500&2103_300";
    // The level stands on the left of each comparison: types 1 to 6 mean equal, below, at most,
    // above, at least and not equal. Type 7 at level 15 accepts between 10 and 20, and since its
    // param is a bound and not an award list the result is 0, although row 4 would give 500. At
    // level 20 the range refuses and row 4 decides. Level 0 gives nothing even where "at least 0"
    // would accept it.
    const Case cases[] = {
        {"level 0 gives nothing", {{3, 5, 0, both}}, 0, 0, 0},
        {"type 1 equal", {{3, 1, 4, both}}, 4, 500, 300},
        {"type 1 not equal", {{3, 1, 4, both}}, 5, 0, 0},
        {"type 2 below", {{3, 2, 4, both}}, 3, 500, 300},
        {"type 2 at the value", {{3, 2, 4, both}}, 4, 0, 0},
        {"type 3 at the value", {{3, 3, 4, both}}, 4, 500, 300},
        {"type 3 above", {{3, 3, 4, both}}, 5, 0, 0},
        {"type 4 above", {{3, 4, 4, both}}, 5, 500, 300},
        {"type 4 at the value", {{3, 4, 4, both}}, 4, 0, 0},
        {"type 5 at the value", {{3, 5, 4, both}}, 4, 500, 300},
        {"type 5 below", {{3, 5, 4, both}}, 3, 0, 0},
        {"type 6 other", {{3, 6, 4, both}}, 5, 500, 300},
        {"type 6 same", {{3, 6, 4, both}}, 4, 0, 0},
        {"an unknown type never accepts", {{3, 9, 4, both}}, 4, 0, 0},
        {"a range row accepts inside and gives nothing", {{3, 7, 10, "20"}, {4, 5, 0, both}}, 15, 0, 0},
        {"a range row refuses its bounds", {{3, 7, 10, "20"}, {4, 5, 0, both}}, 20, 500, 300},
        {"the first accepting row decides even at 0", {{3, 5, 1, "2103_70"}, {4, 5, 1, both}}, 2, 0, 70},
        {"entries of one effect are summed", {{3, 5, 1, "2100_5&2100_7&2103_1"}}, 2, 12, 1},
        {"a later row serves when the earlier refuse", {{3, 1, 9, both}, {10, 5, 1, "2100_1"}}, 2, 1, 0},
        {"row 11 is not an award row", {{11, 5, 1, both}}, 2, 0, 0},
        {"malformed amounts count nothing", {{3, 5, 1, "2100_x&2100&2103_4"}}, 2, 0, 4},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the expectations below share the same lines for
        // all cases.
        SCOPED_TRACE(c.name);
        awardRows(c.rows);
        // Start and end are 0 here and the awards still come out, so AltarLogic's totals follow
        // the award level and not whether the altar is active.
        AltarLogic::getInstance().setTimes({0, 0, c.level});
        EXPECT_EQ(AltarLogic::getInstance().getTotalEffevtValue(2100), c.award2100);
        EXPECT_EQ(AltarLogic::getInstance().getTotalEffevtValue(2103), c.award2103);
    }
}

TEST_F(AltarTest, TheAltarIsActiveBelowItsEndAndTheAwardJoinsTheTotalsOfItsTwoEffects) {
    // Effect 2125 is in the row on purpose, to show that the player's totals do not pick it up.
    awardRows({{3, 5, 1, "2100_500&2103_250&2125_900"}});
    // The start lies after the end, so the expectations below can hold only if the start is
    // ignored.
    times({NOW + 100, NOW + 60, 3, 0, 0});
    EXPECT_TRUE(AltarLogic::getInstance().isActityAltar()) << "before its start it counts as active";
    // The end itself is excluded: at 59 seconds the altar is still active, at 60 it is over.
    setNow(NOW + 59);
    EXPECT_TRUE(AltarLogic::getInstance().isActityAltar());
    setNow(NOW + 60);
    EXPECT_FALSE(AltarLogic::getInstance().isActityAltar());
    // The player's totals are a hundredth of the row's amounts: 500 becomes 5 and 250 becomes 2.5.
    // The clock already stands at the altar's end, so the award counts on after it.
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2100), 5);
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2103), 2.5);
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2125), 0) << "only the two award effects";
}

TEST_F(AltarTest, LogoutForgetsTheAltarTimesSoTheNextAccountCountsNothing) {
    awardRows({{3, 5, 1, "2100_500"}});
    // All five values are nonzero, so each zero found after the logout was put there by it.
    times({NOW - 10, NOW + 600, 3, NOW - 10, NOW + 300});
    ASSERT_TRUE(AltarLogic::getInstance().isActityAltar());
    storetest::logout();
    const AltarLogic& altar = AltarLogic::getInstance();
    EXPECT_EQ(std::vector<uint32_t>({altar.startTime(), altar.endTime(), altar.heroLev(),
                                     altar.priStartTime(), altar.priEndTime()}),
              std::vector<uint32_t>(5, 0));
    EXPECT_FALSE(altar.isActityAltar());
    // The award row is still in the table; the total is 0 because the award level went back to 0.
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2100), 0);
}

TEST_F(AltarTest, ThePanelShowsTheLevelsEffectsAndAsksForTheTimes) {
    // Set up before the panel opens, so that the request sent on opening is caught.
    nettest::LoopbackGameConnection server;
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto& skin = *panel->altarView();
    // An assertion that stops the test, since the lines below index rows 0 and 3.
    ASSERT_EQ(skin.effectRows().size(), 4u);
    EXPECT_EQ(skin.effectRows()[0]->titleText()->text(), "rankA");
    EXPECT_EQ(valueOf(skin.effectRows()[0]), "lv2a");
    EXPECT_EQ(valueOf(skin.effectRows()[3]), "lv2d");
    // No reply has arrived in this test, so the bar shows its idle text.
    EXPECT_EQ(skin.altarBar()->textField()->text(), "altar.altar4");
    // Opening sends a single request, with the same protocol and action that times() answers.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5008, 13}}));
}

TEST_F(AltarTest, BothCountdownsRunAndTheAwardPartFollowsTheAwardLevel) {
    auto panel = open();
    auto& skin = *panel->altarView();
    // The altar's period runs from 100 seconds ago to 500 ahead, 600 in all with 100 passed. The
    // award's runs from 50 ago to 250 ahead, 300 in all.
    times({NOW - 100, NOW + 500, 2, NOW - 50, NOW + 250});
    EXPECT_TRUE(skin.altarBar()->running());
    EXPECT_EQ(skin.altarBar()->totalTime(), 600u);
    EXPECT_DOUBLE_EQ(skin.altarBar()->passTime(), 100);
    // Stops the test if the award part is missing, because its bar and rows are read next.
    ASSERT_TRUE(skin.awardPart());
    EXPECT_TRUE(skin.awardBar()->running());
    EXPECT_EQ(skin.awardBar()->totalTime(), 300u);
    EXPECT_EQ(skin.awardRows()[0]->titleText()->text(), "Kill attack");
    EXPECT_EQ(valueOf(skin.awardRows()[0]), "20%");
    EXPECT_EQ(skin.awardRows()[1]->titleText()->text(), "Kill defence");
    EXPECT_EQ(valueOf(skin.awardRows()[1]), "9%");
    // The award period's end takes the award part off; the altar's bar runs on.
    frame(251);
    // The frame moved the time one second past the 250 the award had left, while the altar still
    // has 249 of its 600.
    EXPECT_FALSE(skin.awardPart());
    EXPECT_TRUE(skin.altarBar()->running());
    EXPECT_EQ(skin.awardBar()->textField()->text(), "altar.altar4");
}

TEST_F(AltarTest, AnAwardLevelOf0TakesTheAwardPartOffAndAnEmptyPeriodLeavesTheIdleText) {
    auto panel = open();
    auto& skin = *panel->altarView();
    // Start and end are equal, so the period has no length and the bar does not run, even though
    // the end is still ahead.
    times({NOW + 100, NOW + 100, 0});
    EXPECT_FALSE(skin.awardPart());
    EXPECT_FALSE(skin.altarBar()->running());
    EXPECT_EQ(skin.altarBar()->textField()->text(), "altar.altar4");
    // Once off, it stays off while the panel is open.
    times({NOW - 100, NOW + 500, 1, NOW - 50, NOW + 250});
    EXPECT_FALSE(skin.awardPart());
    // Unlike the award part, the altar's bar does recover: it was idle after the first reply and
    // runs after the second.
    EXPECT_TRUE(skin.altarBar()->running());
}

TEST_F(AltarTest, Pictures) {
    // Two wide screens and one upright phone, each with a newly opened panel.
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        // Sent before drawing, so the pictures show both bars running and the award part present.
        times({NOW - 100, NOW + 500, 2, NOW - 50, NOW + 250});
        // Both wide aspects use the name altar; drawPanels() is given the aspect as well.
        const std::string name = aspect.height > aspect.width ? "upright-altar" : "altar";
        EXPECT_GT(drawPanels(aspect, name), 20u);
        // The panel is removed and a frame passes before the next aspect is set, so that open()
        // does not meet the panel laid out for the previous one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
