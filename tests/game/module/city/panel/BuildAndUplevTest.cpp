// The build and upgrade panel with its requirement list and award grid, and
// the choice of a building for an empty plot.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevAwardGrid.h"
#include "game/module/city/panel/BuildAndUplevAwardItem.h"
#include "game/module/city/panel/BuildAndUplevItem.h"
#include "game/module/city/panel/BuildAndUplevList.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevPage.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/BuildBuildingItem.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "runtime/controls/Check.h"

namespace {

using game::BuildAndUplevMaditor;
using game::BuildAndUplevSkin;

// Fixture for the panel tests. upgrade opens the panel on a standing building and build on an
// empty plot, both through the same ADD_PANEL event; view and keys then reach into what was
// opened. The tests change the city's data in place and let frame run the panel's repeated check.
class BuildAndUplevTest : public citypanel::CityPanelFixture {
protected:
    // The word for a price the shop does not offer.
    std::string languageXml() const override {
        // The closing tag is cut off by its length alone, so languageOfKeys must end in exactly
        // that tag, without even a line break behind it. Otherwise the added entry would land in
        // broken XML.
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml + "<no>none</no></language>";
    }
    std::shared_ptr<BuildAndUplevMaditor> upgrade(uint32_t index) {
        auto panel = engine::Mediator::create<BuildAndUplevMaditor>();
        // Setting the building before the panel is added puts it in upgrade mode, aimed one level
        // above the building. The farm at level 2 in slot 6 thus opens with level 3.
        panel->setBuildingData(slot(index));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        return panel;
    }
    std::shared_ptr<BuildAndUplevMaditor> build(uint32_t type, uint32_t plot = 30) {
        // The plot reaches the panel through the shared CityData::currentIndex and not through one
        // of its setters, so it is set before the panel opens.
        game::CityData::currentIndex = plot;
        auto panel = engine::Mediator::create<BuildAndUplevMaditor>();
        panel->setBuildingType(type);
        panel->setBuildingLevel(1);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        return panel;
    }
    static BuildAndUplevSkin& view(const std::shared_ptr<BuildAndUplevMaditor>& panel) {
        return *panel->skinView();
    }
    static std::vector<uint32_t> keys(const std::shared_ptr<BuildAndUplevMaditor>& panel) {
        return view(panel).page()->list()->keys();
    }
    static void own(uint32_t itemType, uint32_t amount) {
        game::ItemVo vo;
        vo.id = game::UInt64(itemType, 0);
        vo.itemType = itemType;
        vo.amount = amount;
        game::ItemInfoData::getInstance().addItemVo(vo);
    }
};

TEST_F(BuildAndUplevTest, TheTimeLinesShowTheTimeBeforeAndAfterTheBuildSpeedBonus) {
    struct Case {
        uint32_t time, bonus;
        const char* before;
        const char* after;
    };
    // The bonus counts in ten-thousandths and divides the time instead of being taken off it: 3600
    // * 10000 / (10000 + 1500) gives 3130 whole seconds, which is 52m10s. Taking off 15 percent
    // would give 51m. A time of 0 stays 0 with or without a bonus.
    for (const Case& c : {Case{3600, 1500, "oldTime1h", "needTime52m10s"},
                          Case{3600, 0, "oldTime1h", "needTime1h"}, Case{0, 1500, "oldTime0", "needTime0"}}) {
        SCOPED_TRACE(c.before);
        levelRow(17, 3).buildcosttime = c.time;
        game::CityData::player->buildSpeedAdd = c.bonus;
        auto panel = upgrade(6);
        EXPECT_EQ(view(panel).oldTimeText()->text(), c.before);
        EXPECT_EQ(view(panel).nowTimeText()->text(), c.after);
        if (c.time == 0) {
            // With the costs covered and no time to buy off, the instant price is a known 0, which
            // is different from the empty value for no price.
            EXPECT_EQ(view(panel).buildnowspend(), 0u);
        }
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(BuildAndUplevTest, BuildModeAndUpgradeModeNameTheirButtonsAndLevels) {
    auto building = build(18);
    EXPECT_FALSE(building->isUplev());
    EXPECT_EQ(view(building).dispBtn->text(), "buildBuildImmediately\n ");
    EXPECT_EQ(view(building).upBtn->text(), "buildBuild");
    // In build mode the bar shows 0 while buildLevel is 1, the level to be built. In upgrade mode
    // both give the level aimed at: the city hall at 3 shows 4/5 and reports 4.
    EXPECT_EQ(view(building)._progressBar->label()->text(), "0/5");
    EXPECT_EQ(view(building).buildLevel(), 1u);
    engine::PanelManager::instance().removeAllPanel();

    auto upgrading = upgrade(1);
    EXPECT_TRUE(upgrading->isUplev());
    EXPECT_EQ(view(upgrading).dispBtn->text(), "buildUpgradeImmediately\n ");
    EXPECT_EQ(view(upgrading).upBtn->text(), "buildUpgrade");
    EXPECT_EQ(view(upgrading).buildLevel(), 4u);
    EXPECT_EQ(view(upgrading)._progressBar->label()->text(), "4/5");
    EXPECT_FALSE(view(upgrading).onkeyup()) << "no other city hall stands higher";
}

// Takes one open panel through its states by changing the data under it. The skin looks at the
// data again once a second, so a change shows only after frames adding up to that time.
TEST_F(BuildAndUplevTest, TheCheckPicksWhatShows) {
    // Everything met.
    auto panel = upgrade(6);
    BuildAndUplevSkin& skin = view(panel);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_ALL);
    EXPECT_TRUE(skin.upBtn->visible() && skin.upBtn->enabled());
    EXPECT_TRUE(skin.dispBtn->enabled());
    EXPECT_EQ(keys(panel), (std::vector<uint32_t>{104, 103}));
    EXPECT_EQ(skin.page()->costTitle()->text(), "cost");

    // Costs not covered: only the instant button, two thirds wide and 100 high.
    game::CityData::player->wood = 299;
    frame(1.0);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_INSTANT_ONLY);
    EXPECT_FALSE(skin.upBtn->visible());
    EXPECT_TRUE(skin.conditionYes()->visible());
    EXPECT_NEAR(skin.dispBtn->buttonWidth(), skin.upBtn->buttonWidth() * 2 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(skin.dispBtn->buttonHeight(), 100);
    EXPECT_FALSE(skin.oldTimeText()->visible());
    // The amount needed comes first, then the amount held, in red when it is too small: 300
    // needed, 299 held.
    auto wood = skin.page()->list()->rows().front();
    EXPECT_EQ(wood->text()->htmlText(), "300/<font color='#ff0000'>299</font>");
    EXPECT_TRUE(wood->getButton()->visible());

    // Held exactly at the cost: covered again; a full queue keeps type 2 with its notice.
    game::CityData::player->wood = 300;
    // The job has 120 seconds left, hence the 2m 0s in the notice. The wood is covered again, so
    // its get button goes away although the panel still shows the instant button alone.
    job(1001, 1000, 120);
    frame(0.5);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_INSTANT_ONLY) << "the check waits a second";
    frame(0.5);
    EXPECT_TRUE(skin.page()->queueNotice()->visible());
    EXPECT_EQ(skin.page()->queueNotice()->text(), "buildQueueFull\nleftTime2m 0s");
    EXPECT_FALSE(wood->getButton()->visible());

    game::TimeQueueData::getInstance().timeList()->clear();
    frame(1.0);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_ALL);
    EXPECT_FALSE(skin.page()->queueNotice()->visible());
}

TEST_F(BuildAndUplevTest, MissingPrerequisitesListTheBuildingsWithTheirWayThere) {
    auto& row = levelRow(17, 3);
    row.prebuildtype1 = 1;  // city hall 3: met
    row.prebuildlev1 = 3;
    row.prebuildtype2 = 3;  // academy 1: missing
    row.prebuildlev2 = 1;
    row.prebuildtype3 = 4;  // barracks 2: met
    row.prebuildlev3 = 2;
    auto panel = upgrade(6);
    BuildAndUplevSkin& skin = view(panel);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_CONDITION_NO);
    EXPECT_TRUE(skin.conditionNo()->visible());
    EXPECT_FALSE(skin.upBtn->visible() || skin.dispBtn->visible());
    EXPECT_EQ(skin.page()->costTitle()->text(), "conditionNo");
    // All three required buildings are listed, met or not. The keys are building types here, where
    // a panel with nothing missing lists resources.
    EXPECT_EQ(keys(panel), (std::vector<uint32_t>{1, 3, 4}));
    auto rows = skin.page()->list()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->text()->text(), "Name3 level 1");
    EXPECT_TRUE(rows[0]->okObj().isOk && !rows[1]->okObj().isOk && rows[2]->okObj().isOk);
    EXPECT_FALSE(rows[0]->gotoButton()->visible());
    EXPECT_TRUE(rows[1]->gotoButton()->visible());
    EXPECT_TRUE(skin.page()->list()->isReOk()) << "prerequisite rows are no costs";
    tap(rows[1]->gotoButton());
    EXPECT_EQ(busEvents, (std::vector<std::string>{game::EventType::SHOW_TASK_BUILD}));

    // The academy is built while the panel is open: within a second the costs show.
    record(9, 3, 1, 1009);
    frame(1.0);
    EXPECT_EQ(skin.currentShowType(), BuildAndUplevSkin::SHOW_ALL);
    EXPECT_EQ(keys(panel), (std::vector<uint32_t>{104, 103}));
    // rows was taken before the switch, so this looks at the same row object after the list has
    // given it new contents. An icon address left over from the city hall would mean that the row
    // was not reset.
    EXPECT_EQ(rows[0]->iconUrl(), "") << "the reused row shows the wood picture now";
}

TEST_F(BuildAndUplevTest, TheRequirementListPutsTheItemFirstThenTheResourcesInOrder) {
    // The keys do not follow the order of assignment: wood 104, food 103, mine 106 and stone 105
    // keep their places, with an item ahead of them. A resource with a cost of 0 gets no row, so
    // the first check yields only food and stone.
    game::BuildUplevCfgVo row;
    row.spendstone = 5;
    row.spendfood = 7;
    EXPECT_EQ(game::BuildAndUplevList::keysOf(row, true), (std::vector<uint32_t>{103, 105}));
    row.itemtype = 700050;
    row.itemcount = 2;
    row.spendwood = 1;
    row.spendmine = 1;
    EXPECT_EQ(game::BuildAndUplevList::keysOf(row, true),
              (std::vector<uint32_t>{700050, 104, 103, 106, 105}));

    addItem(itemRow(700050));
    store->item.add(700050, [] {
        auto item = storetest::StoreTest::itemRow(700050);
        item.name = "itemName700050";
        return item;
    }());
    // One is held where two are needed, so the text reads 2 and then 1 in red. A single item short
    // is enough to make the whole list count as not met.
    own(700050, 1);
    auto& level = levelRow(17, 3);
    level.itemtype = 700050;
    level.itemcount = 2;
    auto panel = upgrade(6);
    auto rows = view(panel).page()->list()->rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->text()->htmlText(), "Seal2/<font color='#ff0000'>1</font>");
    EXPECT_EQ(rows[0]->iconUrl(), "item/700050.img");
    EXPECT_TRUE(rows[0]->getButton()->visible());
    EXPECT_FALSE(view(panel).page()->list()->isReOk());
    tap(rows[0]->getButton());
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    EXPECT_EQ(engine::JAlert::openAlerts().front()->itemRender()->renderId(), "ItemDefaultRender");
}

TEST_F(BuildAndUplevTest, TheAwardGridListsEffectsThenExperienceAndScore) {
    game::BuildUplevCfgVo row;
    // Experience and score have no effect type, so they enter the list as -1 and -2, behind the
    // effects.
    row.awardheroexp = 10;
    row.awardscore = 4;
    EXPECT_EQ(game::BuildAndUplevAwardGrid::entriesOf(row), (std::vector<int32_t>{-1, -2}));
    // The march slots in the third place count only above the city's own total.
    levelRow(1, 3).effecttype1 = game::BuildAndUplevAwardGrid::MARCH_EFFECT;
    levelRow(1, 3).effectvalue1 = 3;
    row.effecttype3 = game::BuildAndUplevAwardGrid::MARCH_EFFECT;
    row.effectvalue3 = 3;
    // The city hall at level 3 already gives 3, so an award of 3 is no gain and is left out. An
    // award of 4 lies above that and appears as 2064.
    EXPECT_EQ(game::BuildAndUplevAwardGrid::entriesOf(row), (std::vector<int32_t>{-1, -2}));
    row.effectvalue3 = 4;
    row.effecttype1 = 2001;
    EXPECT_EQ(game::BuildAndUplevAwardGrid::entriesOf(row), (std::vector<int32_t>{2001, 2064, -1, -2}));

    // A level awarding only experience and score: one grid row, experience on the left.
    auto panel = upgrade(6);
    auto grid = view(panel).page()->grid();
    ASSERT_EQ(grid->cells().size(), 2u);
    EXPECT_EQ(grid->cells()[0]->text()->text(), "resource.exp:+30");
    EXPECT_EQ(grid->cells()[1]->text()->text(), "resource.score:+15");
    EXPECT_DOUBLE_EQ(grid->cells()[0]->y(), grid->cells()[1]->y());
    EXPECT_LT(grid->cells()[0]->x(), grid->cells()[1]->x());
    EXPECT_DOUBLE_EQ(grid->height(), game::BuildAndUplevAwardItem::HEIGHT);
}

// The award icons keep their size beside their texts whether the picture
// loads while the panel opens or was loaded before (it then arrives at once).
TEST_F(BuildAndUplevTest, TheAwardIconsStayBesideTheirTextsWhenTheirPicturesAreLoadedAlready) {
    useSampleItemPictures();
    // The first round loads the pictures and the second finds them loaded. The icon's size has to
    // hold for both moments of arrival, so one round alone would not be enough.
    for (const char* opening : {"first", "again, the pictures loaded"}) {
        SCOPED_TRACE(opening);
        auto panel = upgrade(6);
        settleLoads();
        const auto& cells = view(panel).page()->grid()->cells();
        ASSERT_EQ(cells.size(), 2u);
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell->iconUrl());
            // The bounds are taken in the cell's coordinates, which includes the icon's scale and
            // lets its right edge be compared with the text's x. The check for a width above 0
            // comes first, since an icon that never arrived would pass the upper limits.
            const rt::Rectangle icon = cell->icon()->getBounds(cell.get());
            ASSERT_GT(icon.width, 0) << "the picture did not arrive";
            EXPECT_LE(icon.width, game::BuildAndUplevAwardItem::ICON_SIZE + 0.5);
            EXPECT_LE(icon.height, game::BuildAndUplevAwardItem::ICON_SIZE + 0.5);
            EXPECT_LE(icon.right(), cell->text()->x());
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(BuildAndUplevTest, TheOneKeyBoxSumsTheLevelsUpToTheHighestOfTheType) {
    // Farms at 2 and 4: the one at 2 may go to 4 at once.
    nettest::LoopbackGameConnection server;
    auto panel = upgrade(6);
    BuildAndUplevSkin& skin = view(panel);
    ASSERT_TRUE(skin.onkeyup());
    EXPECT_TRUE(skin.onkeyup()->visible());
    EXPECT_EQ(skin.oldTimeText()->text(), "oldTime5m");
    // The box stands in the gap between the two buttons, under neither time line's words.
    const auto& box = *skin.maxLevelBg();
    EXPECT_GE(box.x(), skin.dispBtn->x() + skin.dispBtn->buttonWidth());
    EXPECT_LE(box.x() + box.width(), skin.upBtn->x());
    // Uses the bounds of the words and not of the text field, which may be wider than what is
    // drawn in it. A line passes if it ends before the box or starts behind it.
    for (const auto& line : {skin.oldTimeText(), skin.nowTimeText()}) {
        const double left = line->x() + line->textBounds().left(),
                     right = line->x() + line->textBounds().right();
        EXPECT_TRUE(right <= box.x() || left >= box.x() + box.width()) << line->text();
    }
    skin.onkeyup()->setIsSelected(true);
    // 300 + 400 seconds; level 3 lies within the free 6 minutes, the top level never does.
    EXPECT_EQ(skin.oldTimeText()->text(), "oldTime11m40s");
    EXPECT_EQ(skin.nowTimeText()->text(), "needTime6m40s");
    EXPECT_EQ(skin._progressBar->label()->text(), "4/5");
    EXPECT_EQ(skin.buildLevel(), 4u);
    // The costs are summed over both levels as well: 300 + 400 = 700 wood.
    EXPECT_EQ(skin.staticVo->spendwood, 700u);
    skin.onkeyup()->setIsSelected(false);
    // With a single level planned again, the 300 seconds of level 3 count in full, because that
    // level is now the top one itself.
    EXPECT_EQ(skin.nowTimeText()->text(), "needTime5m");
    EXPECT_EQ(skin.buildLevel(), 3u);

    skin.onkeyup()->setIsSelected(true);
    tap(skin.upBtn);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Bytes 2 and 3 hold the protocol number, low byte first. The level is found at 4 + 4 + 16 =
    // 24, behind the frame's head, the action with its zero half, and two 64-bit places; the check
    // looks at its low byte.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5081);
    EXPECT_EQ(frames[0][4], 3);  // upgrade
    EXPECT_EQ(frames[0][4 + 4 + 16], 4) << "to the highest level";
    EXPECT_EQ(busEvents.back(), game::ViewManager::REMOVE_ALL_PANEL);
}

TEST_F(BuildAndUplevTest, TheOneKeyBoxHasItsSizeBeforeItsFirstFrame) {
    // The tutorial frames the box as the panel opens, before any frame has drawn it: a box still
    // without its size would be framed at 0 x 0 and the finger aimed at it would miss.
    auto panel = upgrade(6);
    BuildAndUplevSkin& skin = view(panel);
    ASSERT_TRUE(skin.onkeyup());
    const rt::Check& box = *skin.onkeyup();
    EXPECT_GT(box.width(), 0);
    EXPECT_GT(box.height(), 0);
    const auto& ground = *skin.maxLevelBg();
    EXPECT_NEAR(box.x() + box.width() / 2, skin.columnX() + skin.containerViewWidth() / 2, 0.5)
        << "centred in its column";
    EXPECT_GE(box.y(), ground.y());
}

// The one-key caption in the sample's words: at every aspect class it keeps a
// readable size, on one line or two, within the box between the buttons and
// above the check box.
class OneKeyCaptionTest : public BuildAndUplevTest {
protected:
    // Takes the sample's wording in place of the key texts, since the fitting of the caption
    // depends on how long the words are.
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
};

TEST_F(OneKeyCaptionTest, AtEverySizeTheCaptionIsReadableAndStaysInItsBoxAboveTheCheck) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(aspect.width) + " x " + std::to_string(aspect.height));
        useAspect(aspect);
        auto panel = upgrade(6);
        BuildAndUplevSkin& skin = view(panel);
        ASSERT_TRUE(skin.oneKeyCaption());
        const engine::JTextField& caption = *skin.oneKeyCaption();
        EXPECT_GE(caption.fontSize(), 16);
        EXPECT_LE(caption.textWidth(), skin.maxLevelBg()->width());
        EXPECT_LE(caption.textHeight(), caption.height());
        // Two lines break at the middle: no character left alone on the second.
        const std::string shown = caption.text();
        const size_t cut = shown.find('\n');
        // Text taller than twice the font size is taken as more than one line, and then the text
        // itself must contain the break. Plain wrapping would leave no line break to find.
        if (caption.textHeight() > 2 * caption.fontSize()) {
            EXPECT_NE(cut, std::string::npos) << "wrapped unevenly";
        }
        if (cut != std::string::npos) {
            // Compares the bytes on both sides of the break: a break at 6 in a text of 13 leaves
            // 13 - 6 - 1 = 6. Equal bytes mean equal characters as long as all of them have the
            // same length in UTF-8.
            EXPECT_EQ(cut, shown.size() - cut - 1) << shown;
        }
        EXPECT_LE(caption.y() + caption.height(), skin.onkeyup()->y());
        EXPECT_LE(skin.onkeyup()->y() + skin.onkeyup()->height(),
                  skin.maxLevelBg()->y() + skin.maxLevelBg()->height());
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(BuildAndUplevTest, TheInstantPriceSaysThereIsNoneWhereTheShopPricesNothing) {
    // The costs are covered, so the price depends on the hour of building alone. Without an offer
    // it is empty and not 0, because 0 would mean that finishing at once is free.
    levelRow(17, 3).buildcosttime = 3600;
    game::CityData::player->buildSpeedAdd = 0;
    auto panel = upgrade(6);
    EXPECT_EQ(view(panel).buildnowspend(), std::nullopt) << "no speed-up in the gold shop";
    EXPECT_EQ(view(panel).price()->valueText()->text(), "none");
    engine::PanelManager::instance().removeAllPanel();

    // An hour of speed-up for 50 gold.
    speedUpOffer(3600, 50, 300001);
    // The panel is opened anew after the offer was added. One pack of 3600 seconds covers the
    // hour, so the price is 50.
    panel = upgrade(6);
    EXPECT_EQ(view(panel).buildnowspend(), 50u);
    EXPECT_EQ(view(panel).price()->valueText()->text(), "50");

    // Wood missing that the shop sells no packs of: no price for the whole again.
    game::CityData::player->wood = 299;
    frame(1.0);
    // One part without a price empties the whole price, even though the 50 gold for the time could
    // still be worked out.
    ASSERT_EQ(view(panel).currentShowType(), BuildAndUplevSkin::SHOW_INSTANT_ONLY);
    EXPECT_EQ(view(panel).buildnowspend(), std::nullopt);
    EXPECT_EQ(view(panel).price()->valueText()->text(), "none");
    game::CityData::player->wood = 300;
    frame(1.0);
    EXPECT_EQ(view(panel).price()->valueText()->text(), "50");
}

TEST_F(BuildAndUplevTest, WithoutAShopPriceTheInstantButtonRefusesInWordsAndSendsNothing) {
    levelRow(17, 3).buildcosttime = 3600;
    auto panel = upgrade(6);
    ASSERT_EQ(view(panel).buildnowspend(), std::nullopt) << "no speed-up in the gold shop";
    // The button can still be tapped without a price. The answer is a dialog with a single OK, and
    // closing it leaves the panel as it was.
    tap(view(panel).dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "immediatelyNoPrice");
    ASSERT_EQ(dialog()->btnDatas().size(), 1u) << "nothing to confirm";
    EXPECT_EQ(dialog()->btnDatas()[0].btnFlag, engine::JAlert::OK);
    press(engine::JAlert::OK);
    EXPECT_TRUE(openPanel<BuildAndUplevMaditor>()) << "the panel stays";
}

TEST_F(BuildAndUplevTest, TheInstantButtonAsksAndThenCompletesForGold) {
    speedUpOffer(3600, 50, 300001);
    nettest::LoopbackGameConnection server;
    auto panel = build(18);
    tap(view(panel).dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "immediatelyDes");
    // No closes only the dialog, so the button can be tapped again. Yes also closes the panel, and
    // the one request found then is protocol 5081 with action 6.
    press(engine::JAlert::NO);
    EXPECT_TRUE(openPanel<BuildAndUplevMaditor>());
    tap(view(panel).dispBtn);
    press(engine::JAlert::YES);
    EXPECT_FALSE(openPanel<BuildAndUplevMaditor>());
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5081u, 6u));
}

TEST_F(BuildAndUplevTest, ABuildPanelTurnsIntoTheUpgradePanelOfTheBuildingOnItsPlot) {
    auto panel = build(18, 30);
    // An update for another slot is ignored, and so is one for the panel's own slot as long as no
    // building stands there.
    updated(6);  // another slot
    EXPECT_FALSE(panel->buildingData());
    updated(30);  // still a plot
    EXPECT_FALSE(panel->buildingData());
    // Type and id are in place before the update is announced, since the panel looks at the slot
    // when it hears of the change. It then holds that slot's building and aims at level 2 instead
    // of 1.
    slot(30)->type = 18;
    slot(30)->id = game::UInt64(1030, 0);
    updated(30);
    EXPECT_EQ(panel->buildingData(), slot(30));
    EXPECT_EQ(view(panel).buildLevel(), 2u);
}

class BuildBuildingTest : public BuildAndUplevTest {
protected:
    std::shared_ptr<game::BuildBuildingMediator> choose(uint32_t index) {
        // The type passed on is that of the slot, which for an empty one is the kind of plot, and
        // the index becomes CityData::currentIndex. The callers check the returned panel or use it
        // at once.
        game::CityLogic::showBuildUi(slot(index)->type, index);
        return openPanel<game::BuildBuildingMediator>();
    }
    static std::vector<uint32_t> listed(const std::shared_ptr<game::BuildBuildingMediator>& panel) {
        std::vector<uint32_t> types;
        // The list holds its data as std::any, so the cast has to name uint32_t exactly; another
        // type would throw.
        for (const auto& value : panel->buildingView()->list()->datas())
            types.push_back(std::any_cast<uint32_t>(value));
        return types;
    }
};

TEST_F(BuildBuildingTest, EachSideOfTheWallOffersItsOwnTypes) {
    auto inner = choose(8);
    ASSERT_TRUE(inner);
    EXPECT_EQ(game::CityData::currentIndex, 8u);
    EXPECT_EQ(inner->buildingView()->header()->text(), "buildBuilding.cityIn");
    // Buildable inner types not yet held (the barracks is), ascending.
    EXPECT_EQ(listed(inner), (std::vector<uint32_t>{3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21}));
    engine::PanelManager::instance().removeAllPanel();
    auto outer = choose(30);
    EXPECT_EQ(outer->buildingView()->header()->text(), "buildBuilding.cityOut");
    // Type 17 is offered although farms already stand, so outside the wall a type can be built
    // more than once.
    EXPECT_EQ(listed(outer), (std::vector<uint32_t>{17, 18, 19, 20, 22}));
}

TEST_F(BuildBuildingTest, ARowNamesItsMissingPrerequisitesAndOpensTheBuildPanel) {
    levelRow(18, 1).prebuildtype1 = 3;
    levelRow(18, 1).prebuildlev1 = 2;
    levelRow(18, 1).prebuildtype2 = 1;
    levelRow(18, 1).prebuildlev2 = 5;
    // Both requirements are unmet: no building of type 3 stands, and the city hall is at 3 where 5
    // is needed. Type 19 has no requirement set and gives an empty text.
    EXPECT_EQ(game::BuildBuildingItem::conditionOf(18), "needs Name3 2 needs Name1 5");
    EXPECT_EQ(game::BuildBuildingItem::conditionOf(19), "");
    auto panel = choose(30);
    auto row =
        std::dynamic_pointer_cast<game::BuildBuildingItem>(panel->buildingView()->list()->getItemByIndex(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type(), 18u);
    EXPECT_EQ(row->nameText()->text(), "Name18");
    EXPECT_EQ(row->conditionText()->text(), "needs Name3 2 needs Name1 5");
    EXPECT_NEAR(row->unit()->getWidth() * row->unit()->scaleX(), 110, 1e-9);
    row->onClick();
    auto build = openPanel<BuildAndUplevMaditor>();
    ASSERT_TRUE(build);
    EXPECT_EQ(build->buildingType(), 18u);
    EXPECT_FALSE(build->buildingData());
    EXPECT_TRUE(openPanel<game::BuildBuildingMediator>()) << "the choice stays open beneath";
}

TEST_F(BuildBuildingTest, TheRowOfTheTypeThePlayerWasSentToShinesUntilThePanelCloses) {
    // SHINE is static and carries the wanted type to the row, with 0 for none. The row that
    // matches takes it and sets it to 0, then gives it back on clear so that the type can shine
    // again after recycling. Closing the panel sets it to 0 for good, so that a later panel starts
    // without a shine.
    game::BuildBuildingMediator::SHINE = 19;
    auto panel = choose(30);
    auto row =
        std::dynamic_pointer_cast<game::BuildBuildingItem>(panel->buildingView()->list()->getItemByIndex(2));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->glow());
    EXPECT_EQ(game::BuildBuildingMediator::SHINE, 0u);
    // Recycled by the list, the row hands the shine back.
    row->clear();
    EXPECT_EQ(game::BuildBuildingMediator::SHINE, 19u);
    engine::PanelManager::instance().removeAllPanel();
    EXPECT_EQ(game::BuildBuildingMediator::SHINE, 0u);
}

}  // namespace
