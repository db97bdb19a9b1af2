// The building output model: the server's report with its time defaults,
// the prediction started from it with the production bonuses, and its exact
// second-by-second growth up to the building's capacity.
#include <gtest/gtest.h>

#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/vo/ResourceCollectVo.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::ResourceCollectVo;
using game::ResourceUpVo;
using game::UInt64;

// Still fits an unsigned 32-bit time, which the casts in report() rely on.
constexpr int64_t NOW = 1700000000;
// Low half 500 and high half 1, so lookups use the decimal text 4294967796.
const UInt64 FARM(500, 1);

class ResourceUpVoTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        setNow(NOW);
        auto city = std::make_shared<game::CityDataFull>();
        // The city has this one building. An output model finds its type and level here, and with
        // them its level row.
        city->buildData.resize(1);
        city->buildData[0].id = FARM;
        city->buildData[0].type = 17;
        city->buildData[0].level = 3;
        game::CityData::cityDataFull = city;
    }
    void farmLevel(uint32_t capacity, uint32_t perHour) {
        game::BuildUplevCfgVo row;
        row.id = 1703;
        row.type = 17;
        row.lev = 3;
        // The first effect value is the capacity and the second the hourly output. Calling this
        // again must replace the row under the same key, as the loop over the rates depends on it.
        row.effectvalue1 = capacity;
        row.effectvalue2 = perHour;
        store->buildUplev.add(1703, row);
    }
    // A buff raising an effect by `hundredths` of a percent.
    void buff(uint32_t itemType, uint32_t effect, uint32_t hundredths) {
        // The item row says which effect the item type has, while the record below carries just
        // the type and the amount. Both are needed for a bonus to count.
        addItem(itemRow(itemType, 1, effect));
        game::ItemAddEffectVo vo;
        vo.nItemType = itemType;
        vo.nItemData1 = hundredths;
        game::IncrementData::getInstance().update(vo);
    }
    // An output report frame of action 1 without a collection, through the reply registry.
    static void receiveReports(const game::ResourceCollectReceiveVo::Reports& reports) {
        // The body is the action's reply followed directly by the bytes of the reports.
        const nettest::Bytes body = nettest::join(
            nettest::replyOf(game::ResourceCollectActionType::MSG_RESOURCE_COLLECT_ACTION_SYN_RECOVER_INFO, 0,
                             game::ResourceCollectReceiveVo()),
            game::FieldsWrite::bytesOf(reports));
        rt::ByteArray frame(nettest::serverFrame(game::Protocol::RESOURCE_COLLECT, body), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(frame);
    }
    ResourceCollectVo report(uint32_t sinceCollect, uint32_t sinceUpdate, uint32_t amount) {
        // The arguments are ages in seconds and are turned into times before NOW: report(400, 90,
        // 50) was collected 400 seconds ago and updated 90 seconds ago with 50 in store.
        return ResourceCollectVo(FARM, static_cast<uint32_t>(NOW - sinceCollect),
                                 static_cast<uint32_t>(NOW - sinceUpdate), amount);
    }
};

TEST_F(ResourceUpVoTest, ReportTimesDefaultToNowAndToTheCollectTime) {
    struct Case {
        uint32_t collect, update, expectCollect, expectUpdate;
    };
    // A collect time of 0 or 1 counts as not given and becomes NOW, while 2 is a real time. An
    // update time of 0 takes the collect time after that step, so 1 and 0 give NOW twice and 2 and
    // 0 give 2 twice.
    const Case cases[] = {
        {0, 0, NOW, NOW}, {1, 0, NOW, NOW}, {2, 0, 2, 2}, {1, 5, NOW, 5}, {100, 200, 100, 200}};
    for (const auto& c : cases) {
        ResourceCollectVo vo(FARM, c.collect, c.update, 7);
        EXPECT_EQ(vo.nLastCollectTime(), c.expectCollect) << c.collect << "/" << c.update;
        EXPECT_EQ(vo.nLastUpdateTime(), c.expectUpdate) << c.collect << "/" << c.update;
        // A received report's times take the same defaults in the report the output store holds.
        game::ResourceCollectReceiveVo::Reports reports;
        // The fields are the id, the collect time, the update time and the amount, in the order of
        // the constructor above.
        reports.stMsg = {{FARM, c.collect, c.update, 7}};
        receiveReports(reports);
        const ResourceCollectVo* held = game::ResourceUpManager::getInstance().getCollectVo(FARM.toString());
        ASSERT_TRUE(held);
        EXPECT_EQ(held->nLastCollectTime(), c.expectCollect) << c.collect << "/" << c.update;
        EXPECT_EQ(held->nLastUpdateTime(), c.expectUpdate) << c.collect << "/" << c.update;
        EXPECT_EQ(held->nRecoverData, 7u);
    }
    const ResourceCollectVo idOnly(FARM);
    EXPECT_EQ(idOnly.nLastCollectTime(), NOW);
    EXPECT_EQ(idOnly.nLastUpdateTime(), NOW);
    EXPECT_EQ(idOnly.nRecoverData, 0u);
    EXPECT_EQ(idOnly.idBuild, FARM);
}

// update() returns false while the level row is missing or the building is not in the city, so
// callers have to check the result before they use the values.
TEST_F(ResourceUpVoTest, UpdateStartsFromTheReportAndNeedsTheBuildingAndItsLevelRow) {
    ResourceUpVo up;
    EXPECT_FALSE(up.update(report(0, 0, 0))) << "no level row yet";
    farmLevel(100000, 3600);
    EXPECT_FALSE(up.update(ResourceCollectVo(UInt64(999, 0)))) << "not in the city";

    // passTime runs from the collect time, 400 seconds ago, but the value grows from the last
    // update: 50 + 90 seconds at 3600 / 3600 = 1 per second is 140.
    ASSERT_TRUE(up.update(report(400, 90, 50)));
    EXPECT_EQ(up.idBuild(), FARM.toString());
    EXPECT_EQ(up.maxValue, 100000u);
    EXPECT_EQ(up.upValue(), 3600u);
    EXPECT_DOUBLE_EQ(up.sIncome(), 1);
    EXPECT_DOUBLE_EQ(up.passTime, 400);
    EXPECT_EQ(up.currentValue(), 50u + 90);
    EXPECT_FALSE(up.stop());

    // A collect time ahead of the server clock gives a negative time since.
    ASSERT_TRUE(up.update(ResourceCollectVo(FARM, NOW + 30, NOW + 3600, 10)));
    EXPECT_DOUBLE_EQ(up.passTime, -30);
    EXPECT_EQ(up.currentValue(), 0u) << "never below 0";
}

TEST_F(ResourceUpVoTest, BonusesScaleTheBaseOutputExactly) {
    farmLevel(1000000, 1000);
    struct Case {
        const char* what;
        uint32_t effect, hundredths, mask, perHour;
    };
    // Mask 31 includes the farm bit, which is 8, while 16 does not, so there the buff goes
    // unnoticed. The effects on all output are read whatever the mask is. Fractions are cut off:
    // 1000 less 33.33 % is 666.7 and gives 666. A decrease of 200 % stops at 0.
    const Case cases[] = {
        {"no bonus", 0, 0, 31, 1000},
        {"farm +25 %", 2019, 2500, 31, 1250},
        {"farm +25 % not recomputed (mask without the farm bit)", 2019, 2500, 16, 1000},
        {"farm -7 %", 2035, 700, 8, 930},
        {"all output +10 % even with mask 0", 2039, 1000, 0, 1100},
        {"all output -33.33 %", 2040, 3333, 0, 666},
        {"decrease beyond the whole output", 2040, 20000, 0, 0},
    };
    for (const auto& c : cases) {
        // The effects and the bonuses worked out from them are kept apart and both outlast a case.
        // If one were left, the last case would still weigh on this one.
        game::IncrementData::resetForTests();
        ResourceUpVo::forgetBonuses();
        if (c.effect) buff(510000 + c.effect, c.effect, c.hundredths);
        // Has to come before update(), which uses the bonuses as calc() left them and does not
        // work them out anew.
        ResourceUpVo::calc(c.mask);
        ResourceUpVo up;
        ASSERT_TRUE(up.update(report(0, 0, 0))) << c.what;
        EXPECT_EQ(up.upValue(), c.perHour) << c.what;
    }
    // The last case ran with mask 0, so after the reset nothing has filled the farm's entry.
    EXPECT_EQ(ResourceUpVo::bonusOf(8).ua, 0) << "a type calc has not filled counts as 0";
}

TEST_F(ResourceUpVoTest, TicksCountWholeUnitsCarryTheRestAndStopAtTheCap) {
    // 3600 per hour is one unit per second, with room for 5.
    farmLevel(5, 3600);
    ResourceUpVo up;
    ASSERT_TRUE(up.update(report(0, 0, 0)));
    std::vector<uint32_t> values;
    // The time adds up to 0.5, 1, 1.5 and 2 seconds. Whole units show and the half is carried to
    // the next tick, hence 0, 1, 1, 2.
    for (int i = 0; i < 4; ++i) {
        up.tick(0.5);
        values.push_back(up.currentValue());
    }
    EXPECT_EQ(values, (std::vector<uint32_t>{0, 1, 1, 2}));
    EXPECT_DOUBLE_EQ(up.passTime, 2);
    EXPECT_DOUBLE_EQ(up.tick(1), 3);
    EXPECT_EQ(up.currentValue(), 3u);
    up.tick(1);
    up.tick(1);
    EXPECT_EQ(up.currentValue(), 5u);
    // The value has just gone from 3 over 4 to 5 and met the cap, which is what sets the stop
    // flag.
    EXPECT_TRUE(up.stop());
    up.tick(10);
    EXPECT_EQ(up.currentValue(), 5u) << "never past the cap";

    // A report older than the capacity allows: above the cap until the next tick.
    ASSERT_TRUE(up.update(report(100000, 100000, 0)));
    EXPECT_GT(up.currentValue(), up.maxValue);
    EXPECT_FALSE(up.stop());
    up.tick(0);
    EXPECT_EQ(up.currentValue(), 5u);
    EXPECT_TRUE(up.stop());
    // Clears the stop flag again although the value has not changed.
    up.waitStop();
    EXPECT_FALSE(up.stop());
}

TEST_F(ResourceUpVoTest, AnHourOfSecondTicksYieldsExactlyTheHourlyOutput) {
    const uint32_t rates[] = {1000, 7, 3599, 3601, 123457};
    // None of these is a multiple of 3600, so each second brings a fraction. Adding rounded
    // fractions 3600 times could end one unit off.
    for (uint32_t perHour : rates) {
        // The cap fits 32 bits and lies far above the highest value reached, so it cannot hide an
        // error in the sum.
        farmLevel(4000000000u, perHour);
        ResourceUpVo up;
        ASSERT_TRUE(up.update(report(0, 0, 0)));
        for (int second = 0; second < 3600; ++second) up.tick(1);
        EXPECT_EQ(up.currentValue(), perHour) << perHour;
        // After a full hour the fractions have added up to whole units and no rest may be left.
        EXPECT_DOUBLE_EQ(up.mHelpPoint(), 0) << perHour;
        // 18000 ticks of 0.1 are 1800 seconds, another half hour. An odd rate loses its half unit:
        // 7 per hour gives 7 + 3 = 10.
        for (int tenth = 0; tenth < 18000; ++tenth) up.tick(0.1);
        EXPECT_EQ(up.currentValue(), perHour + perHour / 2) << perHour;
    }
}

// The bonuses are the player's: a second account of the run starts from its own effects, not
// from those of the account that logged out before it.
TEST_F(ResourceUpVoTest, TheBonusesOfAnAccountEndWithItsLogout) {
    farmLevel(1000000, 1000);
    // Sends a report with both times at NOW and nothing in store, then returns the output model
    // the manager holds for the farm. Its hourly output therefore shows the bonuses in force at
    // that moment.
    auto receiveReport = [&] {
        game::ResourceCollectReceiveVo::Reports reports;
        reports.sEndFlag = 1;
        reports.stMsg = {{FARM, static_cast<uint32_t>(NOW), static_cast<uint32_t>(NOW), 0}};
        receiveReports(reports);
        return game::ResourceUpManager::getInstance().getUpVo(FARM.toString());
    };
    buff(512019, 2019, 2500);  // farm output +25 %
    auto first = receiveReport();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->upValue(), 1250u);

    // No buff is added after this, so any bonus still seen would come from the first account.
    storetest::logout();
    auto second = receiveReport();
    ASSERT_TRUE(second);
    // Back to the base output of the level row. 1250 here would mean that the 25 % had outlived
    // the logout.
    EXPECT_EQ(second->upValue(), 1000u);
}

}  // namespace
