// The alliance's paged join list (5107, 5108), the search by name (5085),
// the help board (5102), the gifts (5103) and the comment boards (5104, 5105).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/com/update/Pusher.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/logic/AllianceListNetLogic.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/alliance/net/AllianceListRespond.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/platform/NativeManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Device.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace alliancetest {
namespace {

using game::AllianceGiftInfoData;
using game::AllianceHelpData;
using game::AllianceListRespondInfoData;
using game::AllianceNetLogic;
using game::AllianceSearchInfoData;
using game::UInt64;
using nettest::join;
using P = game::Protocol;

// Adds short names for the singleton stores. They outlive a single test, which is why the base
// fixture resets the alliance data around each one.
class AllianceServicesTest : public AllianceReplyTest {
protected:
    static AllianceListRespondInfoData& list() { return AllianceListRespondInfoData::getInstance(); }
    static AllianceHelpData& help() { return AllianceHelpData::getInstance(); }
    static AllianceGiftInfoData& gifts() { return AllianceGiftInfoData::getInstance(); }
    static engine::ButtonCoolDownManager& coolDowns() {
        return engine::ButtonCoolDownManager::getInstatnce();
    }
    // Configuration rows refer to names by these keys. The gift notice holds title and text in one
    // string, parted by the underscore: it is pushed as "Alliance" and "A gift has come".
    std::string namesXml() const override {
        return "<names><giftNotice>Alliance_A gift has come</giftNotice><giftWood>Wood crate</giftWood>"
               "<farm>Farm</farm></names>";
    }
};

// ---- the join list in pages ----

Bytes listFrame(uint32_t flag, uint32_t total, const std::vector<uint32_t>& ids,
                const std::string& name = "A") {
    // Builds a 5108 frame. The number of rows follows from ids while total is passed separately,
    // since a frame may carry a part of the list, such as 5 alliances of 12.
    static const std::string TAG = "WLF", LEADER = "Ann", HEADLINE = "Hold";
    game::AllianceListRespondReceiveVo frame;
    frame.sFlag = flag;
    frame.sCount = static_cast<uint32_t>(ids.size());
    frame.nTotalCount = total;
    // The rows differ in their id alone, so a test that checks other fields can expect the same
    // values for each alliance. UInt64 takes its low word first.
    for (uint32_t id : ids)
        frame.stInfo.push_back({static_cast<int32_t>(id), 12, 2, 0, 1, game::UInt64(300, 0),
                                game::UInt64(9000, 0), 0, 3, TAG, name, LEADER, HEADLINE});
    return game::FieldsWrite::bytesOf(frame);
}

// Consecutive ids: range(11, 10) gives 11 to 20, and a count of 0 gives an empty list.
std::vector<uint32_t> range(uint32_t first, uint32_t count) {
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

// Walks through three pages as the join page does: set queryIndex, send the request, mark the page
// as asked, receive the answer. queryIndex has to be set before both request and reply, as it
// decides which ids are sent along and which page the reply fills.
TEST_F(AllianceServicesTest, ListPagesAreAskedWithTheIdsOfThePagesShown) {
    // The first request holds no ids.
    list().queryIndex = 0;
    game::AllianceListNetLogic::allianceListReply(10);
    // Marks page 0 as asked. A later pushIndex of a marked page returns true, as checked for page
    // 1 at the end.
    list().pushIndex(0);
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, 25, range(1, 10)));
    // 25 alliances make three pages.
    EXPECT_EQ(list().totalIndex, 3);
    // The total of 25 came with the first reply, so page 1 is within the three known pages and its
    // frame is accepted.
    list().queryIndex = 1;
    game::AllianceListNetLogic::allianceListReply(10);
    list().pushIndex(1);
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, 25, range(11, 10)));
    // Page 2 is the last: it asks the alliances left, with the twenty ids of pages 0 and 1 in page order.
    list().queryIndex = 2;
    // 25 - 10 * 2 = 5 alliances are left for the last page. _totalNum is what the replies
    // reported, so this needs at least one answer before it.
    game::AllianceListNetLogic::allianceListReply(static_cast<uint32_t>(list()._totalNum - 10 * 2));
    WireBytes third;
    // The request is the wanted number, a zero word, the number of ids and then the ids. The third
    // has 5, 0, 20 and the ids 1 to 20.
    third.u32(5).u16(0).u16(20);
    for (uint32_t id : range(1, 20)) third.u32(id);
    // All three requests are compared at the end, in the order they were sent. No reply made the
    // client send a request of its own, or it would show up here.
    expectFrames({{P::ALLIANCE_LIST, WireBytes().u32(10).u16(0).u16(0)},
                  {P::ALLIANCE_LIST, join(WireBytes().u32(10).u16(0).u16(10),
                                          [] {
                                              WireBytes ids;
                                              for (uint32_t id : range(1, 10)) ids.u32(id);
                                              return Bytes(ids);
                                          }())},
                  {P::ALLIANCE_LIST, third}});
    // A page already asked is drawn from the store.
    EXPECT_TRUE(list().pushIndex(1));
    EXPECT_EQ(*list().getData(1), (AllianceListRespondInfoData::Ids{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// A list may come in several frames. Flag 0 files the rows silently; flag 1 closes the answer and
// tells both views once.
TEST_F(AllianceServicesTest, ListFramesTellTheJoinPageAndTheFreeGoldButtonOnceOnFlagOne) {
    list().queryIndex = 0;
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(0, 12, range(41, 5)));
    EXPECT_EQ(notes->take(), Calls{});
    // Keeps a pointer to the record from the first frame, to show below that the second frame
    // writes into the same object. Views that hold the record thus see the new name.
    const auto first = list().getListRespondInfoVo(41);
    // An alliance sent again keeps its record, overwritten.
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, 12, {41, 46}, "Wolves"));
    EXPECT_EQ(notes->take(), (Calls{"IAllianceJoinList", "IFreeMoney"}));
    EXPECT_EQ(list().getListRespondInfoVo(41), first);
    EXPECT_EQ(first->szAllianceName, "Wolves");
    // Fields of the repeated row are read from their own positions, so a shifted field in the
    // decoding would show here. The 12 alliances fill one page of ten and part of a second, hence
    // totalIndex 2.
    EXPECT_EQ(first->i64TotalCapacity, UInt64(9000, 0));
    EXPECT_EQ(first->sRecuit, 1);
    EXPECT_EQ(list().totalIndex, 2);
}

// A reply can be filed when queryIndex lies within the pages its total makes. With 12 alliances
// these are pages 0 and 1, so both -1 and 2 are refused, and neither rows nor page count may be
// stored.
TEST_F(AllianceServicesTest, ListFramesForNoPageAskedAreDroppedWithATraceLine) {
    struct Case {
        const char* name;
        int32_t queryIndex;
        uint32_t total;
    };
    for (const Case& c : std::vector<Case>{{"before any request", -1, 12}, {"past the pages", 2, 12}}) {
        SCOPED_TRACE(c.name);
        // Clears what the case before may have left, including the page count that is expected to
        // be 0 afterwards.
        list().dataDispose();
        list().queryIndex = c.queryIndex;
        reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, c.total, {41}));
        // The trace line names the protocol, the number of rows dropped and the page, for example
        // "5108: 1 alliances for page -1".
        EXPECT_TRUE(log->contains("5108: 1 alliances for page " + std::to_string(c.queryIndex)));
        EXPECT_EQ(list().getListRespondInfoVo(41), nullptr);
        EXPECT_EQ(list().totalIndex, 0);
        EXPECT_EQ(notes->take(), Calls{});
    }
    // An empty list has no page to fill, and still tells the views.
    list().dataDispose();
    list().queryIndex = 0;
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, 0, {}));
    EXPECT_EQ(notes->take(), (Calls{"IAllianceJoinList", "IFreeMoney"}));
}

// The answer to 5107 itself is a number followed by a result word: 4 raises the dialog, 0 raises
// none. The rows come separately in 5108, so a refusal leaves the three alliances already filed.
TEST_F(AllianceServicesTest, ARefusedListReplyIsShownAndTheStoreKeepsItsPages) {
    list().queryIndex = 0;
    reply(P::ALLIANCE_LIST_RESPOND, listFrame(1, 3, {41, 42, 43}));
    // Drops the notifications of the first frame; they are not the subject here.
    notes->take();
    reply(P::ALLIANCE_LIST, WireBytes().u32(0).u16(4));
    EXPECT_EQ(dialog(), "Error (5107，result：4）");
    EXPECT_EQ(list().getData(0)->size(), 3u);
    reply(P::ALLIANCE_LIST, WireBytes().u32(10).u16(0));
    EXPECT_EQ(dialog(), "");
}

// ---- the search by name ----

Bytes searchFrame(uint32_t result, const std::vector<uint32_t>& ids, const std::string& name = "Wolves") {
    // Builds a 5085 answer: the result word, then the record. In these tests 2 means more frames
    // follow, 3 closes such a series, 0 is an answer of one frame and 5 is a refusal.
    game::AllianceSearchReceiveVo found;
    found.sCount = static_cast<int16_t>(ids.size());
    found.szName = "Wol";
    for (uint32_t id : ids)
        found.stInfo.push_back(
            {id, 3, 12, 1, 1, 2, UInt64(9000, 0), UInt64(300, 0), "WLF", "Ann", name, "Hold"});
    return nettest::join(WireBytes().u16(result), game::FieldsWrite::bytesOf(found));
}

// Covers one search from request to last frame, then a refusal, a one-frame answer and an empty
// one. The store is replaced at the first frame of an answer and added to by the following ones.
TEST_F(AllianceServicesTest, ASearchInFramesIsToldOnceAndReplacedByTheNextAnswer) {
    AllianceNetLogic::searchAllianceCheck("Wol");
    expectFrames({{P::ALLIANCE_SEARCH_INFO, WireBytes().u16(0).u16(0).text("Wol", 32)}});
    // Puts a record into the store beforehand. It must be gone after the first frame, or its id
    // would appear in the list checked below.
    AllianceSearchInfoData::getInstance().update(
        std::make_shared<game::AllianceSearchInfoVo>());  // an old result
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(2, {41, 42}));
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(2, {43, 44}));
    EXPECT_EQ(notes->take(), Calls{});
    // Alliance 41 was already in the first frame. It keeps its place at the front of the list, is
    // not listed twice, and takes over the new name.
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(3, {45, 41}, "Wolves2"));
    EXPECT_EQ(notes->take(), Calls{"IAllianceSearch"});
    EXPECT_EQ(AllianceSearchInfoData::getInstance().list(), (std::vector<uint32_t>{41, 42, 43, 44, 45}));
    const auto wolves = AllianceSearchInfoData::getInstance().getOne(41);
    EXPECT_EQ(wolves->szName, "Wolves2");
    EXPECT_EQ(wolves->i64TotalFC, UInt64(9000, 0));
    EXPECT_EQ(wolves->szHeadLine, "Hold");

    // A refusal is shown and changes nothing; the next answer of one frame replaces the result.
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(5, {}));
    EXPECT_EQ(dialog(), "Error (5085，result：5）");
    EXPECT_EQ(AllianceSearchInfoData::getInstance().list().size(), 5u);
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(0, {46}));
    EXPECT_EQ(AllianceSearchInfoData::getInstance().list(), (std::vector<uint32_t>{46}));
    // An empty answer empties the store and still tells the views.
    reply(P::ALLIANCE_SEARCH_INFO, searchFrame(0, {}));
    EXPECT_TRUE(AllianceSearchInfoData::getInstance().list().empty());
    // Two notifications, one for the answer with 46 and one for the empty answer; the refusal
    // before them told nobody.
    EXPECT_EQ(notes->take(), (Calls{"IAllianceSearch", "IAllianceSearch"}));
}

// ---- the help board ----

struct HelpRequest {
    // Only type has a default, so {1, 201} is request 1 of user 201 with type 3, while {3, 202, 1}
    // sets the type to 1.
    uint32_t id, user, type = 3;
};

Bytes helpFrame(uint32_t action, uint32_t result, uint32_t points, uint64_t target,
                const std::vector<HelpRequest>& requests) {
    // Builds a 5102 frame. target goes into i64Data1, which names the request that a help or a
    // removal is about; 0 names none. points is the contribution that some actions take over and
    // others ignore.
    game::AllianceHelpReceiveVo board;
    board.nContribution = points;
    board.nContributionUpperLimit = 100;
    board.i64Data1 = UInt64(static_cast<uint32_t>(target), 0);
    for (const HelpRequest& r : requests) {
        game::AllianceHelpInfo& info = board.stInfo.emplace_back();
        info.i64HelpID = UInt64(r.id, 0);
        info.idUser = r.user;
        info.nType = r.type;
        // For type 1 this is the key of the building row and nData2 the level shown: with a row
        // 1001 named "farm" the toast ends in "Build Farm Lv.4".
        info.nData1 = 1001;
        info.nData2 = 4;
        info.nTotalNeedCount = 5;
        info.nTotalDidCount = 1;
        // The name follows from the user, so a toast with "Ann" shows that the request belonged to
        // another member.
        info.szUserName = r.user == OWN_CITY ? "Me" : "Ann";
    }
    return nettest::replyOf(action, result, board);
}

std::vector<std::string> helpIds() {
    std::vector<std::string> ids;
    // Reads the ids in store order, so comparing the result checks the sorting as well as the
    // content.
    for (size_t i = 0; i < AllianceHelpData::getInstance().length(); ++i)
        ids.push_back(AllianceHelpData::getInstance().getOne(i)->i64HelpID.toString());
    return ids;
}

// Sends the three kinds of request, then runs a table of replies against one store. Each case
// starts from the list and points the case before left behind, so the cases cannot be reordered or
// removed singly.
TEST_F(AllianceServicesTest, HelpRepliesByAction) {
    game::BuildCommonCfgVo farm;
    farm.name = "farm";
    // The row gives the name key "farm", which namesXml turns into "Farm" in the toast.
    store->buildCommon.add(1001, farm);
    // The requests share one layout and differ in the action: 1 queries, 3 helps one, 5 helps all.
    // Just the second carries an id, 3, in the last field.
    AllianceNetLogic::queryAllianceHelpList();
    AllianceNetLogic::doAllianceHelpList(UInt64(3, 0));
    AllianceNetLogic::doAllianceAllHelp();
    expectFrames({{P::ALLIANCE_HELP, WireBytes().u16(1).u16(0).u32(0).u32(0).u64(0, 0)},
                  {P::ALLIANCE_HELP, WireBytes().u16(3).u16(0).u32(0).u32(0).u64(3, 0)},
                  {P::ALLIANCE_HELP, WireBytes().u16(5).u16(0).u32(0).u32(0).u64(0, 0)}});

    struct Case {
        const char* name;
        Bytes frame;
        std::vector<std::string> ids;  // the help list after the frame
        uint32_t points;
        Calls told;
        Calls toasts = {};
        std::string dialog = {};
    };
    // Own requests are put in front and others at the end: {1, 2 own} gives 2, 1, and then {3, 4
    // own} gives 4, 2, 1, 3. A request already held stays where it is, so help-all with 1 and 2
    // turns 5, 4, 2 into 5, 4, 2, 1. The points 99 in the later frames are there to be ignored:
    // the value stays at 14, as actions 2, 4 and 5 do not take it over.
    const std::vector<Case> cases = {
        // Own requests first, the others in arrival order; an answer in frames keeps every frame.
        {"the query's first frame", helpFrame(1, 2, 10, 0, {{1, 201}, {2, OWN_CITY}}), {"2", "1"}, 10, {}},
        {"its last frame",
         helpFrame(1, 3, 12, 0, {{3, 202}, {4, OWN_CITY}}),
         {"4", "2", "1", "3"},
         12,
         {"IAllianceHelp(0)"}},
        {"a new query starts afresh",
         helpFrame(1, 0, 12, 0, {{1, 201}, {2, OWN_CITY}, {3, 202}, {4, OWN_CITY}}),
         {"4", "2", "1", "3"},
         12,
         {"IAllianceHelp(0)"}},
        // Helping another's request: a toast, not filed; the request named goes.
        {"help one",
         helpFrame(3, 0, 13, 3, {{3, 202, 1}}),
         {"4", "2", "1"},
         13,
         {"IAllianceHelp(0)"},
         {"Ann helped you with Build Farm Lv.4"}},
        {"help one of the player's own",
         helpFrame(3, 0, 14, 1, {{5, OWN_CITY}}),
         {"5", "4", "2"},
         14,
         {"IAllianceHelp(0)"}},
        // Help-all refreshes what it carries and leaves the points.
        {"help all",
         helpFrame(5, 0, 99, 0, {{1, 201}, {2, OWN_CITY}}),
         {"5", "4", "2", "1"},
         14,
         {"IAllianceHelp(0)"}},
        {"an update with more to follow",
         helpFrame(2, 2, 99, 0, {{6, 203}}),
         {"5", "4", "2", "1", "6"},
         14,
         {}},
        {"a removal", helpFrame(4, 0, 99, 4, {}), {"5", "2", "1", "6"}, 14, {"IAllianceHelp(0)"}},
        {"a removal of an unknown request",
         helpFrame(4, 0, 99, 77, {}),
         {"5", "2", "1", "6"},
         14,
         {"IAllianceHelp(0)"}},
        // Refusals change neither list nor points.
        {"a refused query",
         WireBytes().u16(1).u16(6).u32(0).u32(0),
         {"5", "2", "1", "6"},
         14,
         {},
         {},
         "Error (5102，result：6）"},
        {"a refused help",
         WireBytes().u16(3).u16(1).u32(0).u32(0),
         {"5", "2", "1", "6"},
         14,
         {},
         {},
         "Error (5102，result：1）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the cooldown by hand before each reply, so that the check below can tell whether
        // the reply itself ended it.
        coolDowns().coolDown("help");
        reply(P::ALLIANCE_HELP, c.frame);
        EXPECT_EQ(helpIds(), c.ids);
        EXPECT_EQ(help().nContribution, c.points);
        // take() empties the list, so the next case sees its own notifications alone.
        EXPECT_EQ(notes->take(), c.told);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(dialog(), c.dialog);
        // "help" is released by helping and by every refusal.
        const uint32_t action = c.frame[0];
        // Actions 3 and 5 release the button whatever the result. Other actions do so when
        // refused, which the table shows by a dialog text; a successful query leaves the button
        // cooling.
        const bool released = action == 3 || action == 5 || !c.dialog.empty();
        EXPECT_EQ(coolDowns().isCoolDown("help"), !released);
        // Clears the cooldown that was not released, so the next case starts from the same state.
        coolDowns().releaseAll();
    }
}

// No building or technology row is added here, so the name is empty and two spaces remain, as in
// "Build  Lv.4". The same frame data shows level 4 for type 1 and level 5 for type 2. An unknown
// type such as 9 ends after the common words and still shows a toast.
TEST_F(AllianceServicesTest, HelpTextsNameWhatIsAsked) {
    struct Case {
        uint32_t type;
        std::string toast;
    };
    for (const Case& c : std::vector<Case>{{1, "Ann helped you with Build  Lv.4"},
                                           {2, "Ann helped you with Research  Lv.5"},
                                           {3, "Ann helped you with Healing"},
                                           {9, "Ann helped you with "}}) {
        SCOPED_TRACE(c.type);
        // The request belongs to user 201, not to the own city, which is what makes the reply show
        // a toast.
        reply(P::ALLIANCE_HELP, helpFrame(3, 0, 0, 0, {{8, 201, c.type}}));
        EXPECT_EQ(toasts(), Calls{c.toast});
    }
}

// ---- the gifts ----

Bytes giftFrame(uint32_t action, uint32_t result, int32_t id, const std::vector<int32_t>& gifts,
                uint32_t state = 0, uint32_t row = 7) {
    // Builds a 5103 frame with one entry per id. The head values 2, 30 and 100 differ from each
    // other, so a test can tell which of them reached the page.
    game::AllianceGiftReceiveVo list;
    list.nData1 = 2;
    list.nData2 = 30;
    list.nData3 = 100;
    list.idData = id;
    for (int32_t g : gifts) {
        game::AllianceGiftInfoVo& gift = list.stInfo.emplace_back();
        gift.idGift = g;
        gift.sType = 1;
        gift.sState = state;
        // The key of the configured gift row. Row 7 gets a name and an icon in the notice test; 8
        // is used there as a row that does not exist.
        gift.nGiftData1 = row;
        gift.nExpiredTime = 86400;
        gift.nAwardType1 = 1;
        gift.nAwardType1Data1 = 700027;
        gift.nAwardType1Data2 = 2;
        gift.nAwardGiftExp = 10;
    }
    return nettest::replyOf(action, result, list);
}

// Sends the four gift requests, then runs replies against one store. As with the help board, each
// case builds on the list the previous one left.
TEST_F(AllianceServicesTest, GiftRepliesByAction) {
    game::AllianceGiftNetLogic::queryAllianceGift();
    game::AllianceGiftNetLogic::openAllianceGift(5);
    game::AllianceGiftNetLogic::delAllianceGift(6);
    game::AllianceGiftNetLogic::clearAllianceGift();
    // All four requests share this layout. The query alone asks for a number of gifts, 50; opening
    // and deleting put the gift's id in the field before the last.
    const auto request = [](uint32_t action, uint32_t wanted, uint32_t id) {
        return WireBytes().u16(action).u16(0).u32(wanted).u32(0).u32(0).u32(id).u32(0);
    };
    expectFrames({{P::ALLIANCE_GIFT, request(1, 50, 0)},
                  {P::ALLIANCE_GIFT, request(2, 0, 5)},
                  {P::ALLIANCE_GIFT, request(3, 0, 6)},
                  {P::ALLIANCE_GIFT, request(4, 0, 0)}});

    struct Case {
        const char* name;
        Bytes frame;
        std::vector<int32_t> held;  // the gift store after the frame
        Calls told;
        // Whether the reply ends the "gift" cooldown. The query does not, even when refused, while
        // opening and deleting do in either case.
        bool releasesGift;
        std::string dialog = {};
    };
    // Frames with result 2 add up without telling the page: 5, 6, then 7, and the last one with 8
    // tells it once. Opening sends gift 5 again with state 1, which overwrites the record and
    // keeps its place. Deleting takes the id from the head, so 6 goes, and an id not held, 99,
    // leaves the list as it is but still tells the page.
    const std::vector<Case> cases = {
        {"the list's first frame", giftFrame(1, 2, 0, {5, 6}), {5, 6}, {}, false},
        {"its second", giftFrame(1, 2, 0, {7}), {5, 6, 7}, {}, false},
        {"its last", giftFrame(1, 3, 0, {8}), {5, 6, 7, 8}, {"IAllianceGift(1)"}, false},
        {"opened", giftFrame(2, 0, 5, {5}, 1), {5, 6, 7, 8}, {"IAllianceGift(2)"}, true},
        // A delete tells the page even with more to come, and reads no gift behind its head.
        {"deleted",
         WireBytes().u16(3).u16(2).u32(2).u32(30).u32(100).u32(6).u32(0),
         {5, 7, 8},
         {"IAllianceGift(3)"},
         true},
        {"deleting an unknown gift",
         WireBytes().u16(3).u16(0).u32(2).u32(30).u32(100).u32(99).u32(0),
         {5, 7, 8},
         {"IAllianceGift(3)"},
         true},
        {"a refused open", WireBytes().u16(2).u16(4), {5, 7, 8}, {}, true, "Error (5103，result：4）"},
        {"a refused query", WireBytes().u16(1).u16(4), {5, 7, 8}, {}, false, "Error (5103，result：4）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started by hand, so that a release can be put down to the reply.
        coolDowns().coolDown("gift");
        reply(P::ALLIANCE_GIFT, c.frame);
        EXPECT_EQ(gifts().giftList(), c.held);
        EXPECT_EQ(notes->take(), c.told);
        EXPECT_EQ(dialog(), c.dialog);
        EXPECT_EQ(coolDowns().isCoolDown("gift"), !c.releasesGift);
        coolDowns().releaseAll();
    }
    // State 1 came with the open reply, so the stored record was updated and not just reported.
    // Gift 7 kept the data of its own frame through the later replies.
    EXPECT_EQ(gifts().getGiftVo(5)->sState, 1u);
    EXPECT_EQ(gifts().getGiftVo(7)->nAwardType1Data1, 700027u);
    EXPECT_EQ(notes->gifts.nData2, 30);

    // Clear-all empties the store, tells nobody and asks the list again.
    reply(P::ALLIANCE_GIFT, WireBytes().u16(4).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0));
    EXPECT_TRUE(gifts().giftList().empty());
    EXPECT_EQ(notes->take(), Calls{});
    // The fifth request, after the four sent at the start of the test, is sent by the reply's
    // handler: protocol 5103, action 1.
    EXPECT_EQ(sent(5).back(), "5103/1");
    EXPECT_EQ(server->frames(5).back(), nettest::clientFrame(P::ALLIANCE_GIFT, request(1, 50, 0), 4));
}

// A gift announced by action 5 is shown in two ways depending on whether the app is active.
// Neither files it in the store, though the page is told, so the list has to be queried to hold
// it.
TEST_F(AllianceServicesTest, ANewGiftIsANoticeInTheBackgroundAndAToastAndIsNotFiled) {
    game::SystemCommCfgVo notice;
    notice.param = "giftNotice";
    // Row 207 supplies the notice through its name key, apart from the gift's own row, so the
    // notice can be posted even for an unknown gift.
    store->systemComm.add(207, notice);
    game::GiftCfgVo wood;
    wood.name = "giftWood";
    wood.catalog = "gift";
    wood.icon = 3;
    store->gift.add(7, wood);
    auto pusher = rt::ExtensionRegistry::getInstance().standIn("drevAppPusher");
    pusher->clearCalls();  // the pushes of the tests before
    game::Pusher::resetForTests();
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    game::NativeManager::getInstance().setup();
    // Collects the arguments of the push calls and leaves out other calls to the extension, such
    // as those made during setup.
    auto pushes = [&] {
        std::vector<std::vector<rt::Value>> args;
        for (const auto& call : pusher->calls())
            if (call.name == "ane_push") args.push_back(call.args);
        return args;
    };

    // In the foreground the reply gives a toast and no push.
    rt::NativeApplication::getInstance().notifyActivate();
    reply(P::ALLIANCE_GIFT, giftFrame(5, 0, 0, {9}));
    EXPECT_TRUE(pushes().empty());
    // ASSERT ends the test here if the list is empty; the following lines index its first entry
    // and would read past the end.
    ASSERT_EQ(game::HintView::saveItems().size(), 1u);
    EXPECT_EQ(game::HintView::saveItems()[0].words, "A gift: Wood crate");
    // The icon path is made of the row's catalog and icon number: "gift" and 3 give "gift/3.img".
    EXPECT_EQ(game::HintView::saveItems()[0].icons[0].icon, "gift/3.img");
    EXPECT_EQ(game::HintView::saveItems()[0].icons[0].num, 1);
    EXPECT_TRUE(gifts().giftList().empty());
    EXPECT_EQ(notes->take(), Calls{"IAllianceGift(5)"});
    EXPECT_EQ(notes->gifts.nData3, 100);

    rt::NativeApplication::getInstance().notifyDeactivate();
    // A gift of no configured row posts the notice and shows no toast.
    game::HintView::resetForTests();
    // Gift 10 refers to row 8, which was not added to the store.
    reply(P::ALLIANCE_GIFT, giftFrame(5, 0, 0, {10}, 0, 8));
    EXPECT_TRUE(game::HintView::saveItems().empty());
    EXPECT_EQ(pushes(), (std::vector<std::vector<rt::Value>>{{"Alliance", "A gift has come"}}));
    // The background turned the sound off: the app comes back as it was.
    rt::NativeApplication::resetForTests();
    // These objects are shared by the whole test program, so they are reset here for the tests
    // that run later.
    game::SoundManager::resetForTests();
    game::NativeManager::resetForTests();
    game::Pusher::resetForTests();
}

// ---- the comment boards ----

Bytes commentFrame(uint32_t result, uint32_t commentor, const std::string& text, uint32_t face = 2) {
    // Builds a 5104 answer with a single comment; a board of three comments needs three frames.
    // The count is the text's length in bytes, not the number of comments.
    game::AllianceQueryCommentReceiveVo comment;
    comment.sCount = static_cast<uint32_t>(text.size());
    comment.i64Data = UInt64(7, 0);
    comment.nLookface = face;
    comment.sAllianceIcon = 1;
    // A commentor of 0 marks a frame that carries no comment, which is how an empty board is
    // answered.
    comment.i64CommentorID = UInt64(commentor, 0);
    comment.i64AllianceID = UInt64(7, 0);
    comment.nTime = 1000;
    comment.szName = "Ann";
    comment.szComment = text;
    return nettest::join(WireBytes().u16(result), game::FieldsWrite::bytesOf(comment));
}

std::vector<std::string> boardTexts() {
    std::vector<std::string> texts;
    // list() is null until a board has been received. That case and an empty board both give an
    // empty result here, so tests that need the difference check list() themselves.
    if (const auto* comments = game::AllianceQueryCommentInfoData::getInstance().list())
        for (const auto& c : *comments) texts.push_back(c->szComment);
    return texts;
}

// Follows one board through loading, writing and loading again. Frames with result 2 add a comment
// silently, and 3 completes the board and tells the page.
TEST_F(AllianceServicesTest, AnAllianceBoardArrivesOneCommentPerFrameAndIsAskedAgainAfterWriting) {
    // Gives the portraits 1 to 3 a row, so face 2 is kept while 0 and 9 fall outside the table and
    // become 1.
    for (uint32_t id : {1u, 2u, 3u}) store->heroIcon.add(id, game::HeroIconCfgVo{});
    // queryAllianceComment takes no argument and asks for this alliance, so it must be set first.
    game::AllianceLogic::allianceId = OWN_ALLIANCE;
    game::AllianceLogic::queryAllianceComment();
    EXPECT_EQ(game::AllianceQueryCommentInfoData::getInstance().list(), nullptr);
    reply(P::ALLIANCE_QUERY_COMMENT, commentFrame(2, 201, "First"));
    reply(P::ALLIANCE_QUERY_COMMENT, commentFrame(2, 202, "Second", 0));
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::ALLIANCE_QUERY_COMMENT, commentFrame(3, 203, "Third", 9));
    EXPECT_EQ(notes->take(), Calls{"IAllianceComment"});
    EXPECT_EQ(boardTexts(), (std::vector<std::string>{"First", "Second", "Third"}));
    // A portrait outside the table shows the first.
    const auto& held = *game::AllianceQueryCommentInfoData::getInstance().list();
    EXPECT_EQ(held[0]->nLookface, 2u);
    EXPECT_EQ(held[1]->nLookface, 1u);
    EXPECT_EQ(held[2]->nLookface, 1u);

    // Writing on the board empties it and asks it again.
    AllianceNetLogic::sendAllianceComment(OWN_ALLIANCE, "Hi all");
    // Result 0 for action 1, writing on an alliance's board. The handler clears the comments and
    // sends a new query by itself.
    reply(P::ALLIANCE_SEND_COMMENT,
          WireBytes().u64(OWN_ALLIANCE, 0).u16(1).u16(0).u16(0).u16(6).raw("Hi all"));
    EXPECT_TRUE(boardTexts().empty());
    // The query is the alliance's id followed by fixed fields: 24 zero bytes and three texts "0",
    // padded to 8, 32 and 32 bytes.
    const Bytes query =
        WireBytes().u16(0).u16(0).u64(OWN_ALLIANCE, 0).zeros(24).text("0", 8).text("0", 32).text("0", 32);
    // The test sent the first two frames; the second query comes from the handler and equals the
    // first byte for byte.
    expectFrames({{P::ALLIANCE_QUERY_COMMENT, query},
                  {P::ALLIANCE_SEND_COMMENT,
                   WireBytes().u64(OWN_ALLIANCE, 0).u16(1).u16(0).u16(0).u16(8).text("Hi all", 8)},
                  {P::ALLIANCE_QUERY_COMMENT, query}});

    // The empty board: a frame without commentor completes it and adds nothing.
    reply(P::ALLIANCE_QUERY_COMMENT, commentFrame(0, 0, ""));
    EXPECT_EQ(notes->take(), Calls{"IAllianceComment"});
    EXPECT_TRUE(boardTexts().empty());
    // Not null although empty: the board counts as received, unlike before the first reply.
    EXPECT_NE(game::AllianceQueryCommentInfoData::getInstance().list(), nullptr);
}

// A refused query must keep the old comments, and a refused comment must neither clear the board
// nor ask it again.
TEST_F(AllianceServicesTest, RefusedCommentRepliesAreShownAndAskNothingAgain) {
    // Loads a board with one comment, so that a wrongly cleared store would be noticed.
    reply(P::ALLIANCE_QUERY_COMMENT, commentFrame(0, 201, "Kept"));
    notes->take();
    struct Case {
        uint32_t protocol;
        Bytes frame;
        std::string dialog;
    };
    // The result stands first in a 5104 answer, but behind the id and the action in a 5105 answer.
    // Both frames end right after it, so the handler must not read on after a refusal.
    for (const Case& c : std::vector<Case>{
             {P::ALLIANCE_QUERY_COMMENT, WireBytes().u16(4), "Error (5104，result：4）"},
             {P::ALLIANCE_SEND_COMMENT, WireBytes().u64(7, 0).u16(1).u16(5), "Error (5105，result：5）"}}) {
        SCOPED_TRACE(c.protocol);
        reply(c.protocol, c.frame);
        EXPECT_EQ(dialog(), c.dialog);
        EXPECT_EQ(boardTexts(), std::vector<std::string>{"Kept"});
        EXPECT_EQ(notes->take(), Calls{});
    }
    // The test itself sent nothing, so any request listed here would come from a reply.
    EXPECT_TRUE(sent().empty());
}

// The length sent is that of the text as an AMF3 value: one marker byte, the size, then the text.
// The size takes one byte up to 63 bytes of text and two from 64 on, so 10 becomes 1 + 1 + 10 = 12
// and 100 becomes 1 + 2 + 100 = 103. The text itself goes without that head, and zeros fill the
// difference.
TEST_F(AllianceServicesTest, ACommentIsSentWithItsAmfSizeAndZerosBehindIt) {
    // 10 UTF-8 bytes go with the length 12, 100 with 103.
    AllianceNetLogic::sendUserComment(UInt64(42, 0), "0123456789");
    // The high word 1 checks that both halves of the id are sent, low word first.
    AllianceNetLogic::sendUserComment(UInt64(42, 1), std::string(100, 'x'));
    AllianceNetLogic::delUserComment(UInt64(9001, 0));
    // The action tells the uses apart: 2 writes to a user, 3 deletes. For a deletion the id field
    // holds the comment's id, 9001, and two zero bytes stand in place of a text.
    expectFrames({{P::ALLIANCE_SEND_COMMENT,
                   WireBytes().u64(42, 0).u16(2).u16(0).u16(0).u16(12).text("0123456789", 12)},
                  {P::ALLIANCE_SEND_COMMENT,
                   WireBytes().u64(42, 1).u16(2).u16(0).u16(0).u16(103).text(std::string(100, 'x'), 103)},
                  {P::ALLIANCE_SEND_COMMENT, WireBytes().u64(9001, 0).u16(3).u16(0).u16(0).u16(2).zeros(2)}});
}

}  // namespace
}  // namespace alliancetest
