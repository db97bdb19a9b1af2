// The alliance stores several features read: the help requests, the paged
// join list and the search results.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"

namespace {

using game::AllianceHelpData;
using game::AllianceListRespondInfoData;
using Ids = std::vector<int32_t>;

// Drives three alliance singletons through pushes, removals and logout, and checks order and
// identity after each step. Help requests are sorted by whether their user is the player's own
// city, so that city must be set before the first push. The join list depends on call order: pages
// are created from a total, queryIndex picks the page, and pushVo then files an alliance there.
// Search results are a plain list of ids without repeats.
game::AllianceHelpInfo help(uint32_t id, uint32_t user) {
    game::AllianceHelpInfo info;
    info.i64HelpID = game::UInt64(id, 1);
    info.idUser = user;
    return info;
}

// The recruit value decides whether an application stays pending: 1 lets changeApplyRequest mark
// the alliance, and 0 leaves it unmarked.
std::shared_ptr<game::AllianceListRespondInfoVo> alliance(int32_t id, int32_t recruit = 1) {
    auto vo = std::make_shared<game::AllianceListRespondInfoVo>();
    vo->idAlliance = id;
    vo->sRecuit = recruit;
    return vo;
}

class AllianceSharedStoresTest : public storetest::StoreTest {
protected:
    // The list holds positions and not help ids, so each entry goes back through getOne. The users
    // come out in display order.
    static std::vector<uint32_t> helpUsers() {
        std::vector<uint32_t> users;
        for (size_t position : AllianceHelpData::getInstance().list())
            users.push_back(AllianceHelpData::getInstance().getOne(position)->idUser);
        return users;
    }
    AllianceListRespondInfoData& join = AllianceListRespondInfoData::getInstance();
};

TEST_F(AllianceSharedStoresTest, ThePlayersOwnHelpRequestsStandFirstTheLatestForemost) {
    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::CityData::cityDataFull->cityId = 5;
    auto& helps = AllianceHelpData::getInstance();
    helps.pushOne(help(1, 8));
    helps.pushOne(help(2, 9));
    helps.pushOne(help(3, 5));
    helps.pushOne(help(4, 5));
    // Help 1 is pushed again and must not appear twice. Requests 4 and 3 belong to city 5 and
    // stand first, newest foremost, followed by 1 and 2 in arrival order.
    helps.pushOne(help(1, 8));
    EXPECT_EQ(helpUsers(), (std::vector<uint32_t>{5, 5, 8, 9}));
    EXPECT_EQ(helps.getOne(0)->i64HelpID, game::UInt64(4, 1));
    EXPECT_EQ(helps.getOne(4), nullptr) << "one past the last";

    helps.removeOne(game::UInt64(3, 1));
    // The first half matches help 3 but the second does not, so nothing is removed. Helps 4, 1 and
    // 2 remain.
    helps.removeOne(game::UInt64(3, 2));
    EXPECT_EQ(helps.length(), 3u);
    helps.nContribution = 40;
    storetest::logout();
    EXPECT_EQ(helps.length(), 0u);
    EXPECT_EQ(helps.nContribution, 0u) << "the contribution is the account's";
}

TEST_F(AllianceSharedStoresTest, PagesAreCountedFromTheTotalAndNeverTakenAway) {
    EXPECT_EQ(join.getData(0), nullptr) << "no pages before a list reply";
    // Pages hold ten alliances and a started page counts: 25 gives 3 and 5 gives 1.
    join.creatAllianceIdList(25);
    EXPECT_EQ(join.totalIndex, 3);
    EXPECT_NE(join.getData(2), nullptr);
    join.creatAllianceIdList(5);
    EXPECT_EQ(join.totalIndex, 1);
    EXPECT_EQ(join._totalNum, 5);
    EXPECT_NE(join.getData(2), nullptr) << "the three pages stay";
    EXPECT_EQ(join.getData(3), nullptr);

    // The largest 32-bit total gives 214748365 pages. Rounding up by adding 9 first would overflow
    // a signed 32-bit integer.
    join.creatAllianceIdList(2147483647);
    EXPECT_EQ(join.totalIndex, 214748365) << "counted, not allocated";
}

TEST_F(AllianceSharedStoresTest, AlliancesFillThePageAskedForAndTheAskedPagesAreLeftOutOfTheNextRequest) {
    join.creatAllianceIdList(30);
    for (auto [page, id] : {std::pair<int32_t, int32_t>{0, 1}, {0, 2}, {1, 3}, {2, 4}}) {
        // pushVo takes no page argument, so the index has to be set before each push. Alliances 1
        // and 2 land on page 0, 3 on page 1 and 4 on page 2.
        join.queryIndex = page;
        join.pushVo(alliance(id, id == 2 ? 0 : 1));
    }
    EXPECT_EQ(*join.getData(0), (Ids{1, 2}));
    EXPECT_FALSE(join.pushIndex(0));
    EXPECT_TRUE(join.pushIndex(0)) << "already asked for";
    EXPECT_FALSE(join.pushIndex(2));
    EXPECT_EQ(join.getVecList(), (Ids{1, 2, 4})) << "page 1 not asked for";

    // Only three pages exist, so index 7 matches none and the alliance is not stored under its id
    // either.
    join.queryIndex = 7;
    join.pushVo(alliance(9));
    EXPECT_EQ(join.getListRespondInfoVo(9), nullptr) << "a reply for no page is refused";

    join.changeApplyRequest(1);
    join.changeApplyRequest(2);
    EXPECT_EQ(join.getListRespondInfoVo(1)->sRequest, 1);
    EXPECT_EQ(join.getListRespondInfoVo(2)->sRequest, 0) << "it takes players at once";
    join.changeRequest(1);
    EXPECT_EQ(join.getListRespondInfoVo(1)->sRequest, 0);

    // The page is held by pointer across clear, which works only because clear empties the pages
    // in place and does not free them.
    const auto* page0 = join.getData(0);
    join.clear();
    EXPECT_TRUE(page0->empty());
    EXPECT_NE(join.getData(2), nullptr) << "the pages stay, empty";
    EXPECT_FALSE(join.pushIndex(0)) << "unmarked";
    EXPECT_EQ(join.getListRespondInfoVo(3), nullptr);

    storetest::logout();
    EXPECT_EQ(join.getData(0), nullptr);
    EXPECT_EQ(join.queryIndex, -1);
    EXPECT_EQ(join._totalNum, 0);
}

TEST_F(AllianceSharedStoresTest, SearchResultsByIdInArrivalOrder) {
    auto& found = game::AllianceSearchInfoData::getInstance();
    // The second 3 updates the held entry and keeps its first place, so the ids stay 3, 1.
    for (uint32_t id : {3u, 1u, 3u}) {
        auto vo = std::make_shared<game::AllianceSearchInfoVo>();
        vo->idAlliance = id;
        found.update(vo);
    }
    EXPECT_EQ(found.list(), (std::vector<uint32_t>{3, 1}));
    found.remove(3);
    EXPECT_EQ(found.getOne(3), nullptr);
    found.clear();
    EXPECT_TRUE(found.list().empty());
}

}  // namespace
