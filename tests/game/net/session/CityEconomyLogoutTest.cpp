// Logout against the local test peer: every store the city and economy
// replies fill is emptied, so that a second sign-in starts clean, and the
// start-up batch of that sign-in fills its stores again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/LoginOutManager.h"
#include "game/common/PlayNetLogic.h"
#include "game/data/MyStaticData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/GodWeaponNetLogic.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "peer/PeerEquipment.h"

namespace {

using namespace game;

// Takes a client through login, logout and a second sign-in, and checks at each stage which stores
// hold data. SetUp gives the test peer something to answer for each store, and stores() pairs a
// store with the request that fills it and a question whether it holds anything. The test walks
// that table after the login, after the logout and after the second sign-in. A store without a
// request has to fill by itself both times; one with a request has to stay empty the second time,
// apart from the completed tasks.
class CityEconomyLogoutTest : public sessiontest::CityEconomyLoopback {
protected:
    struct Store {
        const char* name;
        // What fills the store after the login; none: the start-up batch does.
        std::function<void(CityEconomyLogoutTest&)> fill;
        // Asks the store anew at each call, so the same question serves for waiting until data
        // arrives and for checking that it has gone.
        std::function<bool()> held;
    };

    // The base runs first because it creates the peer services filled below. All of this has to be
    // in place before the login, since the start-up batch is answered from it.
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        auto rows = std::make_shared<MyStaticData>();
        taskVo daily;
        // The configuration row behind the peer's task further down: that task has id 1 and points
        // to row 101. The test later meets both numbers, 101 in the completed list and "1" as the
        // key of the task.
        daily.id = 101;
        daily.type = 2;
        rows->task.add(101, daily);
        engine::Pools::staticData = rows;
        // The peer's own clock in seconds. Times below are set around it, so that what should be
        // running, such as a window from now - 10 to now + 3600, is open at login.
        const uint32_t now = serverSeconds();
        economy->troops.troops = {{1001, 50}};
        economy->troops.wounded = {{1001, 10}};
        economy->academy.techs = {{3, {2, 0}}};
        economy->city.chestContent = {{700027, 0, 0, 1}};
        economy->city.plans = {{3, {600, 10}}};
        economy->city.investment =
            testpeer::PeerCityServices::Investment{3, static_cast<int32_t>(now + 600), 440, 400};
        // The first number is the shop type that the "gold shop" entry asks for.
        economy->shop.goods = {{1001, 700027, 0, 0, 1, 20}};
        economy->vip.vip = {2000000, 1500, 3, 4, 50, 0};
        economy->smallItems.marks = {{1, 41, 900, 3}};
        // The stationed general holds on for ten minutes more.
        state->smallAnswers[15] = {1, now + 600, now - 60};
        economy->smallItems.tips = {{3, 2}};
        // The keys and names in the ranking data match the requests in stores(): ranking 1, effect
        // 810001, the statistics of 7 and the player "Ann". Changing one here without its entry
        // there leaves that store empty, and the wait for it fails.
        economy->rankings.rankings = {{1, {4, {{7, 900, "", "Ann"}}}}};
        economy->rankings.titles = {{5, {7, 3, "", "Ann"}}};
        economy->rankings.effects = {{1, 1, 810001, "Ann", ""}};
        economy->rankings.userStatistics = {{7, {{6, 12345}}}};
        economy->rankings.players = {{7, 2, 900, 5, 0, "", "Ann", ""}};
        economy->offers.tiers = {{11, 499, 500, 0, 1, 0, 0, 5, 0, 0, 0}};
        // Pack 21 and goal 31 are looked up by these ids in stores(). The pack comes with the
        // batch, the goal on request.
        economy->offers.packs = {{21, 0, 1, now - 10, now + 3600, 499, 500, 1, {}}};
        economy->offers.goals = {{31, 0, 1, now - 10, now + 3600, 600, 500, 0, {}}};
        economy->offers.freeGoals = {{4, 0, 3, 3, 700027, 0, 0, 1}};
        economy->tasks.tasks = {{1, 101, 2, 600}};
        economy->daily.totalDays = 3;
        economy->daily.signIns = {{1, 2, 3}};
        economy->daily.points = 40;
        economy->daily.rewardPoints = {20};
        economy->daily.progress = {{3, 2, 0}};
        // 1003 ties the schedule, the detail and the members' ranking together; the two activity
        // requests in stores() name it.
        economy->activities.schedules = {{1003, now - 100, now - 50, now + 3600}};
        economy->activities.details = {{1003, {}}};
        economy->activities.members = {{1003, {{7, 1, 1, 0, 90, "", "Ann"}}}};
        // loginAndSettle waits until the client knows as many items as this bag holds, so the bag
        // has to be set before the login.
        items->bag = {{61, 400001, 3, 0, 300, 0}};
        equipment = std::make_unique<testpeer::PeerEquipment>(*peer, *state, *items);
        equipment->giveSampleAccount();
        // A forging job begun 100 seconds ago with 500 still to go, so it is unfinished at both
        // sign-ins. Its type is the one the "forge bar" entry looks up.
        testpeer::PeerFrames::Queue forging;
        forging.id = 901;
        forging.type = TimeQueueType::EQUIP;
        forging.startTime = now - 100;
        forging.endTime = now + 500;
        forging.data1 = 110001;
        buildings->queues.push_back(forging);
    }
    void TearDown() override {
        equipment.reset();  // before the peer whose handlers it holds
        CityEconomyLoopback::TearDown();
    }

    std::unique_ptr<testpeer::PeerEquipment> equipment;

    // A second sign-in of the same run, up to its "cityInitComplete": the
    // logout forgot the credentials, which the player gives again.
    void signInAgain() {
        engine::GameConfig::GAME_USERNAME = peer->options().account.userName;
        engine::GameConfig::GAME_USERPASS = peer->options().account.userPass;
        // The first login has already raised this event, so waiting for a count of at least one
        // would end at once. Only a count above the earlier one proves the second sign-in.
        const size_t before = bus->count(EventType::CITY_INIT_COMPLETE);
        LoginNetLogic::getInstance().connectionToEntranceServer();
        // A failed ASSERT leaves this helper only; the calling test goes on to its next line.
        ASSERT_TRUE(pump([&] { return bus->count(EventType::CITY_INIT_COMPLETE) > before; }));
    }

    // The order matters to the loop that fills the stores: "tasks" is checked before "completed
    // tasks" has the peer complete task 1. An entry with nullptr claims that the start-up batch
    // brings the data unasked, at the first sign-in and again at the second. A new store belongs
    // here together with matching peer data in SetUp, or its wait can't succeed.
    static std::vector<Store> stores() {
        using Self = CityEconomyLogoutTest;
        return {
            // The server tells the troops after the city's stream.
            {"troops", nullptr, [] { return !ArmyInfoData::getInstance().armyList().empty(); }},
            {"hospital", nullptr, [] { return !CureRepairData::getInstance().cureRepairList().empty(); }},
            {"research", nullptr, [] { return TechInfoData::getInstance().hasData(); }},
            {"chests", nullptr, [] { return !ChestCDData::getInstance().list().empty(); }},
            {"bank", nullptr, [] { return TreasuryData::getInstance().getCurentTreasuryData() != nullptr; }},
            {"gold shop", nullptr,
             [] { return !ShopInfoData::getInstance().getIndexsByShopType(1001).empty(); }},
            {"VIP", nullptr, [] { return VIPData::getInstance().vip() != nullptr; }},
            {"garrison hold-on", nullptr, [] { return StationData::state == 1 && StationData::endTime > 0; }},
            {"marks", nullptr, [] { return !MarkInfoLogic::getStance().listMark().empty(); }},
            {"badge counters", nullptr, [] { return !GameTipsInfoData::getInstance().list().empty(); }},
            {"opening king", [](Self& t) { t.push(testpeer::PeerSmallItems::miniItems(5, 0, 7, "Ann")); },
             [] { return OpenServiceKingData::getInstance().vo()->kingId != 0; }},
            {"statistics", [](Self&) { InformationNetLogic::getAllianceStatisticsData(7); },
             [] { return !StatisticsInfoData::getInstance().userStatisticsDataList().empty(); }},
            {"rankings", [](Self&) { RankNetLogic::queryRankTopList(1); },
             [] { return !RankTopListData::getInstance().list().empty(); }},
            {"titles", [](Self&) { TitleOperationNetLogic::quertTitle(); },
             [] { return !TitleOperationInfoData::getInstance().list().empty(); }},
            {"top effects", [](Self&) { GodWeaponNetLogic::quark(); },
             [] { return GodWeaponData::getInstance().getOne(810001) != nullptr; }},
            {"player search", [](Self&) { PlayNetLogic::queryUserNameInfo("Ann", 1); },
             [] { return !SearchPlayInfoData::getInstance().listTotal().empty(); }},
            {"recharge tiers", [](Self&) { BuyNetLogic::payDirectQuery(); },
             [] { return !PayDirectData::getInstance().payIdList().empty(); }},
            {"gift packs", nullptr, [] { return PayGiftData::getInstance().getGiftVo(21) != nullptr; }},
            {"recharge goals", [](Self&) { BuyNetLogic::payGiftTotalQuery(); },
             [] { return PayGiftData::getInstance().getTotalVo(31) != nullptr; }},
            {"free gold", [](Self&) { FreeNetLogic::queryAward(); },
             [] { return !FreeGoldData::getInstance().listData().empty(); }},
            {"tasks", nullptr,
             [] { return !CustomTaskDate::Stance().taskList(CustomTaskDate::TYPE_DAY).empty(); }},
            {"completed tasks", [](Self& t) { t.economy->tasks.completeTask(t.connection(), 1); },
             [] { return !TaskCompleteData::getInstance().completeList().empty(); }},
            {"sign-in", nullptr, [] { return DayLoginData::getInstance().dayData7 != nullptr; }},
            {"liveness", nullptr, [] { return !LivenessData::getInstance().livenessList().empty(); }},
            {"bag", nullptr, [] { return ItemInfoData::getInstance().getItemNumByType(400001) > 0; }},
            {"equipment", nullptr, [] { return !EquipInfoData::getInstance().list().empty(); }},
            {"forge bar", nullptr,
             [] { return TimeQueueData::getInstance().getQueueByType(TimeQueueType::EQUIP) != nullptr; }},
            {"request lock", [](Self&) { engine::ButtonCoolDownManager::getInstatnce().coolDown("buy"); },
             [] { return engine::ButtonCoolDownManager::getInstatnce().isCoolDown("buy"); }},
            {"activity schedules", nullptr, [] { return !ActivityData::getInstance().indexs().empty(); }},
            {"activity detail", [](Self&) { ActivityNetLogic::queryActivityData(1003); },
             [] { return ActivityData::getInstance().getActivityDefail() != nullptr; }},
            {"alliance members' ranking", [](Self&) { ActivityNetLogic::queryActivityAllianceRank(1003); },
             [] { return !ActivityData::getInstance().activityRank().empty(); }},
        };
    }
};

TEST_F(CityEconomyLogoutTest, LogoutEmptiesEveryStoreAndTheNextSignInRefillsThoseOfTheBatch) {
    loginAndSettle();
    for (const Store& store : stores()) {
        SCOPED_TRACE(store.name);
        if (store.fill) store.fill(*this);
        // Waits for the answer instead of checking at once, since both the batch and the requests
        // are answered over the connection.
        EXPECT_TRUE(pump(store.held));
    }
    // Lets late answers arrive before the logout, so that none of them can refill a store after it
    // has been emptied.
    settle();

    LoginOutManager::getInstance().loginOut();
    // Checked without pumping: the stores have to be empty by the time loginOut returns, not some
    // time later.
    for (const Store& store : stores()) EXPECT_FALSE(store.held()) << store.name << " is held after logout";
    // NaN is unequal even to itself, so an equality check could not express this.
    EXPECT_TRUE(std::isnan(CureRepairData::getInstance().totalArmyNum()));
    EXPECT_FALSE(PayGiftData::getInstance().initCheckGiftBo);
    EXPECT_EQ(ActivityData::getInstance().HaveRequst, -1);

    signInAgain();
    for (const Store& store : stores()) {
        // Entries with a request are skipped here because nobody has sent it since the logout;
        // they are checked below.
        if (store.fill) continue;
        SCOPED_TRACE(store.name);
        EXPECT_TRUE(pump(store.held));
    }
    // Needed before the checks for emptiness: without it a store could look empty only because its
    // data was still on the way.
    settle();
    // What only a request of its own fills stays empty; the task completed before the logout is
    // named again by the server after the new task list.
    for (const Store& store : stores()) {
        // One side has to be a std::string for the words to be compared; two plain character
        // pointers would compare addresses.
        if (store.fill && store.name != std::string("completed tasks")) {
            EXPECT_FALSE(store.held()) << store.name << " is held without its request";
        }
    }
    // Holds the row number 101, not the task id 1, and holds it once: an entry surviving the
    // logout beside the newly named one would make the list longer.
    EXPECT_EQ(TaskCompleteData::getInstance().completeList(), std::vector<uint32_t>{101});
    EXPECT_EQ(CustomTaskDate::Stance().getOneVo("1")->nStatus, 3u);  // as the server left it
}

}  // namespace
