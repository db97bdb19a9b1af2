// The sample world's economy as the screen shows it, in the headless client
// against the local test peer, pressed as a finger would: the HUD's resource
// counters after the city hall's upgrade, a training at the barracks, a
// study at the academy (and its cancel), a healing at the
// hospital, stone bought in the shop, a wood item used from the bag and a box
// opened; the time each panel promises against the time the queue then
// counts; a speed-up item's time on its row and on the job; and what the
// buildings produce as the clock runs. The city's production holds still
// where resources are counted to the unit. Set SARNHOLT_TEST_SHOTS to a
// folder to keep the pictures.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAcademy.h"
#include "peer/PeerRules.h"
#include "peer/PeerTroops.h"

namespace e2e {
namespace {

using testpeer::PeerRules;

constexpr uint32_t GOLD = testpeer::PeerPlayerState::GOLD;
constexpr int CITY_HALL_SLOT = 1;
constexpr uint32_t INFANTRY = 1;
// The sample bag's three wood items of 500, and the shop's stone of 500 for 20 gold.
constexpr uint64_t WOOD_STACK = 72;
constexpr uint32_t RESOURCE_AMOUNT = 500, STONE_PRICE = 20;
constexpr const char* STONE_GOODS = "shop:buy:1001&220001&500&0&1";
// The military category's first research (level 1: two minutes).
constexpr uint32_t FIRST_MILITARY = 10;

class EconomyCountersRoadTest : public SampleWorldRoadTest {
protected:
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        // The amounts are counted to the unit while minutes pass.
        world->production.pause();
    }
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch";
        settleFew();
    }

    // What the HUD's counter of that resource reads ("wood", "stone", "food", "mineral", "coins").
    std::string counter(const std::string& header) {
        const auto texts = textsOf("resourceCounter:" + header);
        return texts && !texts->empty() ? texts->front() : "(not shown)";
    }
    // The counter's text for an amount: tenths of thousands, as the HUD shortens it.
    static std::string shortened(uint32_t amount) {
        if (amount < 1000) return std::to_string(amount);
        const uint32_t tenths = (amount * 10 + 500) / 1000;
        return fmt::format("{}.{}千", tenths / 10, tenths % 10);
    }
    uint32_t held(uint32_t code) const { return playerState->amount(code); }
    // Every counter reads what the peer holds.
    void expectCountersAsHeld(const std::string& when) {
        const std::pair<const char*, uint32_t> counters[] = {{"wood", PeerRules::WOOD},
                                                             {"stone", PeerRules::STONE},
                                                             {"food", PeerRules::FOOD},
                                                             {"mineral", PeerRules::MINERAL}};
        for (const auto& entry : counters) {
            const std::string header = entry.first;
            const std::string want = shortened(held(entry.second));
            EXPECT_TRUE(until([&] { return counter(header) == want || !settle(); }, std::chrono::seconds(30)))
                << when << ": the " << header << " counter reads " << counter(header) << ", not " << want;
        }
    }

    // All texts of the stage now.
    std::vector<std::string> stage() { return textsOf().value_or(std::vector<std::string>{}); }
    // The seconds of every "hh:mm:ss" text of the stage (a queue's or a page's countdown).
    std::vector<int> clocksOnStage() {
        static const std::regex clock(R"(^(\d\d):(\d\d):(\d\d)$)");
        std::vector<int> clocks;
        for (const std::string& text : stage()) {
            std::smatch m;
            if (std::regex_match(text, m, clock))
                clocks.push_back(std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]));
        }
        return clocks;
    }
    // The seconds of the upgrade panel's "需要时间：" line ("1小时2分3秒"), or -1.
    int promisedOnStage() {
        static const std::regex part(R"((\d+)(天|小时|分|秒))");
        for (const std::string& text : stage()) {
            if (text.rfind("需要时间：", 0) != 0) continue;
            int seconds = 0;
            for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it) {
                const int n = std::stoi((*it)[1]);
                const std::string unit = (*it)[2];
                seconds += n * (unit == "天" ? 86400 : unit == "小时" ? 3600 : unit == "分" ? 60 : 1);
            }
            return seconds;
        }
        return -1;
    }
    // Whether a text of the stage is `text`.
    bool stageShows(const std::string& text) {
        const auto texts = stage();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The queue's countdown of a job: `promised` at the peer's second `since` (now without one), less
    // the seconds since (the client's clock may stand a second or two apart from the peer's).
    void expectQueueCountsFrom(int promised, const std::string& what, std::optional<int64_t> since = {}) {
        const int64_t begun = since.value_or(int64_t(world->peer.options().serverTimeMs / 1000));
        std::vector<int> clocks;
        const bool counted = until([&] {
            clocks = clocksOnStage();
            const int64_t passed = int64_t(world->peer.options().serverTimeMs / 1000) - begun;
            return std::any_of(clocks.begin(), clocks.end(),
                               [&](int c) { return c <= promised + 2 && c >= promised - passed - 10; }) ||
                   !settle();
        });
        EXPECT_TRUE(counted) << what << ": no countdown near the promised " << promised << " s on the stage";
    }
    const testpeer::PeerFrames::Queue* job(uint32_t type) const {
        for (const auto& q : world->buildings.queues)
            if (q.type == type) return &q;
        return nullptr;
    }
    uint32_t stackAmount(uint64_t id) const {
        for (const auto& item : world->items.bag)
            if (item.id == id) return item.amount;
        return 0;
    }
};

TEST_F(EconomyCountersRoadTest, TheHallsUpgradeTakesItsCostAndRunsTheTimeItsPanelPromises) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    EXPECT_EQ(counter("wood"), "5.0千");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("at the start"));
    const uint32_t wood = held(PeerRules::WOOD), stone = held(PeerRules::STONE), food = held(PeerRules::FOOD);

    ASSERT_TRUE(pressSlot("citySlot" + std::to_string(CITY_HALL_SLOT))) << "the city hall";
    // A city hall of level 3 shows its rename guide the first time on a device: tap it away.
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the hall's upgrade";
    settleFew();
    shot("economy-hall-upgrade-panel");
    // The level 4's cost against the stock, and its time.
    for (const char* cost : {"1600/5000", "800/5000"}) EXPECT_TRUE(stageShows(cost)) << cost;
    const int promised = promisedOnStage();
    EXPECT_EQ(promised, 120) << "the configured 2 minutes";
    // Its instant price is the one the peer would take for that time.
    const std::optional<uint64_t> instant = world->economy.shop.timePrice(PeerRules::sample(), 120);
    ASSERT_TRUE(instant);
    EXPECT_TRUE(stageShows(std::to_string(*instant))) << "the instant price " << *instant;
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";
    ASSERT_TRUE(until([&] { return job(1) != nullptr; })) << "the upgrade's job";
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(promised, "the hall's upgrade", job(1)->startTime));
    shot("economy-hall-upgrading");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the upgrade"));
    EXPECT_EQ(held(PeerRules::WOOD), wood - 1600);
    EXPECT_EQ(held(PeerRules::STONE), stone - 1600);
    EXPECT_EQ(held(PeerRules::FOOD), food - 800);
    EXPECT_EQ(counter("wood"), "3.4千");
    EXPECT_EQ(counter("food"), "4.2千");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyCountersRoadTest, TrainingTakesItsCostAndRunsTheTimeThePagePromises) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t wood = held(PeerRules::WOOD), stone = held(PeerRules::STONE), food = held(PeerRules::FOOD),
                   coins = held(PeerRules::COINS);
    const std::string barracks = "citySlot" + std::to_string(testpeer::PeerTroops::BARRACKS_SLOT);
    ASSERT_NO_FATAL_FAILURE(bringIntoView(barracks));
    ASSERT_TRUE(pressWhenShown(barracks)) << "the barracks";
    const std::string tile = "armyTile" + std::to_string(INFANTRY);
    ASSERT_TRUE(shownSoon(tile)) << "the barracks panel's tiles";
    ASSERT_TRUE(pressWhenShown(tile));
    ASSERT_TRUE(shownSoon("trainButton")) << "the training pop-up";
    settleFew();
    shot("economy-training-page");
    // The page offers 100 infantry, whose 15 s each it promises.
    EXPECT_TRUE(stageShows("100"));
    const std::vector<int> promises = clocksOnStage();
    ASSERT_NE(std::find(promises.begin(), promises.end(), 1500), promises.end())
        << "the configured 25 minutes";
    ASSERT_TRUE(pressWhenShown("trainButton"));
    ASSERT_TRUE(until([&] { return job(4) != nullptr; })) << "the training's job";
    ASSERT_EQ(job(4)->data2, 100u);
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(1500, "the training", job(4)->startTime));
    shot("economy-training");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the training"));
    EXPECT_EQ(held(PeerRules::WOOD), wood - 1000);
    EXPECT_EQ(held(PeerRules::STONE), stone - 1000);
    EXPECT_EQ(held(PeerRules::FOOD), food - 2000);
    EXPECT_EQ(held(PeerRules::COINS), coins - 500);
    EXPECT_EQ(counter("food"), "3.0千");
    EXPECT_EQ(counter("coins"), "19.5千");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyCountersRoadTest, StoneBoughtInTheShopJoinsTheBagAndOneOfThreeWoodItemsIsUsed) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t gold = held(GOLD), stone = held(PeerRules::STONE), wood = held(PeerRules::WOOD);
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the HUD's bag button";
    ASSERT_TRUE(shownSoon("game::ShopBagMediator")) << "the shop window";
    ASSERT_TRUE(pressWhenShown("shop:subTab:1")) << "the resources";
    settleFew();
    ASSERT_TRUE(pressWhenShown(STONE_GOODS));
    ASSERT_TRUE(shownSoon("chooser:buy")) << "the quantity chooser";
    ASSERT_TRUE(pressWhenShown("chooser:buy"));
    if (shownSoon("alertYes")) {
        ASSERT_TRUE(pressWhenShown("alertYes"));
    }
    ASSERT_TRUE(until([&] { return held(GOLD) == gold - STONE_PRICE; })) << "the stone's price";
    settleFew();
    EXPECT_TRUE(stageShows(std::to_string(gold - STONE_PRICE))) << "the gold counter";

    // The bag's resources: the three wood items and the stone bought.
    ASSERT_TRUE(pressWhenShown("shopBag:tab:bag"));
    ASSERT_TRUE(pressWhenShown("bag:subTab:1")) << "the bag's resources";
    settleFew();
    shot("economy-bag-resources");
    const auto before = textsOf("game::ShopBagMediator").value_or(std::vector<std::string>{});
    const auto stoneRow = std::find(before.begin(), before.end(), "石料500");
    ASSERT_NE(stoneRow, before.end()) << "the stone bought is in the bag";
    EXPECT_EQ(*std::next(stoneRow), "拥有:1");
    const auto woodRow = std::find(before.begin(), before.end(), "木材500");
    ASSERT_NE(woodRow, before.end());
    EXPECT_EQ(*std::next(woodRow), "拥有:3");

    // One of the three used: two stay, the wood counter grows by 500 and the fly-in names the wood.
    ASSERT_TRUE(pressWhenShown("bag:useOne:" + std::to_string(WOOD_STACK)));
    ASSERT_TRUE(until([&] { return stackAmount(WOOD_STACK) == 2; })) << "one of three used";
    ASSERT_TRUE(until(
        [&] { return !textsOf("hintToast").value_or(std::vector<std::string>{}).empty() || !settle(); }));
    shot("economy-bag-used");
    EXPECT_EQ(textsOf("hintToast").value_or(std::vector<std::string>{}),
              std::vector<std::string>{"木材" + std::to_string(RESOURCE_AMOUNT)})
        << "the fly-in";
    settleFew();
    const auto after = textsOf("game::ShopBagMediator").value_or(std::vector<std::string>{});
    const auto woodLeft = std::find(after.begin(), after.end(), "木材500");
    ASSERT_NE(woodLeft, after.end()) << "the stack stays";
    EXPECT_EQ(*std::next(woodLeft), "拥有:2");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the use"));
    EXPECT_EQ(held(PeerRules::WOOD), wood + RESOURCE_AMOUNT);
    EXPECT_EQ(counter("wood"), "5.5千");
    EXPECT_EQ(held(PeerRules::STONE), stone);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyCountersRoadTest, TheStoneCountersPageOffersTheStoneItem) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_FALSE(stageShows("石料500")) << "before the tap";
    const auto at = boundsOf("resourceCounter:stone");
    ASSERT_TRUE(at) << "the counter";
    ASSERT_TRUE(command(fmt::format("tap {} {}", int(at->x + at->width / 2), int(at->y + at->height / 2))));
    // The page lists the stone item (the gold shop's offer of it), not its empty line.
    EXPECT_TRUE(until([&] { return stageShows("石料500") || !settle(); }, std::chrono::seconds(30)))
        << "the counter's page lists the stone item";
    shot("economy-stone-counter-page");
    EXPECT_FALSE(stageShows("暂无可用道具")) << "an empty page";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The costs of a row of the tables, as (resource code, value); each resource's amount held now.
std::map<uint32_t, uint32_t> amountsOf(const PeerRules::Cost& cost, const testpeer::PeerPlayerState& state) {
    std::map<uint32_t, uint32_t> held;
    for (const auto& [code, value] : cost) held[code] = state.amount(code);
    return held;
}

TEST_F(EconomyCountersRoadTest, AStudyTakesWhatItsPanelPromisesAndItsCancelGivesHalfItsCostsBack) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string academy = "citySlot" + std::to_string(testpeer::PeerAcademy::ACADEMY_SLOT);
    ASSERT_NO_FATAL_FAILURE(bringIntoView(academy));
    ASSERT_TRUE(pressWhenShown(academy)) << "the academy";
    // No study is under way: no bar.
    settleFew();
    EXPECT_FALSE(command("find jobCancel")) << "a study shows under way";
    // The military category's first research: its panel promises its two minutes and its costs.
    // The category list shows a row and a half: a finger drags it up by a row to reach the second.
    for (int i = 0; i < 3 && pressable("academyCategory2") != std::optional<bool>(true); ++i) {
        const auto first = boundsOf("academyCategory1");
        ASSERT_TRUE(first) << "the category list";
        const int x = int(first->x + first->width / 2), y = int(first->y + first->height / 2);
        ASSERT_TRUE(command(fmt::format("drag {} {} {} {} 500", x, y, x, y - int(first->height))));
        settleFew();
    }
    ASSERT_TRUE(pressWhenShown("academyCategory2")) << "the military category";
    ASSERT_TRUE(pressWhenShown("researchNode" + std::to_string(FIRST_MILITARY))) << "its first research";
    ASSERT_TRUE(pressWhenShown("researchDevButton"));
    ASSERT_TRUE(shownSoon("buildingRightButton")) << "the research panel";
    settleFew();
    shot("economy-research-panel");
    const int promised = promisedOnStage();
    EXPECT_EQ(promised, 120) << "the configured 2 minutes";
    const PeerRules::ResearchLevel* level = PeerRules::sample().researchLevel(FIRST_MILITARY, 1);
    ASSERT_TRUE(level);
    std::map<uint32_t, uint32_t> before = amountsOf(level->cost, *playerState);
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the study button";
    ASSERT_TRUE(until([&] { return job(2) != nullptr; })) << "the study's job";
    EXPECT_EQ(job(2)->data1, FIRST_MILITARY);
    EXPECT_EQ(int(job(2)->endTime - job(2)->startTime), promised);
    for (const auto& entry : level->cost) {
        const uint32_t code = entry.first, value = entry.second;
        EXPECT_TRUE(until([&] { return held(code) == before[code] - value; }))
            << value << " of resource " << code << " taken: " << held(code);
    }
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(promised, "the study", job(2)->startTime));
    shot("economy-studying");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the study"));

    // The study shows on the academy's bar; its cancel gives half of each cost back.
    ASSERT_NO_FATAL_FAILURE(bringIntoView(academy));
    ASSERT_TRUE(pressWhenShown(academy)) << "the academy";
    ASSERT_TRUE(shownSoon("jobCancel")) << "the academy's bar";
    settleFew();
    shot("economy-academy-studying");
    before = amountsOf(level->cost, *playerState);
    ASSERT_TRUE(pressWhenShown("jobCancel"));
    ASSERT_TRUE(pressWhenShown("alertYes")) << "the cancel's question";
    ASSERT_TRUE(until([&] { return job(2) == nullptr; })) << "the study's job stayed";
    for (const auto& entry : level->cost) {
        const uint32_t code = entry.first, value = entry.second;
        EXPECT_TRUE(until([&] { return held(code) == before[code] + value / 2; }))
            << "half of " << value << " of resource " << code << " back: " << held(code);
    }
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the cancel"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyCountersRoadTest, TheBagsBoxOpensIntoTheStoneAndWoodItsRowShows) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t stone = held(PeerRules::STONE), wood = held(PeerRules::WOOD);
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the HUD's bag button";
    ASSERT_TRUE(pressWhenShown("shopBag:tab:bag"));
    ASSERT_TRUE(pressWhenShown("bag:subTab:4")) << "the bag's gifts";
    settleFew();
    // The list dragged until the sample bag's two boxes (stack 1) stand whole in it.
    const std::string use = "bag:useOne:1";
    for (int i = 0; i < 6; ++i) {
        const auto at = boundsOf(use);
        if (pressable(use) == std::optional<bool>(true) && at && at->y + at->height < 560) break;
        ASSERT_TRUE(command("drag 568 560 568 400 500"));
        settleFew();
    }
    shot("economy-bag-box");
    // Its row names what each box holds.
    EXPECT_TRUE(stageShows("石料 x 1000"));
    EXPECT_TRUE(stageShows("木材 x 1000"));
    ASSERT_TRUE(command("press " + use)) << "the box's use";
    ASSERT_TRUE(until([&] { return stackAmount(1) == 1; })) << "one of two boxes opened";
    EXPECT_TRUE(until([&] { return held(PeerRules::STONE) == stone + 1000; })) << held(PeerRules::STONE);
    EXPECT_TRUE(until([&] { return held(PeerRules::WOOD) == wood + 1000; })) << held(PeerRules::WOOD);
    settleFew();
    shot("economy-bag-box-opened");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the box"));
    EXPECT_EQ(counter("stone"), "6.0千");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyCountersRoadTest, ASpeedUpsRowNamesItsTimeAndTheJobLosesJustThat) {
    // The hall's level 4 takes four hours: past the free time, its strip opens the speed-ups.
    world->buildings.secondsPerLevel = 3600;
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressSlot("citySlot" + std::to_string(CITY_HALL_SLOT))) << "the city hall";
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the hall's upgrade";
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";
    ASSERT_TRUE(until([&] { return job(1) != nullptr; })) << "the upgrade's job";
    settleFew();
    ASSERT_TRUE(pressWhenShown("queueStripButton")) << "the job on the queue strip";
    // The bag's hour is the row of the shop's hour: the one held is used first.
    const std::string hour = "useItem:1001&400001&3600&0&1";
    ASSERT_TRUE(shownSoon(hour)) << "the speed-ups";
    settleFew();
    shot("economy-speed-ups");
    // Each row names the time it takes off: the shop's five minutes and the hour.
    for (const char* row : {"加速 5分", "加速 1小时"}) EXPECT_TRUE(stageShows(row)) << row;
    const int64_t at = int64_t(world->peer.options().serverTimeMs / 1000);
    const int left = int(job(1)->endTime - at);
    ASSERT_TRUE(pressWhenShown(hour)) << "the bag's hour";
    ASSERT_TRUE(until([&] { return job(1) && job(1)->speedUpTime == 3600; })) << "the hour taken off";
    EXPECT_EQ(stackAmount(3), 0u) << "the bag's hour used";
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(left - 3600, "the job sped up by an hour", at));
    shot("economy-sped-up");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The sample city with a hospital on an inner plot and twenty wounded infantry.
class EconomyHospitalRoadTest : public EconomyCountersRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = EconomyCountersRoadTest::peerOptions();
        options.account.cities.front().buildings.push_back(
            {.id = 1030, .type = HOSPITAL, .level = 1, .index = HOSPITAL_SLOT});
        return options;
    }
    void SetUp() override {
        EconomyCountersRoadTest::SetUp();
        world->economy.troops.wounded = {{INFANTRY, WOUNDED}};
    }
    static constexpr uint32_t HOSPITAL = 9, WOUNDED = 20;
    static constexpr uint16_t HOSPITAL_SLOT = 11;
};

TEST_F(EconomyHospitalRoadTest, AHealingTakesTheCostsAndRunsTheTimeItsPlanPromises) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string hospital = "citySlot" + std::to_string(HOSPITAL_SLOT);
    ASSERT_NO_FATAL_FAILURE(bringIntoView(hospital));
    ASSERT_TRUE(pressWhenShown(hospital)) << "the hospital";
    ASSERT_TRUE(pressWhenShown("cure:chooseAll")) << "all the wounded chosen";
    settleFew();
    shot("economy-hospital-plan");
    const PeerRules::Troop* infantry = PeerRules::sample().troop(INFANTRY);
    ASSERT_TRUE(infantry);
    const int promised = int(WOUNDED * infantry->treatSeconds);
    const std::vector<int> clocks = clocksOnStage();
    EXPECT_NE(std::find(clocks.begin(), clocks.end(), promised), clocks.end()) << "the plan's time";
    std::map<uint32_t, uint32_t> before = amountsOf(infantry->treatCost, *playerState);
    ASSERT_TRUE(pressWhenShown("cure:timed")) << "the healing";
    ASSERT_TRUE(until([&] { return job(7) != nullptr; })) << "the healing's job";
    EXPECT_EQ(int(job(7)->endTime - job(7)->startTime), promised);
    for (const auto& entry : infantry->treatCost) {
        const uint32_t code = entry.first, value = entry.second;
        EXPECT_TRUE(until([&] { return held(code) == before[code] - WOUNDED * value; }))
            << WOUNDED * value << " of resource " << code << " taken: " << held(code);
    }
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(promised, "the healing", job(7)->startTime));
    shot("economy-healing");
    ASSERT_NO_FATAL_FAILURE(expectCountersAsHeld("after the healing"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The sample city as the server runs it: its buildings produce as the clock runs.
class EconomyProductionRoadTest : public SampleWorldRoadTest {
protected:
    uint32_t held(uint32_t code) const { return playerState->amount(code); }
    std::vector<std::string> stage() { return textsOf().value_or(std::vector<std::string>{}); }
    // The text that follows `label` on the stage, or "".
    std::string after(const std::string& label) {
        const auto texts = stage();
        const auto found = std::find(texts.begin(), texts.end(), label);
        return found == texts.end() || std::next(found) == texts.end() ? "" : *std::next(found);
    }
};

TEST_F(EconomyProductionRoadTest, TheQuarrysPanelSaysWhatTheCityMakesAndTheStoneCounterGrowsByIt) {
    // A unit short of the counter's next tenth of a thousand.
    for (auto& amount : playerState->amounts)
        if (amount.type == PeerRules::STONE) amount.value = 5049;
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    EXPECT_TRUE(until([&] {
        const auto texts = textsOf("resourceCounter:stone").value_or(std::vector<std::string>{});
        return (!texts.empty() && texts.front() == "5.0千") || !settle();
    })) << "the stone before an hour's 200 add one";
    const std::string quarry = "citySlot5";
    ASSERT_NO_FATAL_FAILURE(bringIntoView(quarry));
    ASSERT_TRUE(pressWhenShown(quarry)) << "the quarry";
    settleFew();
    shot("economy-quarry");
    // The city's stone an hour (the level-2 quarry's 200) and what its store holds.
    EXPECT_EQ(after("全城每小时产量"), "200");
    EXPECT_EQ(after("石料存储上限"), std::to_string(world->production.capacity));
    backTo(quarry);
    // 18 seconds of the clock make a unit: the counter reaches the next tenth, as the server holds it.
    EXPECT_TRUE(served([&] {
        const auto texts = textsOf("resourceCounter:stone").value_or(std::vector<std::string>{});
        return (!texts.empty() && texts.front() == "5.1千") || !settle();
    })) << "the stone counter did not grow";
    EXPECT_GE(held(PeerRules::STONE), 5050u);
    shot("economy-stone-grown");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
