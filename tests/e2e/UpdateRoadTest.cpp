// The update on the desktop client's login road: a fresh install unpacks the
// resource package the app carries, and the next start finds everything current;
// a configuration package the peer publishes is fetched on the way in and its
// tables are the game's after login.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>

#include "E2EFixture.h"
#include "peer/PeerEconomy.h"
#include "runtime/io/File.h"
#include "support/TestPaths.h"

namespace e2e {
namespace {

class UpdateRoadTest : public E2ETest {
protected:
    std::filesystem::path memoFile() const {
        return dir / "data" / "sarnholt" / "kavrel1990jdk3305_sh" / "assetsPath" / "zzzzz" / "memo.xml";
    }
    size_t keptPictures() const {
        const std::filesystem::path folder = dir / "data" / "sarnholt" / "pictureCache";
        if (!std::filesystem::exists(folder)) return 0;
        size_t kept = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++kept;
        return kept;
    }
    // The bounds "find" reports for a shown object: x, y, width, height.
    std::optional<std::array<double, 4>> boundsOf(const std::string& name) {
        const size_t from = client->lines().size();
        if (!command("find " + name)) return std::nullopt;
        auto line = client->find("control: done find " + name + " at ", from);
        if (!line) return std::nullopt;
        const std::string& text = client->lines()[*line];
        std::istringstream words(text.substr(text.find(" at ") + 4));
        std::array<double, 4> bounds{};
        for (double& v : bounds) words >> v;
        return bounds;
    }
    // Signs in and reports where the free-gold button stands in the city once shown.
    std::optional<std::array<double, 4>> freeGoldButtonAfterSignIn() {
        signIn();
        std::optional<std::array<double, 4>> bounds;
        if (awaitLine("the game layer is shown"))
            for (int i = 0; i < 60 && !bounds && settle(); ++i) bounds = boundsOf("freeCashButton");
        quitCleanly();
        return bounds;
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
    // The disk is the unpack's first: the start that unpacks keeps no decoded picture.
    EXPECT_EQ(keptPictures(), 0u);
    EXPECT_EQ(peer->gateway().callCount("getVersion"), 1u);
    EXPECT_TRUE(peer->packages().requests().empty()) << "the carried package is all the peer publishes";
    ASSERT_TRUE(std::filesystem::exists(memoFile()));
    EXPECT_NE(rt::File::readText(memoFile()).find("<Update>5</Update>"), std::string::npos);
    EXPECT_TRUE(client->find("the carried package is unpacked").has_value())
        << "the carried package was unpacked";

    // The next start, up to the end of the update (the server state is then asked for; it stays
    // unanswered, so that this run does not reach the game server): nothing is unpacked or fetched.
    peer->clearRecords();
    peer->gateway().clearRecords();
    peer->gateway().hold("getGameRoleServerInfo");
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(until([&] { return peer->gateway().callCount("getGameRoleServerInfo") == 1; }));
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
    EXPECT_EQ(peer->gateway().callCount("getVersion"), 1u);
    EXPECT_FALSE(client->find("the carried package is unpacked").has_value());
    EXPECT_TRUE(peer->packages().requests().empty());
    EXPECT_GT(keptPictures(), 0u) << "a start with its install in place keeps its decoded pictures";
}

// Configuration 5 moves the free-gold button's animation (its effect row's
// pivot from 48 to 0): after the update the button reaches further right.
TEST_F(UpdateRoadTest, AConfigurationPackageFetchedOnTheWayInIsInEffectAfterLogin) {
    // The sample account's free-gold mark shows the button.
    testpeer::PeerEconomy economy(*peer, *playerState);
    economy.giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
    auto before = freeGoldButtonAfterSignIn();
    ASSERT_TRUE(before) << "the free-gold button was not shown";
    EXPECT_TRUE(peer->packages().requests().empty());

    peer->clearRecords();
    peer->options().versions.cfg = 5;
    peer->packages().put("config_5.zip",
                         rt::File::readAll(testsupport::sampleAppDir() + "/updates/config_5.zip"));
    auto after = freeGoldButtonAfterSignIn();
    ASSERT_TRUE(after) << "the free-gold button was not shown after the update";
    ASSERT_FALSE(peer->packages().requests().empty());
    for (const auto& request : peer->packages().requests()) EXPECT_EQ(request.name, "config_5.zip");
    EXPECT_NE(rt::File::readText(memoFile()).find("<Cfg>5</Cfg>"), std::string::npos);
    EXPECT_DOUBLE_EQ((*after)[0], (*before)[0]) << "the caption still sets the left edge";
    EXPECT_DOUBLE_EQ((*after)[0] + (*after)[2], (*before)[0] + (*before)[2] + 41)
        << "the animation now starts at the button's origin instead of 48 to its left";
}

}  // namespace
}  // namespace e2e
