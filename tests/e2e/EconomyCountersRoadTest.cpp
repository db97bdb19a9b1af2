// The sample world's economy as the screen shows it, in the headless client
// against the local test peer, pressed as a finger would: the HUD's resource
// counters after the city hall's upgrade, a training at the barracks, stone
// bought in the shop and a wood item used from the bag; the time each panel
// promises against the time the queue then counts; and a stack of three wood
// items after one is used. Set SARNHOLT_TEST_SHOTS to a folder to keep the
// pictures.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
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

class EconomyCountersRoadTest : public SampleWorldRoadTest {
protected:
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
    // The queue's countdown of a job just begun: the promise, less the seconds since it began (the
    // client's clock may stand a second ahead of the peer's).
    void expectQueueCountsFrom(int promised, const std::string& what) {
        std::vector<int> clocks;
        const bool counted = until([&] {
            clocks = clocksOnStage();
            return std::any_of(clocks.begin(), clocks.end(),
                               [&](int c) { return c <= promised + 1 && c >= promised - 10; }) ||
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
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(promised, "the hall's upgrade"));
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
    ASSERT_EQ(promises, std::vector<int>{1500}) << "the configured 25 minutes";
    ASSERT_TRUE(pressWhenShown("trainButton"));
    ASSERT_TRUE(until([&] { return job(4) != nullptr; })) << "the training's job";
    ASSERT_EQ(job(4)->data2, 100u);
    ASSERT_NO_FATAL_FAILURE(expectQueueCountsFrom(promises.front(), "the training"));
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

}  // namespace
}  // namespace e2e
