// The cross-kingdom war panel and its ranking: the phase lines and their
// countdown, the versus figure before the war, the rows' buttons and results,
// and the ranking's standing, medals and bands.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/map/world/view/ServerCell.h"
#include "game/module/map/world/view/ServerGroup.h"
#include "game/module/map/world/view/WorldWarListItem.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "game/module/map/world/view/WorldWarRankListItem.h"
#include "game/module/map/world/view/WorldWarRankMediator.h"
#include "game/module/map/world/view/WorldWarRankSkin.h"
#include "game/module/map/world/view/WorldWarSkin.h"
#include "game/net/core/FieldsWrite.h"

namespace {

using marchsetup::WireBytes;
using Kind = game::WorldWarListItem::Kind;

// Sends war lists as encoded messages to an open panel and reads the texts, buttons and icons back
// from its view, while the pure rules for phase text, row kind and circle positions are called
// directly with plain values. The lists pass through the ServerListData singleton, which is
// emptied before and after each test. Countdown texts are read after a one-second event, because
// that event brings them up to date. A Kingdom is the short form of a row for warList: {5} alone
// means kingdom 5 in state 2 with no points.
struct Kingdom {
    uint32_t number, state = 2;
    uint32_t points = 0;
};

class WorldWarTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        if (IsSkipped()) return;
        // Emptied here as well as in TearDown, so that a list left by some other test cannot show
        // up in the panel.
        game::ServerListData::getInstance().clear();
        // serverGroup is where the city stands and oldServerGroup is its home. They agree here;
        // the running-war test moves only the first one to 7, and 12 still counts as home.
        game::CityData::player->serverGroup = 12;
        game::CityData::player->oldServerGroup = 12;
        game::CountryData::getInstance().curServerGroup = 12;
    }
    void TearDown() override {
        game::ServerListData::getInstance().clear();
        // The phase and the update flag are reset by hand next to clear(), so no running war
        // carries over into the next test.
        game::ServerListData::getInstance().state = 0;
        game::ServerListData::getInstance().needUpdate = false;
        MarchSetUpFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts off the closing tag so that more keys can be added before it is written again. This
        // needs languageOfKeys() to end exactly with that tag, without even a line break after it.
        xml.resize(xml.size() - std::string("</language>").size());
        // The added keys have their own names as text, which is why the tests expect strings such
        // as "more.ownrank3". Kingdom alone gets the short text K, so kingdom 12 reads "K12".
        return xml +
               marchsetup::keysXml({"worldMap.word2", "worldMap.word3", "worldMap.word4", "worldMap.word5",
                                    "worldWar.title", "worldWar.point", "worldWar.currentPoint",
                                    "map.worldMap.returnCountry", "map.worldMap.attactCountry",
                                    "map.worldMap.maintenanceCountry", "more.norank", "more.ownrank",
                                    "more.noRank", "no"}) +
               "<Kingdom>K</Kingdom></language>";
    }
    // A one-frame answer of the war list.
    static void warList(uint32_t phase, uint32_t endSecond, const std::vector<Kingdom>& list) {
        static const std::string address = "10.0.0.1";
        game::ServerListReceiveVo frame;
        frame.sAction = 5;
        frame.nState = phase;
        // The moment the phase ends, in seconds since the epoch, not the time left.
        frame.nLeftTime = endSecond;
        frame.nEndFlag = 1;
        for (const Kingdom& k : list) {
            game::ServerListVo kingdom;
            kingdom.nServerGroup = k.number;
            kingdom.nState = k.state;
            kingdom.szLoginIP = address;
            kingdom.nLoginPort = 9000;
            kingdom.i64Param = game::UInt64(k.points, 0);
            frame.stList.push_back(kingdom);
        }
        // Taken after the loop, so the count always matches the rows sent.
        frame.nNum = uint32_t(frame.stList.size());
        receive(5230, game::FieldsWrite::bytesOf(frame));
    }
    // ASSERT macros only work in functions that return void, so a panel that did not open comes
    // back as null and the test checks it.
    std::shared_ptr<game::WorldWarSkin> openWar() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::WorldWarMediator>());
        auto open = openPanel<game::WorldWarMediator>();
        return open ? open->view() : nullptr;
    }
    // Gives null when the index has no row or the row is of another type.
    static std::shared_ptr<game::WorldWarListItem> row(const game::WorldWarSkin& skin, int index) {
        return std::dynamic_pointer_cast<game::WorldWarListItem>(skin.list()->getItemByIndex(index));
    }
    // Folds the first two little-endian 16-bit words, message number and action, into one number:
    // bytes 6E 14 05 00 are 5230 and 5 and become 52305. This stays readable only for actions
    // below 10. Bodies shorter than four bytes are left out.
    static std::vector<uint32_t> requests(const std::vector<marchsetup::Bytes>& bodies) {
        std::vector<uint32_t> out;
        for (const auto& b : bodies)
            if (b.size() >= 4) out.push_back((b[0] | b[1] << 8) * 10 + (b[2] | b[3] << 8));
        return out;
    }
};

// The ranking button stands at the header's top right inside the header, which is narrower than the panel.
TEST_F(WorldWarTest, AtEverySizeTheRankingButtonStandsInsideTheHeader) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(aspect.width) + " x " + std::to_string(aspect.height));
        useAspect(aspect);
        auto war = openWar();
        ASSERT_TRUE(war);
        // The phase text spans the header's upper half.
        const auto& phase = *war->phaseField();
        // Measured in the phase text's parent, so both rectangles share one coordinate system and
        // can be compared directly.
        const rt::Rectangle button = war->rankButton()->getBounds(phase.parent());
        EXPECT_GE(button.x, phase.x());
        EXPECT_LE(button.right(), phase.x() + phase.width());
        EXPECT_GE(button.y, phase.y());
        // The text covers only the upper half, so twice its height gives the header's lower edge.
        EXPECT_LE(button.bottom(), phase.y() + 2 * phase.height());
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(WorldWarTest, ThePhaseLineCountsDownToTheEndOfPhasesTwoAndThree) {
    // The clock is passed in milliseconds but the end of the phase in seconds; mixing them up
    // would shift every countdown.
    const int64_t now = citypanel::kNow * 1000;
    const uint32_t end = uint32_t(citypanel::kNow + 90);
    EXPECT_EQ(game::WorldWarSkin::phaseText(3, end, now), "worldMap.word2\n1m30s");
    EXPECT_EQ(game::WorldWarSkin::phaseText(2, end, now + 60000), "worldMap.word3\n30s");
    // The time left is rounded to the nearest second: 0.4 s shows as 0 and the 0.6 s of the next
    // line as 1s.
    EXPECT_EQ(game::WorldWarSkin::phaseText(3, end, now + 89600), "worldMap.word2\n0") << "rounded";
    EXPECT_EQ(game::WorldWarSkin::phaseText(3, end, now + 89400), "worldMap.word2\n1s");
    // 110 seconds past the end still reads 0, never a negative time.
    EXPECT_EQ(game::WorldWarSkin::phaseText(3, end, now + 200000), "worldMap.word2\n0");
    // Phases without a countdown keep the line break, so their text ends in an empty second line.
    EXPECT_EQ(game::WorldWarSkin::phaseText(4, end, now), "worldMap.word5\n");
    for (uint32_t other : {0u, 1u, 5u})
        EXPECT_EQ(game::WorldWarSkin::phaseText(other, end, now), "worldMap.word4\n");
}

TEST_F(WorldWarTest, ARowsKindFollowsHomeStateAndPhase) {
    struct Case {
        uint32_t number, state, phase;
        Kind want;
    };
    // The phase decides first: outside phase 3 these rows are all Result, whatever their state. In
    // phase 3 the home kingdom 12 is Return, and for others state 1 gives Maintenance, state 3
    // gives Attack, and 2 and 4 give Return.
    const std::vector<Case> cases = {
        {12, 0, 3, Kind::Return}, {7, 1, 3, Kind::Maintenance}, {7, 3, 3, Kind::Attack},
        {7, 2, 3, Kind::Return},  {7, 4, 3, Kind::Return},      {12, 3, 4, Kind::Result},
        {7, 3, 2, Kind::Result},  {7, 1, 0, Kind::Result},
    };
    for (const Case& c : cases) {
        game::ServerListVo k;
        k.nServerGroup = c.number;
        k.nState = c.state;
        EXPECT_EQ(game::WorldWarListItem::kindOf(k, 12, c.phase), c.want)
            << c.number << " state " << c.state << " phase " << c.phase;
    }
}

TEST_F(WorldWarTest, BeforeTheWarTheFigureShowsTheHomeKingdomFirstOnTheCircle) {
    auto skin = openWar();
    ASSERT_TRUE(skin);
    // Opening the panel sends two requests in this order; the second, 5230 with action 5, is the
    // one warList answers.
    EXPECT_EQ(requests(sent()), (std::vector<uint32_t>{52391, 52305}));
    EXPECT_TRUE(game::ServerListData::getInstance().needUpdate);
    // Home is put second on purpose: 5, 12, 9 must come out as 12, 5, 9, with home moved to the
    // front and the others in their old order.
    warList(2, uint32_t(citypanel::kNow + 3600), {{5}, {12}, {9}});
    EXPECT_TRUE(skin->figure()->visible());
    EXPECT_FALSE(skin->list()->visible());
    const auto& cells = skin->figure()->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->isHome());
    EXPECT_EQ(cells[0]->nameText()->text(), "K12");
    EXPECT_EQ(cells[1]->nameText()->text(), "K5");
    EXPECT_EQ(cells[2]->nameText()->text(), "K9");
    // A cell's x and y are its top left corner, so half its size is added before positions are
    // compared.
    auto centre = [](const game::ServerCell& c) {
        return rt::Point{c.x() + c.width() / 2, c.y() + c.height() / 2};
    };
    const double mid = skin->figure()->viewWidth() / 2;
    EXPECT_LT(centre(*cells[0]).y, centre(*cells[1]).y) << "12 at the top";
    EXPECT_NEAR(centre(*cells[0]).x, mid, 1e-6);
    EXPECT_GT(centre(*cells[1]).x, mid) << "5 at the lower right";
    EXPECT_LT(centre(*cells[2]).x, mid) << "9 at the lower left";
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    // Only the start of the countdown is compared; the phase ends 3600 seconds ahead, which begins
    // with 1h.
    EXPECT_NE(skin->phaseField()->text().find("worldMap.word3\n1h"), std::string::npos);

    // Without the home kingdom every kingdom stays, in store order.
    game::ServerListData::getInstance().clear();
    warList(2, 0, {{5}, {9}, {3}, {4}});
    ASSERT_EQ(skin->figure()->cells().size(), 4u);
    EXPECT_EQ(skin->figure()->cells()[0]->nameText()->text(), "K5");
    // In a 200 by 200 area the middle is 100, 100. The starting angle depends on the count: three
    // begin at the top, five at the upper left and four at the far left.
    const auto at = game::ServerGroup::centres(5, 200, 200);
    EXPECT_LT(at[0].x, 100);
    EXPECT_LT(at[0].y, 100) << "five: the first at the upper left";
    EXPECT_NEAR(game::ServerGroup::centres(4, 200, 200)[0].x, 0, 1e-9) << "four: on the left";
}

TEST_F(WorldWarTest, WhileTheWarRunsRowsOfferGoingAndAfterItTheyShowResults) {
    // Set before the panel opens. Home stays 12, so the list has both a home row and a separate
    // row for the city's current kingdom.
    game::CityData::player->serverGroup = 7;  // the city stands in 7
    auto skin = openWar();
    ASSERT_TRUE(skin);
    // The rows keep the order of the message, so indexes 0 to 3 are kingdoms 12, 9, 8 and 7.
    warList(3, uint32_t(citypanel::kNow + 90), {{12, 3, 10}, {9, 3, 30}, {8, 2, 5}, {7, 3, 1}});
    EXPECT_FALSE(skin->figure()->visible());
    auto home = row(*skin, 0), attack = row(*skin, 1), open = row(*skin, 2), current = row(*skin, 3);
    ASSERT_TRUE(home && attack && open && current);
    EXPECT_EQ(home->kind(), Kind::Return);
    EXPECT_EQ(attack->kind(), Kind::Attack);
    EXPECT_EQ(attack->button()->text(), "map.worldMap.attactCountry");
    EXPECT_EQ(open->button()->text(), "map.worldMap.returnCountry");
    EXPECT_TRUE(attack->button()->visible());
    EXPECT_FALSE(current->button()->visible()) << "the city's kingdom";
    // The mark stands between two neighbouring rows, so the last one has none.
    EXPECT_TRUE(attack->versusMarkShown());
    EXPECT_FALSE(current->versusMarkShown()) << "the last row";
    EXPECT_NE(attack->infoText()->text().find("worldWar.currentPoint30"), std::string::npos);
    // The clock has not moved yet, so the full 90 seconds show. After setNow moves it by 60, the
    // next event brings the text to 30s.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(skin->phaseField()->text(), "worldMap.word2\n1m30s");
    setNow(citypanel::kNow + 60);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(skin->phaseField()->text(), "worldMap.word2\n30s");

    // Going to a kingdom switches the viewed one to 9 and closes the war panel, so the old skin is
    // of no more use and the panel is opened again below.
    tap(attack->button());
    EXPECT_EQ(game::CountryData::getInstance().curServerGroup, 9u);
    EXPECT_FALSE(openPanel<game::WorldWarMediator>());

    skin = openWar();
    // After the war the highest points win: 30 beats 10 and 5, so only index 1 gets the win icon.
    warList(4, 0, {{12, 3, 10}, {9, 3, 30}, {8, 2, 5}});
    for (int i = 0; i < 3; ++i) {
        auto item = row(*skin, i);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->button()->visible());
        EXPECT_EQ(item->resultIcon(), i == 1 ? "img_IconWin" : "img_IconLose") << i;
    }
    // The top score must be held by one kingdom alone; with 30 twice, every row shows as lost.
    warList(4, 0, {{12, 3, 30}, {9, 3, 30}, {8, 2, 5}});  // a tie at the top
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row(*skin, i)->resultIcon(), "img_IconLose") << i;
    // Goes back from phase 4 to 3 on the same panel, so a row that has just shown a result must
    // lose its icon and get its button back.
    warList(3, 0, {{12, 3, 30}, {9, 3, 30}});
    EXPECT_EQ(row(*skin, 1)->resultIcon(), "") << "a reused row drops its result";
    EXPECT_TRUE(row(*skin, 1)->button()->visible());

    tap(skin->closeButton());
    EXPECT_FALSE(game::ServerListData::getInstance().needUpdate);
}

TEST_F(WorldWarTest, TheRankingShowsTheStandingAndTheTopThree) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::WorldWarRankMediator>());
    auto open = openPanel<game::WorldWarRankMediator>();
    ASSERT_TRUE(open);
    auto skin = open->view();
    EXPECT_EQ(requests(sent()), (std::vector<uint32_t>{52391}));
    // Before any score arrives the ribbon uses the key more.norank, which differs from more.noRank
    // below only in case.
    EXPECT_EQ(skin->ribbon()->text(), "more.norank");

    game::ServerGroupScoreReceiveVo score;
    score.nMyScore = 3;
    // Index i is kingdom 10 + i with 900 - 100 * i points, so index 1 is K11 with 800.
    for (int i = 0; i < 5; ++i) score.stMsg.push_back({.nServerGroup = 10 + i, .nScore = 900 - 100 * i});
    skin->updateSGScore(score);
    EXPECT_EQ(skin->ribbon()->text(), "more.ownrank3");
    auto item = [&](int i) {
        return std::dynamic_pointer_cast<game::WorldWarRankListItem>(skin->list()->getItemByIndex(i));
    };
    ASSERT_TRUE(item(3));
    EXPECT_EQ(item(0)->medal(), "img_activityRankFirst");
    EXPECT_EQ(item(2)->medal(), "img_activityRankThird");
    // Medals stop after the third row; index 3 shows its place as the number 4 instead, in dark
    // red.
    EXPECT_EQ(item(3)->medal(), "");
    EXPECT_EQ(item(3)->rankText()->text(), "4");
    EXPECT_EQ(item(3)->rankText()->color(), 0x8B1A1Au);
    EXPECT_EQ(item(0)->rankText()->color(), 0xFFFFFFu);
    EXPECT_EQ(item(1)->nameText()->text(), "K11");
    EXPECT_EQ(item(1)->scoreText()->text(), "800");
    // Bands fall on the odd indexes, counted from zero.
    EXPECT_TRUE(item(1)->banded());
    EXPECT_TRUE(item(3)->banded());
    EXPECT_FALSE(item(2)->banded());

    // 888888 and 999999 are not printed as places: the ribbon puts the text of more.noRank or of
    // no after the prefix instead.
    score.nMyScore = 888888;
    skin->updateSGScore(score);
    EXPECT_EQ(skin->ribbon()->text(), "more.ownrankmore.noRank");
    score.nMyScore = 999999;
    skin->updateSGScore(score);
    EXPECT_EQ(skin->ribbon()->text(), "more.ownrankno");
}

}  // namespace
