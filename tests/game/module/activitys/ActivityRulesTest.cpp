// The shared rules under the activity views: the phase of a window on the
// server clock, the running test, the prize rows' award lists and rank
// groups, and what the replies of 5013 and 5218 store and tell.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/SystemInitNetLogic.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/interfaces/IactivityRank.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/activitys/view/ActivityHistoryPage.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::ActivityAward;
using game::ActivityData;
using game::ActivityLogic;
using Phase = game::ActivityLogic::Phase;
using nettest::WireBytes;
using Types = std::vector<uint32_t>;

// The three bounds, in seconds of the server clock, rise strictly and stand far apart, so a test
// can step one second past one bound without touching the next.
constexpr uint32_t PREPARE = 1000, START = 2000, END = 3000;

// The members stand in the order of ActivityTimeVo's type, prepare, start and end, which windows()
// fills by position. Swapping two of them here would still compile and would shift the bounds.
struct Window {
    uint32_t type, prepare, start, end;
};

// Both callbacks write into one list, so a test can check their order against each other as well
// as their number. An alliance ranking's end shows as "rank2", a window reply as "time".
class Listener : public game::IactivityTime, public game::IactivityRank {
public:
    void updateActivityTime() override { heard.push_back("time"); }
    void updateRank(int32_t action) override { heard.push_back("rank" + std::to_string(action)); }
    std::vector<std::string> heard;
};

class ActivityRulesTest : public storetest::StoreTest {
protected:
    // The store is set up first, then the listener is registered by its address. From here on,
    // each reply a test feeds in may add to heard.
    void SetUp() override {
        StoreTest::SetUp();
        game::InterFaceManager::getInstance().add(&listener);
    }
    // Undoes SetUp in reverse. The manager is a singleton that outlives the fixture, so the
    // listener has to be taken out before the test object that holds it is destroyed.
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&listener);
        StoreTest::TearDown();
    }
    // Runs one window reply through the real reader. In these tests action 3 is an answer, 1 a
    // start push, 2 an end push and 4 a scheme answer. With a result other than 0 the frame is the
    // bare header and the list is not sent.
    static void windows(uint16_t action, const std::vector<Window>& list, uint16_t result = 0) {
        game::ActivityTimeReceiveVo vo;
        for (const Window& w : list)
            vo.vos.push_back(std::make_shared<game::ActivityTimeVo>(
                game::ActivityTimeVo{w.type, w.prepare, w.start, w.end}));
        receive(schedules,
                result == 0 ? nettest::replyOf(action, result, vo) : nettest::header(action, result));
    }
    // Feeds one ranking frame to the reader. The place gives a line its user id, its rank and its
    // points, so place 1 is user 1 with 99 points. Naming the same place in two frames therefore
    // repeats the same user. Places above 100 would wrap the unsigned points.
    static void rank(uint16_t action, uint32_t type, uint32_t begin, uint32_t end, uint16_t endFlag,
                     const std::vector<uint32_t>& places) {
        static const std::string initials = "TAG", name = "Ann";
        game::ActivityRankReceiveVo vo;
        vo.nActivityType = type;
        vo.nBeginTime = begin;
        vo.nEndTime = end;
        vo.nEndFlag = endFlag;
        // The count is a field of its own in this message, so it is taken from the same list as
        // the lines to keep the two in step.
        vo.nCount = static_cast<uint32_t>(places.size());
        for (uint32_t place : places) {
            auto line = std::make_shared<game::ActivityRankVo>();
            line->idUser = game::UInt64(place, 0);
            line->nServerGroup = 1;
            line->nRank = place;
            line->i64Data = game::UInt64(100 - place, 0);
            line->szInitails = initials;
            line->szName = name;
            vo.vos.push_back(line);
        }
        // Each frame gets a new reader, so a ranking spread over several frames has to be gathered
        // outside the reader object.
        game::ActivityRankReceive reader;
        receive(reader, nettest::replyOf(action, 0, vo));
    }
    // Works for both reply readers. An exception from processor passes through to the caller,
    // which the cut-short reply case relies on.
    template <typename Reader>
    static void receive(Reader& reader, const nettest::Bytes& body) {
        rt::ByteArray bytes(body, rt::Endian::Little);
        reader.processor(bytes);
    }
    // Stores one prize row. Slots that are not named keep PrizeVo's own defaults, and the slots
    // may come in any order. A slot number must lie between 1 and 8, as it picks the array element
    // directly.
    void prize(int32_t id, int32_t startLev, const std::vector<std::array<int32_t, 5>>& slots = {}) {
        game::PrizeVo row;
        row.id = id;
        row.startLev = startLev;
        // The row has separate numbered members instead of an array, so four tables of pointers
        // let a slot number choose its type, data1, data2 and amount. The four tables must list
        // the slots in the same order.
        int32_t* types[] = {&row.awarditem1, &row.awarditem2, &row.awarditem3, &row.awarditem4,
                            &row.awarditem5, &row.awarditem6, &row.awarditem7, &row.awarditem8};
        int32_t* data1[] = {&row.awarditem1data1, &row.awarditem2data1, &row.awarditem3data1,
                            &row.awarditem4data1, &row.awarditem5data1, &row.awarditem6data1,
                            &row.awarditem7data1, &row.awarditem8data1};
        int32_t* data2[] = {&row.awarditem1data2, &row.awarditem2data2, &row.awarditem3data2,
                            &row.awarditem4data2, &row.awarditem5data2, &row.awarditem6data2,
                            &row.awarditem7data2, &row.awarditem8data2};
        int32_t* amounts[] = {&row.awarditem1amount, &row.awarditem2amount, &row.awarditem3amount,
                              &row.awarditem4amount, &row.awarditem5amount, &row.awarditem6amount,
                              &row.awarditem7amount, &row.awarditem8amount};
        // Each slot: its number (1 to 8), item type, data1, data2, amount.
        for (const auto& s : slots) {
            // Slot numbers count from 1: {3, 200, 7, 8, 5} gives i = 2 and sets awarditem3 to 200,
            // its data to 7 and 8 and its amount to 5.
            const int i = s[0] - 1;
            *types[i] = s[1];
            *data1[i] = s[2];
            *data2[i] = s[3];
            *amounts[i] = s[4];
        }
        store->prize.add(id, row);
    }
    // Reduces rows to their ids, so one comparison checks both which rows were chosen and their
    // order. The rows must not be null.
    static std::vector<int32_t> ids(const std::vector<std::shared_ptr<const game::PrizeVo>>& rows) {
        std::vector<int32_t> out;
        for (const auto& row : rows) out.push_back(row->id);
        return out;
    }

    // One reader serves all tests of the fixture, so hooks set on it outlast the test that set
    // them and have to be cleared there.
    static inline game::ActivityTimeReceive schedules;
    Listener listener;
    ActivityData& activities = ActivityData::getInstance();
};

// A phase's lower bound is excluded and its upper bound included: 2000 is still Preparing and 2001
// is Running, 3000 is still Running and 3001 is Ended. Each bound is tried at its own second and
// at the next.
TEST_F(ActivityRulesTest, APhaseHoldsUpToAndIncludingItsEndBound) {
    const game::ActivityTimeVo window{1003, PREPARE, START, END};
    struct Case {
        uint32_t now;
        Phase phase;
    };
    for (const Case& c :
         {Case{0, Phase::Upcoming}, Case{PREPARE, Phase::Upcoming}, Case{PREPARE + 1, Phase::Preparing},
          Case{START, Phase::Preparing}, Case{START + 1, Phase::Running}, Case{END, Phase::Running},
          Case{END + 1, Phase::Ended}}) {
        // The time goes in through the clock and comes back through serverSeconds(), so the case
        // covers the clock reading along with the comparison.
        setNow(c.now);
        EXPECT_EQ(ActivityLogic::phaseAt(window, ActivityLogic::serverSeconds()), c.phase) << "at " << c.now;
    }
}

// This rule differs from phaseAt by one second: at START the activity counts as running while its
// phase is still Preparing. Deriving one from the other would move one of the two edges.
TEST_F(ActivityRulesTest, AnActivityRunsFromItsStartSecondThroughItsEndSecondOnlyForAListedType) {
    // The windows of 1001 and 1009 span the whole 32-bit range, so time cannot be what keeps them
    // from running; that leaves their type.
    windows(3, {{1003, PREPARE, START, END}, {1001, 0, 0, 0xFFFFFFFF}, {1009, 0, 0, 0xFFFFFFFF}});
    struct Case {
        uint32_t type, now;
        bool running;
    };
    // 1007 is within the listed range but no window was sent for it, so it does not run either.
    for (const Case& c : {Case{1003, START - 1, false}, Case{1003, START, true}, Case{1003, END, true},
                          Case{1003, END + 1, false}, Case{1001, START, false}, Case{1009, START, false},
                          Case{1007, START, false}}) {
        setNow(c.now);
        EXPECT_EQ(ActivityLogic::activityOrNotStart(c.type), c.running) << c.type << " at " << c.now;
    }
    EXPECT_EQ(activities.indexs(), Types{1003}) << "types outside 1002 to 1008 are not listed";
}

TEST_F(ActivityRulesTest, WindowsReplaceInPlaceAndPushesAreAnnouncedAndTold) {
    // Announcements are kept in the world chat, shown or not.
    auto announced = [] {
        // Gives the newest world chat line, or an empty text while nothing was announced. The list
        // is looked up anew at each call, so the same lambda serves after each push.
        auto& world = game::ChatData::getInstance().getListData(0, game::ChatType::WOD);
        return world.empty() ? std::string() : world.back()->szContents;
    };
    // The announcement takes the activity's name from this row's comment, looked up by
    // TypeTexts::dbName, so 1005 needs a row before its pushes arrive.
    game::activitiesvo row;
    row.id = 1005;
    row.type = 1005;
    row.comment = "siege";
    store->activities.add(1005, row);
    int kingdomRefreshes = 0;
    // The hook captures a local counter by reference while the reader is static, so it may not
    // stay set after this test.
    schedules.kingdomWarHooks = {[&] { ++kingdomRefreshes; }};

    // 1005 comes before 1003 to tell the order of arrival from an order by number. The next reply
    // names 1005 alone, and 1003 stays: a reply updates the types it carries and does not replace
    // the list.
    windows(3, {{1005, 1, 2, 3}, {1003, 1, 2, 3}});
    windows(3, {{1005, 10, 20, 30}});
    EXPECT_EQ(activities.indexs(), (Types{1005, 1003})) << "a second window keeps its type's place";
    EXPECT_EQ(activities.getActiviTime(1005)->nEndTime, 30u);
    // Listeners are told once for a reply, not once for each window: two replies with three
    // windows in all give two calls.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"time", "time"}));
    EXPECT_EQ(announced(), "") << "answers are not announced";

    // A start push stores its window as an answer does, and also puts the activity's name and the
    // opening hint into the chat.
    windows(1, {{1005, 10, 20, 40}});
    const std::string name = game::TypeTexts::dbName("siege");
    EXPECT_EQ(announced(), name + game::languageText("hint.open"));
    windows(2, {{1005, 10, 20, 50}});
    EXPECT_EQ(announced(), name + game::languageText("hint.close"));
    EXPECT_EQ(activities.indexs(), (Types{1005, 1003})) << "an ended activity stays listed";
    EXPECT_EQ(activities.getActiviTime(1005)->nEndTime, 50u);
    // 1005 has had both a start and an end push by now, so a zero here shows that the hooks do not
    // run for it.
    EXPECT_EQ(kingdomRefreshes, 0);

    // The cross-kingdom war's start and end refresh the kingdom list; its answer does not.
    windows(3, {{1007, 1, 2, 3}});
    windows(1, {{1007, 1, 2, 3}});
    windows(2, {{1007, 1, 2, 3}});
    // Three replies named 1007, an answer, a start and an end; the two pushes count.
    EXPECT_EQ(kingdomRefreshes, 2);

    // Earlier replies have filled the list, so it is emptied to make the check below speak for the
    // next two replies alone.
    listener.heard.clear();
    // Action 4 carries a complete window with result 0, so it is the action that keeps 1004 out of
    // the store. The refusal after it is a header with result 5.
    windows(4, {{1004, 1, 2, 3}});
    windows(3, {}, 5);
    EXPECT_TRUE(listener.heard.empty()) << "a scheme answer and a refusal store and tell nothing";
    EXPECT_FALSE(activities.getActiviTime(1004));
    // Drops the hook before the counter it refers to goes out of scope. The checks above are
    // EXPECT, not ASSERT, so a failed one does not skip this line.
    schedules.kingdomWarHooks.clear();
}

// The slots are given as 3, 1, 2 and come back in slot order. Slot 2 has data and an amount but
// item type 0, and that alone makes it empty.
TEST_F(ActivityRulesTest, AnAwardListHasTheFilledSlotsInOrderWithOrWithoutTheX) {
    prize(30001, 1, {{3, 200, 7, 8, 5}, {1, 100, 1, 2, 12}, {2, 0, 9, 9, 9}});
    prize(30002, 1);
    // The optional tells a row without awards, an empty list, from a missing row, which gives no
    // list at all.
    struct Case {
        int32_t id;
        bool withX;
        std::optional<std::vector<ActivityAward>> awards;
    };
    // An award holds type, data1, data2, the amount as text and the amount as a number. The flag
    // changes the text, "x12" or "12", and leaves the number 12 as it is.
    const Case cases[] = {
        {30001, true, std::vector<ActivityAward>{{100, 1, 2, "x12", 12}, {200, 7, 8, "x5", 5}}},
        {30001, false, std::vector<ActivityAward>{{100, 1, 2, "12", 12}, {200, 7, 8, "5", 5}}},
        {30002, true, std::vector<ActivityAward>{}},  // eight empty slots
        {39999, true, std::nullopt},                  // no such row
    };
    for (const Case& c : cases) EXPECT_EQ(ActivityLogic::getAwardList(c.id, c.withX), c.awards) << c.id;
    EXPECT_EQ(ActivityLogic::prizeCfgVo(30002)->id, 30002);
    EXPECT_FALSE(ActivityLogic::prizeCfgVo(39999));
    EXPECT_EQ(ids(ActivityLogic::prizeVoVec()), (std::vector<int32_t>{30001, 30002}));
}

// Ids share a group when they agree after division by 10000, and rows share a band when their
// startLev is equal. 40003 repeats the startLev 2 of 40001 and is dropped.
TEST_F(ActivityRulesTest, ARankGroupKeepsTheFirstRowOfEachBandOfItsTenThousand) {
    prize(40001, 2);
    prize(40002, 1);
    prize(40003, 2);
    prize(49999, 5);
    // This row and the next sit just outside the group 40000 to 49999. The startLev 1 of 39999
    // equals that of 40002, so a group bound that was off would show as a changed band.
    prize(50001, 0);  // the next group
    prize(39999, 1);  // the group before
    struct Case {
        uint32_t begin;
        std::vector<int32_t> same, ranked;
    };
    // sameType keeps the order of the ids, while rankSameType orders by startLev: 40002 with 1,
    // 40001 with 2, 49999 with 5. The id asked for needs no row: 45555 / 10000 is 4, the same
    // group. A group without rows gives an empty list.
    const Case cases[] = {
        {40001, {40001, 40002, 49999}, {40002, 40001, 49999}},
        {45555, {40001, 40002, 49999}, {40002, 40001, 49999}},  // any id of the group
        {50000, {50001}, {50001}},
        {70000, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(ActivityLogic::sameType(c.begin)), c.same) << c.begin;
        EXPECT_EQ(ids(ActivityLogic::rankSameType(c.begin)), c.ranked) << c.begin;
    }
}

TEST_F(ActivityRulesTest, AHistoryChainOfARunThatDoesNotExistEndsAtOnceWithNothingKept) {
    nettest::LoopbackGameConnection server;
    // HaveRequst is the state of the walk back through past runs: 1 while the first period is
    // awaited, 2 once that one is kept and the next is asked for, -1 when no walk is under way.
    activities.HaveRequst = 1;
    // A begin and an end of 0 with no lines stand for a run that does not exist. The walk ends on
    // it: the listener hears rank4 before rank1, and the state returns to -1.
    rank(1, 1003, 0, 0, 1, {});
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"rank4", "rank1"}));
    EXPECT_TRUE(activities.getAllRankList().empty());
    EXPECT_EQ(activities.HaveRequst, -1);
    EXPECT_TRUE(server.received().empty()) << "nothing more is asked";
}

TEST_F(ActivityRulesTest, AHistoryPeriodThatNoWalkAskedForIsKeptAndNeverAnswered) {
    nettest::LoopbackGameConnection server;
    // No walk is started first, so these 111 replies meet the idle state. Each is a full period
    // with its end flag set, which a walk would have answered with another request.
    for (uint32_t n = 0; n < 111; ++n) rank(1, 1003, 5000 + n, 6000 + n, 1, {1});
    EXPECT_EQ(activities.HaveRequst, -1);
    EXPECT_TRUE(activities.getAllRankList().empty());
    // The last reply began at 5000 + 110 = 5110. It can be read as the current period although the
    // list of past runs stays empty.
    EXPECT_EQ(activities.GetCurrentHistoryRankdate()->nBeginTime, 5110u);
    // A walk the page starts still asks for the period before: that request is all the server got.
    activities.HaveRequst = 1;
    rank(1, 1003, 900, 1000, 1, {1});
    // Waits for the one frame that is due. Requests sent for the loop's periods would have gone
    // out earlier, so they would stand in received() next to it and break the comparison below.
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(server.received(), frames[0]) << "the unasked periods were answered";
    EXPECT_EQ(activities.getAllRankList().size(), 1u);
    EXPECT_EQ(activities.HaveRequst, 2);
}

// A walk waits for its reply; a reply lost with its connection or cut short
// must not keep the history page from starting the next walk.
TEST_F(ActivityRulesTest, AWalkWhoseReplyIsCutOrLostLetsTheHistoryPageStartAnother) {
    // The detail puts 1003 on view, so the page has an activity whose history it can ask for.
    auto detail = std::make_shared<game::ActivityInfoReceiveVo>();
    detail->nActivityType = 1003;
    activities.addActivityDefail(detail);
    auto page = std::make_shared<game::ActivityHistoryPage>(600, 400);
    struct Case {
        const char* name;
        std::function<void()> lose;
        size_t framesItSends;  // counted, not sampled: the loopback may not have them all yet
    };
    // The cut body ends after the type, so the reader throws before it has a period to store. The
    // other case loses the reply without any reader: the restart itself has to free the walk, and
    // sends one frame of its own.
    const Case cases[] = {
        {"a reply cut short",
         [] {
             // The read error goes to the reply registry, which logs and drops the frame.
             game::ActivityRankReceive reader;
             EXPECT_ANY_THROW(receive(reader, WireBytes().u16(1).u16(0).u32(1003)));
         },
         0},
        {"the connection dropped and the city started again",
         [] { game::SystemInitNetLogic::requestActivity(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::LoopbackGameConnection server;
        page->RequsetDate();
        ASSERT_EQ(server.frames(1).size(), 1u);
        c.lose();
        // The page's first request plus what the loss itself sends: 1 + 0 for the cut reply, 1 + 1
        // for the restart. The second walk must add exactly one to this.
        const size_t before = 1 + c.framesItSends;
        ASSERT_EQ(server.frames(before).size(), before);
        page->RequsetDate();
        EXPECT_EQ(server.frames(before + 1).size(), before + 1) << "the page is locked out of the history";
        EXPECT_EQ(activities.HaveRequst, 1);
        // Ends the walk by hand, so the next case starts idle and does not inherit a pending
        // request.
        activities.HaveRequst = -1;
    }
    page->dispose();
}

// Frames without the end flag are gathered silently, and the frame that has it tells the listener.
// User 2 comes in the first frame and again in the last, so five lines leave four entries.
TEST_F(ActivityRulesTest, AnAllianceRankingInThreeFramesIsToldOnceWithEveryLine) {
    rank(2, 1004, 0, 0, 0, {1, 2});
    rank(2, 1004, 0, 0, 0, {3});
    EXPECT_TRUE(listener.heard.empty());
    rank(2, 1004, 0, 0, 1, {4, 2});
    EXPECT_EQ(listener.heard, std::vector<std::string>{"rank2"});
    EXPECT_EQ(activities.activityRank(), (Types{1, 2, 3, 4}));
    // The top three comes unasked and is taken whole.
    rank(3, 1004, 0, 0, 1, {1, 2, 3});
    EXPECT_EQ(activities.AllianceTreerankdata->vos.size(), 3u);
    EXPECT_EQ(listener.heard.back(), "rank3");
}

// The line count is signed: a negative one lists no line, and the frame is taken.
TEST_F(ActivityRulesTest, ARankingWithANegativeLineCountIsTakenWithoutLines) {
    game::ActivityRankReceive reader;
    // After the type come 12 zero bytes for begin, end and own position, then the 64-bit
    // parameter, the end flag and the count. 0xFFFF is -1 when read as signed; read as unsigned it
    // would ask for 65535 lines that the body does not have.
    receive(reader, WireBytes().u16(3).u16(0).u32(1004).zeros(12).u64(0, 0).u16(1).u16(0xFFFF));
    ASSERT_TRUE(activities.AllianceTreerankdata);
    EXPECT_EQ(activities.AllianceTreerankdata->nActivityType, 1004u);
    EXPECT_TRUE(activities.AllianceTreerankdata->vos.empty());
    EXPECT_EQ(listener.heard, std::vector<std::string>{"rank3"});
}

TEST_F(ActivityRulesTest, TheRankingViewsNameWinnersItemsAndBandsByTheirRules) {
    struct Winner {
        uint32_t group;
        const char *initials, *name, *shown;
    };
    // The server group is shown in any case, the initials with their brackets only when there are
    // some.
    for (const Winner& w : {Winner{3, "TAG", "Ann", "[#3][TAG]Ann"}, Winner{12, "", "Bo", "[#12]Bo"}}) {
        game::ActivityRankVo line;
        line.nServerGroup = w.group;
        line.szInitails = w.initials;
        line.szName = w.name;
        EXPECT_EQ(ActivityLogic::winnerName(line), w.shown);
    }
    // The two items differ in subType: with 1 the name stands alone, with 2 the award's data1 is
    // added to it, giving the name followed by 3. 300003 gets no row and so yields an empty name.
    for (auto [type, subType] : {std::pair{300001, 1u}, std::pair{300002, 2u}}) {
        game::ItemCfgVo item;
        item.id = static_cast<uint32_t>(type);
        item.name = "itemName" + std::to_string(type);
        item.subType = subType;
        addItem(item);
    }
    const std::string plain = game::TypeTexts::dbName("itemName300001");
    const std::string numbered = game::TypeTexts::dbName("itemName300002");
    struct Item {
        int32_t type, data1;
        std::string name;
    };
    for (const Item& i : {Item{300001, 3, plain}, Item{300002, 3, numbered + "3"}, Item{300003, 3, ""}})
        EXPECT_EQ(ActivityLogic::awardItemName(i.type, i.data1), i.name) << i.type;
    struct Band {
        int32_t start, end;
        const char* shown;
    };
    // A band whose two ends are equal is shown as one number, not as "1-1".
    for (const Band& b : {Band{1, 1, "1"}, Band{4, 10, "4-10"}}) {
        game::PrizeVo row;
        row.startLev = b.start;
        row.endLev = b.end;
        EXPECT_EQ(ActivityLogic::rankBand(row), b.shown);
    }
}

}  // namespace
