// The treasury's flag over the sample city: "TreasuryIcon" and the state of
// the investment the last bank answer left, redrawn on each answer.

#include <gtest/gtest.h>

#include "../map/city/CitySceneFixture.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CityBuildFlagIconLayer.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/display/Image.h"

namespace {

using game::BuildType;

class TreasuryFlagTest : public citytest::CitySceneFixture {
protected:
    void TearDown() override {
        game::TreasuryData::resetForTests();
        citytest::CitySceneFixture::TearDown();
    }
    // A query's answer holding one investment of plan 1 ending at `expiry`, or none.
    static void answer(std::optional<int64_t> expiry) {
        testpeer::FrameWriter f(5123);
        f.u16(1).u16(0).u32(0).u32(0).u32(expiry ? 1 : 0);
        if (expiry) f.u32(1).u32(uint32_t(*expiry)).u32(10300);
        auto frame = f.bytes();
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
};

TEST_F(TreasuryFlagTest, TheFlagNamesTheInvestmentsStateAfterEachAnswer) {
    ASSERT_NO_FATAL_FAILURE(
        buildCity({record(1, BuildType::FORTRESS, 5), record(4, BuildType::TREASURY, 1)}));
    const int64_t now = game::HeartBeat::getInstance().systemDate() / 1000;
    const std::pair<std::optional<int64_t>, const char*> cases[] = {
        {now + 60, "TreasuryIcon1"}, {now, "TreasuryIcon2"}, {std::nullopt, "TreasuryIcon0"}};
    for (const auto& [expiry, picture] : cases) {
        SCOPED_TRACE(picture);
        answer(expiry);
        auto* flag = city->flagLayer()->treasuryFlag();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->texture(), game::CitySceneAssets::texture(picture));
    }
}

TEST_F(TreasuryFlagTest, ALockedTreasuryLosesTheFlagDrawnBeforeIt) {
    // The next account's city: its treasury's fortress is below what unlocks it.
    ASSERT_NO_FATAL_FAILURE(
        buildCity({record(1, BuildType::FORTRESS, 5), record(4, BuildType::TREASURY, 1)}));
    answer(game::HeartBeat::getInstance().systemDate() / 1000 + 60);
    ASSERT_NE(city->flagLayer()->treasuryFlag(), nullptr);
    for (game::BuildDataVo& build : *game::CitySceneAssets::records())
        if (build.type == BuildType::FORTRESS) build.level = 1;
    ASSERT_TRUE(game::CityLogic::buildIsLock(BuildType::TREASURY));
    answer(std::nullopt);
    EXPECT_EQ(city->flagLayer()->treasuryFlag(), nullptr);
}

}  // namespace
