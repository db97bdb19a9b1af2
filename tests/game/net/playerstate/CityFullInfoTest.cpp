// The city information 5002 read into the player record and the city.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/data/CountryData.h"

namespace {

using namespace playerstatetest;

// The city shared by the tests of 5002. Its values are picked so that a wrong read shows: posX is
// negative, so an unsigned read of it would not give -5, and the text fields differ from each
// other, so swapped fields are noticed.
testpeer::PeerCity homeCity() {
    testpeer::PeerCity city;
    city.cityId = 7;
    city.cityName = "Harrowgate";
    city.serverGroup = 12;
    city.posX = -5;
    city.posY = 300;
    city.allianceId = 3;
    city.allianceInitials = "ABC";
    city.allianceName = "Wardens";
    city.userTitle = 95;
    city.coins = 250;
    city.vipExp = 40;
    // Needs more than 32 bits: both the low and the high half are 1, so losing or swapping a half
    // changes the expected 4294967297 or its text.
    city.score = (uint64_t{1} << 32) + 1;
    return city;
}

class CityFullInfoTest : public PlayerStateFixture {
protected:
    // Carries no cities, so a frame built from it takes its city data from the separate city
    // argument alone.
    testpeer::PeerAccount account() const {
        testpeer::PeerAccount a;
        a.playerId = 42;
        return a;
    }
    // The login list holds the city's summary.
    void listCity(const testpeer::PeerCity& city) {
        testpeer::PeerAccount a = account();
        a.cities = {city};
        receive(PeerFrames::cityList(a));
        // Takes the record that CityData holds after the list was read, so later checks look at
        // the object the 5002 reader writes to.
        player = game::CityData::player;
    }
};

// The optional fields are told apart by the length of the body. The fixed part is 116 bytes, the
// signature takes a fixed 64 whatever its text (116 + 64 = 180), and the home group adds 2 (182).
TEST_F(CityFullInfoTest, TheOptionalSignatureAndHomeGroupAreReadWhenTheFrameHoldsThem) {
    struct Case {
        const char* name;
        std::optional<std::string> signature;
        std::optional<uint16_t> homeGroup;
        size_t bodySize;
        std::string expectedSignature;
        uint32_t expectedHomeGroup;
    };
    const Case cases[] = {
        {"fixed part only", std::nullopt, std::nullopt, 116, "No signature yet", 9},
        {"with signature", "Hold the pass", std::nullopt, 180, "Hold the pass", 9},
        {"with home group", "Hold the pass", 4, 182, "Hold the pass", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testpeer::PeerCity city = homeCity();
        city.signature = c.signature;
        city.homeServerGroup = c.homeGroup;
        listCity(city);
        player->oldServerGroup = 9;  // kept unless the frame carries one
        const Bytes frame = PeerFrames::cityFullInfo(account(), city);
        // The body starts after four leading bytes. Checking its size first makes sure the case
        // really tests the length it names.
        ASSERT_EQ(frame.size() - 4, c.bodySize);
        receive(frame);
        EXPECT_EQ(player->szSignature, c.expectedSignature);
        EXPECT_EQ(player->oldServerGroup, c.expectedHomeGroup);
    }
    // The log is not cleared between the cases, so this one check covers the three of them.
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(CityFullInfoTest, FillsThePlayerAndTheCityAndCopiesTheCitySummary) {
    const testpeer::PeerCity city = homeCity();
    listCity(city);
    receive(PeerFrames::cityFullInfo(account(), city));

    ASSERT_TRUE(game::CityData::cityDataFull);
    EXPECT_EQ(game::CityData::cityDataFull->cityId, 7u);
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "Harrowgate");
    EXPECT_EQ(player->id, 42u);
    EXPECT_EQ(player->serverGroup, 12u);
    EXPECT_EQ(player->serverLine, 1u);
    EXPECT_EQ(player->sPosX, -5);
    EXPECT_EQ(player->sPosY, 300);
    EXPECT_EQ(player->allianceId, 3u);
    EXPECT_EQ(player->allianceInitials, "ABC");
    EXPECT_EQ(player->allianceName, "Wardens");
    EXPECT_EQ(player->userTitle, 95u);
    // The summary's values stand until their own messages arrive.
    EXPECT_EQ(player->coins, 250u);
    EXPECT_EQ(player->vipExp, 40u);
    EXPECT_EQ(player->score.toString(), "4294967297");
    EXPECT_EQ(game::CountryData::getInstance().curServerGroup, 12u);
    // No prediction starts from the summary.
    EXPECT_EQ(game::ResourceRecoverManager::getInstance().recoverObj("coins"), nullptr);
    // Neither the login list nor 5002 tells an observed interface. A notification added to one of
    // these readers would fail here.
    EXPECT_TRUE(notified.calls.empty());
}

// The default name is the language text cityName, a dot and the player id: City and 42 give
// "City.42".
TEST_F(CityFullInfoTest, AnEmptyCityNameBecomesTheDefaultNameWithThePlayerId) {
    testpeer::PeerCity city = homeCity();
    city.cityName = "";
    listCity(city);
    receive(PeerFrames::cityFullInfo(account(), city));
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "City.42");
}

TEST_F(CityFullInfoTest, ACityWithoutASummaryLeavesTheCopiedValuesAsTheyAre) {
    listCity(homeCity());
    // Set after the list was read, so 77 differs both from the listed city's 250 and from the 999
    // of the city in the frame. A copy from either would show.
    player->coins = 77;
    testpeer::PeerCity other = homeCity();
    other.cityId = 8;
    other.coins = 999;
    receive(PeerFrames::cityFullInfo(account(), other));
    EXPECT_EQ(game::CityData::cityDataFull->cityId, 8u);
    EXPECT_EQ(player->coins, 77u);
}

TEST_F(CityFullInfoTest, AFrameEndingInsideAnOptionalFieldChangesNothing) {
    testpeer::PeerCity city = homeCity();
    city.signature = "Hold the pass";
    city.homeServerGroup = 4;
    listCity(city);
    const Bytes whole = PeerFrames::cityFullInfo(account(), city);
    // Each length cuts a field in two: 117 leaves one byte of the signature, 179 lacks its last
    // byte, and 181 holds one of the home group's two bytes.
    for (size_t body : {size_t{117}, size_t{179}, size_t{181}}) {
        SCOPED_TRACE(body);
        // Without this the error of the first cut would satisfy the check for the later ones.
        log.clear();
        receive(Bytes(whole.begin(), whole.begin() + 4 + static_cast<std::ptrdiff_t>(body)));
        EXPECT_TRUE(log.contains("[ERROR] frame 5002 dropped"));
        EXPECT_FALSE(game::CityData::cityDataFull);
        // The fixed part is complete in these cuts and carries group 12, so a 0 here shows that
        // nothing is stored until the whole frame has been read.
        EXPECT_EQ(player->serverGroup, 0u);
    }
}

TEST_F(CityFullInfoTest, BeforeAnyPlayerRecordTheFrameIsRefused) {
    // Drops the record from CityData, where the reader looks for it. The fixture's own pointer
    // still keeps the old object alive.
    game::CityData::player.reset();
    receive(PeerFrames::cityFullInfo(account(), homeCity()));
    EXPECT_TRUE(log.contains("[ERROR] city information 5002 before the player record"));
    EXPECT_FALSE(game::CityData::cityDataFull);
}

}  // namespace
