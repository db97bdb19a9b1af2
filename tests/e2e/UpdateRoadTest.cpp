// The update on the desktop client's login road: a fresh install unpacks the
// resource package the app carries, and the next start finds everything current.

#include <gtest/gtest.h>

#include <filesystem>

#include "E2EFixture.h"
#include "runtime/io/File.h"

namespace e2e {
namespace {

class UpdateRoadTest : public E2ETest {
protected:
    std::filesystem::path memoFile() const {
        return dir / "data" / "sarnholt" / "kavrel1990jdk3305_sh" / "assetsPath" / "zzzzz" / "memo.xml";
    }
    // Signs in, waits for the city and quits.
    void signInAndQuit() {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(until([&] { return batchSent(peer->connectionCount(testpeer::Role::Game) - 1); }));
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(quitCleanly());
    }
};

TEST_F(UpdateRoadTest, AFreshInstallUnpacksTheCarriedPackageAndTheNextStartFindsItCurrent) {
    ASSERT_FALSE(std::filesystem::exists(memoFile()));
    ASSERT_NO_FATAL_FAILURE(signInAndQuit());
    EXPECT_EQ(peer->gateway().callCount("getVersion"), 1u);
    EXPECT_TRUE(peer->packages().requests().empty()) << "the carried package is all the peer publishes";
    ASSERT_TRUE(std::filesystem::exists(memoFile()));
    EXPECT_NE(rt::File::readText(memoFile()).find("<Update>5</Update>"), std::string::npos);
    EXPECT_TRUE(client->find("url:").has_value()) << "the carried package was unpacked";

    // The next start, up to the end of the update (the server state is then asked for; it stays
    // unanswered, so that this run does not reach the game server): nothing is unpacked or fetched.
    peer->clearRecords();
    peer->gateway().clearRecords();
    peer->gateway().hold("getGameRoleServerInfo");
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(until([&] { return peer->gateway().callCount("getGameRoleServerInfo") == 1; }));
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
    EXPECT_EQ(peer->gateway().callCount("getVersion"), 1u);
    EXPECT_FALSE(client->find("url:").has_value());
    EXPECT_TRUE(peer->packages().requests().empty());
}

}  // namespace
}  // namespace e2e
