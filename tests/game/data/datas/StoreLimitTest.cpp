// The stores the server fills hold what they model and refuse a flood
// beyond it: one error line for the whole flood, and no record more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::UInt64;

std::shared_ptr<game::MapMarchDataReceiveVo> march(uint32_t id) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->i64MarchID = UInt64(id, 1);
    return vo;
}

// One frame of the kingdom ranking with `count` entries, never the last one.
void scoreFrame(uint32_t count) {
    rt::ByteArray bytes(rt::Endian::Little);
    for (uint32_t v : {1u, 0u}) bytes.writeShort(int(v));
    for (int i = 0; i < 3; ++i) bytes.writeUnsignedInt(0);
    bytes.writeShort(int(count));
    bytes.writeShort(0);
    for (uint32_t i = 0; i < count; ++i) {
        bytes.writeUnsignedInt(i);
        bytes.writeUnsignedInt(1000 - i);
    }
    bytes.setPosition(0);
    game::ServerGroupScoreReceive().processor(bytes);
}

class StoreLimitTest : public storetest::StoreTest {
protected:
    storetest::FreshStores<game::MapInfoData, game::MarchInfoData, game::MarchOwnerData, game::MarchTowerData,
                           game::MarchEmbassyData, game::MarchWarRoomData, game::CheckPointData,
                           game::CheckPointWarData>
        fresh;
};

}  // namespace

TEST_F(StoreLimitTest, AFloodBeyondEachStoresLimitIsRefusedWithOneLine) {
    struct Case {
        const char* store;
        size_t limit;
        // Offers the i-th new record; true when taken.
        std::function<bool(uint32_t)> offer;
        std::function<size_t()> size;
    };
    const Case cases[] = {
        {"map store", game::MapInfoData::MAX_OBJECTS,
         [](uint32_t i) {
             auto vo = std::make_shared<game::MapBuildReceiveVo>();
             vo->i64MapDataID = UInt64(i, 3);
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
             result->nPassType = 1001;
             result->nFightTime = i;
             return game::CheckPointWarData::getInstance().updateWar(result);
         },
         [] { return game::CheckPointWarData::getInstance().warList().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        rt::LogCapture log;
        uint32_t taken = 0;
        for (uint32_t i = 0; i < c.limit + 500; ++i) taken += c.offer(i) ? 1 : 0;
        EXPECT_EQ(taken, c.limit);
        EXPECT_EQ(c.size(), c.limit);
        EXPECT_EQ(log.count(std::string("[ERROR] ") + c.store + ": full at " + std::to_string(c.limit)), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        // A record already held is still replaced, and quietly.
        EXPECT_TRUE(c.offer(0));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(StoreLimitTest, AKingdomRankingThatNeverEndsStopsAtAPage) {
    game::ServerGroupScoreReceive::clear();
    rt::LogCapture log;
    for (int frame = 0; frame < 8; ++frame) scoreFrame(400);
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->stMsg.size(),
              game::ServerGroupScoreReceive::MAX_ENTRIES);
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->sCount, game::ServerGroupScoreReceive::MAX_ENTRIES);
    EXPECT_EQ(log.count("[ERROR] kingdom score ranking: full at 1000"), 1u);
    // The next query begins a new ranking, which has its room again.
    game::ServerGroupScoreReceive::clear();
    scoreFrame(10);
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->stMsg.size(), 10u);
}

TEST_F(StoreLimitTest, TheRefusalIsLoggedAgainOnlyAfterTheStoreHadRoom) {
    rt::LogCapture log;
    game::StoreLimit limit("a store", 2);
    EXPECT_TRUE(limit.admits(0));
    EXPECT_TRUE(limit.admits(1));
    EXPECT_FALSE(limit.admits(2));
    EXPECT_FALSE(limit.admits(2));
    EXPECT_EQ(log.count("a store: full at 2"), 1u);
    EXPECT_TRUE(limit.admits(1));  // a record left
    EXPECT_FALSE(limit.admits(2));
    EXPECT_EQ(log.count("a store: full at 2"), 2u);
}
