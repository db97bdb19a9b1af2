// The stores the server fills hold what they model and refuse a flood
// beyond it: one error line for the whole flood, and no record more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/CityData.h"
#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/FloodRecords.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

using floodrecords::application;
using floodrecords::dailyTask;
using floodrecords::stack;

using game::UInt64;

// Distinct values of i give distinct march ids, so each offer is a new record, and the same i
// again is a replacement. The other makers below keep to this as well.
std::shared_ptr<game::MapMarchDataReceiveVo> march(uint32_t id) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->i64MarchID = UInt64(id, 1);
    return vo;
}

// One frame of the kingdom ranking with `count` entries, never the last one.
void scoreFrame(uint32_t count) {
    // The fields must be written in the order and width in which the receiver reads them: two
    // shorts, three 32-bit zeros, the entry count, one more short, then two 32-bit numbers for
    // each entry.
    rt::ByteArray bytes(rt::Endian::Little);
    for (uint32_t v : {1u, 0u}) bytes.writeShort(int(v));
    for (int i = 0; i < 3; ++i) bytes.writeUnsignedInt(0);
    bytes.writeShort(int(count));
    bytes.writeShort(0);
    // Each frame starts again at 0, so repeated frames carry the same entries; the ranking adds
    // them up rather than merging them. Keep count at 1000 or less, since 1000 - i is unsigned and
    // would wrap.
    for (uint32_t i = 0; i < count; ++i) {
        bytes.writeUnsignedInt(i);
        bytes.writeUnsignedInt(1000 - i);
    }
    // Writing leaves the position at the end; without going back to 0 the receiver would find
    // nothing to read.
    bytes.setPosition(0);
    game::ServerGroupScoreReceive().processor(bytes);
}

// The i-th record of its kind, as its reader would make it.
std::shared_ptr<game::AllianceMemberListVo> member(uint32_t i) {
    auto vo = std::make_shared<game::AllianceMemberListVo>();
    vo->idUser = i;
    // The remainder spreads the members over the ranks 1 to MaxRank, so the limit is tested on the
    // whole alliance and not on the list of one rank.
    vo->nRank = 1 + i % game::AllianceMemberListData::MaxRank;
    return vo;
}
std::shared_ptr<game::MailListInfoVo> header(uint32_t i) {
    auto vo = std::make_shared<game::MailListInfoVo>();
    vo->idMail = UInt64(i, 2);
    return vo;
}
game::AllianceHelpInfo helpRequest(uint32_t i) {
    game::AllianceHelpInfo info;
    info.i64HelpID = UInt64(i, 3);
    // Help id and user both change with i, so no two requests can be taken for the same one by
    // either.
    info.idUser = 500 + i;
    return info;
}
// Searches the held requests one by one for the help id, since the flood case needs to know
// whether this very record was taken, not just how many there are.
bool helpHeld(uint32_t i) {
    const auto& help = game::AllianceHelpData::getInstance();
    for (size_t at = 0; at < help.length(); ++at)
        if (help.getOne(at)->i64HelpID == UInt64(i, 3)) return true;
    return false;
}
std::shared_ptr<game::ActivityRankVo> place(uint32_t i) {
    auto vo = std::make_shared<game::ActivityRankVo>();
    // Places count from 1, so record i is looked up as 1 + i in the flood case.
    vo->nRank = 1 + i;
    return vo;
}
game::GoodsVo offer(uint32_t i) {
    game::GoodsVo vo;
    vo.sShopType = 1001;
    vo.nItemType = 30000 + i;
    // The index is spelled out here and must name the same shop and item as the fields above;
    // record 0 is "1001&30000&0&0&1".
    vo.index = "1001&" + std::to_string(30000 + i) + "&0&0&1";
    return vo;
}
std::shared_ptr<game::RankToplistInfoVo> rankLine(uint32_t i) {
    auto vo = std::make_shared<game::RankToplistInfoVo>();
    // Target and rank both change with i because this maker serves two lists: the ranking looks a
    // line up by its target, the overview by its rank.
    vo->idTarget = 7000 + i;
    vo->nRank = 1 + i;
    return vo;
}
// Goes through the page list and compares ranks, as that is what sets one overview line apart from
// another.
bool overviewHolds(uint32_t i) {
    for (const auto& line : game::RankTopListData::getInstance().pageList())
        if (line->nRank == 1 + i) return true;
    return false;
}

class StoreLimitTest : public storetest::StoreTest {
protected:
    // The base runs first, as the task row is added to its store. The task data is reset before it
    // is created, so that the test starts with an empty record and not with tasks of an earlier
    // test. The row of type TYPE_DAY is there for the task case, which counts the list of that
    // type.
    void SetUp() override {
        StoreTest::SetUp();
        game::CustomTaskDate::resetForTests();
        game::taskVo daily;
        daily.id = 10;
        daily.type = int32_t(game::CustomTaskDate::TYPE_DAY);
        store->task.add(10, daily);
        game::CustomTaskDate::Stance().taskData.emplace();
    }
    // Goes back in the opposite order of the set-up: the tasks are dropped while the base's store
    // is still there.
    void TearDown() override {
        game::CustomTaskDate::resetForTests();
        StoreTest::TearDown();
    }
    // As a member it is built before SetUp and destroyed after TearDown, anew for every test, so
    // it spans all that a test does with these stores.
    storetest::FreshStores<game::MapInfoData, game::MarchInfoData, game::MarchOwnerData, game::MarchTowerData,
                           game::MarchEmbassyData, game::MarchWarRoomData, game::CheckPointData,
                           game::CheckPointWarData>
        fresh;
};

}  // namespace

TEST_F(StoreLimitTest, AFloodBeyondEachStoresLimitIsRefusedWithOneLine) {
    struct Case {
        // The name is part of the expected log line, so it must be spelled exactly as the store
        // reports itself.
        const char* store;
        size_t limit;
        // Offers the i-th new record; true when taken.
        std::function<bool(uint32_t)> offer;
        // Counts what the store holds through its own listing, so that a wrong answer from offer
        // cannot hide a record too many.
        std::function<size_t()> size;
    };
    const Case cases[] = {
        {"map store", game::MapInfoData::MAX_OBJECTS,
         [](uint32_t i) {
             auto vo = std::make_shared<game::MapBuildReceiveVo>();
             vo->i64MapDataID = UInt64(i, 3);
             // Lays the objects out row by row: the first GRID_COLUMNS records fill row 0, the
             // next one starts at column 0 of row 1, and after the last row the positions begin
             // again at the top.
             vo->sPosX = i % game::MapInfoData::GRID_COLUMNS;
             vo->sPosY = (i / game::MapInfoData::GRID_COLUMNS) % game::MapInfoData::GRID_ROWS;
             return game::MapInfoData::getInstnace().add(vo);
         },
         [] { return game::MapInfoData::getInstnace().size(); }},
        {"map march store", game::MarchInfoData::MAX_MARCHES,
         [](uint32_t i) { return game::MarchInfoData::getInstance().add(march(i)); },
         [] { return game::MarchInfoData::getInstance().size(); }},
        {"own march store", game::StoreLimit::PAGE,
         [](uint32_t i) { return game::MarchOwnerData::getInstance().add(march(i)); },
         [] { return game::MarchOwnerData::getInstance().ids().size(); }},
        {"watchtower march store", game::StoreLimit::PAGE,
         [](uint32_t i) { return game::MarchTowerData::getInstance().update(march(i)); },
         [] { return game::MarchTowerData::getInstance().ids().size(); }},
        {"embassy march store", game::StoreLimit::PAGE,
         [](uint32_t i) { return game::MarchEmbassyData::getInstance().add(march(i)); },
         [] { return game::MarchEmbassyData::getInstance().ids().size(); }},
        {"war room march store", game::StoreLimit::PAGE,
         [](uint32_t i) { return game::MarchWarRoomData::getInstance().add(march(i)); },
         [] { return game::MarchWarRoomData::getInstance().ids().size(); }},
        {"campaign stage store", game::StoreLimit::PAGE,
         [](uint32_t i) {
             auto stage = std::make_shared<game::CheckPointPassVo>();
             stage->nPassID = 1000 + i;
             return game::CheckPointData::getInstance().updateNewCheckPoint(stage);
         },
         [] { return game::CheckPointData::getInstance().checkPointCompleteList().size(); }},
        {"campaign battle result store", game::StoreLimit::PAGE,
         [](uint32_t i) {
             auto result = std::make_shared<game::CheckPointWarReceiveVo>();
             // All results share one pass type and differ in fight time alone, which is enough for
             // the store to keep them as separate records.
             result->nPassType = 1001;
             result->nFightTime = i;
             return game::CheckPointWarData::getInstance().updateWar(result);
         },
         [] { return game::CheckPointWarData::getInstance().warList().size(); }},
        {"task store", game::CustomTaskDate::MAX_TASKS,
         [](uint32_t i) {
             // The update's own result is not used here; whether the task was taken is read back
             // by looking up its id. The bag, the mail box and the other cases built this way do
             // the same, so a refused record must not be found afterwards.
             game::CustomTaskDate::Stance().updateTaskData(dailyTask(i));
             return game::CustomTaskDate::Stance().getOneVo(dailyTask(i).idTask.toString()) != nullptr;
         },
         [] { return game::CustomTaskDate::Stance().taskList(game::CustomTaskDate::TYPE_DAY).size(); }},
        {"bag", game::ItemInfoData::MAX_STACKS,
         [](uint32_t i) {
             game::ItemInfoData::getInstance().addItemVo(stack(i));
             return game::ItemInfoData::getInstance().getItemVoById(stack(i).id.toString()) != nullptr;
         },
         [] { return game::ItemInfoData::getInstance().ids().size(); }},
        {"alliance applications", game::AllianceRequestListData::MAX_REQUESTS,
         [](uint32_t i) {
             game::AllianceRequestListData::getInstance().update(application(i));
             return game::AllianceRequestListData::getInstance().getOne(i) != nullptr;
         },
         [] { return game::AllianceRequestListData::getInstance().list().size(); }},
        {"mail box", game::MailData::MAX_HEADERS,
         [](uint32_t i) {
             game::MailData::getInstance().addReceiveInfo(header(i));
             // The header is made a second time just to get its id; the lookup goes by value, so
             // it need not be the object that was stored.
             return game::MailData::getInstance().getReceiveInfo(header(i)->idMail) != nullptr;
         },
         [] { return game::MailData::getInstance().getCurrentList(game::MailData::TYPE_1)->size(); }},
        {"alliance members", game::AllianceMemberListData::MAX_MEMBERS,
         [](uint32_t i) {
             game::AllianceMemberListData::getInstance().update(member(i));
             return game::AllianceMemberListData::getInstance().getOne(i) != nullptr;
         },
         [] {
             // The store gives its members out by rank, so the total is the sum over all ranks; a
             // rank left out of the loop would make the count fall short of the limit.
             size_t held = 0;
             for (uint32_t rank = 1; rank <= game::AllianceMemberListData::MaxRank; ++rank)
                 held += game::AllianceMemberListData::getInstance().getRankData(rank).size();
             return held;
         }},
        {"alliance help requests", game::AllianceHelpData::MAX_REQUESTS,
         [](uint32_t i) {
             game::AllianceHelpData::getInstance().pushOne(helpRequest(i));
             return helpHeld(i);
         },
         [] { return game::AllianceHelpData::getInstance().length(); }},
        {"activity member ranking", game::ActivityData::MAX_RANK_PLACES,
         [](uint32_t i) {
             game::ActivityData::getInstance().updateAllianceRank(place(i));
             return game::ActivityData::getInstance().getAllianceRankVo(1 + i) != nullptr;
         },
         [] { return game::ActivityData::getInstance().activityRank().size(); }},
        {"shop 1001", game::ShopInfoData::MAX_OFFERS,
         [](uint32_t i) {
             game::ShopInfoData::getInstance().addGoodsVo(offer(i));
             return game::ShopInfoData::getInstance().getGoodsVoByIndex(offer(i).index) != nullptr;
         },
         [] { return game::ShopInfoData::getInstance().getIndexsByShopType(1001).size(); }},
        {"ranking", game::RankTopListData::MAX_LINES,
         [](uint32_t i) {
             game::RankTopListData::getInstance().update(rankLine(i));
             return game::RankTopListData::getInstance().getOne(7000 + i) != nullptr;
         },
         [] { return game::RankTopListData::getInstance().list().size(); }},
        {"rankings overview", game::RankTopListData::MAX_LINES,
         [](uint32_t i) {
             // The overview has the same limit as the ranking but fills on its own: the ranking is
             // full from the case before, and this one must still take its whole number.
             game::RankTopListData::getInstance().updatePage(rankLine(i));
             return overviewHolds(i);
         },
         [] { return game::RankTopListData::getInstance().pageList().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // Made anew for each case, so the counts below cover one store only and a line from an
        // earlier store cannot add to them.
        rt::LogCapture log;
        uint32_t taken = 0;
        // Goes 500 records past the limit. The first ones must all be taken and the rest refused,
        // which makes the number taken equal the limit; record 0 is then among those held and
        // serves for the replacement below.
        for (uint32_t i = 0; i < c.limit + 500; ++i) taken += c.offer(i) ? 1 : 0;
        EXPECT_EQ(taken, c.limit);
        EXPECT_EQ(c.size(), c.limit);
        EXPECT_EQ(log.count(std::string("[ERROR] ") + c.store + ": full at " + std::to_string(c.limit)), 1u);
        // The count above looks for the expected line only; this one makes sure that the flood
        // logged nothing else either.
        EXPECT_EQ(log.lines().size(), 1u);
        // A record already held is still replaced, and quietly.
        EXPECT_TRUE(c.offer(0));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// The alliance holds as many members as the player record's highest member limit says.
TEST_F(StoreLimitTest, TheAlliancesMembersStopAtThePlayerRecordsHighestMemberLimit) {
    // The limit now comes from the player record: with 60, ids 0 to 59 are taken and 60 is the
    // first refused.
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityData::player->allianceMemberMax = 60;
    rt::LogCapture log;
    for (uint32_t i = 0; i < 200; ++i) game::AllianceMemberListData::getInstance().update(member(i));
    EXPECT_NE(game::AllianceMemberListData::getInstance().getOne(59), nullptr);
    EXPECT_EQ(game::AllianceMemberListData::getInstance().getOne(60), nullptr);
    EXPECT_EQ(log.count("[ERROR] alliance members: full at 60"), 1u);
    // A member held changes rank within the limit.
    auto moved = member(3);
    moved->nRank = 5;
    // The store is full at this point, so the update passes only because member 3 is already held
    // and is not counted as a new one.
    game::AllianceMemberListData::getInstance().update(moved);
    EXPECT_EQ(game::AllianceMemberListData::getInstance().getOne(3)->nRank, 5u);
}

TEST_F(StoreLimitTest, AKingdomRankingThatNeverEndsStopsAtAPage) {
    // The ranking is kept in static state that outlives a single receiver, so what an earlier test
    // left must go before the frames are counted.
    game::ServerGroupScoreReceive::clear();
    rt::LogCapture log;
    // Eight frames of 400 offer 3200 entries. Two frames bring 800, the third finds room for 200
    // more, and the other five for none, yet the log gets one line for all of them.
    for (int frame = 0; frame < 8; ++frame) scoreFrame(400);
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->stMsg.size(),
              game::ServerGroupScoreReceive::MAX_ENTRIES);
    // The count field must follow the entries really kept; a reader going by a larger sCount would
    // run past the end of stMsg.
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->sCount, game::ServerGroupScoreReceive::MAX_ENTRIES);
    EXPECT_EQ(log.count("[ERROR] kingdom score ranking: full at 1000"), 1u);
    // The next query begins a new ranking, which has its room again.
    game::ServerGroupScoreReceive::clear();
    scoreFrame(10);
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->stMsg.size(), 10u);
}

// A store kept at its limit, one record freed and two offered again and again,
// logs its refusal once; one drained to half its limit logs its next fill.
TEST_F(StoreLimitTest, TheRefusalIsLoggedAgainOnlyAfterTheStoreDrainedToHalf) {
    rt::LogCapture log;
    game::StoreLimit limit("a store", 10);
    // The argument is the number of records held before the new one, so a limit of 10 admits at
    // sizes 0 to 9 and refuses at 10.
    for (size_t size = 0; size < 10; ++size) EXPECT_TRUE(limit.admits(size));
    for (int round = 0; round < 1000; ++round) {
        EXPECT_FALSE(limit.admits(10));
        // Room for one record is not enough to make the next refusal count as news; otherwise
        // these 1000 rounds would write 1000 lines.
        EXPECT_TRUE(limit.admits(9));  // a record left, another taken
    }
    EXPECT_EQ(log.count("a store: full at 10"), 1u);
    // Size 6 is still above half of 10, so the refusal that follows stays quiet. Size 5 is the
    // first that lets the limit log again, and the refusal after it brings the count to 2.
    EXPECT_TRUE(limit.admits(6));
    EXPECT_FALSE(limit.admits(10));
    EXPECT_EQ(log.count("a store: full at 10"), 1u);
    EXPECT_TRUE(limit.admits(5));  // half: the store has had room again
    EXPECT_FALSE(limit.admits(10));
    EXPECT_EQ(log.count("a store: full at 10"), 2u);
}
