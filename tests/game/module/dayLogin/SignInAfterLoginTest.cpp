// What opens by itself after a login, by the order in which the sign-in
// answer (5014) and the tutorial's record (5007) arrive: the sign-in window
// while today's reward waits, else the gift-pack offer with the top-up
// switch on; a sign-in answer after the record opens neither.

#include <gtest/gtest.h>

#include "../../net/playerstate/PlayerStateFixture.h"
#include "engine/loading/Resource.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/net/session/PusherConfig.h"
#include "peer/PeerRequest.h"

namespace {

using namespace playerstatetest;

constexpr uint32_t kNoobRecord = 10001;
constexpr int32_t kTutorialOver = 1000;

class SignInAfterLoginTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        game::DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::autoFlag = false;
        game::DayLoginLogic::isChargeShowed = false;
        game::PusherConfig::CLIENT_CHARGE = true;
        engine::Pools::resource = std::make_shared<engine::Resource>();  // the window's pictures
    }
    void TearDown() override {
        game::DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::autoFlag = false;
        game::DayLoginLogic::isChargeShowed = false;
        game::PusherConfig::resetForTests();
        engine::Pools::resource.reset();
        PlayerStateFixture::TearDown();
    }
    // The sign-in answer: day 3 of the cycle in that state.
    static Bytes signIn(uint16_t state) {
        testpeer::FrameWriter frame = testpeer::PeerRequest::reply(5014, 1, 0);
        frame.u32(3).u32(0).u16(0).u16(1).u16(1).u16(state).u32(3).u32(0);
        return frame.bytes();
    }
    static Bytes tutorialOver() { return PeerFrames::userTmpData(2, 0, kNoobRecord, 1, {kTutorialOver}); }
    static bool shown(const char* id) { return engine::JAlert::getAlertById(id) != nullptr; }
};

TEST_F(SignInAfterLoginTest, ByTheOrderOfTheSignInAnswerAndTheTutorialsRecord) {
    if (!openDialogLayer()) GTEST_SKIP() << "no sample app folder";
    struct Case {
        const char* name;
        bool signInFirst;
        uint16_t state;
        bool window, offer;
    };
    const Case cases[] = {
        {"sign-in first, today's reward waiting: the window", true, 2, true, false},
        {"sign-in first, today's reward taken: the offer", true, 3, false, true},
        {"the record first: neither, and the answer opens nothing later", false, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::JAlert::closeAll();
        game::DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::autoFlag = false;
        game::DayLoginLogic::isChargeShowed = false;
        game::NoobData::resetForTests();
        if (c.signInFirst) receive(signIn(c.state));
        receive(tutorialOver());
        if (!c.signInFirst) receive(signIn(c.state));
        EXPECT_EQ(shown(game::DayLoginAlertRender::RENDER_ID), c.window);
        EXPECT_EQ(shown(game::HotBuyAlertRender::RENDER_ID), c.offer);
    }
}

}  // namespace
