// The item rules: the use check, each way out with its toast or question
// (some toasts whatever the caller asks), only YES of a question sending the
// caller's request, the toast after a use, the box contents, the shared row-key lists and the
// bag count of a shop offer.
#include <gtest/gtest.h>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "game/data/CountryData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "game/module/support/FeatureReplyFixture.h"

namespace {

using engine::JAlert;
using game::CityData;
using game::ItemVerifyLogic;

// Covers the rules around using an item: the check with its toasts and questions, the callback
// behind a question, the toast text after a use, and the helpers for boxes, shared lists and bag
// counts. SetUp gives each constant here an item row whose sort picks one rule, so a case names an
// item and arranges the state that rule looks at. The check reads shared data such as the player,
// marches, station and running buffs, which is why the loops clear it before arranging a case.
// Requests are never sent here; a callback records what would go out.
constexpr uint32_t VIP_POINTS = 1, HERO_EXP = 2, HERO_POWER = 3, SKILL_RESET = 4, ENERGY = 5, SHIELD = 6,
                   SPEED = 7, GEM = 8, VIP_TIME = 9, RESOURCE = 10;
// Two items of one buff's sort and effect; a sort whose use has no words.
constexpr uint32_t RUNNING_BUFF = 12, SAME_BUFF = 13, WORDLESS = 14, UNNAMED_SPEED = 15,
                   RESOURCE_UNNAMED = 16;

class ItemVerifyLogicTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        // These stores are shared between tests, so they are emptied before use as well as after
        // it.
        game::MarchOwnerData::resetForTests();
        game::CountryData::getInstance().countrying = false;
        game::StationData::clearStation();
        game::ItemAnalysisData::resetForTests();
        // The flags are variables and need two different values before the buttons are registered,
        // since a button is found again by its flag.
        JAlert::YES = 4;
        JAlert::NO = 8;
        // A question can only be answered by a press if its buttons can be built, so each flag
        // gets a maker that puts a plain coloured rectangle under the label "4" or "8".
        for (uint32_t flag : {JAlert::YES, JAlert::NO})
            JAlert::registerBtnFlag(flag, std::to_string(flag),
                                    [](const std::string& label, double w, double h) {
                                        return std::make_shared<engine::JButton>(
                                            std::make_shared<rt::Quad>(w, h, 0x00ff00), label);
                                    });
        addItem(itemRow(VIP_POINTS, 502));
        addItem(itemRow(HERO_EXP, 503));
        addItem(itemRow(HERO_POWER, 507));
        addItem(itemRow(SKILL_RESET, 504, 2));
        addItem(itemRow(ENERGY, 522));
        addItem(itemRow(SHIELD, 304, 2401));
        addItem(itemRow(SPEED, 201, 1));
        addItem(itemRow(GEM, 405));
        addItem(itemRow(VIP_TIME, 501));
        // The row's name is a key into namesXml: "coinsName" becomes "Coins", while the
        // "noSuchName" of the next row has no entry there and ends as an empty name.
        auto resource = itemRow(RESOURCE, 101, 102);
        resource.name = "coinsName";
        addItem(resource);
        auto unnamedResource = itemRow(RESOURCE_UNNAMED, 101, 102);
        unnamedResource.name = "noSuchName";
        addItem(unnamedResource);
        auto speed = itemRow(11, 301, 5);
        speed.name = "boostName";
        addItem(speed);
        // Both rows carry 302 and 2101, so a running effect of the one must hold back the other.
        addItem(itemRow(RUNNING_BUFF, 302, 2101));
        addItem(itemRow(SAME_BUFF, 302, 2101));
        // Has a row, but a sort that the toast text knows no words for; it differs from 999, which
        // has no row at all.
        addItem(itemRow(WORDLESS, 499));
        auto unnamed = itemRow(UNNAMED_SPEED, 201, 1);
        unnamed.name = "noSuchName";
        addItem(unnamed);
        game::VipCfgVo vip;
        vip.id = vip.lev = 1;
        vip.exp = 100;
        store->vip.add(1, vip);
        // The same object is used again, so level 2 keeps the exp of 100. The top is thus reached
        // at 100 points, and 99 are still below it.
        vip.id = vip.lev = 2;
        store->vip.add(2, vip);
        // A single row with level 50, stored under key 1. The hero's limit is the level in the
        // row, not its key: 50 is refused and 49 passes.
        game::HeroLevUpCfgVo level;
        level.level = 50;
        store->herolvup.add(1, level);
    }
    void TearDown() override {
        game::MarchOwnerData::resetForTests();
        game::CountryData::getInstance().countrying = false;
        game::StationData::clearStation();
        FeatureReplyFixture::TearDown();
    }
    // The blanks inside these texts matter, because a number or a name is joined on directly:
    // "+VIP " and 150 give "+VIP 150", and "Boost" and " used" give "Boost used".
    std::string languageXml() const override {
        return "<language><alert><title><hint>Hint</hint></title></alert><tempWord372>t372</tempWord372>"
               "<tempWord373>t373</tempWord373><tempWord396>t396</tempWord396><item><hint1>+VIP </hint1>"
               "<hint2>VIP for </hint2><hint3>+exp </hint3><hint4>Shield for </hint4><hint5> used</hint5>"
               "<hint6>h6</hint6><hint7>h7</hint7><hint8>h8</hint8><hint9>h9</hint9><hint10>h10</hint10></"
               "item>"
               "<heroAndSkill><energy><tipsDes>full</tipsDes></energy></heroAndSkill></language>";
    }
    std::string namesXml() const override {
        return "<names><coinsName>Coins</coinsName><boostName>Boost</boostName></names>";
    }
    // The text of the open question, "" when none.
    static std::string question() {
        const auto open = dialogs<engine::DefaultAlertRender>();
        return open.empty() ? "" : open.back()->content()->text();
    }
    // Ends the newest question by its close event, without pressing a button; 0 stands for no
    // button. A question must be open, since the last dialog is taken without a test.
    static void answer(uint32_t flag) {
        dialogs<engine::DefaultAlertRender>().back()->dispatchEventWith(engine::IAlertRender::CLOSE, false,
                                                                        flag);
    }
    // Makes the item type count as running. The check compares its row with that of the item to be
    // used.
    static void buff(uint32_t itemType) {
        game::ItemAddEffectVo vo;
        vo.nItemType = itemType;
        vo.nEndTime = 2000000000;
        game::IncrementData::getInstance().update(vo);
    }
};

// Takes isItemNoUse through its exits one state at a time. A toast and a question exclude each
// other in these cases, and both a refusal and a question return true.
TEST_F(ItemVerifyLogicTest, EachWayOutOfTheUseCheck) {
    struct Case {
        std::string what;
        uint32_t itemType;
        bool isHint;
        std::function<void()> arrange;
        bool refused;
        std::vector<std::string> toasts;
        std::string question;
    };
    // A reference to the player object, which the cases capture. It stays valid because the loop
    // assigns a new value to that object and does not replace it.
    auto& player = *CityData::player;
    const Case cases[] = {
        {"the march item in the home city", 700033, true, [] {}, true, {"t372"}, ""},
        {"the march item in the home city, quietly", 700033, false, [] {}, true, {}, ""},
        {"the march item on the map with marches out",
         700033,
         true,
         [] {
             // The map flag has to be set too, or the first rule would answer with t372 before the
             // marches are looked at. One march is enough for t373.
             game::CountryData::getInstance().countrying = true;
             auto march = std::make_shared<game::MapMarchDataReceiveVo>();
             march->i64MarchID = game::UInt64(5, 0);
             game::MarchOwnerData::getInstance().add(march);
         },
         true,
         {"t373"},
         ""},
        {"the march item on the map, no marches, no row",
         700033,
         true,
         [] { game::CountryData::getInstance().countrying = true; },
         false,
         {},
         ""},
        {"an item without a row", 999, true, [] {}, false, {}, ""},
        {"VIP points at the top level's points",
         VIP_POINTS,
         true,
         [&] { player.vipExp = 100; },
         true,
         {"h6"},
         ""},
        {"VIP points at the top, quietly", VIP_POINTS, false, [&] { player.vipExp = 100; }, true, {}, ""},
        {"VIP points one below", VIP_POINTS, true, [&] { player.vipExp = 99; }, false, {}, ""},
        {"hero experience at the top level", HERO_EXP, true, [&] { player.hero.lev = 50; }, true, {"h7"}, ""},
        {"hero experience at the top level, quietly",
         HERO_EXP,
         false,
         [&] { player.hero.lev = 50; },
         true,
         {},
         ""},
        {"hero experience below it", HERO_EXP, true, [&] { player.hero.lev = 49; }, false, {}, ""},
        {"hero power at full power, quietly",
         HERO_POWER,
         false,
         [&] { player.hero.curPower = player.hero.totalPower = 8; },
         true,
         {"h8"},
         ""},
        {"hero power below it", HERO_POWER, true, [&] { player.hero.totalPower = 8; }, false, {}, ""},
        {"hero power below it, quietly",
         HERO_POWER,
         false,
         [&] { player.hero.totalPower = 8; },
         false,
         {},
         ""},
        {"a skill reset without the skill, quietly", SKILL_RESET, false, [] {}, true, {"h9"}, ""},
        {"energy full, quietly",
         ENERGY,
         false,
         [&] {
             // Attribute 63 equal to 64 counts as full, here 10 of 10. The word appears although
             // the case asks for no toasts.
             player.userAtts.set(63, 10);
             player.userAtts.set(64, 10);
         },
         true,
         {"full"},
         ""},
        {"energy below the maximum",
         ENERGY,
         true,
         [&] {
             // One below the limit, 9 of 10, is enough to let the use through.
             player.userAtts.set(63, 9);
             player.userAtts.set(64, 10);
         },
         false,
         {},
         ""},
        {"energy empty", ENERGY, true, [&] { player.userAtts.set(64, 10); }, false, {}, ""},
        {"a buff of the same sort and effect runs", SPEED, false, [] { buff(SPEED); }, true, {}, "h10"},
        {"another item of a running buff's sort and effect",
         SAME_BUFF,
         false,
         [] { buff(RUNNING_BUFF); },
         true,
         {},
         "h10"},
        {"a shield with a general stationed",
         SHIELD,
         true,
         [] { game::StationData::state = 1; },
         true,
         {},
         "t396"},
        {"a shield while a shield runs and a general is stationed",
         SHIELD,
         true,
         [] {
             // Both reasons for a question hold here, and h10 shows that the running buff is
             // looked at before the stationed general. Just one question is asked.
             game::StationData::state = 1;
             buff(SHIELD);
         },
         true,
         {},
         "h10"},
        {"a shield, nothing in the way", SHIELD, true, [] {}, false, {}, ""},
        {"a plain speed-up", SPEED, true, [] {}, false, {}, ""},
    };
    for (const Case& c : cases) {
        // Resets the player's value in place and then the shared stores, toasts and alerts, all
        // before arrange(), so the state seen by the check is that of this case alone.
        player = game::PlayerVo();
        game::MarchOwnerData::resetForTests();
        game::CountryData::getInstance().countrying = false;
        game::StationData::clearStation();
        game::IncrementData::getInstance().dataDispose();
        game::HintView::resetForTests();
        JAlert::closeAll();
        c.arrange();
        int sent = 0;
        EXPECT_EQ(ItemVerifyLogic::getInstance().isItemNoUse(c.itemType, 0, 0, 1, c.isHint, {},
                                                             [&](const std::any&) { ++sent; }),
                  c.refused)
            << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(question(), c.question) << c.what;
        // A refused use, a questioned one and a free one alike leave the callback uncalled at this
        // point.
        EXPECT_EQ(sent, 0) << c.what << ": the check sends nothing by itself";
    }
}

// A question holds the use back; only its YES sends the caller's request with
// its parameters, whether it was answered by a button or closed without one.
TEST_F(ItemVerifyLogicTest, OnlyYesSendsTheRequestWithItsParameters) {
    // The question field is null where the use goes on without asking, so one loop serves both
    // kinds of case.
    struct Case {
        const char* name;
        uint32_t itemType;
        std::function<void()> arrange;
        const char* question;  // none: the use goes on
    };
    const Case cases[] = {
        {"the running buff itself", SPEED, [] { buff(SPEED); }, "h10"},
        {"a buff of the same kind", SAME_BUFF, [] { buff(RUNNING_BUFF); }, "h10"},
        {"a shield with a general stationed", SHIELD, [] { game::StationData::setStation(1, 0, 0); }, "t396"},
        {"a shield without a hold-on", SHIELD, [] {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared once per case, not per answer: the arranged buff or station has to survive all
        // three answers, so that the same question comes up each time.
        game::IncrementData::getInstance().dataDispose();
        game::StationData::clearStation();
        c.arrange();
        // NO and closing come before YES, so a request that slipped out after either of them would
        // be noticed.
        for (uint32_t flag : {JAlert::NO, 0u, JAlert::YES}) {
            std::vector<int> sent;
            // The 42 travels as the callback's parameter. It is cast back to int, which throws if
            // anything else arrives.
            const bool stopped = ItemVerifyLogic::getInstance().isItemNoUse(
                c.itemType, 0, 0, 1, false, {},
                [&](const std::any& parm) { sent.push_back(std::any_cast<int>(parm)); }, std::any(42));
            EXPECT_EQ(stopped, c.question != nullptr);
            if (!c.question) {
                EXPECT_TRUE(JAlert::openAlerts().empty());
                // The free use is checked once; with no question open there is nothing to answer.
                break;
            }
            EXPECT_EQ(question(), c.question);
            EXPECT_TRUE(sent.empty()) << "nothing before the answer";
            if (flag == 0) {
                answer(0);  // closed without a button
            } else {
                // Presses the real button, so that the way from the button to the callback is
                // covered, not just the close event. Buttons and their data share an index.
                auto render = dialogs<engine::DefaultAlertRender>().back();
                for (size_t i = 0; i < render->btnDatas().size(); ++i)
                    if (render->btnDatas()[i].btnFlag == flag)
                        render->btns()[i]->dispatchEventWith(rt::PackButton::TRIGGERED, true);
            }
            // The question must close itself after any answer; the next round relies on this, as
            // nothing here closes it.
            EXPECT_TRUE(JAlert::openAlerts().empty()) << flag;
            // Comparing the whole list shows that YES sends exactly once and with 42, and that NO
            // and closing send nothing.
            EXPECT_EQ(sent, flag == JAlert::YES ? std::vector<int>{42} : std::vector<int>{}) << flag;
        }
    }
}

TEST_F(ItemVerifyLogicTest, TheToastAfterAUse) {
    struct Case {
        uint32_t itemType, data1, data2, num;
        std::string text;
    };
    // Amounts are data 1 times the number used, 50 by 3 giving 150, and times come from data 2.
    // 90061 seconds are 25 hours, 1 minute and 1 second, so hours run past 24 and do not turn into
    // days. 4000000000 by 2 no longer fits 32 bits, so the product has to be formed in 64. Items
    // without words or without a row give an empty text.
    const Case cases[] = {
        {VIP_POINTS, 50, 0, 3, "+VIP 150"},
        {VIP_TIME, 0, 90061, 1, "VIP for 25:01:01"},
        {VIP_TIME, 0, 90000, 1, "VIP for 25:00:00"},
        {HERO_EXP, 4000000000u, 0, 2, "+exp 8000000000"},
        {SHIELD, 0, 3725, 1, "Shield for 01:02:05"},
        {SHIELD, 0, 0, 1, "Shield for 00:00:00"},
        {RESOURCE, 1000, 0, 4, "Coins4000"},
        {RESOURCE_UNNAMED, 1000, 0, 2, "2000"},  // a name missing from the names: the empty name
        {GEM, 1, 1, 1, ""},
        {11, 1, 1, 1, "Boost used"},
        {UNNAMED_SPEED, 1, 1, 1, " used"},
        {WORDLESS, 1, 1, 1, ""},
        {999, 1, 1, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemVerifyLogic::hintText(c.itemType, c.data1, c.data2, c.num), c.text) << c.itemType;
}

TEST_F(ItemVerifyLogicTest, BoxContents) {
    using Entries = std::vector<std::vector<std::string>>;
    // "&" parts the entries and "_" the fields of an entry, whose number may differ: two in the
    // first, three in the second.
    EXPECT_EQ(game::ItemCfgLogic::getBoxData("7_2&9_5_1"), (Entries{{"7", "2"}, {"9", "5", "1"}}));
    // A lone "0" is not read as an empty box: it gives one entry with one field.
    EXPECT_EQ(game::ItemCfgLogic::getBoxData("0"), (Entries{{"0"}}));
}

TEST_F(ItemVerifyLogicTest, TheSharedKeyListsAndTheBagCountOfAnOffer) {
    auto& lists = game::ItemAnalysisData::getInstance();
    // Empty at this point because SetUp resets the lists.
    EXPECT_TRUE(lists.shopIds().empty());
    // The ids are positions in the list and not taken from the rows' text: three rows give 0, 1
    // and 2, whatever they contain.
    lists.shops = {"1001&1&0&0&1", "1001&2&0&0&1"};
    lists.shops = {"1002&5&0&0&1", "1002&6&0&0&1", "1002&7&0&0&1"};  // the last to set it wins
    EXPECT_EQ(lists.shopIds(), (std::vector<uint32_t>{0, 1, 2}));
    lists.useItems = {"-1"};
    // Even the row "-1" counts as an entry and gets position 0.
    EXPECT_EQ(lists.useItemIds(), std::vector<uint32_t>{0});
    EXPECT_TRUE(lists.itemIds().empty());

    // The stacks share type and data 1 and differ in data 2, so data 2 alone can tell them apart
    // for an offer.
    auto bagItem = [](uint32_t id, uint32_t data2, uint32_t amount) {
        game::ItemVo vo;
        vo.id = game::UInt64(id, 0);
        vo.itemType = SPEED;
        vo.nData1 = 60;
        vo.nData2 = data2;
        vo.amount = amount;
        game::ItemInfoData::getInstance().addItemVo(vo);
    };
    // Data 2 is left at 0, which matches any stack of this type and data 1. The count is that of
    // the first match, 3, and not the sum of 3 and 5.
    game::GoodsVo offer;
    offer.nItemType = SPEED;
    offer.nItemData1 = 60;
    EXPECT_EQ(game::ItemAnalysisData::getGoodsInBagNum(offer), 0u);
    bagItem(1, 7, 3);
    bagItem(2, 8, 5);
    EXPECT_EQ(game::ItemAnalysisData::getGoodsInBagNum(offer), 3u) << "data 2 0: the first of any data 2";
    // With a data 2 of its own the offer matches exactly, so the first stack with 7 is passed over
    // and the second gives 5.
    offer.nItemData2 = 8;
    EXPECT_EQ(game::ItemAnalysisData::getGoodsInBagNum(offer), 5u);
}

}  // namespace
