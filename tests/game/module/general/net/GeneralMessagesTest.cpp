// The general replies 5138 and 5139 and the tavern reply 5137: what each
// stores, opens, toasts and tells, the request locks they release and their
// refusals.

#include <gtest/gtest.h>

#include "engine/loading/Resource.h"
#include "support/UiPackSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/general/interfaces/IGeneralsInfo.h"
#include "game/module/general/interfaces/IGymnons.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/module/general/net/Tavern.h"
#include "game/module/general/view/GeneralLevUpAlertRender.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace {

using featuretest::Bytes;
using featuretest::WireBytes;
using Calls = std::vector<std::string>;
using P = game::Protocol;

// One object stands in for five listeners and writes their calls into one list, so a test can
// check the order between different interfaces as well as the calls themselves.
class Observers : public game::IGeneralsInfo,
                  public game::IGeneralsList,
                  public game::ITimeQueue,
                  public game::IGymnons,
                  public game::IGymnons2 {
public:
    void updateGeneralsInfo(const game::GeneralsInfoReceiveVo& vo) override {
        calls.push_back("IGeneralsInfo(" + vo.i64WarriorID.toString() + ")");
        // Overwritten by each detail, not added up, so it holds the captor count of the latest
        // notification.
        captors = vo.stCatchedInfo.size();
    }
    void updateGeneralsList() override { calls.push_back("IGeneralsList"); }
    void updateTimeQueue() override { calls.push_back("ITimeQueue"); }
    void updateGymnons() override { calls.push_back("IGymnons"); }
    // The count is part of the recorded text, so a wrong number of drawn items fails the same
    // comparison as a missing call.
    void updateGymnons2(uint32_t count) override {
        calls.push_back("IGymnons2(" + std::to_string(count) + ")");
    }
    Calls calls;
    size_t captors = 0;
};

// The type comes first so that {101} is enough for a general of level 1, star 1 and state 1. An id
// of 0 asks roster() to derive one.
struct General {
    uint32_t type, level = 1, star = 1, state = 1, id = 0;
};

// Builds a roster reply from the short records. The Vo wants star, level, state and then type,
// another order than General's. Without an id of its own a general gets ten times its type: 101
// becomes 1010, the id that detail() uses too.
Bytes roster(uint32_t action, uint32_t result, const std::vector<General>& generals) {
    game::GeneralsListReceiveVo vo;
    for (const General& g : generals)
        vo.stList.push_back(
            {g.star, g.level, g.state, 0, g.type, game::UInt64(g.id ? g.id : g.type * 10, 0)});
    return nettest::join(nettest::header(action, result), game::FieldsWrite::bytesOf(vo));
}

// A detail of general 101 with fixed values. Only the action, the result and the number of captors
// vary between the cases.
Bytes detail(uint32_t action, uint32_t result, uint32_t captors = 0) {
    game::GeneralsInfoReceiveVo vo;
    vo.idWarrior = 101;
    vo.i64WarriorID = game::UInt64(1010, 0);
    vo.idOnwer = game::UInt64(7, 0);
    vo.sLev = 3;
    vo.sState = 4;
    vo.nCurLevExp = 5;
    vo.nNextLevExp = 300;
    vo.sStar = 2;
    game::GeneralsCatchedInfoVo captor;
    captor.szAllianceInitials = "TAG";
    captor.szCaptorName = "Orin";
    // The list and sCount must agree, as the count is sent as a field of its own. The captors are
    // identical copies, since the tests look at their number alone.
    vo.stCatchedInfo.assign(captors, captor);
    vo.sCount = captors;
    return nettest::join(nettest::header(action, result), game::FieldsWrite::bytesOf(vo));
}

// The body without its last `bytes`.
Bytes cut(Bytes body, size_t bytes) {
    // The body must be at least as long as the cut: the subtraction is unsigned and would wrap to
    // a huge size otherwise.
    body.resize(body.size() - bytes);
    return body;
}

class GeneralMessagesTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        // The base comes first because the rest builds on it, such as the configuration store that
        // gets a row below.
        FeatureReplyFixture::SetUp();
        // The raise dialogs are drawn from the sample UI pack.
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip leaves SetUp at once, so neither the row nor the listener is added. GoogleTest
        // then passes over the test body but still runs TearDown.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::resource = std::make_shared<engine::Resource>();
        game::GeneralCfgVo row;
        // The row's id and the general's type differ on purpose in the data: replies name the type
        // 101, while the row is stored under 1.
        row.id = 1;
        row.generalType = 101;
        // A key into namesXml(), not the shown name. The toasts are expected to say Mara, which is
        // the text behind this key.
        row.name = "generalName101";
        row.calog = "general";
        row.icon = "101";
        store->generals.add(1, row);
        // The manager gets the address of a member of the fixture, so the listener has to be taken
        // out again before the fixture is destroyed.
        game::InterFaceManager::getInstance().add(&observers);
    }
    void TearDown() override {
        // Done before the base is torn down, so that nothing is told to the listener during that
        // step or after it is gone.
        game::InterFaceManager::getInstance().remove(&observers);
        FeatureReplyFixture::TearDown();
    }
    std::string languageXml() const override {
        // The error texts are found by protocol and result number, so the refusals in the tests
        // use exactly the results that have a text here: 5 for 5138, 9 for 5139 and 2 for 5137.
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5138><result5>Not captured</result5></protocol5138>
    <protocol5139><result9>No roster</result9></protocol5139>
    <protocol5137><result2>No pulls left</result2></protocol5137></errorCode>
  <general><hintRewardSuccess>Bounty paid</hintRewardSuccess><getNewGeneralHint>New general: </getNewGeneralHint>
    <removeGeneralHint> has left</removeGeneralHint></general>
</language>)";
    }
    std::string namesXml() const override { return "<names><generalName101>Mara</generalName101></names>"; }
    static game::GeneralsListData& generals() { return game::GeneralsListData::getInstance(); }
    // Lists the open raise dialogs as pairs of type and level, in the order dialogs() gives them.
    // Type 0 is the level dialog and type 1 the star dialog; both carry the general's level.
    static std::vector<std::pair<uint32_t, uint32_t>> raiseDialogs() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& d : dialogs<game::GeneralLevUpAlertRender>()) out.push_back({d->type(), d->lev()});
        return out;
    }

    Observers observers;
};

TEST_F(GeneralMessagesTest, GeneralRepliesByActionAndResultAllReleaseTheUseLock) {
    struct Case {
        std::string what;
        Bytes body;
        Calls calls;
        std::vector<std::string> toasts;
        std::string error;
        uint32_t station;
    };
    // Results 2 and 3 of action 7 are a middle and a last frame: the middle one tells the time
    // queue but not the detail's listener. A result such as 5 is a refusal, shown as an error
    // text.
    const Case cases[] = {
        {"a detail", detail(1, 0, 1), {"IGeneralsInfo(1010)", "ITimeQueue"}, {}, "", 101},
        {"a middle frame", detail(7, 2), {"ITimeQueue"}, {}, "", 101},
        {"a last frame", detail(7, 3), {"IGeneralsInfo(1010)", "ITimeQueue"}, {}, "", 101},
        {"the station withdrawn",
         detail(9, 0),
         {"IGeneralsList", "IGeneralsInfo(1010)", "ITimeQueue"},
         {},
         "",
         0},
        {"a bounty paid", header(5, 0), {}, {"Bounty paid"}, "", 101},
        {"refused", header(5, 5), {}, {}, "Not captured", 101},
        // The frame is dropped, yet the lock is not kept for ever.
        {"an accepted detail cut short", header(1, 0), {}, {}, "", 101},
        {"a last frame cut short", cut(detail(7, 3), 4), {}, {}, "", 101},
    };
    for (const Case& c : cases) {
        // Set again for each case, because the withdrawal case leaves 0 behind and the other cases
        // expect 101 to be untouched.
        generals().setStationGeneralId(101);
        observers.calls.clear();
        // Drops the toasts of the case before, so the comparison sees those of this reply alone.
        game::HintView::resetForTests();
        // Takes the lock first. Without this the check below would pass even if the reply released
        // nothing.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE_QUICK);
        receive(P::GENERALS_INFO, c.body);
        EXPECT_FALSE(locked(game::CdFlag::USE_QUICK)) << c.what;
        EXPECT_EQ(observers.calls, c.calls) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
        EXPECT_EQ(generals().stationGeneralId(), c.station) << c.what;
    }
    // The first case had one captor, but the later details had none and overwrote the count. The
    // reply below then shows that two captors do arrive.
    EXPECT_EQ(observers.captors, 0u);
    receive(P::GENERALS_INFO, detail(1, 0, 2));
    EXPECT_EQ(observers.captors, 2u);
}

TEST_F(GeneralMessagesTest, ARosterInTwoFramesIsKeptWholeAndToldOnce) {
    // Result 2 says that more frames follow, so the two generals are kept while the listeners hear
    // nothing yet.
    receive(P::GENERALS_LIST, roster(1, 2, {{101}, {102}}));
    EXPECT_TRUE(observers.calls.empty());
    // Already true after the first frame: it answers whether generals have been received, not
    // whether the roster is complete.
    EXPECT_TRUE(generals().initQuery());
    // The fourth value is state 3, which makes 103 the station general. The frame adds to the two
    // generals held instead of replacing them, and its result 3 sets off the single notification.
    receive(P::GENERALS_LIST, roster(1, 3, {{103, 1, 1, 3}}));
    EXPECT_EQ(generals().generalsList(), (std::vector<uint32_t>{101, 102, 103}));
    EXPECT_EQ(generals().stationGeneralId(), 103u);
    EXPECT_EQ(observers.calls, Calls{"IGeneralsList"});

    // An empty list is told, and does not count as received.
    generals().dataDispose();
    observers.calls.clear();
    receive(P::GENERALS_LIST, roster(1, 0, {}));
    EXPECT_EQ(observers.calls, Calls{"IGeneralsList"});
    EXPECT_FALSE(generals().initQuery());
    // The body does carry a general, yet with result 9 it must not be stored: the refusal shows
    // its text and the list stays empty.
    receive(P::GENERALS_LIST, roster(1, 9, {{101}}));
    EXPECT_EQ(errorShown(), "No roster");
    EXPECT_TRUE(generals().generalsList().empty());
}

TEST_F(GeneralMessagesTest, AChangeOpensTheLevelAndStarDialogsBeforeItIsStored) {
    struct Case {
        std::string what;
        General held, sent;
        std::vector<std::pair<uint32_t, uint32_t>> dialogs;  // type, level
    };
    // A dialog opens for a rise only. From level 3 and star 2 to 4 and 3 both open with the new
    // level 4; a rise of the star alone opens type 1 with the unchanged level 3. A general not
    // held before counts as a rise in both.
    const Case cases[] = {
        {"both rise", {101, 3, 2}, {101, 4, 3}, {{0, 4}, {1, 4}}},
        {"the star rises", {101, 3, 2}, {101, 3, 3}, {{1, 3}}},
        {"both fall", {101, 3, 2}, {101, 2, 1}, {}},
        {"nothing changes", {101, 3, 2}, {101, 3, 2}, {}},
        {"a general not held yet", {0}, {102, 1, 1}, {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        // Dialogs left over from the previous case would be counted as this one's.
        engine::JAlert::closeAll();
        generals().dataDispose();
        // Action 1 brings in the general to be changed and action 2 sends the change. Type 0 means
        // that the case starts with nothing held.
        if (c.held.type != 0) receive(P::GENERALS_LIST, roster(1, 0, {c.held}));
        // Fetched before the change so that the pointers can be compared after it: the record must
        // be updated in place, since others may keep a pointer to it. It is null when the general
        // is new.
        auto held = generals().getListVo(c.sent.type);
        receive(P::GENERALS_LIST, roster(2, 0, {c.sent}));
        EXPECT_EQ(raiseDialogs(), c.dialogs) << c.what;
        if (held) {
            EXPECT_EQ(generals().getListVo(c.sent.type), held) << c.what << ": changed in place";
        }
        EXPECT_EQ(generals().getListVo(c.sent.type)->sLev, c.sent.level) << c.what;
        // The dialogs fill themselves from the stored record on the roster notification.
        for (const auto& d : dialogs<game::GeneralLevUpAlertRender>())
            EXPECT_EQ(d->star(), c.sent.star) << c.what;
    }
}

TEST_F(GeneralMessagesTest, NewGeneralsAreToastedByNameAndARemovalNeedsNoRow) {
    struct Case {
        uint32_t action, type;
        std::vector<std::string> toasts;
        bool kept;
    };
    // Actions 3, 6 and 7 greet a new general, action 5 stores it silently and action 4 removes it.
    // General 104 has no configuration row, so there is no name to toast, but storing and removing
    // still work.
    const Case cases[] = {
        {3, 101, {"New general: Mara"}, true},
        {6, 101, {"New general: Mara"}, true},
        {7, 101, {"New general: Mara"}, true},
        {5, 101, {}, true},
        {3, 104, {}, true},  // no configuration row: stored without a toast
        {4, 101, {"Mara has left"}, false},
        {4, 104, {}, false},  // removed all the same
    };
    for (const Case& c : cases) {
        generals().dataDispose();
        // A removal needs something to remove, so the general is first brought in with action 1.
        if (c.action == 4) receive(P::GENERALS_LIST, roster(1, 0, {{c.type}}));
        // Comes after the seeding reply, so that only toasts of the tested action are left to
        // compare.
        game::HintView::resetForTests();
        receive(P::GENERALS_LIST, roster(c.action, 0, {{c.type}}));
        EXPECT_EQ(toasts(), c.toasts) << c.action << "/" << c.type;
        EXPECT_EQ(generals().getListVo(c.type) != nullptr, c.kept) << c.action << "/" << c.type;
    }
}

Bytes tavern(uint32_t action, uint32_t result, uint32_t counter1, size_t items) {
    // A refusal is the bare header; the counter and the item count are ignored in that case.
    if (result != 0) return nettest::header(action, result);
    game::TavernReceiveVo vo;
    vo.pushItem = {700052, 1, 2, 3};
    vo.nFreeTime = 60;
    vo.nRecruitPrice = 100;
    vo.nMultiRecruitPrice = 900;
    // The counter packs two numbers as the first times 10000 plus the second: 30005 reads as
    // times1 = 3 and times1max = 5. The fixed 20003 below gives 2 and 3 for the ten pull.
    vo.nData1 = counter1;
    vo.nData2 = 20003;
    vo.sData1 = 102;
    for (size_t i = 0; i < items; ++i) vo.items.push_back({300000 + static_cast<uint32_t>(i), 0, 0, 1});
    return nettest::join(nettest::header(action, result), game::FieldsWrite::bytesOf(vo));
}

TEST_F(GeneralMessagesTest, TavernRepliesFillTheStoreAndAllReleaseTheRecruitLock) {
    struct Case {
        std::string what;
        Bytes body;
        Calls calls;
        size_t drawn;
        uint32_t times1, times1max;
        std::string error;
    };
    // The cases run in this order on one store that is not reset between them. The refusal and the
    // cut frame expect one drawn item because the free pull before them left it there. The refusal
    // still tells the listener, with a count of 0.
    const Case cases[] = {
        {"a query lists nothing", tavern(8, 0, 30005, 3), {"IGymnons"}, 0, 3, 5, ""},
        {"one pull", tavern(5, 0, 40005, 1), {"IGymnons2(1)"}, 1, 4, 5, ""},
        {"ten pulls", tavern(7, 0, 40005, 10), {"IGymnons2(10)"}, 10, 4, 5, ""},
        {"a free pull", tavern(3, 0, 40005, 1), {"IGymnons2(1)"}, 1, 4, 5, ""},
        {"refused", tavern(7, 2, 0, 0), {"IGymnons2(0)"}, 1, 4, 5, "No pulls left"},
        // The frame is dropped, yet the lock is not kept for ever.
        {"an accepted pull cut short", header(5, 0), {}, 1, 4, 5, ""},
    };
    auto& store = game::TavernData::getInstance();
    for (const Case& c : cases) {
        observers.calls.clear();
        // Locked before each reply, so that the release is really the reply's doing.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::RECRUIT);
        receive(P::TAVERN, c.body);
        EXPECT_FALSE(locked(game::CdFlag::RECRUIT)) << c.what;
        EXPECT_EQ(observers.calls, c.calls) << c.what;
        EXPECT_EQ(store.list().size(), c.drawn) << c.what;
        EXPECT_EQ(store.times1, c.times1) << c.what;
        EXPECT_EQ(store.times1max, c.times1max) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
    }
    // Read after the loop: the last two replies, a refusal and a dropped frame, must not have
    // disturbed what the accepted ones stored.
    EXPECT_EQ(store.times10, 2u);
    EXPECT_EQ(store.times10max, 3u);
    EXPECT_EQ(store.money10, 900u);
    EXPECT_EQ(store.moneyType, 102u);
    EXPECT_EQ(store.freeTime, 60);
    ASSERT_NE(store.info, nullptr);
    EXPECT_EQ(store.info->idItemType, 700052u);
    // The last of the four numbers in pushItem, {700052, 1, 2, 3}.
    EXPECT_EQ(store.info->nCount, 3u);
}

}  // namespace
