// The forge order screen: its prices, its forge buttons' states, the
// checks of a press in their order with their messages, and the order it
// sends; both forge buttons stay locked until the order's answer.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPage.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPfPage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using Skin = game::ForgeEquipListDetailSubInfoSkin;
using game::languageText;

// The helpers open the order screen for a chosen piece and read back what the player would see,
// giving an empty string when there is no toast or dialog. A table case can thus state "nothing
// shown" as "".
class ForgeOrderScreenTest : public forgetest::ForgeViewFixture {
protected:
    // The order screen of the piece at that band and position of a kind (catalogue type) and line.
    std::shared_ptr<game::ForgeEquipListDetailSubInfoMediator> order(uint32_t type, uint32_t band,
                                                                     uint32_t position = 0,
                                                                     uint32_t line = 0) {
        // The catalogue type is not among the mediator's arguments; it is set on the shared
        // ForgeLogic instead. It has to be set before the mediator is created, or the band and
        // position would be looked up in the type left by an earlier call.
        game::ForgeLogic::getInstance().staticType(type);
        auto panel =
            engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(band, position, line);
        game::openForgePanel(panel);
        frame();
        return panel;
    }
    std::shared_ptr<game::ForgeEquipListDetailSubInfoMediator> weapon() { return order(0, 1); }
    static std::string lastToast() {
        // New toasts are read from the back of the array, so a test that clears the array first
        // sees just its own.
        const auto& toasts = game::HintView::saveArray();
        return toasts.empty() ? std::string() : toasts.back().words;
    }
    static std::string dialogText() {
        auto render = dialog();
        return render && render->content() ? render->content()->text() : std::string();
    }
};

// Prices are worked out when the screen opens, so each case sets its bonuses and funds first,
// opens a new screen, compares, and closes it again.
TEST_F(ForgeOrderScreenTest, PricesAreExactAndColouredByWhatThePlayerHolds) {
    held(1, IRON, 3);
    held(2, LEATHER, 1);
    struct Case {
        const char* what;
        // Speed and reduction are counted in ten-thousandths: 2000 stands for +20 %, 1000 for 10
        // %.
        uint32_t speed, reduction, cash, coins;
        uint64_t gold, coinPrice;
        std::string coinText;
        bool goldRed, coinsRed;
    };
    // The offer prices 600 s at 10 gold: 3000 s cost 50, 3600 s 60.
    const Case cases[] = {
        {"3600 s at +20 % priced as 3000 s; gold for that, not for 3600 s", 2000, 0, 55, 10000, 50, 2000,
         "2.0" + languageText("Z_K"), false, false},
        {"2000 coins less 10 % as 1.8 thousand", 0, 1000, 5000, 1799, 60, 1800, "1.8" + languageText("Z_K"),
         false, true},
        {"too little gold: red", 0, 0, 59, 10000, 60, 2000, "2.0" + languageText("Z_K"), true, false},
    };
    // Each bonus gets a technology id of its own. The number moves on only when a bonus is added,
    // so the loop uses 801 and 802 and the last check 803.
    uint32_t tech = 801;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the technologies of the case before keeps its bonus from being added to this
        // one.
        game::TechInfoData::getInstance().dataDispose();
        if (c.speed) bonus(tech++, game::ForgeLogic::FORGE_SPEED_EFFECT, c.speed);
        if (c.reduction) bonus(tech++, game::ForgeLogic::COIN_PRICE_EFFECT, c.reduction);
        // The funds sit right at the limits. 3600 s / 1.2 = 3000 s cost 50 gold, which 55 covers
        // though it would not cover 60. 2000 coins less 10 % are 1800, one more than the 1799
        // held, so they turn red. 59 gold miss the full 60 by one.
        game::CityData::player->cash = c.cash;
        game::CityData::player->coins = c.coins;
        auto panel = weapon();
        auto& skin = *panel->skin();
        // The gold price is something that can be missing, so it is asserted before it is
        // dereferenced.
        ASSERT_TRUE(skin.goldPrice());
        EXPECT_EQ(*skin.goldPrice(), c.gold);
        EXPECT_EQ(skin.coinPrice(), c.coinPrice);
        // The price may have been set as markup or as plain text; the markup is used when there is
        // any, else the text.
        EXPECT_EQ(skin.coinText()->valueText()->htmlText().empty() ? skin.coinText()->valueText()->text()
                                                                   : skin.coinText()->valueText()->htmlText(),
                  c.coinText);
        EXPECT_EQ(skin.goldText()->valueText()->color() == Skin::RED, c.goldRed);
        EXPECT_EQ(skin.coinText()->valueText()->color() == Skin::RED, c.coinsRed);
        engine::PanelManager::instance().removeAllPanel();
    }
    // 1000 less 7 % is 930.
    game::TechInfoData::getInstance().dataDispose();
    bonus(tech++, game::ForgeLogic::COIN_PRICE_EFFECT, 700);
    // Band 0 of the same type holds the cheaper piece, whose price is 1000 coins before the bonus.
    auto low = order(0, 0);
    EXPECT_EQ(low->skin()->coinPrice(), 930u);
}

// The buttons follow the materials and the forging queue alone. Hero level and bag space do not
// grey them out; those are answered with a message when the button is pressed.
TEST_F(ForgeOrderScreenTest, TheRecipeDecidesTheButtonsAndARunningJobHoldsTheCoinsBack) {
    struct Case {
        const char* what;
        uint32_t iron;
        bool job, heroLow, bagFull;
        bool gold, coins;
    };
    const Case cases[] = {
        {"all in hand", 3, false, false, false, true, true},
        {"one material short", 2, false, false, false, false, false},
        {"all in hand, hero too low and bag full: the checks answer a press", 3, false, true, true, true,
         true},
        {"all in hand while a job runs: coins held back", 3, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stock is emptied before it is filled, so the iron of one case does not add to that
        // of the next.
        game::ItemInfoData::getInstance().dataDispose();
        held(1, IRON, c.iron);
        held(2, LEATHER, 1);
        game::TimeQueueData::getInstance().setTimeList({});
        // The job is 600 s long with 300 s left, in queue type 6, the forging queue. It blocks the
        // coin order, which would need that queue, while gold finishes at once and stays
        // available.
        if (c.job) job(1, 600, 300, 6);
        game::CityData::player->hero.lev = c.heroLow ? 5 : 20;
        // A bag size of 0 leaves no room whatever the player owns; 20 is ample here.
        game::CityData::player->equipBagNum = c.bagFull ? 0 : 20;
        auto panel = weapon();
        auto& skin = *panel->skin();
        EXPECT_EQ(skin.buttons()[Skin::GOLD]->enabled(), c.gold);
        EXPECT_EQ(skin.buttons()[Skin::COINS]->enabled(), c.coins);
        const auto& cells = skin.page()->recipe()->cells();
        ASSERT_EQ(cells.size(), 2u);
        const std::string iron = cells[0]->text()->htmlText();
        // The iron cell comes first in the recipe and changes colour at the needed amount: 2 of 3
        // shows the one colour, 3 of 3 the other.
        EXPECT_NE(iron.find(c.iron < 3 ? "#af130c" : "#168241"), std::string::npos) << iron;
        engine::PanelManager::instance().removeAllPanel();
    }
}

// Every case starts from a state in which the order would go through, then spoils one thing, so
// the message seen belongs to that one check. The helmet of type 3, band 2 needs a weapon as a
// material, which is why copies of the weapon decide its cases.
TEST_F(ForgeOrderScreenTest, TheChecksInTheirOrderThenTheOrder) {
    struct Case {
        const char* what;
        // The change runs after the defaults are set and before the screen opens, so it can
        // overwrite any of them.
        std::function<void(ForgeOrderScreenTest&)> setUp;
        uint32_t type, band, line;
        size_t button;
        std::string dialog, toast;
        int request;  // the order's parameter, or -1 for none; -2 for the list asked for
    };
    const std::string hint = languageText("alert.title.hint");
    const Case cases[] = {
        {"a recipe piece only worn", [](auto&) { piece(9001, WEAPON, 1); }, 3, 2, 0, Skin::COINS,
         languageText("forge.error5"), "", -1},
        {"an unworn copy with a gem in front of one without",
         [](auto&) {
             // The copy with a gem is added first and the one without second. The case pins that
             // the gem on the first copy is reported although a plain copy lies behind it.
             piece(9001, WEAPON, 0, 200101);
             piece(9002, WEAPON, 0, 0);
         },
         3, 2, 0, Skin::COINS, languageText("forge.error6"), "", -1},
        {"hero below the piece's level",
         [](auto&) {
             piece(9002, WEAPON);
             // The helmet needs level 25, so 24 is the highest level that still fails. The weapon
             // it needs is in hand, unworn and without a gem, so the recipe does not answer first.
             game::CityData::player->hero.lev = 24;
         },
         3, 2, 0, Skin::GOLD, languageText("forge.error7"), "", -1},
        {"an artifact not researched", [](auto&) {}, 1, 1, 1, Skin::COINS,
         languageText("forge.des") + game::ForgeLogic::getforgeTchName(4), "", -1},
        {"before the list: the press asks for it, no bag toast",
         [](auto&) { game::EquipInfoData::getInstance().isGetListBo = false; }, 0, 1, 0, Skin::COINS, "", "",
         -2},
        {"bag full, coins",
         [](auto&) {
             // Room for one piece with one piece already in it makes the bag full.
             game::CityData::player->equipBagNum = 1;
             piece(9003, LOW_WEAPON);
         },
         0, 1, 0, Skin::COINS, "", languageText("forge.error1"), -1},
        {"bag full, gold",
         [](auto&) {
             // The same full bag as in the coin case, but pressed on the gold button, which has a
             // message of its own.
             game::CityData::player->equipBagNum = 1;
             piece(9003, LOW_WEAPON);
         },
         0, 1, 0, Skin::GOLD, "", languageText("forge.error3"), -1},
        {"too few coins", [](auto&) { game::CityData::player->coins = 1999; }, 0, 1, 0, Skin::COINS, "",
         languageText("forge.error2"), -1},
        {"too little gold", [](auto&) { game::CityData::player->cash = 59; }, 0, 1, 0, Skin::GOLD, "",
         languageText("forge.error4"), -1},
        {"for coins", [](auto&) {}, 0, 1, 0, Skin::COINS, "", "", 0},
        {"at once for gold", [](auto&) {}, 0, 1, 0, Skin::GOLD, "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::EquipInfoData::getInstance().dataDispose();
        // The list counts as received again after the data was dropped. Otherwise a press would
        // ask for the list instead of going on to the checks, as the case that sets this to false
        // shows.
        game::EquipInfoData::getInstance().isGetListBo = true;
        game::ItemInfoData::getInstance().dataDispose();
        held(1, IRON, 3);
        held(2, LEATHER, 1);
        game::CityData::player->hero.lev = 30;
        game::CityData::player->cash = 5000;
        game::CityData::player->coins = 10000;
        game::CityData::player->equipBagNum = 20;
        // Toasts stay in the shared array, so one left by the case before would be taken for the
        // answer to this press.
        game::HintView::saveArray().clear();
        c.setUp(*this);
        auto panel = order(c.type, c.band, 0, c.line);
        ASSERT_TRUE(panel->skin()->row()) << "the piece";
        // The connection is made after the screen has opened and just before the press, so the
        // requests counted below are those of the press.
        nettest::LoopbackGameConnection server;
        // The handler is called with the button's index and not through a finger, so no case
        // depends on where the button is drawn.
        panel->skin()->onClick(c.button);
        if (c.dialog.empty()) {
            EXPECT_TRUE(engine::JAlert::openAlerts().empty());
        } else {
            EXPECT_EQ(dialogTitle(), hint);
            EXPECT_EQ(dialogText(), c.dialog);
        }
        // Compared in every case: where a dialog or a request is expected, the empty string also
        // proves that no toast came with it.
        EXPECT_EQ(lastToast(), c.toast);
        // A case that expects nothing waits for no request; the others wait for one, be it the
        // order or the list.
        const auto sent = requests(server, c.request == -1 ? 0 : 1);
        if (c.request == -1) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            // Both requests go out under protocol 5032 and differ in the action: 1 asks for the
            // list, 7 places the order.
            EXPECT_EQ(sent[0], std::make_pair(5032u, c.request == -2 ? 1u : 7u));
            if (c.request >= 0) {
                const auto frames = server.frames(1);
                // The head: action, result, user, item type, parameter.
                ASSERT_GE(frames[0].size(), 20u);
                // The item type is read from its low three bytes, lowest first. For the weapon,
                // 110001, these are B1, AD and 01 in hexadecimal.
                EXPECT_EQ(frames[0][12] | frames[0][13] << 8 | frames[0][14] << 16, int(WEAPON));
                // The parameter tells the two orders apart: 0 forges for coins, 1 finishes at once
                // for gold.
                EXPECT_EQ(frames[0][16], c.request);
            }
        }
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        // The cool-down manager is shared by the whole program, so it is released here to keep
        // this press from holding back the one in the next case.
        engine::ButtonCoolDownManager::getInstatnce().releaseAll();
    }
}

// One screen goes through both answers: first an order that is refused, which must leave it
// usable, then one that is accepted, which must close it. The second half therefore also proves
// that the refusal really freed the gold button.
TEST_F(ForgeOrderScreenTest, AnOrderLocksBothButtonsUntilItsAnswerAndAcceptanceLeavesTheForge) {
    held(1, IRON, 3);
    held(2, LEATHER, 1);
    // The forge panel is opened underneath the order screen so that there is something to remain
    // when the accepted order closes the rest.
    game::openForgePanel(engine::Mediator::create<game::ForgeMediator>());
    auto panel = weapon();
    const auto& buttons = panel->skin()->buttons();
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger.press(Skin::BUTTON_NAMES[Skin::COINS]));
    EXPECT_FALSE(buttons[Skin::GOLD]->enabled());
    EXPECT_FALSE(buttons[Skin::COINS]->enabled());
    // The gold button is locked by now, so its handler is called directly to show that the handler
    // itself sends no second order.
    panel->skin()->onClick(Skin::GOLD);
    EXPECT_EQ(requests(server, 1).size(), 1u) << "a second press while the first is under way sends nothing";
    // A refusal frees both.
    orderAnswered(7);
    EXPECT_TRUE(buttons[Skin::GOLD]->enabled());
    EXPECT_TRUE(buttons[Skin::COINS]->enabled());
    // The refusal has gone through the error display, whose state is cleared before the next press
    // goes looking for its button.
    game::ErrorAlert::resetForTests();
    // An acceptance closes every panel but the forge.
    ASSERT_TRUE(finger.press(Skin::BUTTON_NAMES[Skin::GOLD]));
    // Answer code 0 is the acceptance; any earlier lock is left behind with the closed screen. The
    // frame after it lets the closing take effect before the panels are looked up.
    orderAnswered(0);
    frame();
    EXPECT_FALSE(openPanel<game::ForgeEquipListDetailSubInfoMediator>());
    EXPECT_TRUE(openPanel<game::ForgeMediator>());
}

TEST_F(ForgeOrderScreenTest, AnArtifactShowsItsLifeWithTheBonusAndTheHelpOpens) {
    game::TechInfoData::getInstance().dataDispose();
    // A bonus of 1000 adds 10 % to the life span: 86400 s become 95040 s, which is 26 hours and 24
    // minutes.
    bonus(801, game::ForgeLogic::ARTIFACT_LIFE_EFFECT, 1000);
    auto panel = order(1, 1, 0, 1);
    const auto& life = panel->skin()->page()->lifeText();
    ASSERT_TRUE(life);
    // showTime takes milliseconds, hence the factor of 1000.
    EXPECT_EQ(life->text(), engine::TimerUtils::showTime(95040.0 * 1000))
        << "one day, 2 hours and 24 minutes";
    // The last eight characters are the clock part, so this holds whatever wording the language
    // uses for the day.
    EXPECT_EQ(life->text().substr(life->text().size() - 8), "02:24:00");
    panel->skin()->onClick(Skin::INFO);
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);
}

// The place of `target` in the drawing order under `root` (children drawn after their parent, in order), -1
// when not under it.
int drawnAt(const rt::DisplayObject& root, const rt::DisplayObject* target) {
    // The counter goes up by one for each object visited, a parent before its children. A higher
    // number thus means drawn later and so in front of a lower one.
    int at = 0, found = -1;
    // The walk calls itself, which a plain auto lambda cannot do by name, so it is held in a
    // std::function.
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& node) {
        // The target is matched by address, so two objects with the same name or content cannot be
        // confused.
        if (&node == target) found = at;
        ++at;
        if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&node))
            for (int i = 0; i < box->numChildren(); ++i)
                if (auto child = box->getChildAt(i)) walk(*child);
    };
    walk(root);
    return found;
}

TEST_F(ForgeOrderScreenTest, AnArtifactsLifeIsDrawnOverItsPictureOnceThePictureHasLoaded) {
    auto panel = order(1, 1, 0, 1);
    // The picture arrives after the page has been built and could then be added on top of the
    // text, so the order is checked only once loading is done.
    loads();
    const auto& page = panel->skin()->page();
    const auto& picture = page->tile()->icon();
    ASSERT_TRUE(picture && picture->image()) << "the artifact's picture has loaded";
    ASSERT_TRUE(page->lifeText());
    // If either object were not under the page its place would be -1; a life text that is missing
    // from the page therefore fails here too.
    EXPECT_GT(drawnAt(*page, page->lifeText().get()), drawnAt(*page, picture->image().get()))
        << "the life span stays readable in front of the picture";
}

}  // namespace

namespace {

class ForgeOrderDialogsTest : public forgetest::ForgeViewFixture {};

// Each dialog names its two buttons for what they do; its Yes opens the way on, once.
TEST_F(ForgeOrderDialogsTest, TheDialogsYesOpensTheItemPanelOrTheForgeResearchOnce) {
    struct Case {
        const char* what;
        uint32_t type, band, line, heroLevel;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each looks its panel up when it is called.
        bool (*opened)();
        const char* yesLabel;
    };
    const Case cases[] = {
        {"hero too low: the hero experience items", 3, 2, 0, 24,
         [] { return bool(openPanel<game::UseItemMediator>()); }, "forge.buy"},
        {"artifact not researched: the forge's research tree", 1, 1, 1, 30,
         [] { return bool(openPanel<game::AcdemyDeatilMediator>()); }, "forge.gotoBtn"},
    };
    // The dialog's button labels by button name.
    auto labels = [] {
        std::map<std::string, std::string> out;
        // The newest dialog is the one looked at. If it is not drawn by the default renderer the
        // map stays empty and the comparison with the two expected labels fails.
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(
            engine::JAlert::openAlerts().back()->itemRender());
        if (render)
            for (const auto& button : render->btns()) out[button->name()] = button->text();
        return out;
    };
    held(1, IRON, 3);
    // An unworn weapon without a gem satisfies the helmet's recipe, so the hero's level is the
    // first thing to stop the order.
    piece(9002, WEAPON);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 24 is one level short of the helmet's 25. For the artifact 30 is used, as in the checks
        // above, so that the missing research answers.
        game::CityData::player->hero.lev = c.heroLevel;
        game::ForgeLogic::getInstance().staticType(c.type);
        auto panel = engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(c.band, 0, c.line);
        game::openForgePanel(panel);
        frame();
        // The second round presses the button and the dialog's Yes again while the panel from the
        // first round is still open, to show that it is not opened twice.
        for (int press = 0; press < 2; ++press) {
            panel->skin()->onClick(game::ForgeEquipListDetailSubInfoSkin::COINS);
            // Exactly one dialog in the second round as well means that Yes closed the first one.
            ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
            EXPECT_EQ(labels(),
                      (std::map<std::string, std::string>{{"alertYes", languageText(c.yesLabel)},
                                                          {"alertNo", languageText("forge.cannel")}}));
            // The loop variable has the same name as the fixture's method, so the method has to be
            // reached through this.
            this->press(engine::JAlert::YES);
            frame();
            EXPECT_TRUE(c.opened());
        }
        // A panel opened a second time would make this count three, which a lookup by type would
        // not notice.
        EXPECT_EQ(engine::PanelManager::instance().openPanels().size(), 2u)
            << "the order screen and one more";
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
