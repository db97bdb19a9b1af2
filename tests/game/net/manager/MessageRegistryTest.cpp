/*
 * Checks that a protocol id belongs to one feature: MessageRegistry binds readers and writers into
 * the two manager singletons and throws std::logic_error, naming ids and features, when a binding
 * clashes. The tests register on top of singletons that are already filled, so a clash comes from
 * repeating or claiming a bound id. Ownership is then compared with the rows supplied by the
 * features' test folders.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/playerstate/SmallAction.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/city/net/CityMessages.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/NetTest.h"

namespace {

using game::MessageRegistry;
using game::Protocol;

class MessageRegistryTest : public nettest::NetTest {
protected:
    // A registration over the registries as the game has filled them.
    MessageRegistry complete() {
        return MessageRegistry(&game::SendActionManager::getInstance(),
                               &game::ReceiveActionManger::getInstance());
    }
};

// Gives the text of the refusal, or an empty text when the feature was accepted; the callers'
// searches then fail. Exceptions of other kinds pass through and fail the test.
std::string refusal(MessageRegistry& registry, const std::string& feature, MessageRegistry::Registration fn) {
    try {
        registry.feature(feature, fn);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST_F(MessageRegistryTest, AFeatureRegisteredTwiceIsRefusedNamingTheIdAndTheFeature) {
    MessageRegistry registry = complete();
    const std::string what = refusal(registry, "city", game::registerCityMessages);
    EXPECT_NE(what.find("bound twice by city"), std::string::npos) << what;
    // The text must hold the number of LIVENESS, so that constant has to stay among the ids the
    // repeated city registration is refused for.
    EXPECT_NE(what.find(std::to_string(Protocol::LIVENESS)), std::string::npos) << what;
}

TEST_F(MessageRegistryTest, TwoFeaturesClaimingOneIdAreRefusedAndTheFirstKeepsIt) {
    MessageRegistry registry = complete();
    const std::string what = refusal(registry, "item", [](MessageRegistry& r) {
        r.writer<game::CityBuildInfoSend>(Protocol::CITY_BUILD_INFO);
    });
    EXPECT_NE(what.find("5081 bound by city and item"), std::string::npos) << what;
    // The clash must leave the earlier binding in place, not hand the id over or unbind it.
    EXPECT_EQ(game::SendActionManager::getInstance().owner(Protocol::CITY_BUILD_INFO), "city");
}

TEST_F(MessageRegistryTest, EachRegistryTakesOnlyItsOwnKind) {
    // 1003 has a reader and no writer; 1001 a writer and no reader.
    EXPECT_EQ(game::SendActionManager::getInstance().action(Protocol::CITY_TMEP_INFO), nullptr);
    EXPECT_NE(game::ReceiveActionManger::getInstance().action(Protocol::CITY_TMEP_INFO), nullptr);
    EXPECT_NE(game::SendActionManager::getInstance().action(Protocol::LOGIN_GAME_SERVER), nullptr);
    EXPECT_EQ(game::ReceiveActionManger::getInstance().action(Protocol::LOGIN_GAME_SERVER), nullptr);
}

// Each feature's test folder gives the rows of its own ids (module/<feature>/net/*MessageRows.cpp).
TEST_F(MessageRegistryTest, EveryIdIsBoundByTheFeatureThatOwnsIt) {
    for (const auto& row : nettest::readerRows())
        EXPECT_EQ(game::ReceiveActionManger::getInstance().owner(row.protocol), row.feature) << row.protocol;
    for (const auto& row : nettest::writerRows())
        EXPECT_EQ(game::SendActionManager::getInstance().owner(row.protocol), row.feature) << row.protocol;
    // The rows only reach the ids they name. Walking the bound ids as well catches one that was
    // bound without an owner.
    for (const auto& [protocol, reader] : game::ReceiveActionManger::getInstance().actions())
        EXPECT_FALSE(game::ReceiveActionManger::getInstance().owner(protocol).empty()) << protocol;
    for (const auto& [protocol, writer] : game::SendActionManager::getInstance().actions())
        EXPECT_FALSE(game::SendActionManager::getInstance().owner(protocol).empty()) << protocol;
}

TEST_F(MessageRegistryTest, AttachingToAReaderThatIsNotBoundOrOfAnotherClassIsRefused) {
    MessageRegistry registry = complete();
    bool attached = false;
    // withReader runs the callback before it returns, so the flag can be read at once. It is
    // cleared below so that the two refusals show they did not run it.
    auto attach = [&](game::SmallActionReceive&) { attached = true; };
    registry.withReader<game::SmallActionReceive>(Protocol::SMALL_ACTION, attach);
    EXPECT_TRUE(attached);
    attached = false;
    // 5206 has no reader, and the reader of CITY_BUILD_INFO is of another class; both raise the
    // same kind of exception.
    EXPECT_THROW(registry.withReader<game::SmallActionReceive>(5206, attach), std::logic_error);
    EXPECT_THROW(registry.withReader<game::SmallActionReceive>(Protocol::CITY_BUILD_INFO, attach),
                 std::logic_error);
    EXPECT_FALSE(attached);
    // The request registry has no readers: nothing to attach to, nothing refused.
    MessageRegistry writersOnly(&game::SendActionManager::getInstance(), nullptr);
    writersOnly.withReader<game::SmallActionReceive>(5206, attach);
    EXPECT_FALSE(attached);
}

}  // namespace
