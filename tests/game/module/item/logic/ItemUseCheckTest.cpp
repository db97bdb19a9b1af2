// The check before an item is used: the city move item's two refusals, the
// refusals by sort (some whatever the caller asks about toasts), and the
// questions of a running buff of the same kind and of a shield over a
// stationed general, whose YES sends the caller's request.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/STextField.h"
#include "game/configs/database/vo/HeroLevUpCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/StationData.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

namespace {

// Calls isItemNoUse with prepared item rows and player states and checks its three outputs: the
// returned flag, the toasts and the open question. A plain refusal returns true with no question,
// a question returns true and holds the caller's callback until YES, and a free use returns false
// without calling the callback. Player, station, running buffs, toasts and alerts are shared
// between calls, so the state a case depends on is set again before the check. The alerts are
// drawn with the sample interface pack, and the tests are skipped when it is missing.
constexpr uint32_t MOVE_CITY = 700033;

class ItemUseCheckTest : public storetest::StoreTest {
protected:
    // Each text is its own key, so that the toasts and questions name what they say.
    std::string languageXml() const override {
        return "<language><tempWord372>tempWord372</tempWord372><tempWord373>tempWord373</tempWord373>"
               "<tempWord396>tempWord396</tempWord396><item><hint6>item.hint6</hint6><hint7>item.hint7</"
               "hint7>"
               "<hint8>item.hint8</hint8><hint9>item.hint9</hint9><hint10>item.hint10</hint10></item>"
               "<heroAndSkill><energy><tipsDes>heroAndSkill.energy.tipsDes</tipsDes></energy></heroAndSkill>"
               "</language>";
    }
    void SetUp() override {
        StoreTest::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip leaves SetUp here, so the rows below are not filled in; TearDown still runs,
        // and has to cope with that.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        game::AlertLogic::initilize(layer);
        game::HintView::resetForTests();
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // VIP points reach the top at 2500 (the top level's threshold: the rows below it); the hero's top
        // level is 60.
        for (uint32_t lev : {1u, 2u}) {
            // Gives exp 2500 for level 1 and 5000 for level 2. The limit comes from the row below
            // the top one, so 2500 points are refused and 2499 pass.
            game::VipCfgVo vip;
            vip.id = lev;
            vip.lev = lev;
            vip.exp = lev * 2500;
            store->vip.add(vip.id, vip);
        }
        // Two rows are enough: the highest level in the table, 60, is the top, and the gap between
        // them does not matter.
        for (uint32_t level : {1u, 60u}) {
            game::HeroLevUpCfgVo row;
            row.id = level;
            row.level = level;
            store->herolvup.add(level, row);
        }
    }
    // Alerts, toasts, the station and the map flag are static or shared, so they would otherwise
    // reach the next test.
    void TearDown() override {
        engine::JAlert::closeAll();
        engine::JAlert::resetForTests();
        game::StationData::clearStation();
        game::CountryData::getInstance().countrying = false;
        game::HintView::resetForTests();
        StoreTest::TearDown();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Reads the newest alert. An empty text means that no alert is open or that it is not drawn by
    // the default render.
    static std::string question() {
        const auto& open = engine::JAlert::openAlerts();
        if (open.empty()) return "";
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        return render && render->content() ? render->content()->text() : "";
    }
    // Looks the player up on each call, so a case's setUp works on the player made for that case
    // and not on an earlier one.
    static game::PlayerVo& player() { return *game::CityData::player; }

    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

// The isHint argument silences the toasts for the move item, the VIP points and the hero's level.
// Full power, a missing skill and full energy tell the player even with false, so those cases pass
// false and still expect a toast.
TEST_F(ItemUseCheckTest, RefusalsByKindToastOnlyAsAskedUnlessTheirRuleAlwaysTells) {
    addItem(itemRow(1, 502));
    addItem(itemRow(2, 503));
    addItem(itemRow(3, 507));
    addItem(itemRow(4, 504, 7));
    addItem(itemRow(5, 522));
    struct Case {
        const char* name;
        uint32_t type;
        std::function<void()> setUp;
        bool isHint;
        bool refused;
        std::vector<std::string> toasts;
    };
    // Limits come in pairs, one value on the limit and one beside it: 2500 and 2499 VIP points,
    // hero level 60 and 59. An item type without a row, 99, is let through.
    const Case cases[] = {
        {"the move item away from the country map", MOVE_CITY, [] {}, true, true, {"tempWord372"}},
        {"the move item quietly", MOVE_CITY, [] {}, false, true, {}},
        {"the move item on the map, no march out, no row",
         MOVE_CITY,
         [] { game::CountryData::getInstance().countrying = true; },
         true,
         false,
         {}},
        {"VIP points at the top", 1, [] { player().vipExp = 2500; }, true, true, {"item.hint6"}},
        {"VIP points below the top", 1, [] { player().vipExp = 2499; }, true, false, {}},
        {"the hero at the top level", 2, [] { player().hero.lev = 60; }, false, true, {}},
        {"the hero below it", 2, [] { player().hero.lev = 59; }, true, false, {}},
        {"full power tells whatever was asked",
         3,
         [] { player().hero.curPower = player().hero.totalPower = 40; },
         false,
         true,
         {"item.hint8"}},
        {"power to fill", 3, [] { player().hero.totalPower = 40; }, false, false, {}},
        {"no skill of the row's kind learned", 4, [] {}, false, true, {"item.hint9"}},
        {"full energy",
         5,
         [] {
             // Attribute 63 is measured against 64: 100 of 100 refuses the use, while the case
             // below sets 64 alone and passes.
             player().userAtts.set(63, 100);
             player().userAtts.set(64, 100);
         },
         false,
         true,
         {"heroAndSkill.energy.tipsDes"}},
        {"energy to fill", 5, [] { player().userAtts.set(64, 100); }, true, false, {}},
        {"no row", 99, [] {}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player and cleared toasts for each case, before setUp, so that a full hero or an
        // old toast does not decide the next one.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CountryData::getInstance().countrying = false;
        game::HintView::resetForTests();
        c.setUp();
        int sent = 0;
        EXPECT_EQ(game::ItemVerifyLogic::getInstance().isItemNoUse(c.type, 0, 0, 1, c.isHint, {},
                                                                   [&](const std::any&) { ++sent; }),
                  c.refused);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_TRUE(engine::JAlert::openAlerts().empty()) << "a refusal asks nothing";
        // Holds for the allowed cases as well: the check just returns false, and sending is left
        // to the caller.
        EXPECT_EQ(sent, 0);
    }
}

// Item 10 runs through all the cases. Item 11 shares its 302 and 2101 and is therefore questioned,
// while the shield has 304 and 2401, so for it the station alone decides.
TEST_F(ItemUseCheckTest, ARunningBuffOfTheSameKindOrAShieldOverAStationedGeneralAsksAndYesSends) {
    addItem(itemRow(10, 302, 2101));  // running as a buff
    addItem(itemRow(11, 302, 2101));  // the same kind
    addItem(itemRow(12, 304, 2401));  // a shield
    game::ItemAddEffectVo buff;
    buff.nItemType = 10;
    game::IncrementData::getInstance().update(buff);
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t station;
        const char* question;  // none: the use goes on
    };
    const Case cases[] = {
        {"a buff of the same kind", 11, 0, "item.hint10"},
        {"a shield with a general stationed", 12, 1, "tempWord396"},
        {"a shield without a hold-on", 12, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, since the station is static: the 0 of the last case takes back the
        // general of the one before it.
        game::StationData::setStation(c.station, 0, 0);
        // NO comes first and must send nothing; then the same use is tried again and answered with
        // YES.
        for (uint32_t answer : {engine::JAlert::NO, engine::JAlert::YES}) {
            int sent = 0;
            const bool stopped = game::ItemVerifyLogic::getInstance().isItemNoUse(
                c.type, 0, 0, 1, false, {}, [&](const std::any&) { ++sent; });
            EXPECT_EQ(stopped, c.question != nullptr);
            if (!c.question) {
                EXPECT_TRUE(engine::JAlert::openAlerts().empty());
                // Without a question there is no answer to try, so the second round would repeat
                // the first.
                break;
            }
            EXPECT_EQ(question(), c.question);
            EXPECT_EQ(sent, 0) << "nothing before the answer";
            auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(
                engine::JAlert::openAlerts().back()->itemRender());
            ASSERT_TRUE(render);
            // The button data and the buttons run in parallel, so the index of the matching flag
            // is that of the button to press.
            for (size_t i = 0; i < render->btnDatas().size(); ++i)
                if (render->btnDatas()[i].btnFlag == answer)
                    render->btns()[i]->dispatchEventWith(rt::PackButton::TRIGGERED, true);
            EXPECT_EQ(sent, answer == engine::JAlert::YES ? 1 : 0);
            // Clears the list before the next round, where back() has to be the new question.
            engine::JAlert::closeAll();
        }
    }
}

}  // namespace
