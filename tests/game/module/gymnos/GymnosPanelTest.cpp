// Recruiting at the training ground over the sample UI pack, driven through
// the panel's buttons: the state asked first, the buttons set up once, the
// free pull, the confirmations of the first paid pull of each kind (also
// across openings), the local money checks, the overlay's 1 or 4, 4, 2
// tiles flying in, the again button, closing by a tap but not by a drag,
// empty tiles for what the tables or the list lack, and the pictures at a
// wide and a 4:3 stage. Set SARNHOLT_TEST_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../general/GeneralSamples.h"
#include "engine/display/JButton.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/HudHooks.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/TavernData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/general/net/Tavern.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/RecruitAlertPage.h"
#include "game/module/gymnos/view/GymnosEntry.h"
#include "game/module/gymnos/view/GymnosMediator.h"
#include "game/module/gymnos/view/GymnosShowGeneralsView.h"
#include "game/module/gymnos/view/GymnosSkinNew.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"

namespace {

using game::GymnosShowGeneralsView;
using game::GymnosSkinNew;

constexpr uint32_t GYM_SLOT = 14;
// GENERAL_ITEM is the item that stands for the general GENERAL in a tavern reply, ITEM is an
// ordinary item, and UNKNOWN_ITEM gets no row in the item table.
constexpr uint32_t GENERAL = 105, GENERAL_ITEM = 800105, ITEM = 600017, UNKNOWN_ITEM = 123456;
constexpr uint32_t TOKEN = 700052;
constexpr uint32_t COINS = 102, GOLD = 998;

// The state that a tavern reply carries, with defaults for what a test does not name. The ten pull
// has 3 used of 2 on purpose, to show that the pulls left stop at 0.
struct Screen {
    uint32_t currency = COINS;
    uint32_t price1 = 100, price10 = 900;
    uint32_t freeSeconds = 3600;
    uint32_t times1 = 1, max1 = 5, times10 = 3, max10 = 2;
    uint32_t featured = GENERAL_ITEM;
};

class GymnosPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        // The closing tag is cut off by its length, so that more texts can be added before it is
        // put back. This needs the base text to end exactly with the tag, without a line break
        // behind it.
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"money102", "money998", "errorCode.protocol5137.result4", "Z_K"};
        xml += citypanel::keysXml(keys);
        // The texts with places keep them, so that what is put in shows.
        xml += "<gymnos>";
        for (const char* key :
             {"mustGetDes", "tipsWord1", "free", "afterFree", "tenTimes", "mustGet", "wordTips"})
            xml += std::string("<") + key + ">gymnos." + key + "</" + key + ">";
        // These keep their {0} and {1}, so an expected text such as pay 100 money102 proves both
        // the price and the currency.
        xml +=
            "<tipsWord2>{0}:{1}</tipsWord2><btnWord>x{0}</btnWord><alert>pay {0} {1}</alert>"
            "<alert2>tokens {0}</alert2><title>drawn {0}</title><btnAgain>again {0}</btnAgain></gymnos>";
        return xml + "</language>";
    }
    std::string namesXml() const override {
        // The closing tag is cut off and put back here as well, to add the two names that the
        // tiles are expected to show.
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        return xml + "<generalName105>Aldric</generalName105><itemName600017>Banner</itemName600017></names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        // The store, the skin and the tile pool keep state between tests. Among it is whether a
        // paid pull has been confirmed, which would make the first dialog of a later test go
        // missing.
        game::TavernData::resetForTests();
        GymnosSkinNew::resetForTests();
        GymnosShowGeneralsView::resetPoolForTests();
        game::GymnosMediator::registerPanel();
        // Puts building 11 on the slot that open() asks for.
        record(GYM_SLOT, 11, 3, 1014);
        generaltest::addGeneral(*store, GENERAL, 3);
        game::ItemCfgVo general;
        general.id = GENERAL_ITEM;
        general.sort = 523;
        // The link from the item to the general: a drawn 800105 is shown as general 105 and opens
        // its card.
        general.effecttype = GENERAL;
        store->item.add(general.id, general);
        game::ItemCfgVo item;
        item.id = ITEM;
        item.sort = 1;
        item.catalog = "item";
        item.icon = 17;
        item.name = "itemName600017";
        store->item.add(item.id, item);
        // Enough for either default price, 100 or 900, but not for the 5000 that one test asks.
        game::CityData::player->coins = 1000;
        game::CityData::player->cash = 500;
    }
    void TearDown() override {
        // The order matters: the windows leave the finger's stage first, then the panels close and
        // get a frame to finish, and only then are the shared stores and pools reset.
        TearDownDriver();
        engine::PanelManager::instance().removeAllPanel();
        frame();
        game::TavernData::resetForTests();
        GymnosSkinNew::resetForTests();
        GymnosShowGeneralsView::resetPoolForTests();
        CityPanelFixture::TearDown();
    }
    // The first two bytes of a finished frame are left out before the rest goes to the receiver as
    // little-endian data.
    static void receive(const std::vector<uint8_t>& frame) {
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // A tavern reply (5137) of the action with the screen's state and what was drawn.
    static void reply(uint16_t action, const Screen& s = {}, const std::vector<uint32_t>& drawn = {},
                      uint16_t result = 0) {
        testpeer::FrameWriter f(5137);
        f.u16(action).u16(result);
        // A refused reply ends after the action and the result, so the screen's state and the
        // drawn items are not sent.
        if (result == 0) {
            game::TavernReceiveVo vo;
            vo.pushItem = {s.featured, 0, 0, 1};
            vo.nFreeTime = s.freeSeconds;
            vo.nRecruitPrice = s.price1;
            vo.nMultiRecruitPrice = s.price10;
            // Used and allowed pulls share one number: 1 of 5 is sent as 10005, and 3 of 2 for the
            // ten pull as 30002.
            vo.nData1 = s.times1 * 10000 + s.max1;
            vo.nData2 = s.times10 * 10000 + s.max10;
            vo.sData1 = s.currency;
            for (uint32_t type : drawn) vo.items.push_back({type, 0, 0, 1});
            f.raw(game::FieldsWrite::bytesOf(vo));
        }
        receive(f.bytes());
    }
    // The building's own entry opens the panel, and a frame passes before it is looked up.
    std::shared_ptr<game::GymnosMediator> open() {
        game::CityLogic::showBuildUi(11, GYM_SLOT);
        frame();
        return openPanel<game::GymnosMediator>();
    }
    static std::shared_ptr<GymnosSkinNew> view(const std::shared_ptr<game::GymnosMediator>& panel) {
        return panel ? panel->gymnosView() : nullptr;
    }
    // Lets every tile arrive.
    void settle() {
        // Twelve steps of 0.1, so 1.2 seconds in all. Many small steps let flights that follow one
        // another each get their turn.
        for (int i = 0; i < 12; ++i) frame(0.1);
    }
    // A finger on the stage that holds the panels.
    testsupport::TouchDriver& finger() {
        // Made on first use, at the stage size of that moment. From then on the windows layer
        // belongs to the driver's stage, until TearDownDriver() takes it off again.
        if (!_driver) {
            _driver = std::make_unique<testsupport::TouchDriver>(engine::StageConstants::stageWidth,
                                                                 engine::StageConstants::stageHeight);
            _driver->stage()->addChild(windows);
        }
        return *_driver;
    }
    void tapOn(const rt::DisplayObject& target) {
        // The middle of the target's bounds in stage coordinates, so it works however deep the
        // target is nested.
        const rt::Rectangle box = target.getBounds(*finger().stage());
        finger().tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Down on the dim ground above the tiles, a move of (dx, dy), and up there.
    void dragGround(double dx, double dy) {
        finger().down(20, 20);
        finger().moveTo(20 + dx, 20 + dy, 2);
        finger().up();
    }
    // Takes the windows layer off the stage before the driver and its stage are destroyed. Without
    // a driver it does nothing.
    void TearDownDriver() {
        if (_driver) windows->removeFromParent();
        _driver.reset();
    }

    // The general's card if it is open, otherwise null, so the tests can use it as a yes or no.
    static std::shared_ptr<engine::JAlert> card() {
        return engine::JAlert::getAlertById(game::RecruitAlertPage::RENDER_ID);
    }

private:
    std::unique_ptr<testsupport::TouchDriver> _driver;
};

TEST_F(GymnosPanelTest, OpeningAsksForTheStateFirstAndTheFirstAnswerSetsUpTheButtons) {
    // Has to be there before the panel opens, or the request sent on opening would be missed.
    nettest::LoopbackGameConnection server;
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5137u, 8u)) << "the screen's state comes first";
    auto skin = view(panel);
    EXPECT_EQ(skin->oneText()->text(), "59:59");
    EXPECT_FALSE(skin->onePriceText()) << "no prices before the answer";

    // 3600 seconds become 1h 0m. This first answer is also what creates the price texts that were
    // missing before it.
    reply(8);
    ASSERT_TRUE(skin->ready());
    EXPECT_EQ(skin->onePriceText()->text(), "100");
    EXPECT_EQ(skin->tenPriceText()->text(), "900");
    EXPECT_EQ(skin->oneText()->text(), "1h 0mgymnos.afterFree");
    EXPECT_TRUE(skin->onePrice()->visible());
    EXPECT_EQ(skin->featured()->nameText()->text(), "Aldric") << "the featured general";
    // Coins: the pulls left of each kind, never below 0.
    EXPECT_TRUE(skin->tipsText()->visible());
    // One pull of five used leaves 4. For the ten pull 2 minus 3 would be -1 and is shown as 0.
    EXPECT_EQ(skin->tipsText()->text(), "gymnos.tipsWord1\n1:4\n10:0");
    EXPECT_TRUE(skin->oneButton()->coolDown() && skin->tenButton()->coolDown());
    EXPECT_EQ(skin->oneButton()->cdFlag(), "recruit");

    // A later answer refreshes the tips and the countdown but not the buttons.
    const auto priceText = skin->onePriceText();
    // The price 50 must not show up, because the buttons were set up by the first answer. The
    // currency and the 2 seconds do take effect.
    reply(8, {.currency = GOLD, .price1 = 50, .freeSeconds = 2});
    EXPECT_EQ(skin->onePriceText(), priceText);
    EXPECT_EQ(skin->onePriceText()->text(), "100");
    EXPECT_FALSE(skin->tipsText()->visible()) << "no tips in gold";
    // Each tick writes the time and then counts down. From 2 seconds the first tick still shows
    // 2s, the second hides the price as the time runs out, and the third writes the free text.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(skin->oneText()->text(), "2sgymnos.afterFree");
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_FALSE(skin->onePrice()->visible()) << "the free pull is due after this second";
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(skin->oneText()->text(), "gymnos.free");
}

TEST_F(GymnosPanelTest, ThePanelIsTitledByItsBuildingAndItsHelpOpensTheDetailPopUp) {
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(view(panel)->titleText()->text(), "Name11") << "the building's own name over the default";
    // The event is sent straight to the help button, so this check does not depend on where the
    // button stands.
    view(panel)->btn_help->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    auto popup =
        std::dynamic_pointer_cast<game::DeatilSuspender>(engine::JAlert::openAlerts().front()->itemRender());
    EXPECT_TRUE(popup) << "the building detail pop-up";
    // A general featured on the pedestal opens its card.
    reply(8);
    // Closes the building's pop-up first, so that the card found afterwards is the one the tap
    // opened.
    engine::JAlert::closeAll();
    tapOn(*view(panel)->featured());
    EXPECT_TRUE(card());
}

TEST_F(GymnosPanelTest, AFeaturedItemShowsItsPictureAndNameAndATapOpensNoCard) {
    auto panel = open();
    reply(8, {.featured = ITEM});
    auto skin = view(panel);
    EXPECT_EQ(skin->featured()->nameText()->text(), "Banner");
    // Made of the item row's catalog and its icon number 17.
    EXPECT_EQ(skin->featured()->url(), "item/17.img");
    tapOn(*skin->featured());
    EXPECT_FALSE(card());
    // A featured item the tables do not know leaves the tile empty.
    auto other = engine::JUnit::create<game::GeneralItem>();
    EXPECT_FALSE(game::GymnosEntry::show(*other, UNKNOWN_ITEM));
    EXPECT_EQ(other->nameText()->text(), "");
    other->dispose();
}

TEST_F(GymnosPanelTest, ADueFreePullSendsAtOnceInTheCurrencysForm) {
    for (uint32_t currency : {COINS, GOLD}) {
        SCOPED_TRACE(currency);
        auto panel = open();
        reply(8, {.currency = currency, .freeSeconds = 0});
        // Connected after the panel has asked for its state, so the first request it sees is the
        // pull.
        nettest::LoopbackGameConnection server;
        tap(view(panel)->oneButton());
        const auto sent = requests(server, 1);
        ASSERT_EQ(sent.size(), 1u);
        // The currency decides the action: a free pull is sent as 6 when the screen runs on coins
        // and as 3 when it runs on gold.
        EXPECT_EQ(sent[0].second, currency == COINS ? 6u : 3u);
        EXPECT_FALSE(dialog()) << "no confirmation";
        // A free pull does not take the recruit lock, unlike the paid pull in the next test.
        EXPECT_FALSE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown("recruit"));
        // Closes the panel so that the second currency starts from a freshly opened one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(GymnosPanelTest, TheFirstPaidPullOfEachKindConfirmsOnceARun) {
    auto panel = open();
    reply(8);
    nettest::LoopbackGameConnection server;
    tap(view(panel)->oneButton());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "pay 100 money102");
    // Declining sends nothing and does not count as a confirmation: the next tap asks again.
    press(engine::JAlert::NO);
    EXPECT_TRUE(server.received().empty()) << "declined";
    tap(view(panel)->oneButton());
    press(engine::JAlert::YES);
    auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5137u, 5u));
    // The lock is held from the request until the reply below arrives, which keeps a second pull
    // from going out meanwhile.
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown("recruit"));
    reply(5, {}, {ITEM});
    EXPECT_FALSE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown("recruit"));

    // A reopened panel does not ask again for a single pull; the ten pull asks on its own.
    engine::PanelManager::instance().removeAllPanel();
    frame();
    panel = open();
    reply(8);
    // A new connection, so that requests are counted from zero for the reopened panel.
    nettest::LoopbackGameConnection again;
    tap(view(panel)->oneButton());
    EXPECT_FALSE(dialog());
    EXPECT_EQ(requests(again, 1).at(0), std::make_pair(5137u, 5u));
    reply(5, {}, {ITEM});
    settle();
    dragGround(0, 0);  // the result covers the panel until a tap closes it
    tap(view(panel)->tenButton());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "pay 900 money102");
    press(engine::JAlert::YES);
    // The second request on this connection; the first was the single pull, which went out without
    // a dialog.
    EXPECT_EQ(requests(again, 2).at(1), std::make_pair(5137u, 7u));
}

TEST_F(GymnosPanelTest, AConfirmationOutlivingItsPanelStillDecides) {
    auto panel = open();
    reply(8);
    tap(view(panel)->tenButton());
    ASSERT_TRUE(dialog());
    engine::PanelManager::instance().removeAllPanel();
    frame();
    nettest::LoopbackGameConnection server;
    // The panel was closed before the answer, so the pull must be sent by something that does not
    // need the panel to live.
    press(engine::JAlert::YES);
    EXPECT_EQ(requests(server, 1).at(0), std::make_pair(5137u, 7u));
}

TEST_F(GymnosPanelTest, TokensPayASinglePullAndFailedMoneyChecksSendNothing) {
    game::ItemVo token;
    token.itemType = TOKEN;
    token.amount = 2;
    game::ItemInfoData::getInstance().addItemVo(token);
    auto panel = open();
    // Both prices are above the 1000 coins held. The single pull can still go through on the two
    // tokens, while the ten pull cannot.
    reply(8, {.price1 = 5000, .price10 = 5000});
    nettest::LoopbackGameConnection server;
    tap(view(panel)->oneButton());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tokens 2");
    press(engine::JAlert::YES);
    EXPECT_EQ(requests(server, 1).at(0), std::make_pair(5137u, 5u)) << "tokens need no coins";
    // A reply carries the whole state, so the high prices are sent again. With the defaults the
    // ten pull would cost 900, which 1000 coins cover, and the check below would have nothing to
    // stop.
    reply(5, {.price1 = 5000, .price10 = 5000}, {ITEM});
    settle();
    dragGround(0, 0);  // the result covers the panel until a tap closes it
    // The ten pull still checks its price: 5000 coins are more than 1000.
    tap(view(panel)->tenButton());
    press(engine::JAlert::YES);
    // The one frame is the earlier pull paid with tokens. The price is checked after the
    // confirmation, and a failed check must leave neither the lock nor a disabled button behind.
    EXPECT_EQ(server.frames(1).size(), 1u) << "nothing more was sent";
    EXPECT_FALSE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown("recruit"));
    EXPECT_TRUE(view(panel)->tenButton()->enabled());
}

TEST_F(GymnosPanelTest, TheOverlayLaysOutOneTileOrFourFourAndTwoThenTheAgainButton) {
    auto panel = open();
    reply(8);
    auto skin = view(panel);
    reply(5, {}, {GENERAL_ITEM});
    // The same overlay serves later pulls of this panel, so the pointer stays good after it has
    // been closed and filled again.
    auto overlay = skin->overlay();
    ASSERT_TRUE(overlay->parent()) << "on the panel's top layer";
    ASSERT_EQ(overlay->tiles().size(), 1u);
    EXPECT_FALSE(overlay->btns()->visible()) << "hidden while the tiles arrive";
    EXPECT_FALSE(overlay->MC_over());
    settle();
    EXPECT_TRUE(overlay->MC_over());
    EXPECT_EQ(overlay->titleText()->text(), "drawn 1");
    EXPECT_EQ(overlay->btns()->text(), "again 1");
    EXPECT_EQ(overlay->priceText()->text(), "100");
    const auto one = overlay->tilePlace(0);
    EXPECT_DOUBLE_EQ(overlay->tiles()[0]->x(), one.x);
    // Tile places are relative to the group, and the group stands at half the stage's width; 0 is
    // therefore the middle of the stage.
    EXPECT_DOUBLE_EQ(one.x, 0) << "one tile in the centre";
    EXPECT_DOUBLE_EQ(overlay->group()->x(), engine::StageConstants::stageWidth / 2);
    EXPECT_EQ(overlay->generalTypes(), std::vector<uint32_t>{GENERAL});

    // Ten: 4, 4 and 2 under the middle columns; they fly out before the new ones fly in.
    dragGround(0, 0);  // closes it
    EXPECT_FALSE(overlay->parent());
    // The general is ninth, so it lands in the short last row, and generalTypes() has to keep it
    // at index 8.
    reply(7, {}, {ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, GENERAL_ITEM, ITEM});
    ASSERT_EQ(overlay->tiles().size(), 10u);
    settle();
    const double w = overlay->tiles()[0]->width();
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto at = overlay->tilePlace(i);
        EXPECT_DOUBLE_EQ(overlay->tiles()[i]->x(), at.x);
        EXPECT_DOUBLE_EQ(overlay->tiles()[i]->y(), at.y);
    }
    EXPECT_DOUBLE_EQ(overlay->tilePlace(1).x - overlay->tilePlace(0).x, w) << "no gaps";
    EXPECT_DOUBLE_EQ(overlay->tilePlace(4).y, overlay->tilePlace(0).y + overlay->tiles()[0]->height());
    // With a tile width of w the columns stand at -1.5w, -0.5w, 0.5w and 1.5w.
    EXPECT_DOUBLE_EQ(overlay->tilePlace(0).x, -1.5 * w) << "four columns about the centre";
    // The last two tiles take the columns of tiles 1 and 2, which centres the short row.
    EXPECT_DOUBLE_EQ(overlay->tilePlace(8).x, overlay->tilePlace(1).x);
    EXPECT_DOUBLE_EQ(overlay->tilePlace(9).x, overlay->tilePlace(2).x);
    EXPECT_EQ(overlay->priceText()->text(), "900");
    EXPECT_EQ(overlay->generalTypes()[8], GENERAL);
}

TEST_F(GymnosPanelTest, AtEverySizeTheResultsTitleStandsUnderThePanelsTitleBarAndOverTheTiles) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)) + "x" +
                     std::to_string(int(aspect.height)));
        // The size is set before the panel opens, so that the panel is laid out for it from the
        // start.
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        reply(8);
        reply(7, {}, {ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, GENERAL_ITEM, ITEM});
        settle();
        auto skin = view(panel);
        auto overlay = skin->overlay();
        const auto& panelTitle = *skin->titleText();
        const auto& title = *overlay->titleText();
        // The two titles have different parents, so their heights can only be compared in global
        // coordinates.
        const double titleTop = title.localToGlobal({0, 0}).y;
        EXPECT_GE(titleTop, panelTitle.localToGlobal({0, panelTitle.height()}).y)
            << "not over the panel's title";
        // The first row of tiles starts under the title.
        const rt::Rectangle first = overlay->tiles()[0]->getBounds(overlay.get());
        // Both values are in the overlay's coordinates here. Half a unit is allowed for rounding.
        EXPECT_GE(first.top() + 0.5, title.y() + title.height());
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(GymnosPanelTest, AgainPullsTheSameCountAndADeclineOrARefusalFreesItsButton) {
    auto panel = open();
    reply(8);
    auto skin = view(panel);
    // The action decides the layout, not the length of the list: there are ten tiles, of which two
    // are filled.
    reply(7, {}, {ITEM, ITEM});  // a short list: the other tiles stay empty
    auto overlay = skin->overlay();
    settle();
    ASSERT_TRUE(overlay->MC_over()) << "empty tiles do not hold up the end";
    EXPECT_FALSE(overlay->tiles()[2]->visible());

    // The ten pull's confirmation, raised by the again button, is declined: the button comes back.
    nettest::LoopbackGameConnection server;
    tap(overlay->btns());
    ASSERT_TRUE(dialog());
    // No request follows a decline, so no reply will come to free the button. It has to be enabled
    // again right here.
    press(engine::JAlert::NO);
    EXPECT_TRUE(overlay->btns()->enabled());
    EXPECT_TRUE(server.received().empty());

    // Each tile shown flies out into the HUD's generals button, which pulses as it lands.
    const auto shown = std::count_if(overlay->tiles().begin(), overlay->tiles().end(),
                                     [](const auto& tile) { return tile->visible(); });
    int pulses = 0;
    // The hook is global and holds a reference to the local counter, so it must be cleared before
    // the test ends.
    game::HudHooks::generalsPulse = [&pulses] { ++pulses; };
    tap(overlay->btns());
    press(engine::JAlert::YES);
    EXPECT_EQ(requests(server, 1).at(0), std::make_pair(5137u, 7u)) << "the count of the overlay";
    reply(7, {}, {ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, UNKNOWN_ITEM});
    EXPECT_EQ(overlay->tiles().size(), 10u);
    settle();
    EXPECT_TRUE(overlay->MC_over()) << "flown out, then in again";
    // One pulse for each filled tile that left, so 2 and not 10. The new tiles flying in add none.
    EXPECT_EQ(pulses, shown);
    game::HudHooks::generalsPulse = {};
    EXPECT_FALSE(overlay->tiles()[9]->visible()) << "an item without a row";
    EXPECT_TRUE(overlay->tiles()[0]->visible());

    // The server refuses the next one: the overlay goes.
    tap(overlay->btns());
    reply(7, {}, {}, 4);
    EXPECT_FALSE(overlay->parent());
}

TEST_F(GymnosPanelTest, OnlyATapThatDoesNotDragClosesTheOverlayOnceTheTilesHaveArrived) {
    auto panel = open();
    reply(8);
    reply(5, {}, {GENERAL_ITEM});
    auto overlay = view(panel)->overlay();
    // The tiles are still on their way, so the tap must not hide a result that has not been seen.
    dragGround(0, 0);
    EXPECT_TRUE(overlay->parent()) << "a tap before the tiles have arrived";
    settle();
    // One more than the 10 px that still count as a tap, tried along x and then along y.
    dragGround(11, 0);
    EXPECT_TRUE(overlay->parent()) << "a drag of 11 px";
    dragGround(0, 11);
    EXPECT_TRUE(overlay->parent());
    // A tap on a general tile opens its card and does not reach the ground.
    tapOn(*overlay->tiles()[0]);
    EXPECT_TRUE(card());
    EXPECT_TRUE(overlay->parent());
    // The limit holds for each direction by itself: the diagonal is about 14 px long, more than
    // the 11 px that kept the overlay open, and yet this closes it.
    dragGround(10, 10);
    EXPECT_FALSE(overlay->parent()) << "10 px is still a tap";
}

TEST_F(GymnosPanelTest, ThePanelAndTheOverlayDrawAtTheWideAndTheTabletAspects) {
    // Swaps the key texts for the sample's real ones, so that the pictures show texts of a natural
    // length.
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        // The aspect is in place before the panel opens, and its width and height are also the
        // size of the picture.
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        reply(8);
        frame();
        EXPECT_GT(testsupport::drawLayers({windows}, int(aspect.width), int(aspect.height), 0x101010,
                                          std::string("gymnos-panel-") + code),
                  20u);
        // Two generals among the ten, one in the first row and one in the last, so the picture
        // shows both kinds of tile.
        reply(7, {}, {ITEM, GENERAL_ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, GENERAL_ITEM, ITEM});
        settle();
        EXPECT_GT(testsupport::drawLayers({windows}, int(aspect.width), int(aspect.height), 0x101010,
                                          std::string("gymnos-overlay-") + code),
                  20u);
        // The next aspect has to start with a new panel instead of one laid out for the size
        // before.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
