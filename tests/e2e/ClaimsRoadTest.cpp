// What the panels say and what the claims give, in the headless client against the sample
// world of the local test peer, read off the screen: the player's name, power and VIP agree on
// the HUD, the information page and the power ranking; free gold, a main task, the daily
// sign-in (its items into the bag) and a chest give what they say and say that they gave it; the mail badges
// follow a mail read; and a refusal shows its words in the warning dialog. Set SARNHOLT_TEST_SHOTS to a
// folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerJoinAward.h"
#include "peer/PeerOffers.h"

namespace e2e {
namespace {

constexpr uint32_t GOLD = 998, COINS = 102, STONE = 103, ORE = 106;
// The bag's VIP time card (a day of VIP), by its stack.
constexpr const char* VIP_CARD = "useItem:53";
// The sample's main task "讨伐叛军" (config 1004), which gives 200 coins.
constexpr uint64_t MAIN_TASK = 901;
// The free-gold goal reached in the sample (one resource field held), worth 80 gold.
constexpr uint16_t REACHED_GOAL = 3;
constexpr uint32_t GOAL_GOLD = 80, JOIN_GOLD = 200;
// What the sample's third sign-in day gives beside its ore (its `signPrizeDay` row).
constexpr uint32_t DAY_THREE_ITEM = 730001;

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "[" + t + "]";
    return out;
}

class ClaimsRoadTest : public SampleWorldRoadTest {
protected:
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        // What a claim credits is counted to the unit.
        world->production.pause();
    }
    std::vector<std::string> texts(const std::string& name = "") {
        return textsOf(name).value_or(std::vector<std::string>{});
    }
    // The gold the HUD shows, as its counter reads.
    std::string goldShown() {
        const auto gold = texts("btn_gold");
        return gold.empty() ? "" : gold.front();
    }
    uint32_t held(uint32_t type) const { return playerState->amount(type); }
    // Waits until the named object shows that text.
    bool showsSoon(const std::string& name, const std::string& text) {
        return served([&] { return holds(texts(name), text) || !settle(); });
    }
    const testpeer::PeerTasks::Task* task(uint64_t id) const {
        for (const auto& t : world->economy.tasks.tasks)
            if (t.id == id) return &t;
        return nullptr;
    }
    // Free gold's alliance joined and its award taken: the button offers the goals from then on.
    void joinForTheAward() {
        ASSERT_TRUE(pressWhenShown("freeCashButton"));
        const std::string join = "alliance:join" + std::to_string(testpeer::PeerAlliance::SAMPLE_WOLVES);
        ASSERT_TRUE(pressWhenShown(join));
        ASSERT_TRUE(pressWhenShown("freeMoneyComplete:sure"));
        ASSERT_TRUE(until([&] { return !command("find freeMoneyComplete:sure"); }));
    }
};

TEST_F(ClaimsRoadTest, ThePlayersNamePowerAndVipAgreeOnTheHudTheInformationPageAndThePowerRanking) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string name = peer->options().account.cities.front().cityName;
    const std::string power = std::to_string(testpeer::SampleWorld::SAMPLE_POWER);
    const std::string vip = std::to_string(testpeer::SampleWorld::SAMPLE_VIP_LEVEL);

    const auto hud = texts();
    EXPECT_TRUE(holds(hud, "VIP" + vip)) << joined(hud);
    EXPECT_TRUE(holds(hud, "战力\n" + power)) << joined(hud);

    ASSERT_TRUE(pressWhenShown("scoreButton"));
    ASSERT_TRUE(served([&] { return pressable("informationAction3").value_or(false); }));
    settleFew();
    const auto page = texts();
    shot("claims-information");
    EXPECT_TRUE(holds(page, name)) << joined(page);
    EXPECT_FALSE(holds(page, peer->options().account.cities.front().heroName)) << joined(page);
    const auto powerLabel = std::find(page.begin(), page.end(), "战力");
    ASSERT_NE(powerLabel, page.end()) << joined(page);
    ASSERT_NE(powerLabel + 1, page.end());
    EXPECT_EQ(*(powerLabel + 1), power) << joined(page);
    const auto vipLabel = std::find(page.begin(), page.end(), "VIP");
    ASSERT_NE(vipLabel, page.end()) << joined(page);
    ASSERT_NE(vipLabel + 1, page.end());
    EXPECT_EQ(*(vipLabel + 1), vip) << "an active VIP of the HUD's level: " << joined(page);
    ASSERT_TRUE(command("press btn_back"));
    settleFew();

    // The power ranking in full: the player's line, under the same name and power.
    ASSERT_TRUE(pressWhenShown("button_More"));
    ASSERT_TRUE(pressWhenShown("moreUnit_0"));
    ASSERT_TRUE(pressWhenShown("rankRow1")) << "the power ranking's row in the overview";
    ASSERT_TRUE(showsSoon("", name)) << joined(texts());
    const auto ranking = texts();
    shot("claims-power-ranking");
    const auto own = std::find(ranking.begin(), ranking.end(), name);
    ASSERT_NE(own, ranking.end());
    EXPECT_TRUE(std::find(own, ranking.end(), power) != ranking.end()) << joined(ranking);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, FreeGoldsAwardAndAReachedGoalCreditTheirGoldAndTheHallsGoalShowsTheHallsLevel) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t gold = held(GOLD);
    ASSERT_EQ(goldShown(), std::to_string(gold));
    ASSERT_NO_FATAL_FAILURE(joinForTheAward());
    EXPECT_EQ(held(GOLD), gold + JOIN_GOLD) << "the join award credited";
    EXPECT_TRUE(showsSoon("btn_gold", std::to_string(gold + JOIN_GOLD))) << goldShown();

    ASSERT_TRUE(pressWhenShown("freeCashButton"));
    const std::string claim = "freeMoney:claim" + std::to_string(REACHED_GOAL);
    ASSERT_TRUE(shownSoon(claim));
    settleFew();
    const auto goals = texts();
    shot("claims-free-gold-goals");
    // The hall's goal counts the hall's level, not a level it has not reached.
    const auto& buildings = peer->options().account.cities.front().buildings;
    const auto hall =
        std::find_if(buildings.begin(), buildings.end(), [](const auto& b) { return b.type == 1; });
    ASSERT_NE(hall, buildings.end());
    EXPECT_TRUE(holds(goals, std::to_string(hall->level) + "/5")) << joined(goals);
    EXPECT_EQ(pressable("freeMoney:claim1"), std::optional<bool>(false)) << "the hall's goal is not reached";

    ASSERT_TRUE(command("press " + claim));
    ASSERT_TRUE(until([&] { return held(GOLD) == gold + JOIN_GOLD + GOAL_GOLD; }))
        << "the goal's gold credited";
    ASSERT_TRUE(showsSoon("", "已领取")) << joined(texts());
    EXPECT_TRUE(showsSoon("btn_gold", std::to_string(gold + JOIN_GOLD + GOAL_GOLD))) << goldShown();
    shot("claims-free-gold-claimed");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, AClaimedMainTaskLeavesTheWindowItsCoinsAreCreditedAndTheBarSkipsTheStandingAcademy) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    // The academy stands: the bar recommends the next main task, not its building.
    const auto bar = texts("questBar");
    EXPECT_FALSE(holds(bar, "建造学院")) << joined(bar);
    EXPECT_TRUE(holds(bar, "将农田升级到3级")) << joined(bar);

    const uint32_t coins = held(COINS);
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(showsSoon("", "讨伐叛军"));
    shot("claims-main-task");
    // The visible row's claim: the first of the claimable tasks.
    ASSERT_TRUE(pressWhenShown("claimButton"));
    ASSERT_TRUE(until([&] { return task(MAIN_TASK) == nullptr; })) << "the award taken";
    ASSERT_TRUE(until([&] { return held(COINS) == coins + 200; })) << "its coins credited";
    settleFew();
    const auto after = texts();
    shot("claims-main-task-claimed");
    EXPECT_FALSE(holds(after, "讨伐叛军")) << "the claimed task stays claimable: " << joined(after);
    EXPECT_TRUE(holds(after, "操练骑兵")) << "the next claimable task: " << joined(after);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, TheSignInClaimGivesTheDaysOreAndBothButtonsThenSayClaimed) {
    // Today's reward waits; the window is opened from the more menu.
    world->economy.daily.signIns.insert(world->economy.daily.signIns.begin(),
                                        {1, 2, world->economy.daily.totalDays});
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    if (shownSoon("dayLogin:close")) {
        ASSERT_TRUE(command("press dayLogin:close"));
        settleFew();
    }
    ASSERT_TRUE(pressWhenShown("button_More"));
    ASSERT_TRUE(pressWhenShown("moreUnit_7"));
    ASSERT_TRUE(shownSoon("dayLogin:claim"));
    EXPECT_TRUE(holds(texts("dayLogin:claim"), "领取奖励"));
    const uint32_t ore = held(ORE);
    ASSERT_TRUE(command("press dayLogin:claim"));
    ASSERT_TRUE(until([&] { return world->economy.daily.signIns.front().state == 3; }));
    ASSERT_TRUE(until([&] { return held(ORE) == ore + 200; })) << "day 3's ore credited";
    // And its item goes into the bag.
    EXPECT_TRUE(until([&] {
        return std::any_of(world->items.bag.begin(), world->items.bag.end(), [](const auto& stack) {
            return stack.itemType == DAY_THREE_ITEM && stack.amount == 1;
        });
    })) << "day 3's item";
    ASSERT_TRUE(showsSoon("dayLogin:claim", "已领取"));
    EXPECT_EQ(pressable("dayLogin:claim"), std::optional<bool>(false));
    shot("claims-sign-in-claimed");
    // The day's own detail says the same.
    ASSERT_TRUE(pressWhenShown("dayLogin:day3"));
    ASSERT_TRUE(showsSoon("dayItem:claim", "已领取"));
    EXPECT_EQ(pressable("dayItem:claim"), std::optional<bool>(false));
    ASSERT_TRUE(command("press dayItem:close"));
    // A past day's detail offers no claim either.
    ASSERT_TRUE(pressWhenShown("dayLogin:day1"));
    ASSERT_TRUE(showsSoon("dayItem:claim", "已领取"));
    EXPECT_EQ(pressable("dayItem:claim"), std::optional<bool>(false));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, TheTimedChestOpensIntoTheStoneItShows) {
    // The chest the first query makes is ready at once.
    world->economy.city.chestSeconds = 0;
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t stone = held(STONE);
    ASSERT_TRUE(pressWhenShown("giftButton"));
    ASSERT_TRUE(showsSoon("", "500 x 石料")) << joined(texts());
    shot("claims-chest");
    ASSERT_TRUE(pressWhenShown("giftChestButton"));
    ASSERT_TRUE(until([&] { return held(STONE) == stone + 500; })) << "the chest's stone credited";
    EXPECT_TRUE(showsSoon("resourceCounter:stone", "5.5千")) << joined(texts("resourceCounter:stone"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, TheVipCardsToastSaysWhatTheCardGave) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("vipBtn"));
    ASSERT_TRUE(pressWhenShown("vipOpen"));
    ASSERT_TRUE(pressWhenShown(VIP_CARD));
    ASSERT_TRUE(served([&] {
        const auto all = texts();
        return std::any_of(all.begin(), all.end(),
                           [](const std::string& t) { return t.starts_with("VIP时间延长："); }) ||
               !settle();
    })) << joined(texts());
    shot("claims-vip-card-toast");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, EveryActivityTheListCountsHasItsRowWithinADrag) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("activityButton"));
    ASSERT_TRUE(shownSoon("activityItem1003"));
    std::vector<uint32_t> unseen;
    for (const auto& schedule : world->economy.activities.schedules) unseen.push_back(schedule.type);
    const size_t listed = unseen.size();
    for (int drag = 0; drag < 12 && !unseen.empty(); ++drag) {
        unseen.erase(
            std::remove_if(unseen.begin(), unseen.end(),
                           [&](uint32_t id) { return command("find activityItem" + std::to_string(id)); }),
            unseen.end());
        ASSERT_TRUE(command("drag 568 480 568 330 400"));
        settleFew();
    }
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " of " << listed << " activities never shown";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, AMailReadLowersTheMailBadges) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const auto before = texts("mailBadge");
    ASSERT_EQ(before, std::vector<std::string>{"4"}) << "four unread mails: " << joined(before);
    ASSERT_TRUE(pressWhenShown("button_Mail"));
    ASSERT_TRUE(shownSoon("mailRow1"));
    ASSERT_TRUE(holds(texts("mailTab1"), "1")) << joined(texts("mailTab1"));
    ASSERT_TRUE(pressWhenShown("mailRow1"));
    ASSERT_TRUE(shownSoon("mailReadPage"));
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_TRUE(served([&] { return !holds(texts("mailTab1"), "1") || !settle(); }))
        << "the tab's badge stays: " << joined(texts("mailTab1"));
    backTo("button_Mail");
    EXPECT_TRUE(showsSoon("mailBadge", "3")) << joined(texts("mailBadge"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ClaimsRoadTest, ARefusedClaimShowsItsWordsInTheWarningDialogAndTheCodeOnlyInTheLog) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_NO_FATAL_FAILURE(joinForTheAward());
    ASSERT_TRUE(pressWhenShown("freeCashButton"));
    const std::string claim = "freeMoney:claim" + std::to_string(REACHED_GOAL);
    ASSERT_TRUE(shownSoon(claim));
    // Taken meanwhile, as from another device: the server refuses the claim.
    for (auto& goal : world->economy.offers.freeGoals)
        if (goal.type == REACHED_GOAL) goal.state = 2;
    const size_t from = client->lines().size();
    ASSERT_TRUE(command("press " + claim));
    ASSERT_TRUE(showsSoon("", "奖励已领取")) << joined(texts());
    const auto dialog = texts();
    shot("claims-refusal");
    EXPECT_TRUE(holds(dialog, "警告")) << joined(dialog);
    for (const std::string& t : dialog) EXPECT_EQ(t.find("协议"), std::string::npos) << t;
    EXPECT_TRUE(awaitLine("(protocol:5119,result:4)", from)) << "the code in the log";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
