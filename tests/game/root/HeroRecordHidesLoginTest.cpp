// The first own hero record of a sign-in hides the login screen, before the
// home city has loaded; another player's record does not.

#include <gtest/gtest.h>

#include <memory>

#include "RootFixture.h"
#include "game/data/CityData.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace roottest {
namespace {

// Drives the login screen with hand-built hero frames passed straight to the receive manager, so
// no server connection is needed. heroRecord varies just the owner id, which makes ownership the
// one difference between the two records sent.
class HeroRecordHidesLoginTest : public RootFixture {
protected:
    static void heroRecord(uint32_t owner) {
        game::HeroInfoReceiveVo hero;
        hero.idOnwer = game::UInt64(owner, 0);
        hero.sLev = 5;
        hero.sState = 1;
        hero.nLookface = 1;
        // The frame is the message id as a u16, then the general record, then the owner-only
        // record; the ByteArray is opened little-endian to read it.
        nettest::Bytes frame = nettest::WireBytes().u16(game::Protocol::HERO_INFO);
        for (const auto& part :
             {game::FieldsWrite::bytesOf(hero), game::FieldsWrite::bytesOf(game::HeroInfoOwnVo{})})
            frame.insert(frame.end(), part.begin(), part.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
};

TEST_F(HeroRecordHidesLoginTest, TheFirstOwnHeroRecordHidesTheLoginScreen) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    // Reset before and after, so that an earlier test's record cannot count as the first one.
    game::HeroNetLogic::resetForTests();
    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    // Owner 7 below matches this city id and owner 9 does not.
    game::CityData::cityDataFull->cityId = 7;
    game::CityData::player = std::make_shared<game::PlayerVo>();

    // The foreign record has to come first: once the screen is hidden, it could no longer show
    // that it leaves the screen alone.
    heroRecord(9);  // another player's
    EXPECT_TRUE(root()->loginMain()->visible());
    heroRecord(7);
    EXPECT_FALSE(root()->loginMain()->visible());
    EXPECT_EQ(game::CityData::player->hero.lev, 5u);
    game::HeroNetLogic::resetForTests();
}

}  // namespace
}  // namespace roottest
