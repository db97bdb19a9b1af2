// The more menu's messages against the local test peer: error reports,
// signatures and gift codes (whose refusals are never thanked, and whose
// texts never reach a log line), the server marks and badge counters, the
// statistics, rankings, titles and top effects, and the player search.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/PlayNetLogic.h"
#include "game/common/ViewManager.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/GodWeaponNetLogic.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using game::RankNetLogic;
using testpeer::PeerRankings;
using testpeer::PeerSmallItems;

// Drives the more menu's requests through a logged-in session with the local peer and checks what
// reaches the stores, the toasts and the listeners. Each test first fills the peer's economy, then
// logs in, then runs a list of steps. A step names its action, the listener calls expected, the
// refusal expected and a check of the state left behind. The steps of a list share one session, so
// what one leaves is where the next begins and their order matters.
const std::string HARROWGATE = "Harrowgate", BO = "Bo";

class MoreAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        auto rows = std::make_shared<game::MyStaticData>();
        // The row's name is a key into the language names set below: title 6 is named title6,
        // which reads as "the Steward". The toasts of the title test are built from these texts.
        for (uint32_t id : {5u, 6u}) {
            game::TitleOperationCfgVo row;
            row.id = id;
            row.name = "title" + std::to_string(id);
            rows->titleoperation.add(id, row);
        }
        engine::Pools::staticData = rows;
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<names><title5>the Marshal</title5><title6>the Steward</title6></names>"));
        panels = engine::Pools::eventDispatcher->addEventListener(
            game::ViewManager::REMOVE_PANEL, [this](rt::Event& e) {
                // An event without a PanelClass as its data is passed over, so closed holds the
                // names of real panels.
                if (const auto* panel = e.dataAs<game::PanelClass>()) closed.push_back(panel->name());
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped first; a panel removed during the
        // base tear-down then cannot write into closed.
        panels = {};
        CityEconomyLoopback::TearDown();
        // The name table is shared by the whole process and was set by this fixture, so it is
        // cleared for the tests that follow.
        engine::Pools::languageDataBaseName.reset();
    }
    // Finds the text anywhere within a captured line, so it also catches a player's text embedded
    // in a longer message.
    bool logged(const std::string& text) const {
        for (const auto& line : log->lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> closed;
    rt::ScopedListener panels;
};

TEST_F(MoreAgainstThePeerTest, ReportsSignaturesAndGiftCodesAreThankedOnlyWhenTaken) {
    // The flag says whether the code has been used; redeeming it turns it to true at the peer.
    economy->smallItems.codes = {{"WELCOME7", false}};
    loginAndSettle();
    // Hints left by the login are dropped, so that the exact toast lists below hold what the steps
    // themselves caused.
    game::HintView::resetForTests();
    run({
        {"a report taken closes its page and thanks the player",
         [] { RankNetLogic::errorSend("The map froze"); },
         {"IMiniItems(3)"},
         {},
         [&] {
             // The report is looked up at the peer, which proves that the text arrived whole and
             // was not just thanked for locally.
             EXPECT_EQ(economy->smallItems.reports, (std::vector<std::string>{"The map froze"}));
             EXPECT_EQ(closed, (std::vector<std::string>{"game::ErrorReportMediator"}));
             EXPECT_EQ(toasts(), (std::vector<std::string>{"Thanks for the report"}));
             EXPECT_FALSE(logged("The map froze"));
         }},
        {"a refused report shows its error and is not thanked",
         [&] {
             // The step before left a closed page and a toast. Both are cleared, or the check for
             // none would fail on old entries.
             closed.clear();
             game::HintView::resetForTests();
             RankNetLogic::errorSend("");
         },
         {},
         refusal(5009, PeerSmallItems::EMPTY_TEXT),
         [&] {
             EXPECT_TRUE(closed.empty());
             EXPECT_TRUE(toasts().empty());
         }},
        {"a signature set becomes the player's",
         [] { RankNetLogic::changeSign("Hold the pass"); },
         {"IMiniItems(4)"},
         {},
         [] { EXPECT_EQ(game::CityData::player->szSignature, "Hold the pass"); }},
        {"a refused signature leaves it",
         [] { RankNetLogic::changeSign(std::string(81, 'x')); },
         {},
         refusal(5009, PeerSmallItems::TOO_LONG),
         [] { EXPECT_EQ(game::CityData::player->szSignature, "Hold the pass"); }},
        {"a gift code redeemed is toasted and never logged",
         [] { RankNetLogic::changeCode("WELCOME7"); },
         {},
         {},
         [&] {
             // The used flag at the peer shows that the code was really redeemed there, and it is
             // the reason the next step is refused.
             EXPECT_TRUE(economy->smallItems.codes["WELCOME7"]);
             // The hints were last cleared in the refused report, so this single toast also shows
             // that the two signature steps in between toasted nothing.
             EXPECT_EQ(toasts(), (std::vector<std::string>{"Code redeemed"}));
             EXPECT_FALSE(logged("WELCOME7"));
         },
         [] { return !toasts().empty(); }},
        {"the same code again is refused without thanks",
         [] {
             // The toast of the first redemption has to go, or the check below would take it for
             // thanks given to a refused code.
             game::HintView::resetForTests();
             RankNetLogic::changeCode("WELCOME7");
         },
         {},
         refusal(5010, PeerSmallItems::CODE_USED),
         [] { EXPECT_TRUE(toasts().empty()); }},
        {"an unknown code is refused",
         [] { RankNetLogic::changeCode("NOPE"); },
         {},
         refusal(5010, PeerSmallItems::NO_CODE)},
        {"the first king pushed is kept",
         [&] { push(PeerSmallItems::miniItems(5, 0, 1234, "Aldric")); },
         {"IOpenServiceKing", "IMiniItems(5)"},
         {},
         [] {
             // Nothing was requested here: the peer pushes the king on its own, and the store must
             // keep both the id and the name.
             EXPECT_EQ(game::OpenServiceKingData::getInstance().vo()->kingId, 1234u);
             EXPECT_EQ(game::OpenServiceKingData::getInstance().vo()->kingName, "Aldric");
         }},
    });
}

TEST_F(MoreAgainstThePeerTest, MarksAndBadgeCountersFollowTheServer) {
    // The values are type, id, end time and data, in the order a mark has on the wire. Mark 42 is
    // there to show that a later push of 41 leaves it alone.
    economy->smallItems.marks = {{1, 41, 900, 3}, {1, 42, 900, 0}};
    economy->smallItems.tips = {{3, 2}, {12, 1}};
    loginAndSettle();
    auto& marks = game::MarkInfoLogic::getStance();
    EXPECT_EQ(marks.listMark().size(), 2u);
    // The counter starts at -1, so 0 means that both marks came in the one push of the login.
    EXPECT_EQ(marks.updataNum(), 0);
    auto& tips = game::GameTipsInfoData::getInstance();
    EXPECT_EQ(tips.getOne(3)->sCount, 2u);
    EXPECT_EQ(game::TavernData::getInstance().flag, 1u);
    run({
        {"a mark pushed again replaces the one held",
         [&] {
             testpeer::FrameWriter frame(5006);
             // After the leading word come the count of 1 and the record: type 1, id 41, end time
             // 900 and data 5.
             frame.u32(1).u32(1).u32(1).u32(41).u32(900).u64(5);
             push(frame.bytes());
         },
         {"IMarkInfoInterface(41)", "IOpenService"},
         {},
         [&] {
             EXPECT_EQ(marks.getDataByid(41)->i64MaskData.low, 5u);
             // Still two marks: 41 was overwritten in place, and 42, which the push does not name,
             // was kept. A push updates the list and does not replace it.
             EXPECT_EQ(marks.listMark().size(), 2u);
             EXPECT_EQ(marks.updataNum(), 1);
         }},
        {"a counter pushed at 0 keeps the others",
         [&] {
             game::GameTipsReceiveVo counters;
             // The push names counter 3 alone, with a count of 0.
             counters.stTips = {std::make_shared<game::GameTipsVo>(game::GameTipsVo{3, 0})};
             testpeer::FrameWriter frame(5125);
             push(frame.u16(2).u16(0).raw(game::FieldsWrite::bytesOf(counters)).bytes());
         },
         {"IGamesTips"},
         {},
         [&] {
             // A count of 0 is stored and the entry stays, so getOne still finds counter 3.
             EXPECT_EQ(tips.getOne(3)->sCount, 0u);
             EXPECT_EQ(tips.getOne(12)->sCount, 1u);
         }},
    });
}

TEST_F(MoreAgainstThePeerTest, StatisticsKeepEveryFrameOfTheirReply) {
    // Three lines are enough to make the peer answer in two frames. 999999 and 888888 are not real
    // values here: they come out as the texts "None" and "Not ranked".
    economy->rankings.userStatistics = {{7, {{6, 12345}, {7, 999999}, {8, 888888}}}};
    economy->rankings.allianceStatistics = {{5, {{1, 10}, {2, 20}, {3, 30}}}};
    loginAndSettle();
    auto& lines = game::StatisticsInfoData::getInstance();
    run({
        {"a player's lines in two frames, told once",
         [] { game::InformationNetLogic::getAllianceStatisticsData(7); },
         {"IAllianceDetail(1)"},
         {},
         [&] {
             EXPECT_EQ(lines.userStatisticsDataList(), (std::vector<uint32_t>{6, 7, 8}));
             // Values are held as text, which lets an ordinary number and the two special wordings
             // share one field.
             EXPECT_EQ(lines.getUserVo(6)->i64Data, "12345");
             EXPECT_EQ(lines.getUserVo(7)->i64Data, "None");
             EXPECT_EQ(lines.getUserVo(8)->i64Data, "Not ranked");
         }},
        {"an alliance's lines in two frames: both kept",
         [] { game::AllianceNetLogic::getAllianceStatisticsData(5); },
         {"IAllianceDetail(1)"},
         {},
         [&] {
             // The alliance's lines are kept in a list of their own, apart from the player's lines
             // filled by the step before.
             EXPECT_EQ(lines.allianceStatisticsDataList(), (std::vector<uint32_t>{1, 2, 3}));
         }},
        {"an unknown alliance is refused; its lines stay",
         [] { game::AllianceNetLogic::getAllianceStatisticsData(9); },
         {},
         refusal(5083, PeerRankings::UNKNOWN),
         [&] { EXPECT_EQ(lines.allianceStatisticsDataList().size(), 3u); }},
    });
}

TEST_F(MoreAgainstThePeerTest, RankingsArriveInFramesAndTellTheirViewsOnce) {
    // Each ranking is given as the own place followed by its lines of target, value, initials and
    // name. The own place is the number the listener is told, 4 for ranking 1.
    economy->rankings.rankings = {
        {1, {4, {{7, 900, "", "Harrowgate"}, {8, 800, "TAG", "Bo"}, {9, 700, "", "Cy"}}}},
        {2, {888888, {{8, 55, "TAG", "Bo"}}}},
        {101, {2, {{50, 12000, "TAG", "Tagged"}}}},
    };
    // The first value is the rank and the third is the id by which the item is looked up.
    economy->rankings.effects = {
        {3, 1, 810001, "Bo", "TAG"}, {999999, 2, 810002, "", ""}, {1, 101, 810003, "", ""}};
    loginAndSettle();
    auto& store = game::RankTopListData::getInstance();
    run({
        {"one ranking in two frames",
         [] { RankNetLogic::queryRankTopList(1); },
         {"IRankDeatil(4)"},
         {},
         [&] {
             EXPECT_EQ(store.list(), (std::vector<uint32_t>{7, 8, 9}));
             // The place comes from the order of the lines: target 8 stands second in ranking 1.
             EXPECT_EQ(store.getOne(8)->nRank, 2u);
             EXPECT_EQ(store.getOne(8)->szAllianceInitials, "TAG");
         }},
        {"the players' overview: the leader of each ranking",
         [] { RankNetLogic::queryUserAllTopList(); },
         {"IRankTopList(888)"},
         {},
         [&] {
             // Rankings 1 and 2 give one leader each; ranking 101 belongs to the alliances'
             // overview and must not show up here.
             ASSERT_EQ(store.pageList().size(), 2u);
             // Bo is the one line of ranking 2, so the 2 here tells which ranking he leads and is
             // not his place in it.
             EXPECT_EQ(store.pageList()[1]->nRank, 2u);
             EXPECT_EQ(store.pageList()[1]->szName, "Bo");
         }},
        {"the alliances' overview",
         [] { RankNetLogic::queryAllianceAllTopList(); },
         {"IRankTopListAlliance(999)"}},
        {"an unknown ranking is refused and tells nobody",
         [] { RankNetLogic::queryRankTopList(50); },
         {},
         refusal(5124, PeerRankings::UNKNOWN)},
        {"the top effects",
         [] { game::GodWeaponNetLogic::quark(); },
         {"IGodWeapon"},
         {},
         [] {
             auto& items = game::GodWeaponData::getInstance();
             EXPECT_EQ(items.nState, 1u);
             // Asserted and not just expected, because the next line reads through the result.
             ASSERT_TRUE(items.getOne(810001));
             EXPECT_EQ(items.getOne(810001)->szUserName, "Bo");
             // In contrast to the statistics, 999999 is kept here as a plain number, and the item
             // is stored although nobody's name is attached.
             EXPECT_EQ(items.getOne(810002)->nRank, 999999);
         }},
    });
}

TEST_F(MoreAgainstThePeerTest, TheKingGrantsAndTakesTitles) {
    // The peer decides by its own account who may grant, so the title is set there before the
    // login.
    peer->options().account.cities.front().userTitle = PeerRankings::KING;
    economy->rankings.players = {{77, 2, 0, 0, 0, "TAG", "Ann", ""}, {78, 3, 0, 0, 0, "", "Bo", ""}};
    // Title 5 starts out held by player 78, which the refused grant and the deprive below both
    // rely on.
    economy->rankings.titles = {{5, {78, 3, "", "Bo"}}};
    loginAndSettle();
    auto& titles = game::TitleOperationInfoData::getInstance();
    game::HintView::resetForTests();
    run({
        {"the granted titles",
         [] { game::TitleOperationNetLogic::quertTitle(); },
         {"ITitleOperation"},
         {},
         [&] { EXPECT_EQ(titles.list(), (std::vector<uint32_t>{5})); }},
        {"a grant is toasted and filed",
         [] { game::TitleOperationNetLogic::giveTitle(77, 6); },
         {"ITitleOperation"},
         {},
         [&] {
             EXPECT_EQ(titles.getVo(6)->idOwner, 77u);
             // Initials are shown in brackets before the name, followed by the name of title 6
             // from the language table.
             EXPECT_EQ(toasts(), (std::vector<std::string>{"Granted to [TAG]Annthe Steward as its holder"}));
         }},
        {"a title with a holder is refused",
         [] { game::TitleOperationNetLogic::giveTitle(77, 5); },
         {},
         refusal(5129, PeerRankings::TITLE_HELD)},
        {"a deprive takes the holder's title",
         [] {
             // The toast of the grant is still held and would spoil the exact list checked below.
             game::HintView::resetForTests();
             game::TitleOperationNetLogic::depriveTitle(78);
         },
         {"ITitleOperation"},
         {},
         [&] {
             // The deprive names the player, 78, and not the title. What must disappear is title
             // 5, the one he held.
             EXPECT_FALSE(titles.getVo(5));
             // Bo has no initials, so his name appears without brackets, unlike Ann's above.
             EXPECT_EQ(toasts(), (std::vector<std::string>{"Taken from Bothe Marshal at the king's word"}));
         }},
        {"the crowning of the own city makes the player king",
         [&] {
             // The player's own title is cleared first, so the 95 checked below can come from
             // nothing but this push.
             game::CityData::player->userTitle = 0;
             game::HintView::resetForTests();
             // The frame gives title 95 to owner 7, the own city, which is why the player's title
             // changes along with the list.
             push(PeerRankings::titlesFrame(6, 0, 0, 0, {{95, {7, 1, {}, HARROWGATE}}}));
         },
         {"ITitleOperation"},
         {},
         [&] {
             EXPECT_EQ(game::CityData::player->userTitle, 95u);
             EXPECT_EQ(toasts(), (std::vector<std::string>{"Harrowgate is crowned"}));
         }},
        {"the recycle takes every title back and leaves the new state",
         [&] {
             push(PeerRankings::titlesFrame(7, 0, 0, 0, {{6, {78, 3, {}, BO}}}));
         },
         {"ITitleOperation"},
         {},
         [&] {
             // The frame replaces the whole list: title 6 passes from owner 77 to 78, and nothing
             // granted earlier remains beside it.
             EXPECT_EQ(titles.list(), (std::vector<uint32_t>{6}));
             EXPECT_EQ(titles.getVo(6)->idOwner, 78u);
             // The player's own title 95 is not in the new state, so it falls back to 0.
             EXPECT_EQ(game::CityData::player->userTitle, 0u);
         }},
        {"only the king grants",
         [&] {
             // The title is taken away at the peer alone, so the refusal is the peer's decision.
             // Title 5 has been free since the deprive, which rules out a refusal for a title
             // already held.
             peer->options().account.cities.front().userTitle = 0;
             game::TitleOperationNetLogic::giveTitle(77, 5);
         },
         {},
         refusal(5129, PeerRankings::NOT_KING)},
    });
}

TEST_F(MoreAgainstThePeerTest, APlayerSearchGathersItsFramesIntoOneAnswer) {
    // The first three match "Ann" and Bo does not. Anna has initials and Annika differs from Ann
    // in the fifth value, so each match is filed differently.
    economy->rankings.players = {{77, 2, 900, 5, 0, "", "Ann", "hi"},
                                 {78, 3, 800, 1, 0, "TAG", "Anna", ""},
                                 {79, 4, 700, 0, 2, "", "Annika", ""},
                                 {80, 5, 600, 0, 0, "", "Bo", ""}};
    loginAndSettle();
    auto& found = game::SearchPlayInfoData::getInstance();
    run({
        {"three players in two frames, told once and in order",
         [] { game::PlayNetLogic::queryUserNameInfo("Ann", 1); },
         {"ISearchName(3)", "IAllianceRequest(1)", "ISearch(3)"},
         {},
         [&] {
             // Without initials in the list (an invited one apart), with initials in the temporary list.
             EXPECT_EQ(found.list(), (std::vector<uint32_t>{77}));
             // Anna has initials, so she is found in the temporary data and not in the list
             // checked above.
             EXPECT_EQ(found.getTempData(78)->szName, "Anna");
             // Players with initials come first, so 78 stands before 77 and 79, which keep their
             // order among themselves.
             EXPECT_EQ(found.listTotal(), (std::vector<uint32_t>{78, 77, 79}));
             // The answer took two frames but just one request was sent, so the second frame was
             // not asked for separately.
             EXPECT_EQ(framesOf(testpeer::Role::Game, 5084), 1u);
         }},
        {"an empty name is refused",
         [] { game::PlayNetLogic::queryUserNameInfo(""); },
         {},
         refusal(5084, PeerRankings::UNKNOWN)},
        {"a name nobody has: one frame, no players",
         [] { game::PlayNetLogic::queryUserNameInfo("Zed"); },
         {"ISearchName(0)", "IAllianceRequest(1)", "ISearch(0)"},
         {},
         [&] { EXPECT_TRUE(found.list().empty()); }},
    });
}

TEST_F(MoreAgainstThePeerTest, EachKindOfSearchFindsItsOwnPlayers) {
    economy->rankings.players = {{77, 2, 0, 0, 0, "", "Ann", ""},
                                 {78, 3, 0, 0, 0, "TAG", "Anna", ""},
                                 {79, 4, 0, 0, 0, "", "Annika", ""}};
    // Each range is given the ids it may find. The name "Ann" fits all three players, so differing
    // results can only come from the range sent.
    economy->rankings.searchRanges = {{0, {77}}, {1, {77, 78}}, {2, {79}}};
    loginAndSettle();
    auto& found = game::SearchPlayInfoData::getInstance();
    struct Case {
        uint32_t range;
        std::vector<uint32_t> total;
    };
    // In range 1 the peer lists 77 before 78, yet 78 is expected first because of its initials.
    for (const Case& c : std::vector<Case>{{0, {77}}, {1, {78, 77}}, {2, {79}}}) {
        // The listeners are told the number of players found, so range 1 expects "ISearchName(2)"
        // and "ISearch(2)".
        const std::string told = std::to_string(c.total.size());
        run({{"a search of its own range",
              [&] { game::PlayNetLogic::queryUserNameInfo("Ann", c.range); },
              {"ISearchName(" + told + ")", "IAllianceRequest(1)", "ISearch(" + told + ")"},
              {},
              [&] { EXPECT_EQ(found.listTotal(), c.total) << "range " << c.range; }}});
    }
}

TEST_F(MoreAgainstThePeerTest, EachKindOfRankingIsToldWithTheOwnPlace) {
    // The first number of each ranking is the own place. 888888 and 999999 stand where there is no
    // ordinary place, and both reach the listener unchanged.
    economy->rankings.rankings = {
        {5, {3, {{7, 900, "", "Cy"}, {8, 800, "", "Bo"}, {7, 700, "", "Cy"}}}},
        {14, {888888, {{8, 30, "TAG", "Bo"}}}},
        {101, {1, {{50, 12000, "TAG", "Tagged"}, {51, 9000, "ZZ", "Other"}}}},
        {115, {999999, {{51, 40, "ZZ", "Other"}}}},
    };
    loginAndSettle();
    auto& store = game::RankTopListData::getInstance();
    struct Case {
        uint32_t id;
        std::string told;
        std::vector<uint32_t> targets;  // the later line of a target named twice is kept
    };
    // Ranking 5 names target 7 in its first and third lines. The list keeps it once, at its first
    // position, so {7, 8} is expected and not {8, 7}.
    const Case cases[] = {
        {5, "IRankDeatil(3)", {7, 8}},
        {14, "IRankDeatil(888888)", {8}},
        {101, "IRankDeatil(1)", {50, 51}},
        {115, "IRankDeatil(999999)", {51}},
    };
    for (const Case& c : cases) {
        run({{"a ranking of its own kind",
              [&] {
                  // The rankings share one store, so the lines of the case before are removed
                  // before the new query.
                  store.removeAll();
                  RankNetLogic::queryRankTopList(c.id);
              },
              {c.told},
              {},
              [&] { EXPECT_EQ(store.list(), c.targets) << c.id; }}});
    }
    // Target 51 also appears in ranking 101, but the store was emptied since, so this record comes
    // from ranking 115, the last case.
    EXPECT_EQ(store.getOne(51)->szAllianceInitials, "ZZ");
    // The store still holds the last case, so it is emptied and ranking 5 is asked for again to
    // look at the record of target 7 itself.
    store.removeAll();
    run({{"the victories again", [] { RankNetLogic::queryRankTopList(5); }, {"IRankDeatil(3)"}}});
    // Target 7 has places 1 and 3 in this ranking. The later line wins, so its place reads 3 even
    // though it stands first in the list.
    EXPECT_EQ(store.getOne(7)->nRank, 3u);
}

}  // namespace
