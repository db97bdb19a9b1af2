// The observers that the panels rely on listen once the client has started,
// before any message from the server could have made them: the real start-up
// of the whole client, then a broadcast that only they answer.

#include <gtest/gtest.h>

#include <functional>

#include "RootFixture.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceJoinAward.h"
#include "game/module/freeMoney/logic/freeLogic.h"

namespace roottest {
namespace {

class StartupObserversTest : public RootFixture {};

TEST_F(StartupObserversTest, EveryObserverThePanelsRelyOnListensFromStartUp) {
    // None of them made by an earlier test: what listens, the start-up put there.
    game::freeLogic::resetForTests();
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    struct Observer {
        const char* what;
        std::function<bool()> broadcast;  // true when an observer answered
    };
    const Observer observers[] = {
        {"the join award, which the alliance panel asks for the benefits prompt",
         [] {
             return game::InterFaceManager::getInstance().update(
                 &game::IAllianceJoinAward::allianceListRefused);
         }},
    };
    for (const Observer& observer : observers) EXPECT_TRUE(observer.broadcast()) << observer.what;
}

}  // namespace
}  // namespace roottest
