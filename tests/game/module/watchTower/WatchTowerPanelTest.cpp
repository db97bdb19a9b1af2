// The watchtower panel over the sample UI pack: the query and the alarm
// stop on opening, the list by watchtower level from the answer's frames,
// the rows' kinds, arrows and countdowns, the detail on a tap, the red
// button, the level's reset on logout, and the pictures at a wide and a 4:3
// stage. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "engine/display/JList.h"
#include "engine/display/JProgressBar.h"
#include "game/MainWindowsLayer.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/watchTower/data/WatchTowerLevelData.h"
#include "game/module/watchTower/logic/WatchTowerLogic.h"
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"
#include "game/module/watchTower/view/WatchTowerMediator.h"
#include "game/module/watchTower/view/WatchTowerPage.h"
#include "game/module/watchTower/view/WatchTowerPageListItem.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"
#include "game/module/watchTower/view/WatchTowerUint.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using game::WatchTowerPageListItem;
using game::WatchTowerSkin;

constexpr uint32_t TOWER_SLOT = 12;
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// The id decides which march a frame speaks of, and by default the march is a scout that left 60
// seconds ago and arrives in 90. As in any designated initializer, the tests must name the fields
// in this order.
struct March {
    uint64_t id = 1;
    uint32_t type = 1;
    uint32_t start = NOW - 60;
    uint32_t end = NOW + 90;
    uint32_t state = 1;
};

class WatchTowerPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // More keys are added by cutting the closing tag and writing it again after them, which
        // needs the base text to end in that very tag.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"warRoom.warRoom2", "time.day"};
        for (const char* key :
             {"watchTowerTitle", "watchDes2", "watchDes17", "watchDes18", "watchDes20", "marchType1",
              "marchType2", "marchType3", "marchType4", "marchType6", "noMarch", "needLevel"})
            keys.push_back(std::string("watchTower.") + key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        game::MarchTowerData::resetForTests();
        game::WatchTowerLevelData::resetForTests();
        game::WatchTowerMediator::registerPanel();
        // The name appears in the text of a list row, so the expected line contains Harrowgate.
        game::CityData::cityDataFull->cityName = "Harrowgate";
        // Building 7 stands in the tower's slot. open() sets the level afresh for each test, and
        // 1012 is the same number that the upgrade test hands to job().
        record(TOWER_SLOT, 7, 3, 1012);
        // The table hands out const rows, so the cast is what lets the test raise the top level to
        // 9, in line with the level rows added up to 9 below. Row 7 must already exist, as the
        // pointer is dereferenced at once.
        const_cast<game::BuildCommonCfgVo&>(*store->buildCommon.get(7)).maxlevel = 9;
        for (uint32_t level = 6; level <= 9; ++level) levelRow(7, level);
    }
    void TearDown() override {
        game::MarchTowerData::resetForTests();
        game::WatchTowerLevelData::resetForTests();
        CityPanelFixture::TearDown();
    }
    static void receive(const std::vector<uint8_t>& frame) {
        // Drops the first two bytes, because the receiver expects to start at the protocol number.
        // The frame must therefore hold at least two bytes. The number is little-endian, as is the
        // rest.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // A march-data frame (5208) of the action.
    static std::vector<uint8_t> marchData(uint16_t action, const March& m) {
        // The whole march is written as the body whatever the action is, so the begin and end
        // frames have the same length as a frame that brings a march.
        game::MapMarchDataReceiveVo march;
        march.sMarchType = m.type;
        march.cMarchState = m.state;
        march.sSourcePosX = 1;
        march.sSourcePosY = 2;
        march.sTargetPosX = 30;
        march.sTargetPosY = 40;
        march.nStartTime = m.start;
        march.nEndTime = m.end;
        march.nSpeed = 1;
        march.nParam3 = 300;
        march.i64OwnerID = game::UInt64(900, 0);
        march.nServerGroup = 1;
        march.i64MarchID = game::UInt64::fromValue(m.id);
        testpeer::FrameWriter w(5208);
        return w.u16(action).u16(0).raw(game::FieldsWrite::bytesOf(march)).bytes();
    }
    // The answer to the panel's query: begin, one frame per march, end.
    static void answer(const std::vector<March>& marches) {
        // The begin and end frames carry a default march, which is not listed: an answer without
        // marches leaves the list empty and brings up the hint that none comes.
        receive(marchData(13, {}));
        for (const March& m : marches) receive(marchData(14, m));
        receive(marchData(15, {}));
    }
    // Opens the panel the way the city does, through the building in its slot. The level is
    // written to the slot first, because the panel takes the watchtower level from there and the
    // rows depend on it.
    std::shared_ptr<game::WatchTowerMediator> open(uint32_t level) {
        slot(TOWER_SLOT)->level = level;
        game::CityLogic::showBuildUi(7, TOWER_SLOT);
        frame();
        return openPanel<game::WatchTowerMediator>();
    }
    // Returns the rows in list order, which is the order the marches came in. The panel must not
    // be null.
    static std::vector<std::shared_ptr<WatchTowerPageListItem>> rows(
        const std::shared_ptr<game::WatchTowerMediator>& panel) {
        std::vector<std::shared_ptr<WatchTowerPageListItem>> out;
        for (const auto& row : panel->towerView()->page()->list()->items())
            out.push_back(std::dynamic_pointer_cast<WatchTowerPageListItem>(row));
        return out;
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(testsupport::drawLayers({windows}, int(aspect.width), int(aspect.height), 0x101010,
                                          name + "-" + aspect.code),
                  20u)
            << name;
    }
};

TEST_F(WatchTowerPanelTest, OpeningAsksForTheMarchesAndStopsTheAlarm) {
    std::vector<std::string> warnings;
    // Listening starts before the panel opens, since the alarm is stopped during the opening.
    rt::ScopedListener listener =
        engine::Pools::eventDispatcher->addEventListener(game::EventType::CITY_WARNNING, [&](rt::Event& e) {
            if (const auto* text = std::any_cast<std::string>(&e.data())) warnings.push_back(*text);
        });
    // The connection has to exist before open(), or the query would be sent with nothing here to
    // catch it.
    nettest::LoopbackGameConnection server;
    auto panel = open(3);
    ASSERT_TRUE(panel);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Bytes 2 and 3 hold the protocol number, low byte first: 0x57 and 0x14 give 87 + 20 * 256 =
    // 5207. The action follows in bytes 4 and 5.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5207);
    EXPECT_EQ(frames[0][4] | frames[0][5] << 8, 10);
    EXPECT_EQ(frames[0].size() - 12, 44u) << "the body of the query";
    EXPECT_EQ(warnings, std::vector<std::string>{"stop"});
    EXPECT_TRUE(rows(panel).empty()) << "empty until the answer";
}

TEST_F(WatchTowerPanelTest, TheAnswerListsTheMarchesFromLevelThreeOnly) {
    for (uint32_t level : {2u, 3u}) {
        SCOPED_TRACE(level);
        auto panel = open(level);
        EXPECT_EQ(WatchTowerSkin::watchTowerLev(), level);
        // March 7 is sent before march 5 and also listed first, so the rows follow arrival and not
        // the id.
        answer({{.id = 7, .type = 7}, {.id = 5, .type = 6}});
        const auto shown = rows(panel);
        // At level 2 the answer comes in just the same, but the list shows none of it.
        if (level < 3) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[0]->lineText()->text(),
                      "watchTower.watchDes18HarrowgatewatchTower.watchDes2watchTower.marchType6watchTower."
                      "watchDes20");
            EXPECT_EQ(shown[0]->icon()->url(), "army/attack.img");
            EXPECT_TRUE(shown[0]->lineText()->visible());
            // At level 3 a row is only its line and icon. The arrow comes at level 5 and the gauge
            // at 7, as the tests further down check.
            EXPECT_FALSE(shown[0]->arrow()->visible());
            EXPECT_FALSE(shown[0]->gauge()->visible());
            EXPECT_FALSE(shown[0]->icon()->frameVisible());
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// An empty list says why it is empty; a list with rows says nothing over them.
TEST_F(WatchTowerPanelTest, AnEmptyListSaysWhetherTheLevelIsTooLowOrNoMarchComes) {
    struct Case {
        uint32_t level;
        bool answered;
        std::vector<March> marches;
        std::string hint;
    };
    // The level comes before the answer: at 2 the hint is about the level whether or not marches
    // came. At 3 the list stays silent until the answer has ended, and only then says that no
    // march comes.
    const Case cases[] = {
        {2, false, {}, "watchTower.needLevel"},
        {2, true, {{.id = 7}}, "watchTower.needLevel"},
        {3, false, {}, ""},  // the answer is still on its way
        {3, true, {}, "watchTower.noMarch"},
        {3, true, {{.id = 7}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.marches.size() << " marches");
        auto panel = open(c.level);
        ASSERT_TRUE(panel);
        if (c.answered) answer(c.marches);
        const auto& hint = panel->towerView()->page()->hint();
        // A hidden label counts as no hint, whatever text it may still hold.
        EXPECT_EQ(hint->visible() ? hint->text() : std::string(), c.hint);
        engine::PanelManager::instance().removeAllPanel();
        frame();
        // The store outlives the panel, so the march of one case would otherwise still be there
        // for the next.
        game::MarchTowerData::resetForTests();
    }
}

// Number and text key don't always agree: kind 7 uses the name key marchType6, while kind 6 is
// named by a warRoom key and has its own icon. Kinds without an entry, such as 5 and 12, give
// empty text instead of failing.
TEST_F(WatchTowerPanelTest, KindsHaveTheirNamesAndIcons) {
    const auto& logic = game::WatchTowerLogic::getInstance();
    EXPECT_EQ(logic.getTypeUrl(7), "army/attack.img");
    EXPECT_EQ(logic.getTypeName(7), "watchTower.marchType6");
    EXPECT_EQ(logic.getTypeUrl(6), "army/reinforcing.img");
    EXPECT_EQ(logic.getTypeName(6), "warRoom.warRoom2");
    EXPECT_EQ(logic.getTypeUrl(1), "army/scout.img");
    EXPECT_EQ(logic.getTypeUrl(5), "");
    EXPECT_EQ(logic.getTypeName(5), "");
    EXPECT_EQ(logic.getTypeName(12), "");
}

TEST_F(WatchTowerPanelTest, BelowLevelFiveATapDoesNothingFromLevelFiveItOpensTheDetail) {
    for (uint32_t level : {4u, 5u}) {
        SCOPED_TRACE(level);
        auto panel = open(level);
        answer({{.id = 77, .type = 1}});
        auto row = rows(panel).at(0);
        EXPECT_EQ(row->arrow()->visible(), level >= 5);
        // Created only after the panel has opened and been answered, so the panel's own query
        // isn't in its record and whatever it holds comes from the tap.
        nettest::LoopbackGameConnection server;
        row->onClick();
        frame();
        auto detail = openPanel<game::WatchTowerDetailMediator>();
        if (level < 5) {
            EXPECT_FALSE(detail);
            EXPECT_TRUE(server.received().empty());
        } else {
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->position(), 0u);
            EXPECT_EQ(detail->panel()->titleText()->text(), "watchTower.watchTowerTitle");
            const auto sent = requests(server, 1);
            ASSERT_EQ(sent.size(), 1u);
            // The same protocol as the list's query, but action 11 in place of 10, now asking for
            // one march.
            EXPECT_EQ(sent[0], std::make_pair(5207u, 11u));
            const auto frame0 = server.frames(1)[0];
            // Skips the two length bytes and the two of the protocol number, then 28 bytes of the
            // message. The id is little-endian and 77 fits in one byte, so looking at the lowest
            // byte is enough.
            EXPECT_EQ(frame0[4 + 28], 77) << "the march id";
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(WatchTowerPanelTest, FromLevelSevenARowCountsDownToTheArrival) {
    // The rows are made without a panel, so nothing else sets the tower level. It must be 7 before
    // setData for the gauges to appear.
    WatchTowerSkin::setWatchTowerLev(7);
    answer({{.id = 1, .start = NOW - 60, .end = NOW + 90},
            {.id = 2, .start = NOW - 3600, .end = NOW + 30 * 3600},
            {.id = 3, .start = NOW + 60, .end = NOW + 60},
            {.id = 4, .start = NOW - 100, .end = NOW - 1}});
    std::vector<std::shared_ptr<WatchTowerPageListItem>> shown;
    for (uint32_t i = 0; i < 4; ++i) {
        shown.push_back(engine::JOpenListItem::create<WatchTowerPageListItem>(600));
        // The data of a row is a position in the store, not a march, so 0 to 3 pick the four
        // marches in the order they were sent.
        shown.back()->setData(i);
    }
    EXPECT_TRUE(shown[0]->arrow()->visible());
    EXPECT_TRUE(shown[0]->gauge()->visible());
    EXPECT_TRUE(shown[0]->timeLabel()->visible());
    EXPECT_EQ(shown[0]->gauge()->text(), "00:01:30");
    // 60 seconds gone out of the 150 between departure and arrival.
    EXPECT_NEAR(shown[0]->gauge()->value(), 60.0 / 150, 1e-9);
    // 30 hours are 108000 seconds. Taking off one day of 86400 leaves 21600, which is 06:00:00.
    EXPECT_EQ(shown[1]->gauge()->text(), "1" + game::TypeTexts::word("time.day") + " 06:00:00")
        << "a day count, in the language's word, before the hours";
    // No span between departure and arrival: a full gauge, no division by zero.
    EXPECT_TRUE(shown[2]->gauge()->visible());
    EXPECT_EQ(shown[2]->gauge()->value(), 1.0);
    // Already arrived: no gauge from the first step.
    EXPECT_FALSE(shown[3]->gauge()->visible());
    EXPECT_FALSE(shown[3]->ticking());

    // The first march arrives; its gauge and label go at the next second, the row stays.
    setNow(citypanel::kNow + 90);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_FALSE(shown[0]->gauge()->visible());
    EXPECT_FALSE(shown[0]->timeLabel()->visible());
    EXPECT_FALSE(shown[0]->ticking());
    EXPECT_TRUE(shown[0]->lineText()->visible());

    // A position the store no longer holds shows an empty row that opens nothing.
    shown[1]->setData(uint32_t(9));
    EXPECT_FALSE(shown[1]->gauge()->visible());
    EXPECT_FALSE(shown[1]->lineText()->visible());
    EXPECT_FALSE(shown[1]->ticking());
    EXPECT_FALSE(shown[1]->hasData());
    for (const auto& row : shown) row->dispose();
}

TEST_F(WatchTowerPanelTest, TheAnswerLetsTheAlarmRestAndALaterPushStartsIt) {
    engine::PanelManager::resetForTests();
    auto layer = std::make_shared<game::MainWindowsLayer>();
    layer->initialize();
    // Action 5 is a march pushed by the server unasked. It sets the warning pulsing, unlike the
    // frames 13 to 15 that answer a query.
    receive(marchData(5, {.id = 9, .type = 3}));
    EXPECT_TRUE(layer->pulsing()) << "a march heading for the city";
    auto panel = open(3);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(layer->pulsing());
    // March 9 has now come twice, once as a push and once in the answer, and still gives a single
    // row.
    answer({{.id = 9, .type = 3}});
    EXPECT_FALSE(layer->pulsing()) << "the answer to the panel's own query";
    EXPECT_EQ(rows(panel).size(), 1u);
    // A march with a new id starts the pulse again even though the panel is open, and is added to
    // the row already listed.
    receive(marchData(5, {.id = 10, .type = 1}));
    EXPECT_TRUE(layer->pulsing());
    EXPECT_EQ(rows(panel).size(), 2u) << "the push rebuilds the list";
    engine::PanelManager::instance().removeAllPanel();
    frame();
    layer->dispose();
}

TEST_F(WatchTowerPanelTest, TheRedButtonStaysDisabledAlsoWhileTheTowerIsUpgraded) {
    for (uint32_t status : {0u, 1u}) {
        SCOPED_TRACE(status);
        slot(TOWER_SLOT)->status = status;
        // The job exists only in the second round, where the slot's status also marks the building
        // as busy. In both rounds the button has to stay disabled.
        if (status) job(1012, 300, 100);
        auto panel = open(3);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->towerView()->dispBtn->enabled());
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(WatchTowerPanelTest, TheLevelGoesBackToZeroOnLogout) {
    open(7);
    // The level comes from the slot that was opened, not from a call in the test.
    EXPECT_EQ(WatchTowerSkin::watchTowerLev(), 7u);
    engine::PanelManager::instance().removeAllPanel();
    frame();
    storetest::logout();
    EXPECT_EQ(WatchTowerSkin::watchTowerLev(), 0u);
    // Another account's pushes reveal nothing until its own watchtower panel opens.
    game::WatchTowerPage page(600, 400);
    // The page is built without opening the tower, so the level is still 0 and a complete answer
    // leaves its list empty.
    answer({{.id = 3}});
    EXPECT_TRUE(page.list()->items().empty());
    page.dispose();
}

TEST_F(WatchTowerPanelTest, ThePanelDrawsAtTheWideAndTheTabletAspects) {
    // Real sample text takes the place of the keys, and must be set before the panels are built.
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        useAspect(aspect);
        auto panel = open(7);
        ASSERT_TRUE(panel);
        // Three kinds with different icons: an attack, a scout and a reinforcement. At level 7
        // they also show gauges, and the second, 30 hours away, needs the longer text with a day
        // count.
        answer({{.id = 1, .type = 7, .start = NOW - 600, .end = NOW + 900},
                {.id = 2, .type = 1, .start = NOW - 60, .end = NOW + 30 * 3600},
                {.id = 3, .type = 6, .start = NOW - 300, .end = NOW + 60}});
        frame();
        shoot(aspect, "watchtower-panel");
        // The panel is closed before the stage changes size, so the next round builds a new one
        // for its own aspect.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
