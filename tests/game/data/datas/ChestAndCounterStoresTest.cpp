// The chests, the badge counters, the first king, the statistics lines and
// the players' comment boards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/data/datas/StatisticsInfoData.h"

namespace {

using game::ChestCDData;
using game::StatisticsInfoData;
using Types = std::vector<uint32_t>;

// Drives five singleton stores through their update calls and reads back both the key list and the
// record lookup of each, since the two must agree after every change. The small builders make
// shared records holding only the fields a test needs. The stores outlive a single test, so the
// expected lists hold only when a test starts from empty stores. Several tests call
// storetest::logout() midway to separate what belongs to the account from what stays. Statistics
// also depend on call order: beginReplyFrame comes before the records of its frame and decides
// whether the old ones go.
std::shared_ptr<game::ChestCDInfoReceiveVo> actChest(uint32_t id, uint32_t end) {
    auto vo = std::make_shared<game::ChestCDInfoReceiveVo>();
    vo->nData = id;
    vo->nEndTime = end;
    return vo;
}

std::shared_ptr<game::StatisticsVo> line(uint32_t type, const std::string& value) {
    auto vo = std::make_shared<game::StatisticsVo>();
    vo->nType = type;
    vo->i64Data = value;
    return vo;
}

// The id goes into the low word with a zero high word, so the store's string key is the plain
// decimal number: comment(10) is found as "10".
std::shared_ptr<game::UserCommentReadReceiveVo> comment(uint32_t id) {
    auto vo = std::make_shared<game::UserCommentReadReceiveVo>();
    vo->i64CommentID = game::UInt64(id, 0);
    return vo;
}

class ChestAndCounterStoresTest : public storetest::StoreTest {
protected:
    // Supplies the word that the timed chest test expects as the title of its hint.
    std::string languageXml() const override { return "<language><tempWord21>Chest</tempWord21></language>"; }
    ChestCDData& chests = ChestCDData::getInstance();
    StatisticsInfoData& statistics = StatisticsInfoData::getInstance();
};

// Equal ends must not swap: with 1 and 2 both ending at 300 and 3 at 100, the list is 3, 1, 2. In
// the last case chest 1 moves from end 500 to 100, so a replaced chest must be sorted again and
// not left behind chest 2.
TEST_F(ChestAndCounterStoresTest, ActivityChestsAreOrderedByEndTimeEqualEndsInArrivalOrder) {
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> chests;  // id, end
        Types expected;
    } cases[] = {
        {{{1, 500}, {2, 300}}, {2, 1}},
        {{{1, 300}, {2, 300}, {3, 100}}, {3, 1, 2}},
        {{{1, 500}, {2, 300}, {1, 100}}, {1, 2}},  // a chest kept again is re-ordered
    };
    for (const Case& c : cases) {
        // The store is shared by all the cases, so the chests of the previous one have to go
        // first.
        chests.removeAct();
        for (auto [id, end] : c.chests) chests.updateActChest(actChest(id, end));
        EXPECT_EQ(chests.listAct(), c.expected);
    }
    // Works on what the last case left, 1 and 2. Id 9 is not held, and removing it must change
    // nothing.
    chests.removeCurAct(9);
    EXPECT_EQ(chests.listAct(), (Types{1, 2}));
    chests.removeCurAct(1);
    EXPECT_EQ(chests.listAct(), Types{2});
    EXPECT_EQ(chests.getActChestCDDataVo(1), nullptr);
}

TEST_F(ChestAndCounterStoresTest, TheTimedChestShowsItsFirstEntry) {
    addItem(itemRow(300));
    auto entry = std::make_shared<game::ChestCDDataVo>();
    entry->idItemType = 300;
    entry->nItemAmount = 4;
    chests.show();
    EXPECT_TRUE(game::HintView::saveItems().empty()) << "nothing while the chest is empty";
    // The same entry is offered twice, yet its item type 300 may be listed only once.
    chests.updateChest(entry);
    chests.updateChest(entry);
    EXPECT_EQ(chests.list(), Types{300});
    chests.show();
    ASSERT_EQ(game::HintView::saveItems().size(), 1u);
    // The hint is put together from three sources: the words are the entry's amount, the title is
    // the language text, and the icon comes from the item row added at the top.
    const auto& request = game::HintView::saveItems().front();
    EXPECT_EQ(request.words, "4");
    EXPECT_EQ(request.title, "Chest");
    ASSERT_EQ(request.icons.size(), 1u);
    EXPECT_EQ(request.icons[0].icon, "item/300.img");

    storetest::logout();
    EXPECT_TRUE(chests.list().empty());
    EXPECT_EQ(chests.getChestCDDataVo(300), nullptr);
}

TEST_F(ChestAndCounterStoresTest, ACounterIsChangedInPlaceAndKeptAtZero) {
    auto& tips = game::GameTipsInfoData::getInstance();
    auto first = std::make_shared<game::GameTipsVo>();
    first->sType = 3;
    first->sCount = 2;
    tips.update(first);
    // sCount is left at its default here. A counter without a count still stays listed, and getOne
    // returns this second record, so the stored pointer is exchanged while type 3 keeps its single
    // place in the list.
    auto second = std::make_shared<game::GameTipsVo>();
    second->sType = 3;
    tips.update(second);
    EXPECT_EQ(tips.list(), Types{3});
    EXPECT_EQ(tips.getOne(3), second);
    EXPECT_EQ(tips.getOne(4), nullptr);

    auto& king = game::OpenServiceKingData::getInstance();
    // addVo writes into the record already handed out, so a holder sees king 10 after the second
    // call. Logout puts a different record in its place, without a name.
    auto held = king.vo();
    king.addVo(9, "Ann");
    king.addVo(10, "Bo");
    EXPECT_EQ(king.vo(), held);
    EXPECT_EQ(held->kingId, 10u);
    storetest::logout();
    EXPECT_TRUE(tips.list().empty());
    EXPECT_NE(king.vo(), held);
    EXPECT_EQ(king.vo()->kingId, 0u);
    EXPECT_FALSE(king.vo()->kingName.has_value());
}

TEST_F(ChestAndCounterStoresTest, EachSideOfTheStatisticsIsEmptiedOnceAtTheFirstFrameOfAReply) {
    // A player's reply, then another player's that lacks a type.
    statistics.beginReplyFrame(StatisticsInfoData::USER, 0);
    statistics.updataUserData(line(1, "10"));
    statistics.updataUserData(line(6, "12345"));
    // A reply that fits in one frame empties the side at once. Type 6 is missing from the second
    // reply and must therefore be gone, not left over from the first.
    statistics.beginReplyFrame(StatisticsInfoData::USER, 0);
    statistics.updataUserData(line(1, "20"));
    EXPECT_EQ(statistics.userStatisticsDataList(), Types{1});
    EXPECT_EQ(statistics.getUserVo(6), nullptr) << "nothing of the earlier player";

    // An alliance's reply in two frames keeps both frames.
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 0);
    statistics.updataAllianceData(line(101, "old"));
    // Kept as a reference on purpose: the checks below hold only if the store empties and refills
    // this same list instead of exchanging it for another.
    const Types& alliance = statistics.allianceStatisticsDataList();
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 2);
    statistics.updataAllianceData(line(1, "a"));
    statistics.updataAllianceData(line(2, "b"));
    // Frame value 3 continues the reply opened with 2. Emptying here as well would lose types 1
    // and 2.
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 3);
    statistics.updataAllianceData(line(3, "c"));
    EXPECT_EQ(alliance, (Types{1, 2, 3})) << "the same list, emptied once";
    EXPECT_EQ(statistics.getAllianceVo(101), nullptr);
    EXPECT_EQ(statistics.userStatisticsDataList(), Types{1}) << "the other side is untouched";

    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 0);
    EXPECT_TRUE(alliance.empty()) << "the next reply starts empty";

    auto replaced = line(1, "30");
    statistics.updataUserData(replaced);
    EXPECT_EQ(statistics.getUserVo(1), replaced);
}

// The first reply opens with 2 and never gets its 3. After logout the same opening value must
// count as a new start, and the following 3 must keep type 2, so the list ends as just 2.
TEST_F(ChestAndCounterStoresTest, ABrokenOffReplyDoesNotKeepTheNextOneFromEmptying) {
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 2);
    statistics.updataAllianceData(line(1, "a"));
    storetest::logout();
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 2);
    statistics.updataAllianceData(line(2, "b"));
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 3);
    EXPECT_EQ(statistics.allianceStatisticsDataList(), Types{2});
}

TEST_F(ChestAndCounterStoresTest, DialogCommentsGoFirstUntilTheDialogHasShownItsFirstReply) {
    auto& comments = game::InformCommentData::getInstance();
    comments.update(comment(1));
    comments.update(comment(2));
    comments.update(comment(1));  // replaced in place
    EXPECT_EQ(comments.list(), (std::vector<std::string>{"1", "2"}));
    comments.delVo("1");
    comments.delVo("5");
    EXPECT_EQ(comments.getVo("1"), nullptr);

    // While dialogBo is false each comment goes to the front, so 10 then 11 gives 11, 10. Once it
    // is true, 12 goes to the end. The order expected here needs the flag to be false on entry.
    comments.updateDialog(comment(10));
    comments.updateDialog(comment(11));
    comments.dialogBo = true;
    comments.updateDialog(comment(12));
    EXPECT_EQ(comments.listDialog(), (std::vector<std::string>{"11", "10", "12"}));

    storetest::logout();
    EXPECT_TRUE(comments.list().empty());
    EXPECT_TRUE(comments.listDialog().empty());
    EXPECT_TRUE(comments.dialogBo) << "the dialog's own flag";
}

}  // namespace
