// The shop and bag window over the sample UI pack: the offers and stacks
// each sub-tab lists, the rows' box contents, buying through the quantity
// chooser (gold, reminder, repeated taps, the request and its lock), uses
// from the bag, the gifts to members by the server marks, the sale banner's
// pack and states, and the pictures at a 4:3 and a wide stage.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "ShopBagSamples.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/common/LocalStore.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/CoolDownType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IShopUpdate.h"
#include "game/module/buy/logic/BuyGiftLogic.h"
#include "game/module/buy/logic/GiveGiftLogic.h"
#include "game/module/buy/logic/ShopBagActions.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/module/buy/view/ShopBagMediator.h"
#include "game/module/buy/view/gift/GiveGiftListItem.h"
#include "game/module/buy/view/gift/GiveGiftMediator.h"
#include "game/module/buy/view/gift/GiveGiftSkin.h"
#include "game/module/buy/view/hot/HotOnlyMediator.h"
#include "game/module/buy/view/hot/HotOnlyPage.h"
#include "game/module/buy/view/hot/HotOnlySkin.h"
#include "game/module/buy/view/hot/HotSalePage.h"
#include "game/module/buy/view/shopBag/BagListItem.h"
#include "game/module/buy/view/shopBag/ChildItem.h"
#include "game/module/buy/view/shopBag/MutiliyBuyItemRender.h"
#include "game/module/buy/view/shopBag/ShopBagPage.h"
#include "game/module/buy/view/shopBag/ShopBagSkin.h"
#include "game/module/buy/view/shopBag/ShopListItem.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "game/module/item/interfaces/IItemUpdate.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "peer/PeerFrames.h"
#include "peer/Wire.h"

namespace {

using game::ShopBagMediator;
using game::ShopBagPage;
using namespace shopbagtest;

// The fixture's fixed clock in seconds, narrowed to 32 bits for the pack windows. Starts and ends
// are written relative to it, so NOW - 10 to NOW + 10 is on sale now. A test that needs time to
// pass calls setNow and does not sleep.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// Every test starts from the same sample offers and stacks. SetUp clears the process-wide
// singletons and then fills them, open() brings the window up through the same event the game
// uses, and names() and rowsOf() read back what the rows show. TearDown empties the singletons
// again, because they outlive the fixture object.
class ShopBagPanelTest : public citypanel::CityPanelFixture {
protected:
    // Adds this window's keys to the base language by cutting the closing tag off, appending, and
    // closing again. The cut goes by length alone, so languageOfKeys() has to end in exactly
    // </language>, with nothing after it. Because a key's text is the key itself, tests can
    // compare a label with its key. The alert entry carries two placeholders, {0} and {1}.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml +
               citypanel::keysXml({"shopBag.title",
                                   "shopBag.owner",
                                   "shopBag.useItem",
                                   "shopBag.useAll",
                                   "shopBag.buy",
                                   "shopBag.shopType.shop",
                                   "shopBag.shopType.bag",
                                   "shopBag.shopType.buyShop",
                                   "shopBag.shopType.buyNum",
                                   "shopBag.shopSubType.special",
                                   "shopBag.shopSubType.resource",
                                   "shopBag.shopSubType.speed",
                                   "shopBag.shopSubType.war",
                                   "shopBag.shopSubType.gift",
                                   "shopBag.emptyShop",
                                   "shopBag.emptyBag",
                                   "alert.title.hint",
                                   "tempWord347",
                                   "Confirm",
                                   "buy.ads.hot",
                                   "buy.ads.endtime",
                                   "buy.ads.buy",
                                   "buy.ads.moneyName",
                                   "buy.hotBuyEnd",
                                   "buy.giveGiftMediator",
                                   "buy.giveGiftListItem.des1",
                                   "buy.giveGiftListItem.des2",
                                   "buy.giveGiftListItem.des3",
                                   "buy.giveGiftListItem.des4",
                                   "buy.giveGiftListItem.des5",
                                   "buy.giveGiftListItem.des6",
                                   "buy.giveGiftListItem.des7",
                                   "item.hint13"}) +
               "<item><alert>{0} for {1}</alert></item></language>";
    }
    // Each item's name and description read as their keys.
    std::string namesXml() const override {
        // Same splice as in languageXml: the base text must end in exactly </names>. For 30001 the
        // loop writes an element itemName30001 whose text is itemName30001, and likewise
        // itemDes30001, so a row's name tells which item it holds.
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        for (uint32_t id : {SPEED, SPECIAL, SPECIAL_B, WOOD, WAR, BOX, COMM_BOX, HIDDEN})
            for (const char* kind : {"itemName", "itemDes"})
                xml += "<" + std::string(kind) + std::to_string(id) + ">" + kind + std::to_string(id) + "</" +
                       kind + std::to_string(id) + ">";
        return xml + "</names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so the check has to be
        // repeated here. Without it the lines below would go on to fill a store the base may not
        // have set up.
        if (IsSkipped()) return;
        game::ItemAnalysisData::resetForTests();
        game::MarkInfoLogic::resetForTests();
        freshCoolDowns();
        shopbagtest::fill(*store);
        // The reminder's setting is kept in the local store, which could carry a choice over from
        // an earlier test. With the entry gone the reminder is on, and the buying tests count on
        // that when they press YES before looking for a message.
        game::LocalStore::del("buyRemindOpen");
    }
    void TearDown() override {
        // A purchase or use holds its lock until an item message comes, and several tests end
        // without one. Stopping both locks here keeps the buttons of the next test from starting
        // out disabled.
        for (const std::string& flag : {game::CdFlag::BUY, game::CdFlag::USE})
            engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(flag);
        freshCoolDowns();
        game::PayGiftData::getInstance().dataDispose();
        game::ItemInfoData::getInstance().dataDispose();
        game::ShopInfoData::getInstance().dispose();
        game::MarkInfoLogic::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Asks for the window by its class through the event dispatcher, runs one frame so that the
    // request is carried out, and then looks the open panel up. The result is null when the window
    // did not open, which is why callers assert on it before taking the skin.
    std::shared_ptr<ShopBagMediator> open() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<ShopBagMediator>());
        frame();
        return openPanel<ShopBagMediator>();
    }
    // Keeps the rows that are of the wanted type, in list order, and drops the rest, null entries
    // included. An index into the result therefore counts typed rows and can differ from the index
    // in the list.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> rowsOf(
        const std::vector<std::shared_ptr<engine::JOpenListItem>>& in) {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& row : in)
            if (auto typed = std::dynamic_pointer_cast<Row>(row)) out.push_back(typed);
        return out;
    }
    // Reads the names from the row objects, not from the data behind them, so it checks what a
    // player would see. Sub-tab 4 has a list of its own with rows that can grow, hence the switch.
    // Rows without data are passed over, so an emptied row does not add a blank name.
    static std::vector<std::string> names(const std::shared_ptr<ShopBagPage>& page) {
        std::vector<std::string> out;
        const bool gifts = page->selectedSubTab() == 4;
        const auto rows = gifts ? page->giftList()->items() : page->list()->items();
        for (const auto& row : rows)
            if (auto typed = std::dynamic_pointer_cast<game::ShopBagRow>(row); typed && typed->hasData())
                out.push_back(typed->nameText()->text());
        return out;
    }
    // Looks at the alert opened last. The result is null both when no alert is open and when the
    // one on top is another dialog, such as the reminder that follows the chooser's buy button.
    static std::shared_ptr<game::MutiliyBuyItemRender> chooser() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<game::MutiliyBuyItemRender>(open.back()->itemRender());
    }
    // Feeds a server frame straight to the receiver without a socket. The first two bytes are left
    // out so that reading begins at the message number, and numbers are read low byte first.
    static void receive(const std::vector<uint8_t>& frame) {
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Cuts the half-open range from..to out of a frame. The end is clamped to the frame's size, so
    // a message that is too short gives a shorter vector and fails the comparison, where an
    // unclamped end would read past it. The start is not clamped and has to lie within the frame.
    static std::vector<uint8_t> body(const std::vector<uint8_t>& frame, size_t from, size_t to) {
        return std::vector<uint8_t>(frame.begin() + from, frame.begin() + std::min(to, frame.size()));
    }
    // The item cool-downs as at start: the first tap goes through.
    static void freshCoolDowns() {
        // A cool-down started by one purchase would make the next one be dropped silently, across
        // tests as well as between the cases of a loop. Both entries are removed first and the
        // logic is then initialized anew.
        for (const std::string& name : {game::CoolDownType::ITEM_BUY, game::CoolDownType::ITEM_USE})
            game::CoolDownLogic::getInstance().remove(name);
        game::CoolDownLogic::getInstance().initialize();
    }
    void setCash(uint32_t value) { game::CityData::player->cash = value; }
};

// Walks the five sub-tabs on both pages against one table. The index is the position of the
// sub-tab: special, resource, speed-up, war, gift. An empty vector means that the page shows no
// named row there, as the bag does for resource and war.
TEST_F(ShopBagPanelTest, EachSubTabListsItsOffersAndStacksInItemOrder) {
    auto panel = open();
    ASSERT_TRUE(panel);
    auto skin = panel->skin();
    auto shop = skin->shopPage();
    auto bag = skin->bagPage();
    EXPECT_TRUE(shop->isInited());
    EXPECT_FALSE(bag->isInited()) << "built when its tab first shows";
    struct Case {
        int subTab;
        std::vector<std::string> shopNames;
        std::vector<std::string> bagNames;
    };
    const std::vector<Case> cases = {
        // 30003 is never in the bag (showpackage 0); the speed-up's bundle of 5 is never offered.
        {0, {"itemName30001", "itemName30002"}, {"itemName30001"}},
        {1, {"itemName210001500"}, {}},
        {2, {"itemName400001"}, {"itemName400001"}},
        {3, {"itemName410001"}, {}},
        {4, {"itemName500001", "itemName600017"}, {"itemName500001"}},
    };
    // Showing the bag once builds it. After switching back to the shop, the hidden bag page still
    // follows selectSubTab, so the loop can read both pages without changing tabs for every case.
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::SHOP_TAB);
    for (const Case& c : cases) {
        shop->selectSubTab(c.subTab);
        bag->selectSubTab(c.subTab);
        EXPECT_EQ(names(shop), c.shopNames) << "sub-tab " << c.subTab;
        EXPECT_EQ(names(bag), c.bagNames) << "sub-tab " << c.subTab;
        // The gift list and the plain list take turns: one is shown exactly when the other is
        // hidden. Checking both catches a switch that shows the new list but forgets to hide the
        // old one.
        EXPECT_EQ(shop->giftList()->visible(), c.subTab == 4);
        EXPECT_EQ(shop->list()->visible(), c.subTab != 4);
    }
}

// An empty sub-tab says so in the middle of its list, at every size; a filled one shows its rows alone.
TEST_F(ShopBagPanelTest, AtEverySizeAnEmptySubTabSaysSoInsideItsList) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        auto skin = panel->skin();
        struct Case {
            std::shared_ptr<ShopBagPage> page;
            int subTab;
            const char* words;  // "" for a list with rows
        };
        skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
        // The bag's resource sub-tab is the empty one of the four. The other three check that the
        // notice goes away again once a list has rows, on the bag page after it was shown there as
        // well as on the shop page.
        for (const Case& c : {Case{skin->bagPage(), 1, "shopBag.emptyBag"}, Case{skin->bagPage(), 2, ""},
                              Case{skin->shopPage(), 1, ""}, Case{skin->shopPage(), 3, ""}}) {
            c.page->selectSubTab(c.subTab);
            frame();
            const auto& empty = c.page->emptyText();
            ASSERT_TRUE(empty);
            EXPECT_EQ(empty->visible(), *c.words != 0) << "sub-tab " << c.subTab;
            if (!*c.words) continue;
            EXPECT_EQ(empty->text(), c.words);
            // The list stands under the sub-tabs, as wide as their row.
            const rt::Rectangle first = c.page->subTabs().front()->getBounds(nullptr);
            // The first and last sub-tab give the left and right edge of the list area, and the
            // bottom of the first gives its top. All the rectangles are taken in the same space as
            // the stage height, and half a unit is allowed for rounding.
            const rt::Rectangle last = c.page->subTabs().back()->getBounds(nullptr);
            const rt::Rectangle words = empty->getBounds(nullptr);
            EXPECT_GE(words.left() + 0.5, first.left()) << "left of its list";
            EXPECT_LE(words.right(), last.right() + 0.5) << "right of its list";
            EXPECT_GE(words.top() + 0.5, first.bottom()) << "over the sub-tabs";
            EXPECT_LE(words.bottom(), aspect.height + 0.5) << "off the stage";
        }
        // The window is closed before the next size is set, so that open() lays out a new one for
        // that stage and does not find the one built for the previous size.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// Offers of one speed-up item differ by the seconds they take off (their data 1) alone: each row
// names its time after the item's name; an offer without a time keeps the bare name.
TEST_F(ShopBagPanelTest, SpeedUpOffersOfOneItemAreToldApartByTheirTime) {
    // The lookup hands out a const row, so the constness is cast away to change this one item in
    // the test's own store. Both this and the extra offer come before open(), so the first listing
    // already includes them.
    const_cast<game::ItemCfgVo&>(*store->item.get(SPEED)).sort = 201;
    addOffer(SPEED, 3600, 80);
    auto panel = open();
    ASSERT_TRUE(panel);
    auto shop = panel->skin()->shopPage();
    shop->selectSubTab(2);
    EXPECT_EQ(names(shop),
              (std::vector<std::string>{"itemName400001",
                                        "itemName400001 " + game::TimeUtils::convertStringToDate4(3600)}));
    // Guards the expectation above, which builds its text with the same function as the row. If
    // the conversion gave just "0" for 3600 seconds, both sides would still agree and the test
    // would pass without a real time being shown.
    EXPECT_NE(game::TimeUtils::convertStringToDate4(3600), "0");
}

TEST_F(ShopBagPanelTest, GiftRowsListBoxContentsFromTheItemRowOrTheCommonRow) {
    auto panel = open();
    auto skin = panel->skin();
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
    skin->shopPage()->selectSubTab(4);
    skin->bagPage()->selectSubTab(4);
    // Collects the content lines of a row as text. Entries that are not a ChildItem are skipped,
    // and a row without contents gives an empty vector.
    auto lines = [](const game::ShopBagRow& row) {
        std::vector<std::string> out;
        for (const auto& line : row.contents()->items())
            if (auto child = std::dynamic_pointer_cast<game::ChildItem>(line))
                out.push_back(child->text()->text());
        return out;
    };
    auto shopRows = rowsOf<game::ShopListItem>(skin->shopPage()->giftList()->items());
    ASSERT_EQ(shopRows.size(), 2u);
    // The shop offers two boxes, 500001 and 600017, and only the second unfolds its contents. The
    // first therefore keeps the base height, while the second has two lines and must be taller. A
    // row that listed lines without growing would lay them over the row beneath.
    EXPECT_TRUE(lines(*shopRows[0]).empty()) << "a shop row's contents come only for box 600017";
    EXPECT_EQ(shopRows[0]->getHeight(), game::ShopBagRow::HEIGHT);
    EXPECT_EQ(lines(*shopRows[1]), (std::vector<std::string>{"itemName410001 x 1", "itemName30001 x 5"}))
        << "systemComm row 100 + data1";
    EXPECT_GT(shopRows[1]->getHeight(), game::ShopBagRow::HEIGHT);
    auto bagRows = rowsOf<game::BagListItem>(skin->bagPage()->giftList()->items());
    ASSERT_EQ(bagRows.size(), 1u);
    // The same box 500001 that stays folded in the shop shows its contents in the bag, where the
    // lines come from the item's own row. Comparing the two pages keeps the rules for shop rows
    // and bag rows apart.
    EXPECT_EQ(lines(*bagRows[0]), (std::vector<std::string>{"itemName400001 x 2", "itemName210001+3 x 2"}))
        << "from boxItem";
}

// A box's content line reads right of its small icon, not under it.
TEST_F(ShopBagPanelTest, AGiftsContentLinesReadRightOfTheirIcons) {
    auto panel = open();
    auto skin = panel->skin();
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
    skin->bagPage()->selectSubTab(4);
    // The icons have to be loaded before they are measured: one without its picture could have no
    // width, and text at the same x would then seem to stand to its right. The width check in the
    // loop covers the same case.
    settleLoads();
    auto bagRows = rowsOf<game::BagListItem>(skin->bagPage()->giftList()->items());
    ASSERT_EQ(bagRows.size(), 1u);
    size_t lines = 0;
    for (const auto& line : bagRows[0]->contents()->items()) {
        auto child = std::dynamic_pointer_cast<game::ChildItem>(line);
        if (!child) continue;
        ++lines;
        // Icon and text are both measured in the line's own space, so the position of the row in
        // the list does not enter into the comparison.
        const rt::Rectangle icon = child->cell()->getBounds(child.get());
        EXPECT_GT(icon.width, 0);
        EXPECT_GE(child->text()->getBounds(child.get()).x, icon.right()) << child->text()->text();
    }
    // Makes sure the loop really compared something. With no ChildItem found, every check inside
    // it would be skipped and the test would pass empty.
    EXPECT_EQ(lines, 2u);
}

TEST_F(ShopBagPanelTest, TheChooserKeepsItsCountFromOneToTenAndItsTotalIsPriceTimesCount) {
    auto panel = open();
    // The five values name one offer: shop type, item, its two data values and the bundle size.
    // GoodsVo::makeIndex takes them in the same order to form the key that rows and buttons are
    // found by.
    auto offer = game::ShopInfoData::getInstance().getGoodsVoByData(1001, SPECIAL, 0, 0, 1);
    ASSERT_TRUE(offer);
    game::ShopBagActions::chooseAndBuy(*offer);
    auto render = chooser();
    ASSERT_TRUE(render);
    EXPECT_EQ(render->count(), 1u) << "opens on 1";
    struct Step {
        const char* press;
        int times;
        uint32_t count;
    };
    // The steps build on each other, starting from 1. Minus stays at 1, three times plus gives 4,
    // twenty more stop at 10, and two times minus gives 8. At a price of 20 the last total is 160.
    // Surplus presses are dropped and not saved up, or the final two minus taps would still read
    // 10.
    const std::vector<Step> steps = {{"minus", 1, 1}, {"plus", 3, 4}, {"plus", 20, 10}, {"minus", 2, 8}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) {
            auto& button = std::string(s.press) == "plus" ? render->slider()->btn2 : render->slider()->btn;
            tap(button);
        }
        EXPECT_EQ(render->count(), s.count) << s.press;
        EXPECT_EQ(render->total(), 20 * s.count);
        EXPECT_EQ(render->countText()->text(), std::to_string(s.count));
        // The count also leaves the chooser as its params, held in a std::any. The cast throws
        // unless the value is exactly a uint32_t, so a change of that type shows up here.
        EXPECT_EQ(std::any_cast<uint32_t>(render->params()), s.count);
        EXPECT_TRUE(render->buyButton()->enabled());
    }
}

// Follows one purchase from the row to the released lock: row button, chooser, reminder, message,
// answers, goods. The loopback server is created first, so that it is there to record whatever the
// window sends.
TEST_F(ShopBagPanelTest, BuyingFourThroughTheFingerSendsActionFiveAndHoldsBuyUntilTheGoodsArrive) {
    nettest::LoopbackGameConnection server;
    auto panel = open();
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    // Four packs at 20 cost exactly 80, so the purchase also passes with no gold to spare.
    setCash(80);
    const std::string key = game::GoodsVo::makeIndex(1001, SPECIAL, 0, 0, 1);
    ASSERT_TRUE(finger.press("shop:buy:" + key));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(finger.press("chooser:plus"));
    ASSERT_EQ(chooser()->count(), 4u);
    ASSERT_TRUE(finger.press("chooser:buy"));
    EXPECT_EQ(dialogTitle(), "alert.title.hint") << "the reminder is on at first";
    // The chooser's buy button alone must not send anything. The message may leave only after the
    // reminder has been answered with YES.
    EXPECT_TRUE(server.frames(0).empty());
    press(engine::JAlert::YES);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5029 action 5, result 0, shop 1001, item 30001, data 0 and 0, 4 packs, not used, bundle 1, no records.
    EXPECT_EQ(body(frames[0], 2, 38),
              (std::vector<uint8_t>{0xA5, 0x13, 5, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x31, 0x75, 0, 0, 0, 0, 0, 0,
                                    0,    0,    0, 0, 4, 0, 0,    0,    0, 0, 0,    0,    1, 0, 0, 0, 0, 0}));
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    // The row is looked up each time: a shop update may fill the list anew.
    const auto buyEnabled = [&] {
        for (const auto& row : rowsOf<game::ShopListItem>(panel->skin()->shopPage()->list()->items()))
            if (row->goods() && row->goods()->index == key) return row->buyButton()->enabled();
        ADD_FAILURE() << "no row of " << key;
        return false;
    };
    EXPECT_TRUE(locks.isCoolDown(game::CdFlag::BUY)) << "held until the goods arrive";
    // The purchase's answer, taken or refused, ends nothing: the goods come with the next item message.
    game::ShopInfoReceiveVo bought;
    bought.nShopType = 1001;
    bought.nParam1 = SPECIAL;
    bought.nParam4 = 4;
    bought.nParam6 = 1;
    // Two answers to the same action: result 0 followed by the bought record, and result 7 with
    // nothing after it. Neither may release the lock. If the answer did, the button would come
    // back before the new stack is in the bag.
    testpeer::FrameWriter taken(5029);
    taken.u16(5).u16(0).raw(game::FieldsWrite::bytesOf(bought));
    testpeer::FrameWriter refused(5029);
    refused.u16(5).u16(7);
    for (const auto* answer : {&taken, &refused}) {
        receive(answer->bytes());
        EXPECT_TRUE(locks.isCoolDown(game::CdFlag::BUY));
        EXPECT_FALSE(buyEnabled());
    }
    // The item message is what releases the lock. The row's button has to follow it as well, since
    // a lock that ended without the button being enabled again would leave the offer dead on
    // screen.
    receive(testpeer::PeerFrames::itemInfo(5, 2));
    EXPECT_FALSE(locks.isCoolDown(game::CdFlag::BUY)) << "any item message ends it";
    EXPECT_TRUE(buyEnabled());
}

TEST_F(ShopBagPanelTest, GoldEqualToTheTotalBuysAndOneShortShowsTheNotEnoughDialog) {
    // The offer is copied out of the shop data, so the test holds its own value and not a pointer
    // into the data that the calls below work with.
    auto offer = *game::ShopInfoData::getInstance().getGoodsVoByData(1001, SPECIAL, 0, 0, 1);
    struct Case {
        uint32_t cash;
        bool sent;
    };
    // Four packs at 20 make 80, so 80 is the least that buys and 79 is the first amount that does
    // not. The pair pins the comparison as "at least the total".
    for (const Case& c : {Case{80, true}, Case{79, false}}) {
        nettest::LoopbackGameConnection server;
        // Both cases buy through the same cool-down. Without a fresh one the second call would be
        // dropped as a retry and no dialog would appear. Old alerts are closed too, so that
        // dialog() finds the one this case opened.
        freshCoolDowns();
        engine::JAlert::closeAll();
        setCash(c.cash);
        game::ShopBagActions::buy(offer, 4);
        ASSERT_TRUE(dialog()) << c.cash;
        // Enough gold asks for the reminder's YES; too little shows the OK-only dialog.
        EXPECT_EQ(dialog()->btnDatas().size(), c.sent ? 2u : 1u) << c.cash;
        if (c.sent) press(engine::JAlert::YES);
        EXPECT_EQ(server.frames(c.sent ? 1 : 0).size(), c.sent ? 1u : 0u) << c.cash;
    }
}

TEST_F(ShopBagPanelTest, ARetryWithinTheCoolDownIsDroppedWithoutAMessage) {
    nettest::LoopbackGameConnection server;
    // Plenty of gold for both calls, so that the second one can be stopped by the cool-down alone
    // and not by the price.
    setCash(1000);
    auto offer = *game::ShopInfoData::getInstance().getGoodsVoByData(1001, SPECIAL, 0, 0, 1);
    game::ShopBagActions::buy(offer, 1);
    game::ShopBagActions::buy(offer, 1);
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u) << "the retry opens no second reminder";
    press(engine::JAlert::YES);
    // Two messages are asked for although one is expected. That gives a second purchase the chance
    // to turn up, while asking for one could return before it arrived.
    EXPECT_EQ(server.frames(2).size(), 1u);
}

TEST_F(ShopBagPanelTest, UseAllOfAStackOfFiveSendsOneRecordOfFiveAndLocksUse) {
    nettest::LoopbackGameConnection server;
    auto panel = open();
    auto skin = panel->skin();
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
    skin->bagPage()->selectSubTab(2);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    auto rows = rowsOf<game::BagListItem>(skin->bagPage()->list()->items());
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0]->useAllBtn()->visible());
    // The button is named after the stack's id, 11, and not after its item, since several stacks
    // can hold the same item.
    ASSERT_TRUE(finger.press("bag:useAll:11"));
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5031 action 7, result 0, user 0, the stack's id 11, item type 0 in the head, count 5, no
    // parameters, one item per pack, no end flag and one record: the stack (11, 400001) with 5.
    const std::vector<uint8_t> head = {0xA7, 0x13, 7, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0,    5,    0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    const std::vector<uint8_t> record = {11, 0, 0, 0, 0, 0, 0, 0, 0x81, 0x1A, 0x06, 0, 5, 0,
                                         0,  0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0, 0, 0};
    EXPECT_EQ(body(frames[0], 2, 44), head);
    EXPECT_EQ(body(frames[0], 44, 72), record);
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown(game::CdFlag::USE));
}

TEST_F(ShopBagPanelTest, UpdatesRefreshBothBuiltTabsAndLeaveAnUnbuiltOneAlone) {
    auto panel = open();
    auto skin = panel->skin();
    auto& observers = game::InterFaceManager::getInstance();
    // The stack is added to the data first and the observers are told afterwards. The bag page is
    // not built yet, so the update must pass it by. When the tab is shown it reads the data as it
    // is then, and the new stack is there without a second update.
    shopbagtest::addStack(15, SPECIAL_B, 2);
    observers.update(&game::IItemUpdate::updateBagItem, game::ItemInfoReceiveVo());
    EXPECT_FALSE(skin->bagPage()->isInited()) << "a tab never shown is not told";
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
    EXPECT_EQ(names(skin->bagPage()), (std::vector<std::string>{"itemName30001", "itemName30002"}));
    // A purchase: the shop reply refreshes the offers, the item reply the owned counts and the bag.
    shopbagtest::addOffer(HIDDEN, 0, 25);
    // The cast gives the null pointer the type the observer method takes. A bare nullptr has a
    // type of its own, from which a template cannot deduce that pointer type.
    observers.update(&game::IShopUpdate::updateShop, static_cast<const game::ShopInfoReceiveVo*>(nullptr));
    shopbagtest::addStack(17, SPECIAL, 4);
    observers.update(&game::IItemUpdate::updateBagItem, game::ItemInfoReceiveVo());
    EXPECT_EQ(skin->shopPage()->list()->datas().size(), 3u) << "the new offer";
    EXPECT_EQ(skin->bagPage()->list()->datas().size(), 3u) << "the new stack";
    // Stack 17 was added after 15 but stands before it, because its item 30001 comes before 30002.
    // The two stacks of 30001, 14 and 17, stay separate entries and are not added up.
    EXPECT_EQ(game::ItemAnalysisData::getInstance().items, (std::vector<std::string>{"14", "17", "15"}))
        << "by item type";
}

// The steps hand over from one part to the next. The skin's step selects the bag tab, the bag's
// step 16 selects the gift sub-tab, and its step 17 uses the first gift. startStep tells whether a
// part can take its step now, and doStep takes it.
TEST_F(ShopBagPanelTest, TheTutorialLeadsToTheBagThenItsGiftsThenUsesTheFirstGift) {
    nettest::LoopbackGameConnection server;
    auto panel = open();
    auto skin = panel->skin();
    auto bag = skin->bagPage();
    game::NoobData::index = 15;
    EXPECT_TRUE(skin->startStep(""));
    // The bag page refuses the step while its tab is hidden, although the tutorial has reached it.
    // Otherwise the step could point at a page the player cannot see.
    EXPECT_FALSE(bag->startStep("")) << "not shown yet";
    skin->doStep();
    EXPECT_EQ(skin->tabs()->selectedIndex(), game::ShopBagSkin::BAG_TAB);
    struct Case {
        uint32_t index;
        const char* noobId;
    };
    // The bag names its step by the tutorial's index: 15 and 16 both give step_16, and 17 gives
    // step_17. So the page already answers for its first step while the skin's step is still the
    // current one.
    for (const Case& c : {Case{15, "step_16"}, Case{16, "step_16"}, Case{17, "step_17"}}) {
        game::NoobData::index = c.index;
        EXPECT_EQ(bag->noobId(), c.noobId) << c.index;
    }
    game::NoobData::index = 16;
    EXPECT_TRUE(bag->startStep(""));
    bag->doStep();
    EXPECT_EQ(bag->selectedSubTab(), 4) << "the gift sub-tab";
    game::NoobData::index = 17;
    EXPECT_TRUE(bag->startStep(""));
    // Finished steps send the tutorial's progress too: the use is picked out among them.
    auto uses = [&server](size_t atLeast) {
        size_t count = 0;
        for (const auto& frame : server.frames(atLeast))
            if (body(frame, 2, 6) == std::vector<uint8_t>{0xA7, 0x13, 7, 0}) ++count;
        return count;
    };
    EXPECT_EQ(uses(1), 0u);
    bag->doStep();
    EXPECT_EQ(uses(3), 1u) << "the first gift row's use one";
    skin->tabs()->setSelectedIndex(game::ShopBagSkin::SHOP_TAB);
    EXPECT_FALSE(bag->startStep("")) << "its tab is not selected";
}

// A row gets an index into the shared key lists, not the record itself, so the index can be out of
// date or the key can have lost its record. In all such cases the row has to end up blank, with
// its button hidden.
TEST_F(ShopBagPanelTest, ARowGivenAnIndexPastItsKeysOrAKeyWithoutARecordShowsNothingAndActsOnNothing) {
    auto& keys = game::ItemAnalysisData::getInstance();
    // Index 0 has a record in both lists. At index 1 the keys are well formed but belong to no
    // offer and no stack, and at index 2 there is text that is no key, or an empty one.
    keys.shops = {game::GoodsVo::makeIndex(1001, SPECIAL, 0, 0, 1), "1001&1&0&0&1", "no offer"};
    keys.items = {"11", "99", ""};
    auto shopRow = engine::JOpenListItem::create<game::ShopListItem>(500);
    auto bagRow = engine::JOpenListItem::create<game::BagListItem>(500);
    shopRow->setData(uint32_t(0));
    bagRow->setData(uint32_t(0));
    ASSERT_EQ(shopRow->nameText()->text(), "itemName30001");
    ASSERT_EQ(bagRow->nameText()->text(), "itemName400001");
    // Indices 1 and 2 hit the keys without a record, 3 is one past the end and 4000000000 is far
    // past it. The last two are not a uint32_t at all: a negative int and the text "0", which must
    // not be taken for index 0.
    for (const std::any& value :
         {std::any(uint32_t(1)), std::any(uint32_t(2)), std::any(uint32_t(3)),
          std::any(uint32_t(4000000000u)), std::any(-1), std::any(std::string("0"))}) {
        // Both rows are filled with the good index before each bad value. What is checked is thus
        // that old contents are cleared, and not just that a row which never had any stays blank.
        shopRow->setData(uint32_t(0));
        bagRow->setData(uint32_t(0));
        shopRow->setData(value);
        bagRow->setData(value);
        EXPECT_EQ(shopRow->nameText()->text(), "");
        EXPECT_EQ(shopRow->key(), "");
        EXPECT_FALSE(shopRow->goods());
        EXPECT_FALSE(shopRow->buyButton()->visible());
        EXPECT_EQ(bagRow->nameText()->text(), "");
        EXPECT_EQ(bagRow->key(), "");
        EXPECT_FALSE(bagRow->useBtn()->visible());
    }
    // These rows belong to no list that would dispose of them, so the test does it.
    shopRow->dispose();
    bagRow->dispose();
}

TEST_F(ShopBagPanelTest, GiftsFollowTheTwoMarks) {
    // Sets a 64-bit mark from its low and high words, in that order. The cases use the two halves
    // apart, so the helper keeps them apart.
    auto mark = [](uint32_t id, uint32_t low, uint32_t high) {
        game::MarkInfoItemVo vo;
        vo.idMask = id;
        vo.i64MaskData = game::UInt64(low, high);
        game::MarkInfoLogic::getStance().AddListMarkItem(vo);
    };
    struct Case {
        const char* name;
        std::function<void()> marks;
        bool open;
        bool belowMax;
    };
    // Mark 5003 opens the gifts and 5004 closes them again at 10000. Both go by the low word
    // alone: 5003 with words 0 and 1 counts as unset, and 5004 at 2^32 + 5 counts as 5, so it is
    // still below the maximum. The limit itself is already too much: 9999 passes and 10000 does
    // not.
    const std::vector<Case> cases = {
        {"no marks", [] {}, false, true},
        {"5003 at 1", [&] { mark(5003, 1, 0); }, true, true},
        {"5003 with a zero low word", [&] { mark(5003, 0, 1); }, false, true},
        {"5004 at 9999", [&] { mark(5003, 1, 0), mark(5004, 9999, 0); }, true, true},
        {"5004 at 10000", [&] { mark(5003, 1, 0), mark(5004, 10000, 0); }, true, false},
        {"5004 at 2^32 + 5", [&] { mark(5003, 1, 0), mark(5004, 5, 1); }, true, true},
    };
    for (const Case& c : cases) {
        // Marks stay until they are reset, so without this the 5003 of one case would still be set
        // in the next.
        game::MarkInfoLogic::resetForTests();
        c.marks();
        EXPECT_EQ(game::GiveGiftLogic::getInstance().openGiftMode(), c.open) << c.name;
        EXPECT_EQ(game::GiveGiftLogic::getInstance().openGiftMaxMode(), c.belowMax) << c.name;
    }
}

TEST_F(ShopBagPanelTest, TheGiftWindowSendsActionSeventeenForTheMemberOnOkAndNothingOnCancel) {
    // Here a finished mediator, created with 77, goes out with the event, where open() sends a
    // class. Mark 5003 is set beforehand, as it is the one that opens the gift mode.
    game::MarkInfoItemVo vo;
    vo.idMask = 5003;
    vo.i64MaskData = game::UInt64(1, 0);
    game::MarkInfoLogic::getStance().AddListMarkItem(vo);
    auto gifts = engine::Mediator::create<game::GiveGiftMediator>(77);
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      std::static_pointer_cast<engine::Mediator>(gifts));
    frame();
    // The gift window writes its offers to the same key list that the shop's rows read. The list
    // therefore holds what was listed last, and its order here is the order of the window's rows.
    const auto& keys = game::ItemAnalysisData::getInstance().shops;
    // Special, speed-up and war offers of bundle size 1, no resource and no gift.
    EXPECT_EQ(keys, (std::vector<std::string>{game::GoodsVo::makeIndex(1001, SPECIAL, 0, 0, 1),
                                              game::GoodsVo::makeIndex(1001, SPECIAL_B, 0, 0, 1),
                                              game::GoodsVo::makeIndex(1001, SPEED, 0, 0, 1),
                                              game::GoodsVo::makeIndex(1001, WAR, 0, 0, 1)}));
    auto skin = std::dynamic_pointer_cast<game::GiveGiftSkin>(gifts->panel());
    auto rows = rowsOf<game::GiveGiftListItem>(skin->list()->items());
    ASSERT_FALSE(rows.empty());
    // Cancel comes first, so that a message sent in spite of it would be found before OK sends the
    // real one. Each pass has its own server, which keeps the frames of the two answers apart.
    for (uint32_t button : {engine::JAlert::CANNEL, engine::JAlert::OK}) {
        nettest::LoopbackGameConnection server;
        rows[0]->onGift();
        EXPECT_EQ(dialogTitle(), "buy.giveGiftListItem.des6");
        press(button);
        const auto frames = server.frames(button == engine::JAlert::OK ? 1 : 0);
        if (button != engine::JAlert::OK) {
            EXPECT_TRUE(frames.empty());
            continue;
        }
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(body(frames[0], 2, 6), (std::vector<uint8_t>{0xA7, 0x13, 17, 0}));
    }
}

// The time is handed to the lookup, so no clock has to be moved. The result 0 stands for no pack,
// which is why the sample ids begin at 1.
TEST_F(ShopBagPanelTest, TheBannerShowsTheCurrentTimedPackWithTheSmallestOrder) {
    struct Pack {
        uint32_t id, start, end, order;
    };
    struct Case {
        const char* name;
        std::vector<Pack> packs;
        uint32_t current;
    };
    // A pack counts while start <= now <= end. With the end at NOW it is still current, with NOW -
    // 1 it is not. NO_END keeps a pack out although its start has passed. Among several current
    // packs the smaller order wins: 6 with order 3 beats 5 with order 7, although 5 was added
    // first.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"an endless pack never", {{1, NOW - 10, game::BuyGiftLogic::NO_END, 1}}, 0},
        {"a future pack not yet", {{2, NOW + 10, NOW + 100, 1}}, 0},
        {"the end is inclusive", {{3, NOW - 10, NOW, 1}}, 3},
        {"one second after the end", {{4, NOW - 10, NOW - 1, 1}}, 0},
        {"the smallest order", {{5, NOW - 10, NOW + 10, 7}, {6, NOW - 10, NOW + 10, 3}}, 6},
    };
    for (const Case& c : cases) {
        game::PayGiftData::getInstance().dataDispose();
        for (const Pack& p : c.packs) shopbagtest::addPack(*store, p.id, p.start, p.end, p.order);
        EXPECT_EQ(game::BuyGiftLogic::currentSaleGiftIdAt(NOW), c.current) << c.name;
    }
}

TEST_F(ShopBagPanelTest, TheBannerGoesFromNoPackToThePackAndToItsEnd) {
    game::HotSalePage empty(600, 120);
    EXPECT_EQ(empty.state(), game::HotSalePage::State::NO_PACK);
    EXPECT_FALSE(empty.buyButton()->visible());
    // The pack is added after the banner was built, so the banner learns of it through updateGift.
    // Its end is NOW + 1 and still included in the sale, so NOW + 2 below is the first second at
    // which it is over.
    shopbagtest::addPack(*store, 8, NOW - 10, NOW + 1, 1);
    empty.updateGift();
    EXPECT_EQ(empty.state(), game::HotSalePage::State::PACK);
    EXPECT_EQ(empty.giftId(), 8u);
    EXPECT_TRUE(empty.buyButton()->visible());
    EXPECT_EQ(empty.bonusText()->text(), "1,234,567buy.ads.moneyName");
    EXPECT_EQ(empty.multipleText()->text(), "4x");
    setNow(NOW + 2);
    // The tick is called by hand, as no frames run in this test. It has to notice the end, show
    // zero time left, hide the buy button and stop its own ticking.
    empty.onTick();
    EXPECT_EQ(empty.state(), game::HotSalePage::State::ENDED);
    EXPECT_EQ(empty.countdownText()->text(), "buy.ads.endtime00:00:00");
    EXPECT_EQ(empty.prizeText()->text(), "buy.hotBuyEnd");
    EXPECT_FALSE(empty.buyButton()->visible());
    EXPECT_FALSE(empty.ticking());
    empty.dispose();
}

// A pack the server takes back (removed, or its sale window moved away) leaves the banner bare:
// it no longer counts down nor offers a button for a pack that is not on sale.
TEST_F(ShopBagPanelTest, ThePackTakenBackLeavesTheBannerWithoutPack) {
    struct Case {
        const char* name;
        std::function<void()> takeBack;
    };
    // Two ways to lose a pack: its record is gone, or the same id 8 comes again with a start that
    // lies ahead. In the second case the record still exists, so a banner that asked just whether
    // its pack is known would keep it on show.
    const std::vector<Case> cases = {
        {"removed", [] { game::PayGiftData::getInstance().dataDispose(); }},
        {"its window moved ahead", [this] { shopbagtest::addPack(*store, 8, NOW + 50, NOW + 100, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PayGiftData::getInstance().dataDispose();
        shopbagtest::addPack(*store, 8, NOW - 10, NOW + 100, 1);
        game::HotSalePage banner(600, 120);
        ASSERT_EQ(banner.state(), game::HotSalePage::State::PACK);
        ASSERT_TRUE(banner.ticking());
        c.takeBack();
        banner.updateGift();
        // Back to NO_PACK and not to ENDED: a pack that was taken back leaves no closing words and
        // no zero countdown. The id goes back to 0 as well, so that nothing refers to the old
        // pack.
        EXPECT_EQ(banner.state(), game::HotSalePage::State::NO_PACK);
        EXPECT_EQ(banner.giftId(), 0u);
        EXPECT_FALSE(banner.buyButton()->visible());
        EXPECT_FALSE(banner.countdownText()->visible());
        EXPECT_FALSE(banner.prizeText()->visible());
        EXPECT_FALSE(banner.bonusText()->visible());
        EXPECT_FALSE(banner.ticking()) << "no countdown for a pack not on sale";
        banner.dispose();
    }
}

// At the banner's widths (the wide stages' and the 4:3 one's): the pack's box stands under the
// ribbon and above the tab bar (which covers the banner's last 12), its multiple beside it, and no
// text lies over the box, the multiple or the ribbon's word, nor under the buy button.
TEST_F(ShopBagPanelTest, AtEveryWidthTheBannersRibbonBoxMultipleAndTextsStandApart) {
    shopbagtest::addPack(*store, 8, NOW - 10, NOW + 100, 1);
    for (double width : {638.0, 766.0}) {
        SCOPED_TRACE(width);
        // The tab bar covers the lowest 12 of 120, so the box has to end at 108, with half a unit
        // allowed for rounding.
        constexpr double HEIGHT = 120, TAB_BAR = 12;
        game::HotSalePage banner(width, HEIGHT);
        ASSERT_EQ(banner.state(), game::HotSalePage::State::PACK);
        // Measures a part in the banner's own space. All the rectangles compared below share it,
        // so the banner need not stand on a stage.
        const auto at = [&](const rt::DisplayObject& part) { return part.getBounds(&banner); };
        const rt::Rectangle ribbon = at(*banner.ribbon()), box = at(*banner.box()),
                            multiple = at(*banner.multipleText()), hot = at(*banner.hotText());
        EXPECT_FALSE(box.intersects(ribbon)) << "the box over the ribbon";
        EXPECT_LE(box.bottom(), HEIGHT - TAB_BAR + 0.5) << "the box under the tab bar";
        EXPECT_FALSE(multiple.intersects(box)) << "the multiple over the box";
        for (const auto& text :
             {banner.prizeText(), banner.addInfoText(), banner.countdownText(), banner.bonusText()}) {
            SCOPED_TRACE(text->text());
            const rt::Rectangle line = at(*text);
            EXPECT_FALSE(line.intersects(box));
            EXPECT_FALSE(line.intersects(multiple));
            EXPECT_FALSE(line.intersects(hot)) << "over the ribbon's word";
            EXPECT_LE(line.right(), at(*banner.buyButton()).left() + 0.5) << "under the buy button";
        }
        banner.dispose();
    }
}

TEST_F(ShopBagPanelTest, TheBannersBuyPaysForItsPackAndItsTapOpensThePackWindowWhileChargingIsOn) {
    game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
    shopbagtest::addPack(*store, 8, NOW - 10, NOW + 100, 1);
    struct Case {
        bool charge;
        bool paid;
        bool window;
    };
    // With charging on, the buy button hands a payment to the platform and a tap opens the pack
    // window. With it off, neither may happen, so the second case checks the absence of both.
    for (const Case& c : {Case{true, true, true}, Case{false, false, false}}) {
        game::PusherConfig::CLIENT_CHARGE = c.charge;
        // A new platform for each case, so that paymentVo() starts out empty and the payment of
        // the first case is not taken for one of the second.
        game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
        auto banner = std::make_shared<game::HotSalePage>(600, 120);
        banner->onBuy();
        const auto& paid = game::PlatformManager::getInstance().paymentVo();
        EXPECT_EQ(paid.has_value(), c.paid) << c.charge;
        if (paid) {
            EXPECT_EQ(paid->id, 8u);
            EXPECT_EQ(paid->unitPriceCents, 9900u) << "the pack's price in cents";
        }
        banner->onTap();
        frame();
        auto window = openPanel<game::HotOnlyMediator>();
        EXPECT_EQ(window != nullptr, c.window) << c.charge;
        if (window) {
            EXPECT_EQ(window->giftId(), 8u);
        }
        engine::PanelManager::instance().removeAllPanel();
        banner->dispose();
    }
    // The loop leaves charging switched off, and both the flag and the platform are shared by the
    // whole process. They are put back here so that later tests do not inherit them.
    game::PusherConfig::CLIENT_CHARGE = true;
    game::PlatformManager::resetForTests();
}

TEST_F(ShopBagPanelTest, ThePackWindowListsEveryPackOrOnlyItsOwnOnceListed) {
    shopbagtest::addPack(*store, 5, NOW - 10, NOW + 100, 7);
    shopbagtest::addPack(*store, 6, NOW - 10, game::BuyGiftLogic::NO_END, 3);
    // Reads the pack ids from the list's data and not from its rows. The values are held as
    // std::any, and the cast throws if they are not uint32_t.
    auto datas = [](const game::HotOnlyPage& page) {
        std::vector<uint32_t> out;
        for (const auto& value : page.list()->datas()) out.push_back(std::any_cast<uint32_t>(value));
        return out;
    };
    game::HotOnlyPage all(600, 500);
    // The id 0 asks for every pack. The endless pack 6 is listed here although the banner passes
    // over such packs, and it stands before 5 because its order 3 is smaller than 7.
    all.updateInfo(0);
    EXPECT_EQ(datas(all), (std::vector<uint32_t>{6, 5})) << "in the store's order";
    game::HotOnlyPage one(600, 500);
    // A window for a single pack may open before that pack is known. It stays empty until an
    // update brings the pack, and from then on it keeps showing it, even after the pack is
    // removed. The last expectation holds that rule.
    one.updateInfo(9);
    EXPECT_TRUE(datas(one).empty()) << "not listed yet";
    shopbagtest::addPack(*store, 9, NOW - 10, NOW + 100, 1);
    one.updateGift();
    EXPECT_EQ(datas(one), (std::vector<uint32_t>{9}));
    game::PayGiftReceiveVo gone;
    gone.idData = 9;
    game::PayGiftData::getInstance().removeGift(gone);
    one.updateGift();
    EXPECT_EQ(datas(one), (std::vector<uint32_t>{9})) << "a removed single pack stays shown";
    all.dispose();
    one.dispose();
}

TEST_F(ShopBagPanelTest, TheWindowIsDrawnAtA43AndAWideStage) {
    // The pack runs for another 90000 seconds, which is 25 hours, so the banner is drawn with a
    // countdown of more than a day.
    shopbagtest::addPack(*store, 9, NOW - 10, NOW + 90000, 1);
    for (const char* code : {"43", "169"}) {
        useAspect(citypanel::aspectOf(code));
        auto panel = open();
        ASSERT_TRUE(panel) << code;
        frame();
        // Each of the three views, shop, gift sub-tab and chooser, is drawn under its own name and
        // has to reach a minimum, so a view that comes out nearly blank fails.
        EXPECT_GT(drawPanels(citypanel::aspectOf(code), "shop-bag"), 20u) << code;
        auto skin = panel->skin();
        skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
        skin->bagPage()->selectSubTab(4);
        frame();
        EXPECT_GT(drawPanels(citypanel::aspectOf(code), "shop-bag-gifts"), 20u) << code;
        auto offer = game::ShopInfoData::getInstance().getGoodsVoByData(1001, SPECIAL, 0, 0, 1);
        game::ShopBagActions::chooseAndBuy(*offer);
        frame();
        EXPECT_GT(drawPanels(citypanel::aspectOf(code), "shop-bag-chooser"), 20u) << code;
        // The chooser is an alert and not a panel, so the two are closed separately. Both have to
        // be gone before the next stage size is set, or its pictures would show what was left over
        // from this one.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
