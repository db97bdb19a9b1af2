// The prison, the training ground's recruiting and the player search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/TavernData.h"

namespace {

using game::PrisonInfoData;
using game::SearchPlayInfoData;
using game::TavernData;
using Ids = std::vector<std::string>;

// The default state 4 stands for a prisoner who is kept; tests that need one who is dropped pass
// STATE_GONE.
std::shared_ptr<game::PrisonerDataVo> prisoner(uint32_t id, uint32_t state = 4) {
    auto vo = std::make_shared<game::PrisonerDataVo>();
    vo->i64PrisonerID = game::UInt64(id, 0);
    vo->sState = state;
    return vo;
}

// Empty initials and nData 0 make a plain row, which search.list() shows. The total list puts rows
// with initials first and those marked INVITED last.
std::shared_ptr<game::UserNameInfo> player(uint32_t id, const std::string& initials = "",
                                           uint32_t nData = 0) {
    auto vo = std::make_shared<game::UserNameInfo>();
    vo->idUser = id;
    vo->szAllianceInitials = initials;
    vo->nData = nData;
    return vo;
}

class PrisonTavernSearchStoresTest : public storetest::StoreTest {
protected:
    // The stores are singletons, so these references reach the same objects as any other caller,
    // and each test counts on finding them empty.
    PrisonInfoData& prison = PrisonInfoData::getInstance();
    TavernData& tavern = TavernData::getInstance();
    SearchPlayInfoData& search = SearchPlayInfoData::getInstance();
};

TEST_F(PrisonTavernSearchStoresTest, TheOwnPrisonKeepsNoPrisonerInState2) {
    prison.updateAddPrison(prisoner(1));
    prison.updateAddPrison(prisoner(2, game::PrisonerDataVo::STATE_GONE));
    prison.updateAddPrison(prisoner(3));
    // This is a new record for an id already held. It takes over the place of the old one, so "1"
    // still stands before "3", and the lookup returns the new pointer.
    auto refilled = prisoner(1, 3);
    prison.updateAddPrison(refilled);
    EXPECT_EQ(prison.prisonList(), (Ids{"1", "3"}));
    EXPECT_EQ(prison.getPrisonVo("1"), refilled);

    // No prisoner 9 is held, so this call must leave the list as it is; only the next one takes an
    // entry away.
    prison.killPrison("9");
    prison.DiposePrison("3");
    EXPECT_EQ(prison.prisonList(), Ids{"1"});

    prison.updateQueryPrison(prisoner(7, game::PrisonerDataVo::STATE_GONE));
    EXPECT_EQ(prison.list(), Ids{"7"}) << "another city's prison keeps every state";
    // The reference is taken before the removal, so the check after it also proves that the list
    // is emptied in place and that a caller still holding it sees no old ids.
    const Ids& queried = prison.list();
    prison.removeList();
    EXPECT_TRUE(queried.empty());
    EXPECT_EQ(prison.getListVo("7"), nullptr);
    EXPECT_EQ(prison.prisonList(), Ids{"1"});
}

TEST_F(PrisonTavernSearchStoresTest, TavernCountersHoldTheCountAndTheLimit) {
    // One number carries both values: the count is the part above 10000 and the limit the rest, so
    // 30010 gives 3 of 10, and 4 gives 0 of 4.
    tavern.setCounters(30010, 4);
    EXPECT_EQ(tavern.times1, 3u);
    EXPECT_EQ(tavern.times1max, 10u);
    EXPECT_EQ(tavern.times10, 0u);
    EXPECT_EQ(tavern.times10max, 4u);

    auto line = std::make_shared<game::TavernWarriorInfoVo>();
    // The store does not merge equal lines: the same pointer added twice fills indexes 0 and 1,
    // and index 2 is past the end and gives null.
    tavern.add(line);
    tavern.add(line);
    EXPECT_EQ(tavern.getIndex(1), line);
    EXPECT_EQ(tavern.getIndex(2), nullptr);
    tavern.clearResults();
    EXPECT_TRUE(tavern.list().empty());
}

TEST_F(PrisonTavernSearchStoresTest, FoundPlayersWithInitialsStandBeforeThoseWithout) {
    search.updateInfo(player(1));
    search.updateTemp(player(2, "AB"));
    search.updateInfo(player(3, "", SearchPlayInfoData::INVITED));
    search.updateInfo(player(4));
    search.updateTemp(player(5, "CD"));
    // Players 1 and 3 come again, one plain and one invited, to show that neither kind gets a
    // second row.
    search.updateInfo(player(1));
    search.updateInfo(player(3, "", SearchPlayInfoData::INVITED));
    // The total is put together from the separate lists here: 2 and 5 with initials, then 1 and 4,
    // then the invited 3.
    search.contactTotal();
    EXPECT_EQ(search.listTotal(), (std::vector<uint32_t>{2, 5, 1, 4, 3}))
        << "a player found twice has one row";
    EXPECT_EQ(search.list(), (std::vector<uint32_t>{1, 4}));
    EXPECT_NE(search.getVo(3), nullptr);
    EXPECT_NE(search.getTempData(2), nullptr);

    search.removeAndAddHas(4);
    EXPECT_EQ(search.list(), std::vector<uint32_t>{1});
    EXPECT_EQ(search.getVo(4), nullptr);
    search.removeAll();
    // Removing all drops the invited player too, though list() did not show him, while the rows
    // with initials stay.
    EXPECT_EQ(search.getVo(3), nullptr);
    EXPECT_NE(search.getTempData(2), nullptr);
}

TEST_F(PrisonTavernSearchStoresTest, AReplyInFramesIsHeldUntilItsLastFrame) {
    // Frame mark 2 means that more frames follow, 3 that this is the last one, and 0 that the
    // reply has a single frame.
    auto first = search.replyFrame(2);
    first->stInfo.push_back(player(1));
    auto second = search.replyFrame(2);
    EXPECT_EQ(second, first);
    auto last = search.replyFrame(3);
    EXPECT_EQ(last, first) << "the last frame ends the same reply";
    EXPECT_NE(search.replyFrame(3), first) << "no longer held";
    EXPECT_NE(search.replyFrame(0), search.replyFrame(0)) << "a reply in one frame stands alone";
}

TEST_F(PrisonTavernSearchStoresTest, ANewSearchDropsTheReplyOfTheSearchBefore) {
    search.updateInfo(player(1));
    search.updateTemp(player(2, "AB"));
    // This reply is left open on purpose: without the new search, the frame marked 3 below would
    // be given the same object, with player 1 still in it.
    auto cut = search.replyFrame(2);
    cut->stInfo.push_back(player(1));

    search.newSearch();
    auto next = search.replyFrame(3);
    EXPECT_NE(next, cut) << "a late frame cannot add to the earlier search";
    EXPECT_TRUE(next->stInfo.empty());
    EXPECT_TRUE(search.list().empty());
    EXPECT_EQ(search.getTempData(2), nullptr);
}

}  // namespace
