// The city hall panel over the sample UI pack: its header and red button,
// renaming with a card or at the card's gold price through the rename page,
// the page's field and refusals, the reply, the once-per-device rename
// guide, the city overview's tiles, their refresh and their tap rule, and
// the tutorial's step 9.

#include <gtest/gtest.h>

#include "CityHallFixture.h"
#include "engine/display/JAlert.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/centralCity/net/CentralCity.h"
#include "game/module/centralCity/view/CentralCityItem.h"
#include "game/module/centralCity/view/CentralCityPage.h"
#include "game/module/centralCity/view/CentralDeatilFightMediator.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/controls/TextInput.h"
#include "support/TouchDriver.h"

namespace {

using game::AllianceSubManageMediator;
using game::AllianceSubManagerChangeNamePage;
using game::CentralCitySkin;
using game::ChangeNameView;

// Drives the city hall's panel with taps, typed text, passing frames and server messages, and
// checks the texts, pop-ups and sent bytes that follow. Whether the stores hold the rename card
// decides the path of a rename: with it the rename page opens at once, without it the price pop-up
// comes first. A loopback connection catches what the client sends, and reply() feeds an answer to
// the message receiver. Dialogs and panels live in shared lists, so tests close them before a step
// that counts them or opens the next.
constexpr uint32_t CARD = ChangeNameView::PlayerChangeNameCardType;

class CityHallPanelTest : public cityhall::CityHallFixture {
protected:
    static void card(uint32_t amount) {
        game::ItemVo vo;
        vo.id = game::UInt64(88, 0);
        vo.itemType = CARD;
        vo.amount = amount;
        game::ItemInfoData::getInstance().addItemVo(vo);
    }
    // The rename card's row in the item table.
    void cardRow() {
        game::ItemCfgVo row;
        row.id = CARD;
        row.name = "itemName700050";
        row.catalog = "item";
        // The icon number is the item type itself, which is where the picture item/700045.img
        // comes from.
        row.icon = CARD;
        store->item.add(row.id, row);
    }
    void goldPrice(uint32_t price) {
        cardRow();
        game::GoodsVo vo;
        vo.nItemType = CARD;
        vo.sBuyAmount = 1;
        vo.sShopType = ChangeNameView::GOLD_SHOP;
        // The index repeats the shop and item set in the fields above, so change them together.
        vo.index = game::GoodsVo::makeIndex(ChangeNameView::GOLD_SHOP, CARD, 0, 0, 1);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    static std::shared_ptr<AllianceSubManageMediator> renamePanel() {
        return openPanel<AllianceSubManageMediator>();
    }
    // This follows the pointer unchecked, so the rename page must be open when it is called.
    static AllianceSubManagerChangeNamePage& renamePage() { return *renamePanel()->changeNamePage(); }
    // Null both when no dialog is open and when the newest one holds something else.
    static std::shared_ptr<ChangeNameView> priceView() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<ChangeNameView>(open.back()->itemRender());
    }
    static std::string topRenderId() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? std::string() : open.back()->itemRender()->renderId();
    }
    // Feeds in a rename answer: a result of 0 accepts, and the refusals below use 2. The name
    // follows the result in the body.
    static void reply(uint16_t result, const std::string& name) {
        game::CentralCityReceiveVo renamed;
        renamed.name = name;
        const auto frame =
            testpeer::FrameWriter(5098).u16(1).u16(result).raw(game::FieldsWrite::bytesOf(renamed)).bytes();
        // The message number starts at the third byte of the frame, and receiveMsg() is given the
        // bytes from there on.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // The bodies of the renames the client wrote.
    static std::vector<std::vector<uint8_t>> renames(const nettest::LoopbackGameConnection& server,
                                                     size_t count) {
        // A sent frame has its number in bytes 2 and 3, low byte first (5098 is EA 13), its body
        // from byte 4, and 8 more bytes after the body. An empty body thus makes 4 + 8 = 12 bytes,
        // and the size test keeps the two iterators from crossing on a shorter frame.
        std::vector<std::vector<uint8_t>> out;
        for (const auto& frame : server.frames(count))
            if (frame.size() >= 12 && (frame[2] | frame[3] << 8) == 5098)
                out.emplace_back(frame.begin() + 4, frame.end() - 8);
        return out;
    }
};

TEST_F(CityHallPanelTest, TheHeaderNamesTheCityItsKingdomAndPositionAndTheRedButtonOnlyCancelsAJob) {
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& skin = view(panel);
    EXPECT_EQ(skin.nameText()->text(), "buildCommonname001.cityNameHarrowgate");
    EXPECT_EQ(skin.kingdomText()->text(), "buildCommonname001.kingdomKingdom5");
    EXPECT_EQ(skin.positionText()->text(), "buildCommonname001.posionZ_KXY:5 :120 :340");
    EXPECT_EQ(skin.buildLevel(), 3u);
    EXPECT_FALSE(skin.dispBtn->enabled()) << "an idle city hall is never demolished";

    // The job is added while no panel is open, so the second opening is the one that meets it.
    engine::PanelManager::instance().removeAllPanel();
    frame();
    slot(1)->status = 1;
    job(1001, 300, 100);
    auto busy = open();
    ASSERT_TRUE(busy);
    EXPECT_TRUE(view(busy).dispBtn->enabled()) << "it cancels the running upgrade";
}

TEST_F(CityHallPanelTest, WithACardTheRenamePageOpensAtOnceAndTheAcceptedNameRenamesTheCity) {
    card(1);
    auto panel = open();
    auto& skin = view(panel);
    tap(skin.renameBtn());
    frame();
    EXPECT_TRUE(engine::JAlert::openAlerts().empty()) << "no price with a card";
    ASSERT_TRUE(renamePanel());
    EXPECT_EQ(renamePanel()->pageType(), 99u);
    EXPECT_EQ(renamePanel()->panel()->titleText()->text(), "CentralCitySkin.namedes");
    auto& page = renamePage();
    EXPECT_EQ(page.titleText()->text(), "Harrowgate");
    EXPECT_EQ(page.input()->prompt(), "CentralCitySkin.def");
    EXPECT_FALSE(page.confirmButton()->enabled());

    page.input()->insertText("长安");
    EXPECT_TRUE(page.confirmButton()->enabled());
    // The connection must exist before the tap, or there would be nothing to catch the message.
    nettest::LoopbackGameConnection server;
    tap(page.confirmButton());
    // The body is four bytes for the leading 1, then the name in UTF-8 at three bytes a character,
    // filled with zeros to 32 bytes: 4 + 32 = 36.
    std::vector<uint8_t> expected = {0x01, 0x00, 0x00, 0x00, 0xE9, 0x95, 0xBF, 0xE5, 0xAE, 0x89};
    expected.resize(36, 0);
    const auto sent = renames(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected);

    // Result 0 accepts the name, which then reaches the city's data, the open header and a single
    // toast.
    reply(0, "长安");
    frame();
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "长安");
    EXPECT_EQ(skin.nameText()->text(), "buildCommonname001.cityName长安");
    EXPECT_FALSE(renamePanel()) << "the rename page closes";
    EXPECT_TRUE(openPanel<game::CentralCityMediator>()) << "the city hall stays open";
    EXPECT_EQ(toasts(), std::vector<std::string>{"tempWord237"});

    // A refusal changes nothing and says why.
    reply(2, "");
    frame();
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "长安");
    EXPECT_EQ(skin.nameText()->text(), "buildCommonname001.cityName长安");
    // This is still the toast of the accepted rename; the refusal speaks through a dialog instead.
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);

    // So does one that carries its result alone.
    engine::JAlert::closeAll();
    // The frame stops after the result, with no name behind it. The refusal must still be reported
    // and the city must keep its name.
    const auto shortRefusal = testpeer::FrameWriter(5098).u16(1).u16(2).bytes();
    rt::ByteArray bytes(std::vector<uint8_t>(shortRefusal.begin() + 2, shortRefusal.end()),
                        rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    frame();
    EXPECT_EQ(game::CityData::cityDataFull->cityName, "长安");
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);
}

TEST_F(CityHallPanelTest, WithoutACardThePriceComesFirstAndTheRenamePageOpensOnlyWithThatMuchGold) {
    goldPrice(100);
    // One short of the price, to test the edge from below.
    game::CityData::player->cash = 99;
    auto panel = open();
    tap(view(panel).renameBtn());
    frame();
    ASSERT_EQ(topRenderId(), ChangeNameView::RENDER_ID);
    auto price = priceView();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->price(), 100u);
    // The number at the end is how many cards the player holds.
    EXPECT_EQ(price->countLabel()->text(), "ChangeNameView.have0");
    EXPECT_EQ(price->nameLabel()->text(), "Seal");
    tap(price->confirmButton());
    frame();
    EXPECT_FALSE(renamePanel());
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 2u) << "the gold dialog over the price, which stays";

    // Clears both dialogs but not the city hall's panel, whose button is tapped again below.
    engine::JAlert::resetForTests();
    useAspect(citypanel::kAspects.back());
    // Gold equal to the price is enough.
    game::CityData::player->cash = 100;
    tap(view(panel).renameBtn());
    frame();
    price = priceView();
    ASSERT_TRUE(price);
    tap(price->confirmButton());
    frame();
    EXPECT_TRUE(renamePanel());
    // The price pop-up closes once the rename page takes over.
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
}

TEST_F(CityHallPanelTest, WithoutGoodsThePricePopUpNamesTheCardAndGoesOnWithoutAGoldCheck) {
    // With no goods there is no price to compare with, so even an empty purse gets through to the
    // rename page.
    game::CityData::player->cash = 0;
    auto panel = open();
    tap(view(panel).renameBtn());
    frame();
    auto price = priceView();
    ASSERT_TRUE(price);
    // There is neither a goods entry nor an item row here, so the name falls back to the pop-up's
    // own text.
    EXPECT_EQ(price->nameLabel()->text(), "ChangeNameView.itemName");
    EXPECT_FALSE(price->priceText());
    // No price, so no second line that would push the label to the button's top.
    EXPECT_EQ(price->confirmButton()->text(), "ChangeNameView.buttonDes");
    tap(price->confirmButton());
    frame();
    EXPECT_TRUE(renamePanel());
}

TEST_F(CityHallPanelTest, ThePricePopUpShowsTheCardsOwnPictureWithGoodsOrWithoutAndThePriceUnderTheLabel) {
    // Only the item row exists at first; the goods follow in the second half, through goldPrice().
    cardRow();
    auto panel = open();
    tap(view(panel).renameBtn());
    frame();
    auto price = priceView();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->cell()->url(), "item/700045.img") << "without goods: the item table's picture";
    engine::JAlert::closeAll();
    // The panel is closed along with the pop-up, and the second opening then finds the goods in
    // the shop.
    engine::PanelManager::instance().removeAllPanel();
    frame();

    goldPrice(40);
    panel = open();
    tap(view(panel).renameBtn());
    frame();
    price = priceView();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->cell()->url(), "item/700045.img");
    // The added line holds just a blank; the price itself is a separate text, checked next.
    EXPECT_EQ(price->confirmButton()->text(), "ChangeNameView.buttonDes\n ") << "a line for the price";
    ASSERT_TRUE(price->priceText());
}

TEST_F(CityHallPanelTest, TheFieldKeepsToEightDigitsBlanksAndIdeographsAndRefusalsSendNothing) {
    card(1);
    auto panel = open();
    tap(view(panel).renameBtn());
    frame();
    auto& page = renamePage();
    auto& input = *page.input();
    EXPECT_EQ(input.maxChars(), 8);
    // Letters are dropped before the length is counted: a, b and Z go, then a digit, a blank and
    // six ideographs make eight, and the last two typed no longer fit.
    input.insertText("ab1 长安Z城市名字太长");
    EXPECT_EQ(input.text(), "1 长安城市名字");
    EXPECT_EQ(page.remainText()->text(), "0alliance.hasJoinAlliance.allianceManage.name.remainChar");
    // An emptied field switches the button off again.
    input.setText("");
    EXPECT_FALSE(page.confirmButton()->enabled());

    nettest::LoopbackGameConnection server;
    struct Case {
        const char* name;
        const char* toast;   // on the page
        const char* dialog;  // of the city hall's check
    };
    // The page itself turns down the first two names with a toast. The third is the city's present
    // name, which passes the page and meets the city hall's own check, answered by a dialog.
    for (const Case& c : {Case{"1长安", AllianceSubManagerChangeNamePage::REFUSED, ""},
                          Case{"   ", AllianceSubManagerChangeNamePage::REFUSED, ""},
                          Case{"Harrowgate", "", "CentralCitySkin.error1"}}) {
        SCOPED_TRACE(c.name);
        // Toasts and dialogs pile up in shared lists, so each case starts from empty ones.
        game::HintView::resetForTests();
        engine::JAlert::resetForTests();
        useAspect(citypanel::kAspects.back());
        // setText() puts the name in as it is; typed in, the letters of Harrowgate would have been
        // dropped.
        input.setText(c.name);
        tap(page.confirmButton());
        EXPECT_EQ(toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        if (*c.dialog) {
            EXPECT_EQ(dialogTitle(), "alert.title.error");
            ASSERT_TRUE(dialog());
        } else {
            EXPECT_TRUE(engine::JAlert::openAlerts().empty());
        }
    }
    // One connection serves the whole loop, so this covers all three names.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CityHallPanelTest, TheRenameGuideOpensOnceADeviceFromLevelThree) {
    // Below level 3 the guide neither opens nor leaves its mark, so it is still to come when the
    // city hall reaches that level.
    for (uint32_t level : {1u, 2u}) {
        slot(1)->level = level;
        auto panel = opening();
        frame(0.35);
        // There may be no tutorial view at all yet, hence the check before its dialog is asked
        // for.
        EXPECT_FALSE(game::NoobView::current() && game::NoobView::current()->dialogShown()) << level;
        EXPECT_FALSE(game::LocalStore::has(CentralCitySkin::GUIDE_KEY));
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    slot(1)->level = 3;
    auto panel = opening();
    auto& skin = view(panel);
    EXPECT_FALSE(skin.container()->touchable()) << "no touches for the first 300 ms";
    frame(0.15);  // 0.25 s since the panel opened
    EXPECT_FALSE(skin.container()->touchable());
    EXPECT_FALSE(game::NoobView::current() && game::NoobView::current()->dialogShown());
    // 0.25 + 0.1 = 0.35 s, past the pause of 0.3 s, so touches come back and the guide opens in
    // this step.
    frame(0.1);
    EXPECT_TRUE(skin.container()->touchable());
    ASSERT_TRUE(game::NoobView::current());
    EXPECT_TRUE(game::NoobView::current()->dialogShown());
    // The mark is stored as soon as the guide opens, not when the player dismisses it.
    EXPECT_EQ(game::LocalStore::get(CentralCitySkin::GUIDE_KEY).asDouble(), 1);

    engine::PanelManager::instance().removeAllPanel();
    frame();
    // Puts away the first guide, so that a dialog found below could only be a new one.
    game::NoobView::hideAll();
    open();
    frame(0.35);
    EXPECT_FALSE(game::NoobView::current()->dialogShown()) << "never again on this device";
}

TEST_F(CityHallPanelTest, AGuideTappedAwayPointsAtTheRenameButtonUntilTheNextTouch) {
    engine::Pools::resource.reset();  // the guide's portrait is not loaded: the dialog opens at once
    // The driver has its own stage, so both layers are put on it, the tutorial's last and
    // therefore on top.
    testsupport::TouchDriver driver(1136, 640);
    driver.stage()->addChild(windows);
    driver.stage()->addChild(noobLayer);
    auto panel = open();
    auto& skin = view(panel);
    frame(0.35);
    ASSERT_TRUE(game::NoobView::current()->dialogShown());
    // Twenty steps of 0.1 s make two seconds; until the dialog has settled it does not count as
    // tappable.
    for (int i = 0; i < 20; ++i) frame(0.1);  // the dialog rises and fades in
    ASSERT_TRUE(game::NoobView::current()->tappable());
    // The box is measured after the rise, so its middle is where the dialog has come to rest.
    const rt::Rectangle box = game::NoobView::current()->getBounds(nullptr);
    driver.tap(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_FALSE(game::NoobView::current()->dialogShown());
    EXPECT_TRUE(skin.guideArrowShown());
    frame(0.35);
    // The city's name is not the button the arrow points at, so the arrow goes away without a
    // rename starting.
    const rt::Rectangle name = skin.nameText()->getBounds(nullptr);  // a touch anywhere
    driver.tap(name.x + name.width / 2, name.y + name.height / 2);
    EXPECT_FALSE(skin.guideArrowShown());
    EXPECT_TRUE(openPanel<game::CentralCityMediator>());
    // The layers belong to the fixture, so they leave the driver's stage before the driver is
    // destroyed.
    windows->removeFromParent();
    noobLayer->removeFromParent();
}

TEST_F(CityHallPanelTest, TheOverviewTilesReadTheStoresAndFollowThemEverySecond) {
    auto& player = *game::CityData::player;
    player.food = 1000;
    player.coins = 70;
    // Attribute i holds i x 100, so each figure tells its source: the 800 and 200 of the food tile
    // are attributes 8 and 2.
    for (uint32_t i = 1; i <= 11; ++i) player.userAtts.set(i, i * 100);
    auto panel = open();
    auto& page = *view(panel).page();
    ASSERT_EQ(page.list1().size(), 6u);
    ASSERT_EQ(page.list2().size(), 2u);
    // Reads the tile's text anew on each call, so the same helper serves before and after the
    // refresh.
    const auto body = [&](size_t i) { return page.list1()[i]->dataText()->htmlText(); };
    EXPECT_EQ(page.list1()[1]->titleText()->htmlText(), "buildCommonname001.foodTotle");
    EXPECT_EQ(body(1),
              "buildCommonname001.all800\nbuildCommonname001.amryUse<font color='#ff7a6e'>-0</font>\n"
              "buildCommonname001.youHas1000\nbuildCommonname001.cityHas200");
    EXPECT_EQ(body(2),
              "buildCommonname001.all700\nbuildCommonname001.youHas70\nbuildCommonname001.cityHas100");
    // 28 characters reach one past the line break, which proves that the number ends at 1100.
    EXPECT_EQ(body(5).substr(0, 28), "buildCommonname001.all1100\nb");
    for (size_t i = 0; i < 6; ++i) {
        // The tile's index is also the type of detail it opens, 0 being the army. Even tiles stand
        // in the left column.
        EXPECT_EQ(page.list1()[i]->type(), std::optional<uint32_t>(uint32_t(i)));
        EXPECT_EQ(page.list1()[i]->left(), i % 2 == 0);
    }
    // Inside: the city hall and the barracks; outside: the two farms. Plots are left out.
    EXPECT_EQ(page.list2()[0]->dataText()->htmlText(), "Name1\nName4");
    EXPECT_EQ(page.list2()[0]->levText()->text(), "Z_LV3\nZ_LV2");
    EXPECT_EQ(page.list2()[1]->dataText()->htmlText(), "Name17\nName17");
    EXPECT_EQ(page.list2()[1]->levText()->text(), "Z_LV2\nZ_LV4");
    // A building tile carries no type, and so has no detail to open.
    EXPECT_FALSE(page.list2()[0]->type());

    // Changing the stores does not redraw anything by itself; the tiles catch up on the one-second
    // event sent below.
    player.food = 1234;
    player.armyUse = game::UInt64(56, 0);
    slot(5)->level = 3;
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_NE(body(1).find("-56</font>"), std::string::npos);
    EXPECT_NE(body(1).find("youHas1234"), std::string::npos);
    EXPECT_EQ(page.list2()[0]->levText()->text(), "Z_LV3\nZ_LV3");

    // No building outside the walls: an empty body.
    auto& list = game::CityData::cityDataFull->buildData;
    // Type 17 is the farm, the one kind of building that the outside tile listed above.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& b) { return b.type == 17; }),
               list.end());
    // Refreshes the page directly this time, without the event.
    page.update();
    EXPECT_EQ(page.list2()[1]->dataText()->htmlText(), "");
}

TEST_F(CityHallPanelTest, AtEverySizeEachTileKeepsItsLinesAboveTheRowBelowAndThePageEndsAboveTheButtons) {
    for (const auto& aspect : citypanel::kEverySize) {
        // The size is set before the panel opens, and the panel is removed at the end of the pass,
        // so each size gets a layout of its own.
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel) << aspect.code;
        auto& skin = view(panel);
        auto& page = *skin.page();
        // The army tile's four lines: the first row must hold them all.
        for (size_t i = 0; i + 2 < page.list1().size(); ++i) {
            // Tiles stand two to a row, so the one below tile i is tile i + 2. The loop leaves out
            // the last two, which have none below them.
            const auto& tile = *page.list1()[i];
            const auto& text = *tile.dataText();
            // The bottom is taken from the height of the text itself, so lines running out of
            // their field would be noticed.
            EXPECT_LE(tile.y() + text.y() + text.textHeight(), page.list1()[i + 2]->y())
                << aspect.code << " " << aspect.width << "x" << aspect.height << ": tile " << i;
        }
        // The page and the button bar each have their own coordinates, so both edges are turned
        // into stage coordinates before they are compared.
        EXPECT_LE(page.localToGlobal({0, page.viewRect().height}).y, skin.upBg->localToGlobal({0, 0}).y)
            << aspect.code << " " << aspect.width << "x" << aspect.height;
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(CityHallPanelTest, ATileOpensItsDetailOnATapButNotOnADragNorASecondTimeWhileOpen) {
    testsupport::TouchDriver driver(1136, 640);
    // The tutorial layer stays off this stage, so a guide opening on it cannot take the touches
    // meant for the tiles.
    driver.stage()->addChild(windows);
    auto panel = open();
    // The content takes no touches during the opening's pause, so that has to be over before the
    // first one.
    frame(0.35);
    auto& page = *view(panel).page();
    const auto centre = [](const std::shared_ptr<game::CentralCityItem>& tile) {
        const rt::Rectangle box = tile->getBounds(nullptr);
        return rt::Point{box.x + box.width / 2, box.y + 80};
    };
    const auto details = [] { return openPanel<game::CentralDeatilFightMediator>(); };
    const rt::Point food = centre(page.list1()[1]);
    driver.down(food.x, food.y);
    // The finger moves 11 pixels down and returns to its start. The touch still counts as a drag,
    // so the movement on the way matters and not just where it ends.
    driver.moveTo(food.x, food.y + 11, 2);
    driver.moveTo(food.x, food.y, 2);
    driver.up();
    frame();
    EXPECT_FALSE(details()) << "a drag of more than 10 pixels opens nothing";
    driver.down(food.x, food.y);
    // 8 across and 8 down is about 11.3 pixels in a straight line, yet this is a tap: the limit of
    // 10 is not held against the diagonal.
    driver.moveTo(food.x + 8, food.y + 8, 2);
    driver.up();
    frame();
    ASSERT_TRUE(details());
    EXPECT_EQ(details()->type(), 1u);
    EXPECT_EQ(details()->panel()->titleText()->text(), "CentralCitySkin.food");
    // A second tap while it is open does nothing.
    page.list1()[3]->onClick();
    frame();
    EXPECT_EQ(details()->type(), 1u);
    // The food detail has to go first, or the check after the next click would still find it.
    engine::PanelManager::instance().popbackPanel(details());
    frame();
    page.list2()[0]->onClick();
    frame();
    EXPECT_FALSE(details()) << "the building tiles have no detail";
    windows->removeFromParent();
}

TEST_F(CityHallPanelTest, TutorialStepNinePointsAtTheUpgradeButtonAndItsPressOpensTheUpgradePanel) {
    testsupport::TouchDriver driver(1136, 640);
    driver.stage()->addChild(windows);
    auto panel = open();
    EXPECT_EQ(panel->noobId(), "step_9");
    EXPECT_TRUE(panel->isPanel());
    EXPECT_TRUE(panel->startStep("1"));
    // Carries out the step in the player's place, without a touch, and the upgrade panel must open
    // from it.
    panel->doStep();
    frame();
    EXPECT_TRUE(openPanel<game::BuildAndUplevMaditor>());
    windows->removeFromParent();
}

}  // namespace
