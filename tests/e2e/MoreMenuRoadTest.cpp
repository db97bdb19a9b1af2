// The more menu as a player reaches it, in the headless client against the
// sample world of the local test peer: the HUD's more button opens the menu,
// whose entries open the rankings (both overviews and a ranking in full), the
// search of a typed name, the settings (music off and on again) and a gift
// code typed and redeemed.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t RANKING = 5124;

class MoreMenuRoadTest : public SampleWorldRoadTest {
protected:
    bool asked(uint16_t ranking) const {
        for (const auto& body : bodies(RANKING))
            if (bodyAction(body) == ranking) return true;
        return false;
    }
    void openEntry(int position) {
        ASSERT_TRUE(pressWhenShown("moreUnit_" + std::to_string(position))) << "entry " << position;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    }
    void back() {
        ASSERT_TRUE(command("press btn_back"));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    }
};

TEST_F(MoreMenuRoadTest, TheMenuOpensRankingsSearchSettingsAndTheGiftCodeForm) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("button_More"));
    ASSERT_TRUE(shownSoon("moreUnit_8")) << "nine entries of the sample's table";
    shot("more-menu");

    // Rankings: the players' overview on opening, the alliances' on their tab, a ranking in full.
    size_t before = client->lines().size();
    ASSERT_NO_FATAL_FAILURE(openEntry(0));
    ASSERT_TRUE(until([&] { return asked(888); }));
    ASSERT_TRUE(awaitLine("the players' rankings show", before));
    shot("more-rankings");
    before = client->lines().size();
    ASSERT_TRUE(pressWhenShown("rankAllianceTab"));
    ASSERT_TRUE(until([&] { return asked(999); }));
    ASSERT_TRUE(awaitLine("the alliances' rankings show", before));
    ASSERT_NO_FATAL_FAILURE(back());

    // The search: the field shows its placeholder, and a search of it sends nothing.
    ASSERT_NO_FATAL_FAILURE(openEntry(5));
    ASSERT_TRUE(shownSoon("searchButton"));
    const size_t searches = bodies(5084).size();
    ASSERT_TRUE(command("press searchButton"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(bodies(5084).size(), searches);
    // A name typed is searched once, and its players are listed with their buttons.
    ASSERT_TRUE(command("press searchInput"));
    ASSERT_TRUE(command("type An"));
    ASSERT_TRUE(command("press searchButton"));
    ASSERT_TRUE(until([&] { return bodies(5084).size() == searches + 1; })) << "the search of the typed name";
    ASSERT_TRUE(shownSoon("searchViewButton")) << "the players found";
    ASSERT_TRUE(command("press searchButton"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(bodies(5084).size(), searches + 1) << "the same text is not searched again";
    shot("more-search");
    ASSERT_NO_FATAL_FAILURE(back());

    // The settings: music off and on again.
    ASSERT_NO_FATAL_FAILURE(openEntry(1));
    before = client->lines().size();
    ASSERT_TRUE(pressWhenShown("settingOff_musicopen2"));
    ASSERT_TRUE(awaitLine("the switch musicopen2 is off", before));
    ASSERT_TRUE(pressWhenShown("settingOn_musicopen2"));
    ASSERT_TRUE(awaitLine("the switch musicopen2 is on", before));
    shot("more-settings");
    ASSERT_NO_FATAL_FAILURE(back());

    // The gift code: the exchange button waits for a code; the sample's code is redeemed.
    ASSERT_NO_FATAL_FAILURE(openEntry(6));
    ASSERT_TRUE(shownSoon("codeExchange"));
    EXPECT_EQ(pressable("codeExchange"), std::optional<bool>(false)) << "no code typed yet";
    ASSERT_TRUE(command("press codeInput"));
    ASSERT_TRUE(command("type SARN-2027"));
    ASSERT_TRUE(until([&] { return pressable("codeExchange") == std::optional<bool>(true); }));
    shot("more-gift-code");
    ASSERT_TRUE(command("press codeExchange"));
    ASSERT_TRUE(until([&] { return world->economy.smallItems.codes["SARN-2027"]; })) << "the code redeemed";
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
