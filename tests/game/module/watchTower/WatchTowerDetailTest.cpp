// The march detail of the watchtower over the sample UI pack: the rows each
// tower level reveals, hidden until the detail of the page's own march
// arrives; the troop counts by level (the fuzzed ones from a seeded random
// source), the general and the researches from the detail; the arrival bar;
// strike back's panel events in order; a march gone closing the panel; and
// the pictures at a wide and a 4:3 stage. Set SARNHOLT_TEST_SHOTS to a
// folder to keep the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../general/GeneralSamples.h"
#include "engine/display/JButton.h"
#include "engine/display/JProgressBar.h"
#include "game/common/PanelClass.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/watchTower/data/WatchTowerLevelData.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"
#include "game/module/watchTower/view/WatchTowerDetailPage.h"
#include "game/module/watchTower/view/WatchTowerDetailSkin.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"
#include "runtime/app/Random.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Sprite.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using game::WatchTowerDetailPage;
using Row = WatchTowerDetailPage::Row;

// The fixture's clock stands at this second until a test calls setNow, so times written as NOW
// plus or minus seconds give exact bar values and texts.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);
constexpr uint32_t SCOUT = 1, ATTACK = 4;
// The same number is spelled out in the name key generalName105 and in the picture path
// general/105.img that the tests expect, so changing it means changing those too.
constexpr uint32_t GENERAL = 105;

// The defaults describe an attack that left 60 seconds ago and arrives in 90. Tests override
// single fields by designated initializers, which C++ accepts only in the order of declaration, so
// reordering the fields breaks the calls.
struct March {
    uint64_t id = 31;
    uint32_t type = ATTACK;
    uint32_t alliance = 3;
    uint32_t warrior = GENERAL;
    uint32_t start = NOW - 60;
    uint32_t end = NOW + 90;
};

class WatchTowerDetailTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off so that more keys can go in before it. This works only while
        // the base text ends in exactly that tag, with nothing after it, not even a line break.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"Z_KXY", "Z_LV", "time.day"};
        for (int word : {196, 197, 199, 200, 201, 203, 209, 215, 217, 219, 221})
            keys.push_back("tempWord" + std::to_string(word));
        for (const char* key : {"watchTowerTitle", "watchDes1", "watchDes2", "watchDes7", "watchDes9",
                                "watchDes10", "watchDes12", "marchType1", "marchType4"})
            keys.push_back(std::string("watchTower.") + key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        // Every element's text is its own tag name, which is why the expected lines read army1001
        // or tech7.
        for (const char* name : {"army1001", "army1002", "tech7", "generalName105"})
            xml += std::string("<") + name + ">" + name + "</" + name + ">";
        return xml + "</names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip raised in the base's SetUp only leaves that function, so without this check the
        // lines below would still run.
        if (IsSkipped()) return;
        // These stores are singletons that outlive a test. They are emptied here and again in
        // TearDown, so marches and details neither leak in nor out.
        game::MarchTowerData::resetForTests();
        game::WatchTowerLevelData::resetForTests();
        game::WatchTowerListData::resetForTests();
        // A fixed stream for the tests that don't choose their own draws; the fuzzing test
        // replaces it with a sequence or another seed.
        rt::Random::seed(7);
        generaltest::addGeneral(*store, GENERAL, 3);
        // Only these two armies get a row. The test of bad pieces relies on 9999 having none.
        for (uint32_t id : {1001u, 1002u}) {
            game::ArmyTypeCfgVo row;
            row.id = id;
            row.name = "army" + std::to_string(id);
            store->armyType.add(id, row);
        }
        game::TechTreeCommCfgVo tech;
        tech.id = 7;
        tech.name = "tech7";
        store->techTreeComm.add(7, tech);
    }
    void TearDown() override {
        game::MarchTowerData::resetForTests();
        game::WatchTowerLevelData::resetForTests();
        game::WatchTowerListData::resetForTests();
        rt::Random::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Puts a march into the store that the pages read by position: the first one held is index 0,
    // the next index 1. The source position and the server group are fixed, and come back in the
    // origin text and as the target of the strike back.
    static void hold(const March& m) {
        auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
        vo->i64MarchID = game::UInt64::fromValue(m.id);
        vo->sMarchType = m.type;
        vo->nAllianceID = m.alliance;
        vo->sAllianceAbbr = "TAG";
        vo->sWarriorType = m.warrior;
        vo->nStartTime = m.start;
        vo->nEndTime = m.end;
        vo->sUserName = "Brenna";
        vo->nServerGroup = 2;
        vo->sSourcePosX = 30;
        vo->sSourcePosY = 40;
        game::MarchTowerData::getInstance().add(vo);
    }
    // Stands in for the server's answer with the detail of one march. Troops and researches are
    // lists of id_number pieces joined by &, so "1001_1234&1002_5" means 1234 of army 1001 and 5
    // of army 1002. The & that ends "7_2&" adds no research line.
    static void detail(uint64_t id, const std::string& troops = "1001_1234&1002_5",
                       const std::string& techs = "7_2&", uint32_t warrior = GENERAL) {
        game::WatchMarchDetailReceiveVo vo;
        vo.idMarch = game::UInt64::fromValue(id);
        vo.nWarriorType = warrior;
        vo.nWarriorStar = 3;
        vo.nWarriorLev = 12;
        vo.sMarchInfo = troops;
        vo.sTechInfo = techs;
        // The store is filled before the panels are told, because the notification carries no data
        // of its own.
        game::WatchTowerListData::getInstance().update(vo);
        game::InterFaceManager::getInstance().update(&game::IWatchTowerDetail::updateWatchTower);
    }
    // Gives the kinds of the rows the page holds, in their order, whether or not they are visible.
    // Visibility is checked apart from this.
    static std::vector<Row> shown(const WatchTowerDetailPage& page) {
        std::vector<Row> out;
        for (const auto& row : page.rows()) out.push_back(row.row);
        return out;
    }
    // Joins each line of a row as name|figure. A page without the row and a row without lines both
    // give an empty list; a line with two empty labels still gives "|".
    static std::vector<std::string> figures(const WatchTowerDetailPage& page, Row which) {
        std::vector<std::string> out;
        if (const auto* row = page.row(which))
            for (const auto& [name, figure] : row->lines) out.push_back(name->text() + "|" + figure->text());
        return out;
    }
    // Opens the detail as a real panel and returns it, or null when it didn't stay open. The tower
    // level is set first, since it decides which rows the page builds.
    std::shared_ptr<game::WatchTowerDetailMediator> openDetail(uint32_t level, uint32_t index = 0) {
        WatchTowerSkin::setWatchTowerLev(level);
        auto panel = engine::Mediator::create<game::WatchTowerDetailMediator>(index);
        // The cast matters: std::any matches the exact type only, so a listener asking for a
        // pointer to the base Mediator would not find a pointer to the derived class.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        return openPanel<game::WatchTowerDetailMediator>();
    }
    // Null at any step gives null, so a test can assert once on the page.
    static std::shared_ptr<WatchTowerDetailPage> pageOf(
        const std::shared_ptr<game::WatchTowerDetailMediator>& p) {
        return p && p->detailView() ? p->detailView()->page() : nullptr;
    }
    using WatchTowerSkin = game::WatchTowerSkin;
};

// Builds pages directly, without a panel, and compares their rows with a table of levels and
// marches. No detail is ever sent, so the rows here follow from the tower level and the held march
// alone.
TEST_F(WatchTowerDetailTest, EachTowerLevelRevealsItsRows) {
    const std::vector<Row> attackAll = {Row::Name,       Row::Alliance,  Row::Origin,    Row::MarchType,
                                        Row::TroopKinds, Row::TroopList, Row::General,   Row::GeneralLevel,
                                        Row::Researches, Row::Arrival,   Row::StrikeBack};
    struct Case {
        uint32_t level;
        March march;
        std::vector<Row> rows;
    };
    // Besides the level, the march itself decides: alliance 0 drops the alliance row, warrior 0
    // drops both general rows, and a scout seen at level 21 has no troop, general, research or
    // strike back rows. The level 6 case expects the same rows as level 5, the arrival joining at
    // 7.
    const std::vector<Case> cases = {
        {5, {}, {Row::Name, Row::Origin, Row::MarchType}},
        {6, {}, {Row::Name, Row::Origin, Row::MarchType}},
        {7, {}, {Row::Name, Row::Origin, Row::MarchType, Row::Arrival}},
        {9, {.alliance = 0}, {Row::Name, Row::Origin, Row::MarchType, Row::Arrival}},
        {9, {}, {Row::Name, Row::Alliance, Row::Origin, Row::MarchType, Row::Arrival}},
        {11, {}, {Row::Name, Row::Alliance, Row::Origin, Row::MarchType, Row::TroopKinds, Row::Arrival}},
        {21, {.type = SCOUT}, {Row::Name, Row::Alliance, Row::Origin, Row::MarchType, Row::Arrival}},
        {21,
         {.warrior = 0},
         {Row::Name, Row::Alliance, Row::Origin, Row::MarchType, Row::TroopKinds, Row::TroopList,
          Row::Researches, Row::Arrival, Row::StrikeBack}},
        {21, {}, attackAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " type " << c.march.type);
        // Empties the store so that the case's march takes position 0, the one the page is built
        // for.
        game::MarchTowerData::resetForTests();
        hold(c.march);
        WatchTowerSkin::setWatchTowerLev(c.level);
        WatchTowerDetailPage page(600, 800, 0);
        EXPECT_EQ(shown(page), c.rows);
        for (const auto& row : page.rows()) EXPECT_FALSE(row.view->visible()) << "hidden until the detail";
        EXPECT_EQ(page.title()->text(), "watchTower.watchDes1BrennawatchTower.watchDes2watchTower.marchType" +
                                            std::string(c.march.type == SCOUT ? "1" : "4"));
        EXPECT_EQ(page.row(Row::Origin)->content->text(), "Z_KXY:2 :30 :40");
        EXPECT_EQ(page.row(Row::Name)->content->text(), "Brenna");
        EXPECT_EQ(page.arrivalBar() != nullptr, c.level >= 7);
        // The button and its row exist together or not at all.
        EXPECT_EQ(page.strikeBack() != nullptr, page.row(Row::StrikeBack) != nullptr);
        // Rows stack without gaps in the order of the table.
        for (size_t i = 1; i < page.rows().size(); ++i)
            EXPECT_DOUBLE_EQ(page.rows()[i].view->y(),
                             page.rows()[i - 1].view->y() + page.rows()[i - 1].height);
        page.dispose();
    }
}

TEST_F(WatchTowerDetailTest, OnlyTheDetailOfThePagesOwnMarchFillsAndShowsTheRows) {
    hold({});
    hold({.id = 32});
    WatchTowerSkin::setWatchTowerLev(21);
    WatchTowerDetailPage page(600, 800, 0);
    // The page was built for position 0, which is march 31, so the detail of 32 must leave it
    // hidden and without troop lines even though that march is held too.
    detail(32);
    for (const auto& row : page.rows()) EXPECT_FALSE(row.view->visible()) << "another march's detail";
    EXPECT_TRUE(figures(page, Row::TroopList).empty());
    detail(31);
    for (const auto& row : page.rows()) EXPECT_TRUE(row.view->visible());
    // The 2 between the two keys is the number of troop pieces in the detail, not a count of
    // soldiers.
    EXPECT_EQ(page.row(Row::TroopKinds)->content->text(), "watchTower.watchDes92watchTower.watchDes10");
    EXPECT_EQ(figures(page, Row::TroopList), (std::vector<std::string>{"army1001|1234", "army1002|5"}));
    // The research level is glued to its key: watchDes7 followed by level 2 reads watchDes72. The
    // general's level 12 after Z_LV works the same way.
    EXPECT_EQ(figures(page, Row::Researches), std::vector<std::string>{"tech7|watchTower.watchDes72"});
    EXPECT_EQ(page.row(Row::General)->content->text(), "generalName105");
    EXPECT_EQ(page.row(Row::GeneralLevel)->content->text(), "Z_LV12");
    ASSERT_TRUE(page.generalTile());
    EXPECT_EQ(page.generalTile()->star(), 3u);
    EXPECT_EQ(page.generalTile()->url(), "general/105.img");
    // The lists push the rows below them down.
    const auto* list = page.row(Row::TroopList);
    // Two armies make two lines, and the gap is counted after the last line as well.
    EXPECT_DOUBLE_EQ(list->height, 2 * (WatchTowerDetailPage::LINE_HEIGHT + WatchTowerDetailPage::LINE_GAP));
    EXPECT_DOUBLE_EQ(page.row(Row::General)->view->y(), list->view->y() + list->height);
    // A second detail replaces the lines, it does not add to them.
    detail(31, "1002_9");
    EXPECT_EQ(figures(page, Row::TroopList), std::vector<std::string>{"army1002|9"});
    page.dispose();
}

TEST_F(WatchTowerDetailTest, TroopCountsGrowPreciseWithTheTowerLevel) {
    struct Case {
        uint32_t level;
        std::vector<double> draws;
        std::vector<std::string> lines;
    };
    // 1234 is fuzzed to a ten between 117 and 129 tens; 5 to the least, 10.
    const std::vector<Case> cases = {
        {13, {0.0}, {"army1001|", "army1002|"}},       {14, {0.0}, {"army1001|", "army1002|"}},
        {15, {0.0}, {"army1001|1170", "army1002|10"}}, {16, {0.5}, {"army1001|1230", "army1002|10"}},
        {17, {0.5}, {"army1001|1234", "army1002|5"}},
    };
    hold({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The draws must be in place before detail() is called, since that is when the troop lines
        // are filled.
        rt::Random::useSequence(c.draws);
        WatchTowerSkin::setWatchTowerLev(c.level);
        WatchTowerDetailPage page(600, 800, 0);
        detail(31);
        EXPECT_EQ(figures(page, Row::TroopList), c.lines);
        page.dispose();
    }
    // A seeded stream gives the same figures run after run.
    WatchTowerSkin::setWatchTowerLev(15);
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded again in each run. With one seed before the loop, the second page would go on
        // where the first left the stream and could show other figures.
        rt::Random::seed(42);
        WatchTowerDetailPage page(600, 800, 0);
        detail(31, "1001_5000&1001_80000");
        runs.push_back(figures(page, Row::TroopList));
        page.dispose();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// Each piece keeps its own line, so a bad one doesn't shift those after it. "1001_7&&x_3&9999_2"
// has four pieces and gives four lines, and a figure that can be read stays even when the army
// can't be named. Level 17 keeps the figures exact.
TEST_F(WatchTowerDetailTest, BadPiecesOfTheDetailGiveEmptyLines) {
    hold({});
    WatchTowerSkin::setWatchTowerLev(17);
    WatchTowerDetailPage page(600, 800, 0);
    detail(31, "1001_7&&x_3&9999_2");
    EXPECT_EQ(figures(page, Row::TroopList), (std::vector<std::string>{"army1001|7", "|", "|3", "|2"}))
        << "an empty piece, a piece without a number, an army without a row";
    page.dispose();
}

TEST_F(WatchTowerDetailTest, NoResearchesRemoveTheirRowAndNoGeneralRowChangesTheLabel) {
    hold({});
    WatchTowerSkin::setWatchTowerLev(21);
    WatchTowerDetailPage page(600, 800, 0);
    // An empty research text and a general without a row, in one detail. The held march still
    // names general 105, so the page was built with the general rows, and the detail then changes
    // what they say.
    detail(31, "1001_1", "", 9999);
    EXPECT_FALSE(page.row(Row::Researches));
    // With the research row gone, the general's level is the last row before the arrival.
    const auto* above = page.row(Row::GeneralLevel);
    EXPECT_DOUBLE_EQ(page.row(Row::Arrival)->view->y(), above->view->y() + above->height)
        << "the arrival moved up into the research row's place";
    EXPECT_EQ(page.row(Row::General)->label->text(), "tempWord209") << "a general the tables do not know";
    EXPECT_FALSE(page.generalTile());
    page.dispose();
}

TEST_F(WatchTowerDetailTest, TheArrivalBarCountsDownAndHidesOnArrival) {
    // 60 seconds gone out of 150 give a bar of 0.4, and the 90 left give the text 00:01:30.
    hold({.id = 31, .start = NOW - 60, .end = NOW + 90});
    hold({.id = 32, .start = NOW + 60, .end = NOW + 60});
    hold({.id = 33, .start = NOW - 100, .end = NOW - 1});
    WatchTowerSkin::setWatchTowerLev(7);
    // The positions 0, 1 and 2 follow the order of the hold calls above, so they stand for marches
    // 31, 32 and 33.
    WatchTowerDetailPage running(600, 800, 0), still(600, 800, 1), arrived(600, 800, 2);
    EXPECT_NEAR(running.arrivalBar()->value(), 60.0 / 150, 1e-9);
    EXPECT_EQ(running.arrivalBar()->text(), "00:01:30");
    EXPECT_TRUE(still.arrivalBar()->visible());
    EXPECT_EQ(still.arrivalBar()->value(), 1.0) << "an arrival at its departure gives a full bar";
    EXPECT_FALSE(arrived.arrivalBar()->visible());
    EXPECT_FALSE(arrived.row(Row::Arrival)->label->visible());
    EXPECT_FALSE(arrived.ticking());

    // A push of this march moves its end; another march's push does not.
    game::MapMarchDataReceiveVo push;
    push.i64MarchID = game::UInt64::fromValue(31);
    // Ending at NOW + 240 stretches the whole way to 300 seconds, and with 60 gone the bar falls
    // back from 0.4 to 0.2. Had the page taken the push of march 32, the span would be 70.
    push.nEndTime = NOW + 240;
    running.updateTime(push);
    push.i64MarchID = game::UInt64::fromValue(32);
    push.nEndTime = NOW + 10;
    running.updateTime(push);
    // The clock hasn't moved; this only delivers the second's tick, so the change in the bar comes
    // from the new end time alone.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_NEAR(running.arrivalBar()->value(), 60.0 / 300, 1e-9);
    // The clock now stands exactly on the end time, which already counts as arrived: the bar hides
    // and the page stops ticking.
    setNow(citypanel::kNow + 240);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_FALSE(running.arrivalBar()->visible());
    EXPECT_FALSE(running.ticking());
    for (auto* page : {&running, &still, &arrived}) page->dispose();
}

TEST_F(WatchTowerDetailTest, StrikeBackPreparesTheMarchAndSwapsThePanels) {
    hold({});
    std::vector<std::string> events;
    // Keeps the listeners alive for the whole test. Declared after events, which their callbacks
    // write to, so they are destroyed before it.
    std::vector<rt::ScopedListener> listeners;
    for (const char* type : {game::ViewManager::ADD_PANEL, game::ViewManager::REMOVE_PANEL})
        listeners.push_back(
            engine::Pools::eventDispatcher->addEventListener(type, [&events, type](rt::Event& e) {
                std::string name;
                // Panel events carry either the mediator itself or only its class. The pointer
                // form of any_cast returns null on the wrong type instead of throwing, so both can
                // be tried in turn.
                if (const auto* panel = std::any_cast<std::shared_ptr<engine::Mediator>>(&e.data()))
                    name = (*panel)->className();
                else if (const auto* named = std::any_cast<game::PanelClass>(&e.data()))
                    name = named->name();
                events.push_back(std::string(type) + " " + name);
            }));
    auto panel = openDetail(21);
    ASSERT_TRUE(panel);
    // Opening the detail above has already recorded an add event, which would shift the positions
    // checked below.
    events.clear();
    auto page = pageOf(panel);
    ASSERT_TRUE(page && page->strikeBack());
    page->strikeBack()->dispatchEventWith(rt::ControlEvents::TRIGGERED, true);
    frame();
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    EXPECT_EQ(march->marchType, 4u);
    // The strike back aims at the place the march came from, the source position set in hold().
    EXPECT_EQ(march->pos, (rt::Point{30, 40}));
    ASSERT_EQ(events.size(), 3u);
    // The order is part of what is checked: the army choice is added before the tower's list and
    // then the detail are removed. The list's removal is sent even though it was never opened
    // here.
    EXPECT_EQ(events[0], "add_panel game::ChooseArmyOutMediator");
    EXPECT_EQ(events[1], "remove_panel game::WatchTowerMediator");
    EXPECT_EQ(events[2], "remove_panel game::WatchTowerDetailMediator");
    EXPECT_FALSE(openPanel<game::WatchTowerDetailMediator>());
    // The prepared march lives in a singleton that this fixture's TearDown doesn't reset, so it is
    // dropped here.
    game::CountryData::getInstance().mMarch.reset();
}

TEST_F(WatchTowerDetailTest, AMarchGoneWhenThePanelOpensClosesIt) {
    hold({});
    // Only one march is held, so position 4 points at nothing and no panel remains. Position 0
    // then opens as usual.
    EXPECT_FALSE(openDetail(7, 4));
    auto panel = openDetail(7, 0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->panel()->titleText()->text(), "watchTower.watchTowerTitle");
}

TEST_F(WatchTowerDetailTest, ThePanelDrawsAtTheWideAndTheTabletAspects) {
    // Replaces the text made of keys with the sample text, so the pictures show real lines. It has
    // to happen before a panel is built.
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    hold({.start = NOW - 600, .end = NOW + 900});
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        // The stage is resized while no panel is open, so the next one is laid out for the new
        // size from the start.
        useAspect(aspect);
        auto panel = openDetail(21);
        ASSERT_TRUE(panel);
        // Without the detail the rows would stay hidden and be missing from the picture.
        detail(31);
        frame();
        EXPECT_GT(testsupport::drawLayers({windows}, int(aspect.width), int(aspect.height), 0x101010,
                                          std::string("watchtower-detail-") + code),
                  20u);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
