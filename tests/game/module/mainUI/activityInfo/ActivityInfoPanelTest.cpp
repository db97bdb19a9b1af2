// The opening-activity panel over the sample UI pack: its tabs by the
// charging switch and the gift pack, the first-charge gifts and their
// contents pop-up, the cumulative-charge tiers and the seven sign-in days
// with their labels, glow and prize pop-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../city/panel/PanelFinger.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/ITabPage.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/SignPrizeDayCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "game/module/buy/view/hot/HotOnlyMediator.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoSkin.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTabPage.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstChargePage.h"
#include "game/module/mainUI/view/activityInfo/FirstItemAlertRender.h"
#include "game/module/mainUI/view/activityInfo/FirstItemPage.h"
#include "game/module/mainUI/view/activityInfo/FirstItemUint.h"
#include "game/module/mainUI/view/activityInfo/FirstUint.h"
#include "game/module/mainUI/view/activityInfo/SignAwardItemAlertRender.h"
#include "game/module/mainUI/view/activityInfo/SignAwardListItem.h"
#include "game/module/mainUI/view/activityInfo/SignAwardListPage.h"
#include "game/module/mainUI/view/activityInfo/SignAwardPage.h"
#include "game/module/mainUI/view/activityInfo/TotalItemPageListItem.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/Value.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/TestPaths.h"
#include "support/UiPackSupport.h"

namespace activityinfotest {
namespace {

using game::ActivityInfoTabPage;

// Drives the opening-activity panel, its pages, list rows and pop-ups without a running game,
// using language and name texts written in the fixture. SetUp points the engine's global pools at
// objects the fixture owns, and TearDown resets the shared state, so settings do not leak from one
// test to the next. Time and loading move only when a test advances the juggler or updates the
// atlas store. Panel openings and closings are read from a log of bus events, while pop-ups are
// found by their id. Store rows, the charge switch and the day have to be set before the view that
// reads them is created.
constexpr uint32_t FIRST_CHARGE_GIFT = 1001;

class ActivityInfoPanelTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip leaves SetUp here, but GoogleTest still runs TearDown, so everything reset
        // there must cope with never having been set up.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        // Both globals share the fixture's juggler, so one advanceTime call moves everything that
        // runs on either.
        engine::StageConstants::juggler = juggler;
        engine::Pools::juggler = juggler;
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::movieClipManager = atlases;
        engine::Pools::resource = std::make_shared<engine::Resource>();
        game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
        game::PusherConfig::resetForTests();
        alertRoot = std::make_shared<rt::Sprite>();
        // Alerts are placed under alertRoot, apart from any panel, and get plain quads for the two
        // parts these factories make.
        engine::JAlert::initilize(
            alertRoot, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        for (const char* type : {game::ViewManager::ADD_PANEL, game::ViewManager::REMOVE_PANEL})
            listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this, type](rt::Event& e) {
                    // The pointer form of any_cast gives null for another type of data instead of
                    // throwing, and such an event is logged as "?". The log keeps the order of
                    // events, which a test compares as a whole.
                    const auto* panel = std::any_cast<game::PanelClass>(&e.data());
                    busEvents.push_back(std::string(type) + " " + (panel ? panel->name() : "?"));
                }));
        // The glow's effect row, as the configuration reader hands it over.
        auto glow = std::make_shared<game::EffectCfgVo>();
        glow->id = game::SignAwardListItem::GLOW_EFFECT;
        glow->fps = 10;
        glow->pivotX = 12;
        glow->pivotY = 12;
        glow->loop = 1;
        rt::Value row = rt::Value::object("effect");
        // The typed row travels inside the generic value as its record.
        row.asObject()->record = std::shared_ptr<const game::EffectCfgVo>(glow);
        rt::Value effects = rt::Value::object();
        // This key has to be GLOW_EFFECT written as text; the second assertion below proves that
        // the row is found under that number.
        effects.set("10009", row);
        ASSERT_TRUE(store->setTable("effect", effects));
        ASSERT_TRUE(store->effectTable().get(game::SignAwardListItem::GLOW_EFFECT));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are removed before anything else is taken
        // down.
        listeners.clear();
        engine::JAlert::resetForTests();
        engine::MovieClipManager::resetForTests();
        engine::AutoRelease::resetForTests();
        engine::StageConstants::resetForTests();
        game::AssetsPathConfig::resetForTests();
        game::PusherConfig::resetForTests();
        StoreTest::TearDown();
    }
    // The XML reader turns each &amp; into &, so G1's contents arrive as
    // "30002&3&+x_30003&2&a&b_q&1". Day titles are given only for days 0, 1 and 6.
    std::string languageXml() const override {
        return R"(<language><award>Award</award><Confirm>OK</Confirm><warResult><confirm>Fine</confirm></warResult>
<activityInfo><des>Opening</des>
<firstCharge name="First" id="1001"><btnGo>Go</btnGo><firstItemPage>
<firstItem name="G0" items="30001&amp;5_30002">item/1.img</firstItem>
<firstItem name="G1" items="30002&amp;3&amp;+x_30003&amp;2&amp;a&amp;b_q&amp;1">item/2.img</firstItem>
<firstItem name="G2" items="">item/3.img</firstItem><firstItem name="G3" items="">item/4.img</firstItem>
<firstItem name="G4" items="">item/5.img</firstItem><firstItem name="G5" items="">item/6.img</firstItem>
</firstItemPage></firstCharge>
<totalCharge name="Total"><totalItemPage pic=""><totalList>
<tier des="Tier 100"><totalListItem name="A">item/a.img</totalListItem><totalListItem name="B">item/b.img</totalListItem></tier>
<tier des="Tier 500"/></totalList></totalItemPage></totalCharge>
<signAwardPage name="Sign"><prop>Prop</prop><acer>Acer</acer>
<currentAward0>Day 0</currentAward0><currentAward1>Day 1</currentAward1><currentAward6>Day 6</currentAward6>
</signAwardPage><godWeapon name="Weapon"/></activityInfo></language>)";
    }
    // Only 730001 and 110001 have names here, which lets the label tests tell a named prize from
    // one that takes the page's Prop or Acer text.
    std::string namesXml() const override {
        return "<names><itemName730001>Blade</itemName730001><equipName110001>Sword</equipName110001></"
               "names>";
    }
    // The id has to match the one on firstCharge in the language XML, 1001.
    void offerFirstCharge() {
        auto pack = std::make_shared<game::PayGiftReceiveVo>();
        pack->idData = FIRST_CHARGE_GIFT;
        game::PayGiftData::getInstance().updateGift(pack);
    }
    // dayId is the day within the week, from 1 to 7, not the running total of sign-in days.
    void signPrizes(uint32_t id, uint32_t dayId, const std::string& prizes) {
        game::SignPrizeDayCfgVo row;
        row.id = id;
        row.dayId = dayId;
        row.type = 1;
        row.itemType = prizes;
        store->signPrizeDay.add(row.id, row);
    }
    void equipment(uint32_t id) {
        game::EquipCfgVo row;
        row.id = id;
        // For 110001 this gives the key equipName110001, which namesXml resolves to "Sword".
        row.tpeyName = "equipName" + std::to_string(id);
        row.catalog = "equip";
        row.icon = id;
        store->equipment.add(row.id, row);
    }
    // Runs the atlas store until the movie-clip manager has nothing left to load.
    void loadAtlases() {
        // Stops after 200 updates, so a picture that never arrives ends in a failed assertion in
        // the caller and not in an endless loop.
        for (int i = 0; i < 200 && (engine::MovieClipManager::currentLoadUrl() ||
                                    engine::MovieClipManager::numWaiting() > 0);
             ++i)
            atlases->update();
    }
    // Counts how often the glow's frames are in use; no record means 0. This shows whether a row
    // has handed its glow back.
    static int glowUses() {
        const auto* record =
            engine::MovieClipManager::useRecordOf(std::to_string(game::SignAwardListItem::GLOW_EFFECT));
        return record ? record->count : 0;
    }
    // Works on its own copy of the row and gives it a name key made from its id: 730001 becomes
    // itemName730001, which is "Blade".
    static game::ItemCfgVo named(game::ItemCfgVo row) {
        row.name = "itemName" + std::to_string(row.id);
        return row;
    }
    // The index counts days after the current one: 0 is today and 6 the last day shown. The row is
    // filled before it is returned.
    static std::shared_ptr<game::SignAwardListItem> row(uint32_t index) {
        auto item = engine::JOpenListItem::create<game::SignAwardListItem>(460.0);
        item->setData(index);
        return item;
    }
    static std::vector<std::string> labels(const game::SignAwardListItem& item) {
        std::vector<std::string> out;
        // A prize that could not be resolved leaves a null cell, which is written as "(gap)" so
        // the places of the others stay visible.
        for (const auto& cell : item.cells()) out.push_back(cell ? cell->txtValue() : "(gap)");
        return out;
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::AssetStore> atlases = std::make_shared<rt::AssetStore>();
    std::shared_ptr<rt::Sprite> alertRoot;
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> busEvents;
};

TEST_F(ActivityInfoPanelTest, TheTabsFollowTheChargeSwitchAndTheFirstChargeGiftPack) {
    struct Case {
        bool charge;
        bool giftOffered;
        std::vector<std::string> tabs;
    };
    // With charging off, both charge tabs are gone even though the gift is offered. With it on,
    // only the first-charge tab depends on the gift.
    const Case cases[] = {
        {false, true, {ActivityInfoTabPage::SIGN_AWARD, ActivityInfoTabPage::GOD_WEAPON}},
        {true,
         false,
         {ActivityInfoTabPage::TOTAL_CHARGE, ActivityInfoTabPage::SIGN_AWARD,
          ActivityInfoTabPage::GOD_WEAPON}},
        {true,
         true,
         {ActivityInfoTabPage::FIRST_CHARGE, ActivityInfoTabPage::TOTAL_CHARGE,
          ActivityInfoTabPage::SIGN_AWARD, ActivityInfoTabPage::GOD_WEAPON}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "charge " << c.charge << ", gift " << c.giftOffered);
        // Clears the pack offered by the previous case; the gift and the switch must both be
        // settled before the panel is created, as it chooses its tabs then.
        game::PayGiftData::getInstance().resetForTests();
        if (c.giftOffered) offerFirstCharge();
        game::PusherConfig::CLIENT_CHARGE = c.charge;
        auto panel = engine::Mediator::create<game::ActivityInfoMedia>();
        ASSERT_EQ(panel->tabs(), c.tabs);
        EXPECT_EQ(panel->selected(), 0u);
        EXPECT_EQ(panel->skin()->titleText()->text(), "Opening");
        // Only the selected page is built; the others wait for their first selection.
        const auto& pages = panel->tabPage()->pages();
        ASSERT_EQ(pages.size(), c.tabs.size());
        EXPECT_TRUE(pages[0]->isInited());
        for (size_t i = 1; i < pages.size(); ++i) EXPECT_FALSE(pages[i]->isInited()) << i;
        // Red marks the label of the selected tab.
        EXPECT_EQ(panel->tabPage()->buttons()[0]->textField()->color(), 0xFF0000u);
        panel->select(1);
        EXPECT_TRUE(pages[1]->isInited());
        EXPECT_FALSE(pages[0]->view()->parent()) << "the page left is taken off";
        EXPECT_FALSE(pages[0]->view()->isDisposed()) << "and kept";
        // The tab set stays for the panel's life.
        game::PayGiftData::getInstance().resetForTests();
        // The gift was withdrawn just above, yet the tabs must be the ones chosen at creation.
        EXPECT_EQ(panel->tabs(), c.tabs);
        panel->dipsose();
    }
}

TEST_F(ActivityInfoPanelTest, TheFirstChargeButtonClosesThePanelBeforeOpeningThePackWindow) {
    // The panel's first tab, the first-charge page, pressed as a finger would.
    offerFirstCharge();
    game::PusherConfig::CLIENT_CHARGE = true;
    auto panel = engine::Mediator::create<game::ActivityInfoMedia>();
    ASSERT_EQ(panel->tabs().front(), ActivityInfoTabPage::FIRST_CHARGE);
    // The panel gets a root of its own beside alertRoot, and the finger is given both.
    auto windows = std::make_shared<rt::Sprite>();
    windows->addChild(panel->skin()->show());
    // The callback lets the finger move time on by 0.05 seconds a step; nothing else advances the
    // juggler here.
    citypanel::PanelFinger finger(windows, alertRoot, [this] { juggler->advanceTime(0.05); });
    finger.settle();
    ASSERT_TRUE(finger.press("activityInfo.firstCharge.btnGo"));
    // The whole log is compared, so the order counts: the panel is removed first, then the pack
    // window is added, with no other panel event in between.
    EXPECT_EQ(busEvents,
              (std::vector<std::string>{
                  std::string("remove_panel ") + game::PanelClass::of<game::ActivityInfoMedia>().name(),
                  std::string("add_panel ") + game::PanelClass::of<game::HotOnlyMediator>().name()}));
    panel->dipsose();
}

TEST_F(ActivityInfoPanelTest, GiftContentsSkipShortEntriesAndAppendAThirdPart) {
    struct Case {
        std::string items;
        std::vector<game::DayItemAlertEntry> rows;
    };
    // Entries are split at "_" and their parts at "&". "30002" alone has no count and is dropped;
    // "30002&3&+x" has exactly three parts and keeps "+x"; "30003&2&a&b" has four and gets no
    // suffix. An id or count that is not a number, as in "q&1" or "30004&z", drops the entry.
    const Case cases[] = {
        {"30001&5", {{30001, 5, ""}}},
        {"30001&5_30002", {{30001, 5, ""}}},
        {"30002&3&+x_30003&2&a&b", {{30002, 3, "+x"}, {30003, 2, ""}}},
        {"q&1_30004&z_&", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto rows =
            game::ActivityInfoTexts::contentsRows(game::ActivityInfoTexts::splitContents(c.items));
        ASSERT_EQ(rows.size(), c.rows.size()) << c.items;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].itemType, c.rows[i].itemType) << c.items;
            EXPECT_EQ(rows[i].itemTypeNum, c.rows[i].itemTypeNum) << c.items;
            EXPECT_EQ(rows[i].nameAdd, c.rows[i].nameAdd) << c.items;
        }
    }
}

TEST_F(ActivityInfoPanelTest, TheSixGiftsStandInARingAndOpenTheirContents) {
    game::FirstItemPage page(300);
    ASSERT_EQ(page.gifts().size(), 6u);
    const double w = page.gifts()[0]->giftWidth();
    // Places are given in gift widths, as the width comes from the skin. The rows hold two gifts
    // each at heights 0, 100 and 200, with the middle pair standing furthest out.
    const double expected[6][2] = {{w, 0},   {2 * w + 20, 0},  {0, 100}, {3 * w + 20, 100},
                                   {w, 200}, {2 * w + 20, 200}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(page.gifts()[i]->x(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(page.gifts()[i]->y(), expected[i][1]) << i;
    }
    // The rightmost gift starts at 3 * w + 20 and is w wide, which gives 4 * w + 20.
    EXPECT_DOUBLE_EQ(page.ringWidth(), 4 * w + 20);

    page.gifts()[1]->unit()->tap();
    auto alert = engine::JAlert::getAlertById(game::FirstItemAlertRender::RENDER_ID);
    ASSERT_TRUE(alert);
    auto render = std::dynamic_pointer_cast<game::FirstItemAlertRender>(alert->itemRender());
    ASSERT_TRUE(render);
    EXPECT_EQ(render->titleText()->text(), "G1");
    // G1 lists three entries, but "q&1" has no numeric id, so two rows remain.
    ASSERT_EQ(render->rows().size(), 2u);
    EXPECT_EQ(render->rows()[0].nameAdd, "+x");
    EXPECT_EQ(render->button()->text(), "OK");
    render->button()->dispatchEventWith(rt::PackButton::TRIGGERED);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::FirstItemAlertRender::RENDER_ID));
    EXPECT_TRUE(busEvents.empty()) << "nothing but the pop-up";
}

TEST_F(ActivityInfoPanelTest, ATierShowsItsGiftsAndATierWithoutGiftsOnlyItsText) {
    auto tier = engine::JOpenListItem::create<game::TotalItemPageListItem>(460.0);
    // The cast makes the argument a size_t; a bare 0 would be an int.
    tier->setData(size_t(0));
    EXPECT_EQ(tier->desText()->text(), "Tier 100");
    ASSERT_EQ(tier->cells().size(), 2u);
    EXPECT_EQ(tier->cells()[1]->txtValue(), "B");
    const double scaled = tier->cells()[0]->cellWidth() * 0.8;
    // Cells are drawn at 0.8 of their width, starting at 20 with 5 between them. A cell 100 wide
    // would put the second at 20 + 80 + 5 = 105.
    EXPECT_DOUBLE_EQ(tier->cells()[1]->x(), 20 + scaled + 5);
    tier->setData(size_t(1));
    EXPECT_EQ(tier->desText()->text(), "Tier 500");
    // The same row is filled again, so the two cells of the first tier must be gone.
    EXPECT_TRUE(tier->cells().empty());
    tier->clear();
    EXPECT_EQ(tier->desText()->text(), "");
    tier->dispose();
}

TEST_F(ActivityInfoPanelTest, TheRowsShowTheCurrentDayAndTheSixAfterWithTheirLabels) {
    // Day 10 is the third of its week, day 16 the second.
    signPrizes(1, 3, "30001_100&300006_1&999_1&730001_2");
    signPrizes(2, 2, "110001_1&30002_5");
    // 999 is left without a row on purpose; it is the prize that becomes the gap.
    for (uint32_t id : {30001u, 30002u, 300006u, 730001u}) addItem(named(itemRow(id)));
    equipment(110001);
    // The day of the week is (day - 1) % 7 + 1. Row 0 is day 10, giving 3, and row 6 is day 16,
    // giving 2, the two days filled above.
    game::DayLoginData::getInstance().totalDay = 10;

    auto first = row(0);
    EXPECT_EQ(first->titleText()->text(), "Day 0");
    EXPECT_EQ(labels(*first), (std::vector<std::string>{"Prop", "Acer", "(gap)", "Blade"}));
    // A gap keeps its place: the fourth prize stands fourth.
    const double step = first->cells()[0]->cellWidth() * 0.8 + 20;
    // The fourth cell stands three full steps from the left margin of 20, so the empty third place
    // still takes its room.
    EXPECT_DOUBLE_EQ(first->cells()[3]->x(), 20 + 3 * step);
    // The glow's place is an index into the cells, counted from 0 with gaps included; 3 is the
    // prize 730001.
    EXPECT_EQ(first->glowPlace(), 3);

    auto last = row(6);
    EXPECT_EQ(last->titleText()->text(), "Day 6");
    EXPECT_EQ(labels(*last), (std::vector<std::string>{"Sword", "Prop"}));
    EXPECT_EQ(last->glowPlace(), 0);
    // Day 11 is the fourth of its week, for which no prizes are stored, and -1 stands for no glow.
    EXPECT_EQ(row(1)->glowPlace(), -1) << "day 11 has no prizes";
    first->dispose();
    last->dispose();
}

TEST_F(ActivityInfoPanelTest, ARowWithTwoGlowingPrizesShowsOneGlowOverTheSecondAndHandsItBack) {
    // The first and third prizes glow and the middle one does not, so place 2 below shows that the
    // later one wins.
    signPrizes(1, 1, "730001_1&30001_1&110001_1");
    for (uint32_t id : {30001u, 730001u}) addItem(itemRow(id));
    equipment(110001);
    game::DayLoginData::getInstance().totalDay = 1;
    auto item = row(0);
    // The glow's frames load through the atlas store, which has to be run before the clip can be
    // looked at.
    loadAtlases();
    ASSERT_TRUE(item->glow()) << "the sample effect's frames did not arrive";
    EXPECT_EQ(item->glowPlace(), 2);
    EXPECT_DOUBLE_EQ(item->glow()->x(), item->cells()[2]->x());
    EXPECT_DOUBLE_EQ(item->glow()->scaleX(), 0.8);
    // The glow lies over the cell, so it must not take touches meant for the prize below it.
    EXPECT_FALSE(item->glow()->touchable());
    EXPECT_TRUE(item->glow()->isPlaying());
    // Two prizes call for a glow, but the row holds the frames only once.
    EXPECT_EQ(glowUses(), 1);
    // Reused for a day without glow: the glow goes and its frames are handed back.
    item->setData(uint32_t(1));
    EXPECT_FALSE(item->glow());
    EXPECT_EQ(glowUses(), 0);
    item->setData(uint32_t(0));
    loadAtlases();
    EXPECT_EQ(glowUses(), 1);
    item->dispose();
    // Disposing a row whose glow is showing has to hand the frames back too, just as refilling it
    // does.
    EXPECT_EQ(glowUses(), 0);
}

TEST_F(ActivityInfoPanelTest, APrizeTapShowsItAndThePopUpOnlyCloses) {
    signPrizes(1, 1, "30001_100");
    addItem(itemRow(30001));
    game::DayLoginData::getInstance().totalDay = 1;
    auto item = row(0);
    item->cells()[0]->tap();
    auto alert = engine::JAlert::getAlertById(game::SignAwardItemAlertRender::RENDER_ID);
    ASSERT_TRUE(alert);
    auto render = std::dynamic_pointer_cast<game::SignAwardItemAlertRender>(alert->itemRender());
    ASSERT_TRUE(render);
    EXPECT_EQ(render->titleText()->text(), "Award");
    ASSERT_EQ(render->rows().size(), 1u);
    EXPECT_EQ(render->rows()[0].itemType, 30001u);
    EXPECT_EQ(render->rows()[0].itemTypeNum, 100u);
    // This label comes from warResult's confirm text; the gift contents pop-up takes the separate
    // Confirm text, "OK".
    EXPECT_EQ(render->button()->text(), "Fine");
    // Closes with the corner button here, where the gift test uses the confirm button.
    render->closeButton()->dispatchEventWith(rt::PackButton::TRIGGERED);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::SignAwardItemAlertRender::RENDER_ID));
    item->dispose();
}

TEST_F(ActivityInfoPanelTest, AHeaderPictureThatNeverLoadsKeepsTheSignInTabEmpty) {
    auto page = std::make_shared<game::SignAwardPage>(466, 500);
    page->initView();
    ASSERT_TRUE(page->list());
    // The list has been built but stays hidden along with the header, as it is shown only once the
    // header picture is there.
    EXPECT_FALSE(page->header()->visible());
    EXPECT_FALSE(page->list()->visible());
    page->initView();  // later calls build nothing more
    // Still two children after the second call: a repeated initView must not add another header or
    // list.
    EXPECT_EQ(page->numChildren(), 2);
    page->dispose();
}

}  // namespace
}  // namespace activityinfotest
