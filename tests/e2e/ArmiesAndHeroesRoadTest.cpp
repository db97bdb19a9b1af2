// The roads of the city's army, research and hero features in the headless
// client against the sample world of the local test peer (what
// `scripts/dev run` serves), pressed as a finger would: train troops at the
// barracks and see them join; study a technology at the academy and see it
// reached; learn a skill from the hero screen; open a general's card from the
// roster; take the training ground's free pull; station a general and hold
// the city; find the own graveyard closed below city hall 15; and after a
// logout, find nothing of the first account's generals.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "SampleWorldRoad.h"
#include "peer/PeerAcademy.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerProfiles.h"
#include "peer/PeerTavern.h"
#include "peer/PeerTroops.h"

namespace e2e {
namespace {

constexpr uint16_t TROOPS = 5086;
constexpr uint16_t RESEARCH_OPERATE = 5094;
// The spearmen, the sample barracks' first tile.
constexpr uint32_t SPEARMEN = 1;
constexpr uint32_t TROOP_TRAINING = 4, TROOP_TRAINING_SUB = 7;
constexpr uint16_t SKILL_OPERATE = 5097;
constexpr uint16_t GENERALS_INFO = 5138;
constexpr uint16_t GENERALS_LIST = 5139;
constexpr uint16_t TAVERN = 5137;
constexpr uint16_t TAVERN_QUERY = 8, TAVERN_FREE_COINS = 6;
constexpr uint16_t GENERALS_STATION = 6;
constexpr uint16_t CITY_STATE = 5008;
// Research 101 of category 1 ("the first row"), which needs nothing but an academy.
constexpr uint32_t RESEARCH = 101;
// A hero skill of the sample hero's tree learned at level 1, of five.
constexpr uint32_t SKILL = 3005;

class ArmiesAndHeroesRoadTest : public SampleWorldRoadTest {
protected:
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        shot("city");
    }
};

TEST_F(ArmiesAndHeroesRoadTest, TrainTroopsAtTheBarracksAndSeeThemJoin) {
    const int32_t before = world->economy.troops.troops[SPEARMEN];
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string barracks = "citySlot" + std::to_string(testpeer::PeerTroops::BARRACKS_SLOT);
    ASSERT_NO_FATAL_FAILURE(bringIntoView(barracks));
    ASSERT_TRUE(pressWhenShown(barracks)) << "the barracks were not drawn";
    const std::string tile = "armyTile" + std::to_string(SPEARMEN);
    ASSERT_TRUE(shownSoon(tile)) << "the barracks panel's tiles";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("barracks");
    ASSERT_TRUE(pressWhenShown(tile));
    ASSERT_TRUE(shownSoon("trainButton")) << "the training pop-up";
    shot("barracks-training");
    ASSERT_TRUE(pressWhenShown("trainButton"));

    // One order: action 2, the timed form (1), the type and the count.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, TROOPS) >= 1; }));
    const std::vector<uint8_t> order = bodyOf(peer->frames(testpeer::Role::Game, TROOPS).back());
    ASSERT_EQ(order.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(order.begin(), order.begin() + 12),
              Words().u32(2).u32(1).u32(SPEARMEN).bytes);
    uint32_t count = 0;
    for (int i = 3; i >= 0; --i) count = count << 8 | order[12 + i];
    ASSERT_GT(count, 0u);
    // The peer runs it as a 4/7 job, whose bar the panel shows.
    ASSERT_TRUE(until([&] {
        for (const auto& job : world->buildings.queues)
            if (job.type == TROOP_TRAINING && job.subType == TROOP_TRAINING_SUB) return true;
        return false;
    })) << "no training job";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("barracks-training-job");
    // Its time comes: the troops join the city's.
    for (auto& job : world->buildings.queues)
        if (job.type == TROOP_TRAINING) job.endTime = job.startTime;
    ASSERT_TRUE(served([&] { return world->economy.troops.troops[SPEARMEN] == before + int32_t(count); }))
        << "the training did not end";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("barracks-trained");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, StudyATechnologyAtTheAcademyAndSeeItReached) {
    testpeer::PeerAcademy& academy = world->economy.academy;
    // Nothing studied yet; a short job ends on the clock.
    academy.clear(world->buildings);
    academy.secondsPerLevel = 2;
    ASSERT_NO_FATAL_FAILURE(signInToCity());

    ASSERT_TRUE(pressWhenShown("citySlot" + std::to_string(testpeer::PeerAcademy::ACADEMY_SLOT)))
        << "the academy was not drawn";
    ASSERT_TRUE(settle());
    shot("academy");
    ASSERT_TRUE(pressWhenShown("academyCategory1")) << "the academy's category list";
    ASSERT_TRUE(settle());
    shot("research-tree");
    const std::string node = "researchNode" + std::to_string(RESEARCH);
    ASSERT_TRUE(pressWhenShown(node)) << "the tree's node";
    shot("research-detail");
    ASSERT_TRUE(pressWhenShown("researchDevButton")) << "the detail's research button";
    ASSERT_TRUE(settle());
    shot("research-panel");
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the research panel's study button";

    // One study request: action 1 and the research's id.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, RESEARCH_OPERATE) == 1; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, RESEARCH_OPERATE)[0]),
              Words().u32(1).u32(RESEARCH).bytes);
    // Every panel closes on the study.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find " + node)) << "the tree stayed open";
    EXPECT_FALSE(command("find buildingRightButton")) << "the research panel stayed open";

    ASSERT_TRUE(served([&] {
        return academy.techs[RESEARCH].level == 1 && academy.techs[RESEARCH].status == 0;
    })) << "the research did not end";
    // The tree opened again shows the research reached.
    ASSERT_TRUE(pressWhenShown("citySlot" + std::to_string(testpeer::PeerAcademy::ACADEMY_SLOT)));
    ASSERT_TRUE(pressWhenShown("academyCategory1"));
    ASSERT_TRUE(shownSoon(node));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("research-tree-reached");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, LearnASkillFromTheHeroScreen) {
    const uint16_t pointsBefore = world->hero.hero.commonPoints;
    const uint32_t levelBefore = world->hero.learned[SKILL];
    ASSERT_NO_FATAL_FAILURE(signInToCity());

    ASSERT_TRUE(pressWhenShown("heroHeadButton")) << "the HUD's hero head";
    ASSERT_TRUE(shownSoon("btn_skill")) << "the hero screen";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("hero-screen");
    ASSERT_TRUE(pressWhenShown("btn_skill"));
    const std::string node = "skill_" + std::to_string(SKILL);
    ASSERT_TRUE(shownSoon(node)) << "the skill tree";
    shot("skill-tree");
    ASSERT_TRUE(pressWhenShown(node));
    shot("skill-detail");
    ASSERT_TRUE(pressWhenShown("btn_learn")) << "the skill pop-over's learn button";

    // One level-up request: action 1, the skill and four zero bytes.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, SKILL_OPERATE) == 1; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, SKILL_OPERATE)[0]),
              Words().u32(1).u32(SKILL).u32(0).bytes);
    ASSERT_TRUE(until([&] { return world->hero.learned[SKILL] == levelBefore + 1; }));
    EXPECT_EQ(world->hero.hero.commonPoints, pointsBefore - 1);
    // The peer's level push (5008 action 5) with the point left follows its answer.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("skill-learned");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, OpenAGeneralsCardFromTheRoster) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const size_t listQueries = peer->frameCount(testpeer::Role::Game, GENERALS_LIST);
    ASSERT_TRUE(pressWhenShown("btn_Generals")) << "the HUD's generals button";
    ASSERT_TRUE(shownSoon("gItem_0")) << "the generals screen's roster";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("generals-screen");
    // The batch's list answered, the screen asks for none.
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, GENERALS_LIST), listQueries);
    ASSERT_TRUE(pressWhenShown("gItem_0"));

    // The card asks for its general: action 1, the general's id at 8 and the city's at 16.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, GENERALS_INFO) == 1; }));
    const std::vector<uint8_t> body = bodyOf(peer->frames(testpeer::Role::Game, GENERALS_INFO)[0]);
    ASSERT_GE(body.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.begin() + 2), Words().u16(1).bytes);
    const uint64_t city = peer->options().account.cities.front().cityId;
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 16, body.begin() + 24), Words().u64(city).bytes);
    uint64_t general = 0;
    for (int i = 7; i >= 0; --i) general = general << 8 | body[8 + i];
    EXPECT_TRUE(std::any_of(world->generals.roster.begin(), world->generals.roster.end(),
                            [&](const auto& g) { return g.id == general; }))
        << "no general of the roster: " << general;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("general-card");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, RecruitTheFreePullAtTheTrainingGround) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string ground = "citySlot" + std::to_string(testpeer::PeerTavern::TRAINING_GROUND_SLOT);
    ASSERT_NO_FATAL_FAILURE(bringIntoView(ground));
    const size_t rosterBefore = world->generals.roster.size();
    ASSERT_TRUE(pressWhenShown(ground)) << "the training ground was not drawn";
    ASSERT_TRUE(shownSoon("gymnosOneButton")) << "the training ground's panel";
    // The panel asks for the recruiting state first: action 8, the rest of its record empty.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, TAVERN) >= 1; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, TAVERN).front()),
              Words().u16(TAVERN_QUERY).u16(0).u64(0).u64(0).bytes);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("training-ground");

    // The free pull is due: one press sends its coins form, with no question.
    ASSERT_TRUE(pressWhenShown("gymnosOneButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, TAVERN) >= 2; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, TAVERN)[1]),
              Words().u16(TAVERN_FREE_COINS).u16(0).u64(0).u64(0).bytes);
    EXPECT_TRUE(until([&] {
        return world->generals.roster.size() > rosterBefore || world->tavern.freeAt > 0;
    })) << "the peer took no free pull";
    // The overlay flies the won tiles in, then offers another pull; a tap on it leaves.
    ASSERT_TRUE(shownSoon("gymnosAgainButton")) << "the recruit overlay";
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(settle());
    shot("training-ground-recruited");
    ASSERT_TRUE(command("tap 120 320"));
    ASSERT_TRUE(until([&] { return !command("find gymnosAgainButton"); })) << "the overlay stayed";
    shot("training-ground-after");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, StationAGeneralAndHoldTheCity) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const auto free = std::find_if(world->generals.roster.begin(), world->generals.roster.end(),
                                   [](const auto& g) { return g.state == 1; });
    ASSERT_NE(free, world->generals.roster.end()) << "the sample roster has no free general";
    const uint64_t chosen = free->id;
    const uint32_t chosenType = free->type;

    ASSERT_TRUE(pressWhenShown("stationButton")) << "the HUD's station button";
    ASSERT_TRUE(shownSoon("stationTile")) << "the station pop-up";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    // The first opening's guide, once ever.
    if (command("find alertOk")) {
        ASSERT_TRUE(command("press alertOk"));
    }
    shot("station");
    ASSERT_TRUE(pressWhenShown("stationTile"));
    const std::string row = "generalChoice" + std::to_string(chosenType);
    ASSERT_TRUE(shownSoon(row)) << "the station picker";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("station-picker");
    const size_t infos = peer->frameCount(testpeer::Role::Game, GENERALS_INFO);
    // No hold-on runs: the row sends at once, without a question.
    ASSERT_TRUE(pressWhenShown(row));

    // Action 6 with the general's id at 8.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, GENERALS_INFO) > infos; }));
    const std::vector<uint8_t> body = bodyOf(peer->frames(testpeer::Role::Game, GENERALS_INFO).back());
    ASSERT_GE(body.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.begin() + 2), Words().u16(GENERALS_STATION).bytes);
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 8, body.begin() + 16), Words().u64(chosen).bytes);
    ASSERT_TRUE(until([&] { return world->generals.find(chosen)->state == 3; })) << "the peer stationed none";

    // Open again: the new defender; the hold-on asks first, then sends 5008 action 16 with no parameters.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("stationButton"));
    ASSERT_TRUE(shownSoon("holdOnButton"));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("station-new-defender");
    const size_t states = peer->frameCount(testpeer::Role::Game, CITY_STATE);
    ASSERT_TRUE(pressWhenShown("holdOnButton"));
    ASSERT_TRUE(shownSoon("alertYes")) << "the hold-on's question";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("station-hold-question");
    ASSERT_TRUE(pressWhenShown("alertYes"));
    ASSERT_TRUE(until([&] {
        const auto frames = peer->frames(testpeer::Role::Game, CITY_STATE);
        for (size_t i = states; i < frames.size(); ++i)
            if (bodyOf(frames[i]) == Words().u16(testpeer::PeerGenerals::HOLD_ON).u16(0).u32(0).bytes)
                return true;
        return false;
    })) << "no hold-on request";
    ASSERT_TRUE(until([&] { return world->generals.holdState == 1; }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("station-holding");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, AfterALogoutTheNextAccountSeesNoneOfTheFirstsGenerals) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("btn_Generals"));
    ASSERT_TRUE(shownSoon("gItem_0")) << "the first account's roster";
    const size_t logout = client->lines().size();
    ASSERT_TRUE(command("publisher-logout"));
    ASSERT_TRUE(awaitLine("the login screen is shown", logout));

    // The next account holds no generals, prisoners, graves or learned skills.
    world->generals.roster.clear();
    world->generals.holdState = world->generals.holdStart = world->generals.holdEnd = 0;
    world->prison.prisoners.clear();
    world->prison.graves.clear();
    world->hero.learned.clear();
    const size_t lists = peer->frameCount(testpeer::Role::Game, GENERALS_LIST);
    const size_t second = client->lines().size();
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown", second));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, GENERALS_LIST) > lists; }))
        << "the second account did not ask for its own roster";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("btn_Generals"));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("second-account-generals");
    EXPECT_FALSE(command("find gItem_0")) << "a general of the first account";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ArmiesAndHeroesRoadTest, TheOwnGraveyardWaitsForCityHallFifteen) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const size_t profiles = peer->frameCount(testpeer::Role::Game, testpeer::PeerProfiles::USER_PROFILE);
    ASSERT_TRUE(pressWhenShown("scoreButton")) << "the HUD's power";
    // The page asks for the own profile (5114 action 1, the own id), which the peer pushes as 5115.
    ASSERT_TRUE(until([&] {
        return peer->frameCount(testpeer::Role::Game, testpeer::PeerProfiles::USER_PROFILE) > profiles;
    }));
    const uint64_t own = peer->options().account.cities.front().cityId;
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, testpeer::PeerProfiles::USER_PROFILE).back()),
              Words().u16(1).u16(0).u64(own).bytes);
    ASSERT_TRUE(shownSoon("informationGraveyardButton"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("information");
    // The sample city hall stands below level 15: the page says so and opens nothing.
    ASSERT_TRUE(pressWhenShown("informationGraveyardButton"));
    ASSERT_TRUE(shownSoon("alertOk")) << "the graveyard's message";
    shot("information-graveyard-message");
    EXPECT_FALSE(command("find CemeteryMediator"));
    ASSERT_TRUE(command("press alertOk"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
