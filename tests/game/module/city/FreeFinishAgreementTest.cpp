// The free finish of building jobs as the client offers it and as the local
// test peer grants it, both reckoned from the sample app's configuration
// database: the same seconds for every VIP state, so that the queue strip
// never offers a free finish the server refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../map/city/CityScene.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "peer/PeerFreeFinish.h"
#include "support/TestPaths.h"

namespace {

using testpeer::PeerFreeFinish;

constexpr uint32_t kNow = 1767225600;

std::string sampleDatabase() {
    return (std::filesystem::path(testsupport::sampleAppDir()) / "assetsPath/data/database.cfg").string();
}

class FreeFinishAgreementTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        setNow(kNow);
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
};

TEST_F(FreeFinishAgreementTest, ClientAndPeerGrantTheSameFreeSecondsFromTheSameDatabase) {
    ASSERT_TRUE(citytest::loadSampleDatabase(*store));
    std::string error;
    const PeerFreeFinish peer(PeerFreeFinish::readVipTable(sampleDatabase(), error));
    ASSERT_TRUE(error.empty()) << error;
    struct Case {
        const char* what;
        uint32_t endTime, exp, seconds;
    };
    // The sample table: levels 1 to 10 of 100, 300, 800, ... points, 5 free minutes a level.
    const Case cases[] = {
        {"no VIP", 0, 0, 360},
        {"VIP over, points kept", kNow - 1, 800, 360},
        {"VIP to the second", kNow, 0, 300},
        {"VIP without points: level 1", kNow + 3600, 0, 300},
        {"the sample world's 800 points: level 3", kNow + 3600, 800, 900},
        {"points past the table: the top level", kNow + 3600, 10000000, 3000},
    };
    for (const Case& c : cases) {
        game::CityData::player->vipEndTime = c.endTime;
        game::CityData::player->vipExp = c.exp;
        EXPECT_EQ(game::TimeQueueLogic::getFreeTimeSec(), c.seconds) << "the client: " << c.what;
        EXPECT_EQ(peer.seconds(c.endTime, c.exp, kNow), c.seconds) << "the peer: " << c.what;
    }
}

TEST(PeerFreeFinishTest, ADatabaseThatCannotBeReadGivesNoVipLevelsAndSaysWhy) {
    std::string error;
    EXPECT_TRUE(PeerFreeFinish::readVipTable("/nonexistent/database.cfg", error).empty());
    EXPECT_NE(error.find("no configuration database"), std::string::npos) << error;
    const auto garbage = std::filesystem::temp_directory_path() / "free-finish-garbage.cfg";
    {
        std::ofstream out(garbage, std::ios::binary);
        out << "not a database";
    }
    error.clear();
    EXPECT_TRUE(PeerFreeFinish::readVipTable(garbage.string(), error).empty());
    EXPECT_NE(error.find("unreadable"), std::string::npos) << error;
    std::filesystem::remove(garbage);
    // Without levels the six minutes stand without VIP, and VIP grants none, as on the client.
    const PeerFreeFinish none;
    EXPECT_EQ(none.seconds(0, 0, kNow), 360u);
    EXPECT_EQ(none.seconds(kNow + 1, 0, kNow), 0u);
}

}  // namespace
