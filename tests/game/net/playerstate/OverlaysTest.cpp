// Replies that show overlays, on the set-up overlays of the hint layer.

#include <gtest/gtest.h>

#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/data/CityData.h"
#include "game/data/type/ChatType.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/PeerFrames.h"
#include "runtime/codec/ByteArray.h"

namespace {

using testpeer::PeerFrames;
using Bytes = std::vector<uint8_t>;

// Unlike the player-state fixture, this one gives HintView its layers, so announcements can appear
// here. HintFixture supplies the layers and the clock that run() moves.
class ReplyOverlaysTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        // Clears the reply registry before the first frame, so nothing registered by an earlier
        // test answers it.
        game::ReceiveActionManger::resetForTests();
        game::HintView::initLay(layer, resLayer);
        game::ParticleHint::setLay(layer);
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
    void TearDown() override {
        // The overlays are reset before the base is torn down, as they were given its layer.
        game::ParticleHint::resetForTests();
        game::CityData::resetForTests();
        game::ReceiveActionManger::resetForTests();
        HintFixture::TearDown();
    }
    static void receive(const Bytes& frame) {
        // The first two bytes of the frame are dropped, since the registry expects its input to
        // begin with the protocol id.
        rt::ByteArray bytes(Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
};

TEST_F(ReplyOverlaysTest, KindThreeIsAnAnnouncementAlsoWrittenIntoWorldChat) {
    receive(PeerFrames::gameHint(3, "The gates open at noon"));
    ASSERT_TRUE(game::HintView::announcement());
    const auto& world = game::ChatData::getInstance().getListData(0, game::ChatType::WOD);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world.front()->szContents, "The gates open at noon");
    // An announcement has its own place and must not also run as a toast.
    EXPECT_FALSE(game::HintView::playing());
}

TEST_F(ReplyOverlaysTest, AHeroLevelUpBurstsFiveFireworksHalfASecondApart) {
    receive(PeerFrames::smallAction(5, 0, {2, 0, 100, 1, 0}));
    EXPECT_EQ(game::ParticleHint::instance().bursts().size(), 1u);
    // One burst comes at once, the others at 0.5, 1.0, 1.5 and 2.0 seconds, so two seconds are
    // just enough for five.
    run(2.0);
    EXPECT_EQ(game::ParticleHint::instance().bursts().size(), 5u);
    for (const auto& burst : game::ParticleHint::instance().bursts()) {
        EXPECT_GE(burst->x(), 50);
        EXPECT_LT(burst->x(), 500);
        EXPECT_GE(burst->y(), 200);
        EXPECT_LT(burst->y(), 500);
    }
}

}  // namespace
