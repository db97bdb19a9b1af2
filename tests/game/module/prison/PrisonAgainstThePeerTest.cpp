// The prison and the graveyard against the local test peer: the own prison
// of the start-up batch and another player's in pages, release and
// execution, the graveyard in pages and revival, each with its refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/type/CdFlag.h"
#include "game/module/cemetery/interfaces/ICemeterItem.h"
#include "game/module/cemetery/logic/CemeteryNetLogic.h"
#include "game/module/prison/interfaces/IPrison.h"
#include "game/module/prison/logic/PrisonEvents.h"
#include "game/module/prison/logic/PrisonNetLogic.h"
#include "game/module/support/HeroLoopback.h"

namespace {

using game::CemeteryNetLogic;
using game::PrisonNetLogic;
using game::UInt64;
using Ids = std::vector<std::string>;

// Plays whole conversations with the test peer and checks the client's stores after each answer.
// The fixture logs in, sends requests through the net logic classes and pumps until an event, a
// toast or a list shows that the answer has arrived. This class counts the redraw calls that the
// interface manager passes to registered views. Both tests run their steps in order against one
// session, so a later step relies on what the earlier ones left behind.
class Observers : public game::IPrison, public game::ICemeterItem {
public:
    void update() override { ++prison; }
    void updateCemeterItem() override { ++graveyard; }
    int prison = 0, graveyard = 0;
};

class PrisonAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    void SetUp() override {
        HeroLoopback::SetUp();
        game::InterFaceManager::getInstance().add(&observers);
        // The handlers capture this, so their handles are kept in _listeners and must not outlive
        // the fixture.
        for (const char* type : {game::PrisonEvents::KILLPRISON, game::PrisonEvents::DISPOSEPRISON})
            _listeners.emplace_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this](rt::Event& e) { prisonEvents.push_back(e.type()); }));
    }
    void TearDown() override {
        // Listeners and observer go before the base tears down, since both refer to members of
        // this object.
        _listeners.clear();
        game::InterFaceManager::getInstance().remove(&observers);
        HeroLoopback::TearDown();
    }
    static game::PrisonInfoData& jail() { return game::PrisonInfoData::getInstance(); }
    static game::CemeteryData& graveyard() { return game::CemeteryData::getInstance(); }

    Observers observers;
    std::vector<std::string> prisonEvents;

private:
    std::vector<rt::ScopedListener> _listeners;
};

TEST_F(PrisonAgainstThePeerTest, PrisonersInPagesThenReleaseAndExecution) {
    loginAndSettleAll();
    EXPECT_EQ(jail().prisonList(), (Ids{"31", "32", "33"}));
    EXPECT_EQ(observers.prison, 1) << "told once, after the last page";

    struct Step {
        std::string what;
        void (*send)();
        Ids left;
        std::vector<std::string> events;
        std::string error;
    };
    const Step steps[] = {
        {"31 released",
         [] { PrisonNetLogic::DisposePrison(UInt64(31, 0)); },
         {"32", "33"},
         {"disposePrison"},
         ""},
        {"32 executed", [] { PrisonNetLogic::KillPrison(UInt64(32, 0)); }, {"33"}, {"killPrison"}, ""},
        {"31 released again",
         [] { PrisonNetLogic::DisposePrison(UInt64(31, 0)); },
         {"33"},
         {},
         "No such prisoner"},
    };
    for (const Step& s : steps) {
        // Cleared before sending, so that the events compared below belong to this step alone.
        prisonEvents.clear();
        s.send();
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
        } else {
            // Waiting for the event keeps the list from being read before the answer is in. A
            // refused step has no event to wait for and goes by its error text instead.
            ASSERT_TRUE(pump([&] { return prisonEvents == s.events; })) << s.what;
        }
        // Lets late messages arrive before the second comparison, so an event fired twice fails
        // the step, as does one fired after a refusal.
        settle();
        EXPECT_EQ(jail().prisonList(), s.left) << s.what;
        EXPECT_EQ(prisonEvents, s.events) << s.what;
    }

    PrisonNetLogic::updatePlayerPrison(4242);
    // The two lists are separate: list() fills with 61 and 62 while prisonList() must still hold
    // the 33 left by the steps above.
    ASSERT_TRUE(pump([] { return jail().list().size() == 2; }));
    EXPECT_EQ(jail().list(), (Ids{"61", "62"}));
    EXPECT_EQ(jail().prisonList(), Ids{"33"}) << "the own prison stays apart";
}

TEST_F(PrisonAgainstThePeerTest, TheGraveyardInPagesAndRevivalWithItsItem) {
    loginAndSettleAll();
    CemeteryNetLogic::requstDataList(UInt64(7, 0));
    ASSERT_TRUE(pump([&] { return observers.graveyard == 1; }));
    EXPECT_EQ(graveyard().listdate(), (Ids{"41", "42", "43"}));

    struct Step {
        std::string what;
        Ids left;
        std::string toast, error;
    };
    const Step steps[] = {
        {"without the revival item", {"41", "42", "43"}, "", "No revival item"},
        {"with the item bought", {"42", "43"}, "Tamsin is back", ""},
    };
    for (const Step& s : steps) {
        // The cooldown is started by hand, so the check for an open lock further down proves that
        // the answer released it, not that it was never set.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::REVIVE);
        CemeteryNetLogic::reviveGeneral(UInt64(41, 0));
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
        } else {
            ASSERT_TRUE(toasted(s.toast)) << s.what;
        }
        EXPECT_FALSE(locked(game::CdFlag::REVIVE)) << s.what;
        EXPECT_EQ(graveyard().listdate(), s.left) << s.what;
        // Set at the end of the pass: the first step runs without this price and is refused, the
        // second finds the item at 50 and succeeds.
        items->prices[{700057, 0}] = 50;
    }
    // Checked after both steps, so a charge for the refused revival would show here as well.
    EXPECT_EQ(gold(), 950u);

    CemeteryNetLogic::requstDataList(UInt64(8, 0));  // another city's graveyard is not served
    EXPECT_EQ(errorShown(), "Error (protocol 5121，result：6）");
}

}  // namespace
