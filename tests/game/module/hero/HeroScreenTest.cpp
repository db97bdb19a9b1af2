// The hero screen and the skill trees over the sample UI pack: the screen
// opens and its back button closes it, the slots' tips and the tally lock,
// the bars' zero cases, the property sheet's value texts and its delayed
// build, the level-up pop-up's gains, and the trees' nodes and connectors.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/RenderParams.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/IconChooseCfgVo.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mode/ModeBody.h"
#include "game/customUI/suspend/JtipsAlertRender.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/SkillVo.h"
#include "game/module/hero/view/HeroBarLine.h"
#include "game/module/hero/view/HeroBgPage.h"
#include "game/module/hero/view/HeroEnergySkin.h"
#include "game/module/hero/view/HeroIconPage.h"
#include "game/module/hero/view/HeroInfoDetailPage.h"
#include "game/module/hero/view/HeroLevProgree.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/HeroNormalView.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/hero/view/HeroProgress.h"
#include "game/module/hero/view/HeroSingleMode.h"
#include "game/module/hero/view/HeroSkin.h"
#include "game/module/hero/view/HeroUPLevelAlertRender.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/skill/view/SkillDetailItem.h"
#include "game/module/skill/view/SkillMediator.h"
#include "game/module/skill/view/SkillPage.h"
#include "game/module/skill/view/SkillTreePage.h"
#include "runtime/io/FileIo.h"

namespace {

using Bar = game::SkillTreePage::Bar;
using Joint = game::SkillTreePage::Joint;

// Tests either open a whole panel through the ADD_PANEL event or make a single view by hand; a
// view made by hand belongs to its test, which disposes it.
class HeroScreenTest : public herotest::HeroScreenFixture {
protected:
    // The hero screen opened, its pictures loaded and its figure's frames arrived.
    auto openSettled() {
        open(engine::Mediator::create<game::HeroMediator>());
        // The frames run here bring the panel in as well as its pictures, so the lookup comes
        // after them. It can still give null, which callers assert.
        settle();
        return openPanel<game::HeroMediator>();
    }
};

TEST_F(HeroScreenTest, TheOwnScreenOpensWithItsPartsAndItsBackButtonClosesIt) {
    open(engine::Mediator::create<game::HeroMediator>());
    frame();
    auto panel = openPanel<game::HeroMediator>();
    ASSERT_TRUE(panel);
    const auto& skin = *panel->heroView();
    EXPECT_TRUE(skin.own());
    EXPECT_EQ(skin.levelBar()->line()->numberText()->text(), "40/500");
    ASSERT_TRUE(skin.powerBar()->powerLine());
    EXPECT_EQ(skin.powerBar()->powerLine()->numberText()->text(), "50/100");
    // 50 points short at 20 an hour: 9000 s.
    EXPECT_DOUBLE_EQ(skin.powerBar()->powerRate(), 20.0 / 3600);
    EXPECT_EQ(skin.powerBar()->powerLine()->timeText()->text(), "02:30:00");
    EXPECT_TRUE(skin.powerBar()->powerTicking());
    EXPECT_TRUE(skin.powerBar()->skillButtonYellow());
    ASSERT_EQ(skin.slotView()->slots().size(), 7u);
    EXPECT_EQ(skin.slotView()->slots()[3]->name(), "equip_3");
    // No forge of level 21 in the sample city: the tally is locked, and its lock explains.
    EXPECT_TRUE(skin.slotView()->tallyLocked());
    ASSERT_TRUE(skin.slotView()->lock());
    tap(skin.slotView()->lock());
    frame();
    ASSERT_FALSE(engine::JAlert::openAlerts().empty());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<game::JtipsAlertRender>(engine::JAlert::openAlerts().back()->itemRender()));
    engine::JAlert::closeAll();
    frame();

    panel->panel()->btn_back->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    EXPECT_FALSE(openPanel<game::HeroMediator>()) << "the back button closes the hero screen";
}

TEST_F(HeroScreenTest, ZeroRatesAndZeroDenominatorsShowNoTimeAndAnEmptyBar) {
    struct Case {
        uint32_t power, total, rate;
        bool ticking;
        double ratio;
    };
    // Without a rate the time to full cannot be worked out, without a total there is nothing to
    // fill, and a full bar has no time left: three cases with no clock. The last one, 50 of 100 at
    // 20 an hour, shows that the same build does tick when all three are in order.
    for (const Case& c : {Case{50, 100, 0, false, 0.5}, Case{0, 0, 20, false, 0},
                          Case{100, 100, 20, false, 1}, Case{50, 100, 20, true, 0.5}}) {
        SCOPED_TRACE(c.power * 1000 + c.total);
        auto& hero = game::CityData::player->hero;
        hero.curPower = c.power;
        hero.totalPower = c.total;
        hero.recoverSpeed = c.rate;
        auto bars = engine::ViewBaseSkin::create<game::HeroProgress>(600, 130, true);
        EXPECT_EQ(bars->powerTicking(), c.ticking);
        EXPECT_EQ(bars->powerLine()->timeText()->visible(), c.ticking);
        EXPECT_DOUBLE_EQ(bars->powerLine()->ratio(), c.ratio);
        bars->dispose();
    }
    // A total of 0 gives 0 instead of a division by zero, and 7 of 5 is cut from 1.4 to 1, so the
    // filled part stays within its bar.
    EXPECT_DOUBLE_EQ(game::barRatio(5, 0), 0);
    EXPECT_DOUBLE_EQ(game::barRatio(7, 5), 1);
}

TEST_F(HeroScreenTest, AnotherPlayersScreenIsReadOnlyAndIgnoresTheOwnHerosPushes) {
    // The last argument tells whether the hero is the player's own; false leaves out the plus
    // button, and for the bottom bars below leaves out everything.
    auto level = engine::ViewBaseSkin::create<game::HeroLevProgree>(600, 0, false);
    EXPECT_FALSE(level->line()->plusButton());
    // Until the other hero's record arrives its bar shows nothing (the own hero's 40/500 is not theirs).
    EXPECT_EQ(level->line()->numberText()->text(), "");
    EXPECT_EQ(level->line()->labelText()->text(), "");
    game::SmallActionReceiveVo vo;
    // Level 9 with 1 of 2 experience. If the view took it in, the number text would become 1/2.
    vo.nParam = {9, 1, 2, 0, 0};
    level->updateLev(vo);
    EXPECT_EQ(level->line()->numberText()->text(), "") << "an own push leaves another hero's bar";
    auto bottom = engine::ViewBaseSkin::create<game::HeroProgress>(600, 0, false);
    EXPECT_EQ(bottom->numChildren(), 0);
    level->dispose();
    bottom->dispose();
}

TEST_F(HeroScreenTest, ThePropertySheetWritesItsValues) {
    struct Case {
        double power;
        bool plain;
        std::string text;
    };
    // Plain values are cut to whole numbers, so 125.7 gives 125 and not 126. Percentages keep
    // their decimals but no trailing zeros, so 12.5 stays 12.5% and 3 gives 3%, and a value of 0
    // is still written out.
    for (const Case& c : {Case{125.7, true, "125"}, Case{1.257, false, "1.257%"}, Case{12.5, false, "12.5%"},
                          Case{3, false, "3%"}, Case{0, false, "0%"}, Case{0, true, "0"}})
        EXPECT_EQ(game::HeroInfoDetailPage::valueText(c.power, c.plain), c.text);
    // Built 300 ms after it is made; disposed first, it leaves nothing behind.
    auto page = std::make_shared<game::HeroInfoDetailPage>(500, 400);
    frame(0.2);
    EXPECT_FALSE(page->built());
    frame(0.2);
    EXPECT_TRUE(page->built());
    auto closed = std::make_shared<game::HeroInfoDetailPage>(500, 400);
    closed->dispose();
    // Longer than the delay, so a build still pending after dispose would have run by now. The
    // test keeps its own pointer, which makes built() readable after the page is closed.
    frame(0.5);
    EXPECT_FALSE(closed->built());
}

TEST_F(HeroScreenTest, TheLevelUpPopUpCountsTheGainsOfEveryLevelReached) {
    // The client's hero stands at level 4 and the pop-up is told level 6, so levels 5 and 6 are
    // both reached: 20 + 30 = 50.
    for (auto [level, power] : {std::pair{5u, 20}, std::pair{6u, 30}}) {
        game::HeroLevUpCfgVo row;
        row.id = level;
        row.level = level;
        row.effecttype = 2218;
        row.effectvalue = power;
        store->herolvup.add(level, row);
    }
    game::HeroUPLevelAlertRender render;
    // The five numbers are the new level, the experience, the experience to the next level, and
    // the common and monster points. 4 common points against the 2 already held make a gain of 2.
    render.showRender(engine::RenderParams{
        {"width", 500.0}, {"height", 700.0}, {"nParam", std::vector<uint32_t>{6, 0, 900, 4, 0}}});
    EXPECT_EQ(render.powerAdd(), 50u);
    EXPECT_EQ(render.commonSkillPointAdd(), 2);
    ASSERT_EQ(render.rows().size(), 6u);
    // Each key's text in the test language is the key itself, so the gain follows the bare key.
    EXPECT_EQ(render.rows()[1], "heroAndSkill.hero.UPEnergy +1");
    render.dispose();
}

TEST_F(HeroScreenTest, TheTreesPlaceTheirNodesAndDrawEveryConnectorAtOnce) {
    // 3002 names its parent 3001 in the same column one row up; 3001 names 3003, placed after it.
    skill(3001, 1, 1, 1, "3_1");
    // The arrow text is row, underscore, column: 1_1 points at 3001 in row 1, column 1, and 3_1 at
    // 3003. The last argument is the prerequisite, here the same 3001.
    skill(3002, 1, 2, 1, "1_1", 3001);
    skill(3003, 1, 3, 1, "");
    auto page = std::make_shared<game::SkillTreePage>(600, 800, game::SkillTreePage::HERO_TREE);
    ASSERT_EQ(page->nodes().size(), 3u);
    const auto& nodes = page->nodes();
    EXPECT_TRUE(nodes[1]->guy()) << "3001 is not learned";
    EXPECT_FALSE(page->bars().empty());
    const std::vector<Bar> first = page->bars();
    const std::vector<Joint> joints = page->joints();
    // An update with nothing changed has to give the same bars and joints; leftovers from the
    // first drawing would make the lists longer.
    page->update();
    EXPECT_EQ(page->bars(), first) << "the first drawing is the refresh's";
    EXPECT_EQ(page->joints(), joints);
    page->dispose();
    // Another class without rows builds nothing.
    auto empty = std::make_shared<game::SkillTreePage>(600, 800, 7);
    // With no nodes the page also leaves out the reset button, so code using resetButton() must
    // allow for null.
    EXPECT_TRUE(empty->nodes().empty());
    EXPECT_FALSE(empty->resetButton());
    empty->dispose();
}

TEST_F(HeroScreenTest, TheSkillPanelBuildsItsSecondTabOnlyWhenChosen) {
    skill(3001, 1, 1, 1, "");
    skill(4001, 2, 1, 1, "");
    game::HeroPanels::openSkills();
    frame();
    auto panel = openPanel<game::SkillMediator>();
    ASSERT_TRUE(panel);
    const auto& skin = *panel->skillView();
    EXPECT_TRUE(skin.page(0)->isInited());
    EXPECT_FALSE(skin.page(1)->isInited());
    skin.tabs()->setSelectedIndex(1);
    EXPECT_TRUE(skin.page(1)->isInited());
    panel->panel()->btn_back->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    EXPECT_FALSE(openPanel<game::SkillMediator>());
}

TEST_F(HeroScreenTest, TheHeroViewsDrawAtTheWideTheTabletAndTheUprightAspects) {
    useSampleTexts();
    {
        std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
        std::stringstream names;
        names << file.rdbuf();
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(names.str()));
    }
    herotest::addSampleSkillRows(*store);
    auto hints = std::make_shared<rt::Sprite>();
    // Over the panels and dialogs, the pop-overs of the hint layer.
    const auto draw = [&](const citypanel::Aspect& aspect, const std::string& name) {
        return testsupport::drawLayers(
            {windows, alerts, hints}, int(aspect.width), int(aspect.height), 0x101010,
            name + "-" + std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
    };
    for (const citypanel::Aspect& aspect : {aspectOf("169"), aspectOf("43"), citypanel::kUprightPhone}) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        // Pop-overs are laid out for the size given here, so it is set again for each aspect. The
        // hint sprite stays the same one, since draw reads that layer.
        game::Suspend::initilize(hints, aspect.width, aspect.height);
        open(engine::Mediator::create<game::HeroMediator>());
        settle();
        EXPECT_GT(draw(aspect, "hero-screen"), 3u);
        auto hero = openPanel<game::HeroMediator>();
        ASSERT_TRUE(hero);
        tap(hero->heroView()->powerBar()->propertyButton());
        settle();
        EXPECT_GT(draw(aspect, "hero-properties"), 3u);
        // Each view is closed before the next is opened, so every picture shows just one of them
        // over its panel.
        game::Suspend::closeAll();
        tap(hero->heroView()->bgPage()->changeButton());
        settle();
        EXPECT_GT(draw(aspect, "hero-portraits"), 3u);
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        game::HeroPanels::openSkills();
        settle();
        EXPECT_GT(draw(aspect, "skill-trees"), 3u);
        auto skills = openPanel<game::SkillMediator>();
        ASSERT_TRUE(skills);
        const auto& nodes = skills->skillView()->page(0)->tree()->nodes();
        ASSERT_FALSE(nodes.empty());
        nodes.front()->dispatchEventWith(engine::JUnit::TRIGGERED, true);
        settle();
        EXPECT_GT(draw(aspect, "skill-detail"), 3u);
        game::Suspend::closeAll();
        skills->skillView()->tabs()->setSelectedIndex(1);
        settle();
        EXPECT_GT(draw(aspect, "monster-tree"), 3u);
        engine::PanelManager::instance().removeAllPanel();
        game::Suspend::showRender<game::HeroUPLevelAlertRender>(
            engine::RenderParams{{"width", aspect.width - 100},
                                 {"height", 700.0},
                                 {"layout", std::string("center")},
                                 {"nParam", std::vector<uint32_t>{6, 0, 900, 4, 1}}});
        settle();
        EXPECT_GT(draw(aspect, "hero-level-up"), 3u);
        game::Suspend::closeAll();
        frame();
    }
}

// At every size, the upright phone's too: the seven slots stand no higher than the background's top,
// between the level bar and the power bars, and the name stands inside its plate.
TEST_F(HeroScreenTest, AtEverySizeTheSlotsAndBarsStandOnTheBackgroundAndTheNameInsideItsPlate) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto panel = openSettled();
        ASSERT_TRUE(panel);
        const auto& skin = *panel->heroView();
        const auto* container = skin.container().get();
        const auto& page = *skin.bgPage();
        // A background of no height would make the comparisons below meaningless, so the test
        // stops here if the picture did not arrive.
        ASSERT_GT(page.bgH(), 0);
        // The page may start higher than the part that is shown, so the lower of the two tops
        // counts: with y at -80 and BG_ABOVE_TOP at 30, say, the visible background begins at -30.
        const double bgTop = std::max(page.y(), -game::HeroSkin::BG_ABOVE_TOP);
        const rt::Rectangle level = skin.levelBar()->getBounds(container);
        const double powerTop = skin.powerBar()->y();
        // Across, the bars' icons and plus buttons and the slots stand within the background's frame.
        const double bgLeft = page.x(), bgRight = page.x() + page.bgW();
        // Both edges get half a unit of slack against rounding. The bounds passed in have to be in
        // the container's coordinates, or they could not be compared with the background's edges.
        const auto across = [&](const rt::Rectangle& at, const char* what = "a slot") {
            SCOPED_TRACE(what);
            EXPECT_GE(at.left() + 0.5, bgLeft) << "left of the background";
            EXPECT_LE(at.right(), bgRight + 0.5) << "right of the background";
        };
        across(level, "the level bar");
        across(skin.powerBar()->getBounds(container), "the power bars");
        // A bar counting to full shows its numbers apart from its time.
        const auto& power = *skin.powerBar()->powerLine();
        ASSERT_TRUE(power.timeText()->visible());
        // textBounds gives the place of the drawn letters within their own field, so each field's
        // x is added to put both on the line they share. The letters are compared rather than the
        // fields, whose boxes may be wider than their text.
        rt::Rectangle numbers = power.numberText()->textBounds(), time = power.timeText()->textBounds();
        numbers.x += power.numberText()->x();
        time.x += power.timeText()->x();
        EXPECT_LE(numbers.right(), time.left() + 0.5) << "the numbers run into the time";
        for (const auto& slot : skin.slotView()->slots()) {
            SCOPED_TRACE(slot->name());
            const rt::Rectangle at = slot->getBounds(container);
            across(at);
            EXPECT_GE(at.top() + 0.5, bgTop) << "above the background";
            EXPECT_GE(at.top() + 0.5, level.bottom()) << "over the level bar";
            EXPECT_LE(at.bottom(), powerTop + 0.5) << "over the power bars";
        }
        ASSERT_TRUE(skin.namePlate());
        const rt::Rectangle plate = skin.namePlate()->getBounds(container);
        const auto& name = *skin.nameText();
        const double line = name.y() + name.height() / 2;
        // The plate's middle may be 1 unit off the middle of the name field; the next check makes
        // sure that the written text also fits the plate's height.
        EXPECT_NEAR(plate.top() + plate.height / 2, line, 1) << "the plate round the name's line";
        EXPECT_GE(plate.height + 0.5, name.textHeight()) << "the name is taller than its plate";
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// With points to spend the skill button turns gold, and its points are written in dark ink there (white
// on gold could not be read); back at none, white on green again.
TEST_F(HeroScreenTest, TheSkillPointsReadOnTheButtonsSkinOfEachState) {
    auto bars = engine::ViewBaseSkin::create<game::HeroProgress>(600, 130, true);
    struct Case {
        uint32_t common, monster;
        bool gold;
        uint32_t ink;
    };
    // Gold, back to green, then gold again: the skin must follow in both directions. The last case
    // has monster points only, so either kind is enough, and both numbers change ink together
    // because they stand on the same button.
    const Case cases[] = {{2, 0, true, 0x49200C}, {0, 0, false, 0xFFFFFF}, {0, 3, true, 0x49200C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.common) + "/" + std::to_string(c.monster));
        game::SmallActionReceiveVo vo;
        vo.nParam = {5, 40, 500, c.common, c.monster};
        bars->updateLev(vo);
        EXPECT_EQ(bars->skillButtonYellow(), c.gold);
        EXPECT_EQ(bars->commonPointText()->color(), c.ink);
        EXPECT_EQ(bars->monsterPointText()->color(), c.ink);
    }
    bars->dispose();
}

TEST_F(HeroScreenTest, ThePowerTimeCountsToFullOnTheSecondTicks) {
    // 50 of 100 at 20 an hour: 1/180 point a second, 9000 s to full.
    auto bars = engine::ViewBaseSkin::create<game::HeroProgress>(600, 130, true);
    const auto tick = [] {
        // Sends the clock event by hand, so a second passes without waiting and the test decides
        // what is in the record when it is heard.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    };
    const auto& time = bars->powerLine()->timeText();
    EXPECT_EQ(time->text(), "02:30:00");
    tick();
    EXPECT_EQ(time->text(), "02:30:00") << "unchanged while the whole points stay";
    auto& hero = game::CityData::player->hero;
    // Each point is worth 180 s at 20 an hour. 49 missing points make 8820 s, or 02:27:00, and 48
    // make 8640 s, or 02:24:00.
    for (const auto& [power, shown] :
         std::vector<std::pair<uint32_t, std::string>>{{51, "02:27:00"}, {52, "02:24:00"}}) {
        hero.curPower = power;
        tick();
        EXPECT_EQ(time->text(), shown);
    }
    hero.curPower = 100;
    // The record was written without any push, so it is the tick that notices the full bar, hides
    // the time and stops the counting.
    tick();
    EXPECT_FALSE(time->visible());
    EXPECT_FALSE(bars->powerTicking());
    bars->dispose();
}

TEST_F(HeroScreenTest, ARowTwoChildIsJoinedByTheSideBarsOfItsRule) {
    skill(3001, 1, 1, 1, "");
    skill(3003, 1, 2, 1, "1_1", 3001);
    auto page = std::make_shared<game::SkillTreePage>(600, 800, game::SkillTreePage::HERO_TREE);
    ASSERT_EQ(page->nodes().size(), 2u);
    const auto& parent = *page->nodes()[0];
    const auto& child = *page->nodes()[1];
    const double gap = game::SkillTreePage::GAP;
    const double px = parent.lineX(), py = parent.lineY();
    // The side bar runs one gap outside the parent's right edge, and y0 lies one gap below its
    // bottom edge. Both are cut to whole units, so a centre at 100 with a width of 75 and a gap of
    // 10, say, gives 147 from 147.5.
    const double side = std::trunc(px + parent.getWidth() / 2 + gap);
    const double y0 = std::trunc(py + parent.getHeight() / 2 + gap);
    // Unlit: the child's prerequisite is not learned.
    std::vector<Bar> bars = {{side, py, y0 - py, true, false}, {px, y0, side - px, false, false}};
    std::vector<Joint> joints = {{side, py, false}, {side, y0, false}};
    // A third joint is expected only when the child's column is off the parent's; a child straight
    // below gets the two at side alone.
    if (child.lineX() != px) joints.push_back({child.lineX(), y0, false});
    // Taking the smaller y as the start and the absolute difference as the length keeps the bar
    // right whichever of y0 and the child is higher.
    bars.push_back({child.lineX(), std::min(y0, child.lineY()), std::abs(child.lineY() - y0), true, false});
    EXPECT_EQ(page->bars(), bars);
    EXPECT_EQ(page->joints(), joints);
    EXPECT_TRUE(child.guy());
    // Learned, the connectors light up on the refresh.
    game::SkillVo learned;
    learned.type = 3001;
    // Level 1 of the prerequisite is enough both to light the bars and to free the child.
    learned.level = 1;
    game::SkillInfoData::getInstance().addSkillVo(learned);
    page->update();
    // An empty list would pass the loop below without checking a bar.
    ASSERT_FALSE(page->bars().empty());
    for (const Bar& bar : page->bars()) EXPECT_TRUE(bar.lit);
    EXPECT_FALSE(child.guy());
    page->dispose();
}

TEST_F(HeroScreenTest, FullBarsAndAnUnlearnedTreeAnswerWithAToastAndOpenNothing) {
    auto& player = *game::CityData::player;
    player.hero.curPower = player.hero.totalPower = 100;
    // Attribute 63 is the energy at hand and 64 its maximum, as the energy line's 4/10 shows in a
    // later test; 10 of 10 is full.
    player.userAtts.set(63, 10);
    player.userAtts.set(64, 10);
    auto bars = engine::ViewBaseSkin::create<game::HeroProgress>(600, 130, true);
    windows->addChild(bars);  // on screen, where a finger reaches its buttons
    EXPECT_FALSE(bars->energyTicking());
    const struct {
        std::function<void()> press;
        std::string toast;
    } cases[] = {{[&] { tap(bars->energyLine()->plusButton()); }, "heroAndSkill.energy.tipsDes"},
                 {[&] { tap(bars->powerLine()->plusButton()); }, "heroAndSkill.energy.tipsDes2"}};
    for (const auto& c : cases) {
        // Clears the earlier toasts, so the last one saved is the answer to this press.
        game::HintView::resetForTests();
        c.press();
        frame();
        ASSERT_FALSE(game::HintView::saveArray().empty()) << c.toast;
        EXPECT_EQ(game::HintView::saveArray().back().words, c.toast);
        EXPECT_TRUE(engine::PanelManager::instance().openPanels().empty()) << c.toast;
    }
    bars->dispose();
    skill(3001, 1, 1, 1, "");
    auto tree = std::make_shared<game::SkillTreePage>(600, 800, game::SkillTreePage::HERO_TREE);
    game::HintView::resetForTests();
    tree->resetButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    ASSERT_FALSE(game::HintView::saveArray().empty());
    EXPECT_EQ(game::HintView::saveArray().back().words, "item.hint9");
    EXPECT_TRUE(engine::JAlert::openAlerts().empty()) << "no prompt with nothing learned";
    tree->dispose();
}

TEST_F(HeroScreenTest, TheIconGridHasThreeCellsARowAndHighlightsTheCurrentOne) {
    // Ids 2 to 7 join the sample's portrait 1, which makes seven cells in the order of their ids.
    for (uint32_t id = 2; id <= 7; ++id) {
        game::HeroIconCfgVo icon;
        icon.id = id;
        icon.catalog = "hero";
        icon.icon = id;
        store->heroIcon.add(id, icon);
    }
    game::CityData::player->hero.lookface = 5;
    auto portraits = std::make_shared<game::HeroIconPage>(400, 300, 1);
    ASSERT_EQ(portraits->cells().size(), 7u);
    // Index 6 is 6 / 3 = 2 rows down and 6 % 3 = 0 columns across. Portrait 5 stands at index 4,
    // one less than its id.
    EXPECT_EQ(portraits->cells()[6]->y(), 2 * (game::HeroIconPage::CELL + game::HeroIconPage::GAP));
    EXPECT_EQ(portraits->cells()[6]->x(), 0);
    EXPECT_EQ(portraits->currentIndex(), 4);
    std::vector<uint32_t> chosen;
    auto heard = portraits->addEventListener(game::HeroIconPage::CHANGE, [&](rt::Event& e) {
        // The event carries the id of the chosen icon, not its index, and as a uint32_t: any_cast
        // throws on any other type. Cell 2 therefore reports 3.
        chosen.push_back(std::any_cast<uint32_t>(e.data()));
    });
    portraits->cells()[2]->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_EQ(chosen, std::vector<uint32_t>{3});
    EXPECT_EQ(portraits->currentIndex(), 2);
    portraits->dispose();
    // No alliance icon chosen: the first emblem is the current one.
    for (uint32_t id : {1u, 2u}) {
        game::IconChooseCfgVo emblem;
        emblem.id = id;
        emblem.type = 2;
        store->iconChoose.add(id, emblem);
    }
    // 0 matches neither emblem 1 nor 2, and the page falls back to index 0 rather than to no
    // choice.
    game::CityData::player->allianceIcon = 0;
    auto emblems = std::make_shared<game::HeroIconPage>(400, 300, 2);
    EXPECT_EQ(emblems->currentIndex(), 0);
    emblems->dispose();
}

TEST_F(HeroScreenTest, AFigureWithoutItsPortraitRowStaysEmptyAndSaysNothing) {
    // No portrait has id 99 in this test, so there is no model to load.
    game::HeroSingleMode figure(99);
    int changes = 0;
    auto heard = figure.addEventListener(game::HeroSingleMode::CHANGE, [&](rt::Event&) { ++changes; });
    figure.createHero();
    EXPECT_FALSE(figure.body());
    EXPECT_EQ(changes, 0);
    figure.dispose();
}

}  // namespace

TEST_F(HeroScreenTest, AtEverySizeTheFigureStandsBelowTheLevelBar) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto panel = openSettled();
        ASSERT_TRUE(panel);
        const auto& skin = *panel->heroView();
        const auto& body = skin.bgPage()->body();
        // The figure's bounds follow from its frames, so they are measured only once the idle ones
        // play.
        ASSERT_TRUE(body && body->playing()) << "the idle frames arrived";
        const rt::Rectangle figure = body->getBounds(skin.container().get());
        // Both rectangles are taken in the container's coordinates, where y grows downwards: the
        // head is clear of the bar when the figure's top is at or below the bar's bottom.
        EXPECT_GE(figure.y + 0.5, skin.levelBar()->getBounds(skin.container().get()).bottom())
            << "the head under the experience bar";
        // The feet must stay at this exact height at every size, so the room under the level bar
        // may not be gained by moving the figure down.
        EXPECT_DOUBLE_EQ(body->y(), skin.bgPage()->bgH() - game::HeroBgPage::BODY_ABOVE_BOTTOM)
            << "on its feet where it stood";
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(HeroScreenTest, TheBodyStandsOnTheBackgroundAndTheButtonAboveItsHead) {
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        useAspect(aspectOf(code));
        auto panel = openSettled();
        ASSERT_TRUE(panel);
        const auto& page = *panel->heroView()->bgPage();
        ASSERT_TRUE(page.body());
        EXPECT_EQ(page.bodyMode(), 9001u) << "the model of portrait 1";
        ASSERT_TRUE(page.body()->playing()) << "the idle frames arrived";
        EXPECT_TRUE(page.body()->body()->isActivating("idel", 1));
        EXPECT_DOUBLE_EQ(page.body()->x(), page.bgW() / 2 + game::HeroBgPage::BODY_X);
        EXPECT_DOUBLE_EQ(page.body()->y(), page.bgH() - game::HeroBgPage::BODY_ABOVE_BOTTOM);
        const double head = page.body()->getBounds(&page).y;
        const auto& button = *page.changeButton();
        EXPECT_LT(button.y() + button.height(), head) << "the button is above the head";
        // Short stages keep it where the page is shown.
        EXPECT_GE(button.getBounds(panel->heroView()->container().get()).y, -game::HeroSkin::BG_ABOVE_TOP);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // The level-up pop-up stands the same figure in its frame.
    game::HeroUPLevelAlertRender render;
    render.showRender(engine::RenderParams{
        {"width", 500.0}, {"height", 700.0}, {"nParam", std::vector<uint32_t>{5, 0, 900, 2, 0}}});
    settle();
    ASSERT_TRUE(render.body());
    EXPECT_TRUE(render.body()->playing());
    render.dispose();
}

TEST_F(HeroScreenTest, TheEnergyLineFollowsTheClockOnlyUntilItIsFull) {
    auto& player = *game::CityData::player;
    const auto second = [] {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    };
    player.userAtts.set(63, 10);
    player.userAtts.set(64, 10);
    auto full = engine::ViewBaseSkin::create<game::HeroEnergySkin>(500);
    EXPECT_FALSE(full->ticking()) << "built full, it never ticks";
    EXPECT_FALSE(full->timeText()->visible());
    ASSERT_TRUE(full->addButton()->icon()) << "the plus is the pack's picture";
    EXPECT_FALSE(full->addButton()->textField()) << "not a label";
    // The line was full when it was made. Lowering the energy to 4 and sending a second must leave
    // 10/10 in place, which shows that it does not follow the clock.
    player.userAtts.set(63, 4);
    second();
    EXPECT_EQ(full->energyText()->text(), "heroAndSkill.energy.name:10/10")
        << "and does not follow later changes";

    player.hero.heroEnergyTime = "00:12:00";
    // A second line, made while the energy is 4 of 10, does tick; its time is the record's
    // heroEnergyTime taken over as it stands.
    auto shortOf = engine::ViewBaseSkin::create<game::HeroEnergySkin>(500);
    EXPECT_TRUE(shortOf->ticking());
    second();
    EXPECT_EQ(shortOf->timeText()->text(), "00:12:00");
    EXPECT_EQ(shortOf->energyText()->text(), "heroAndSkill.energy.name:4/10");
    // Reaching 10 of 10 ends the ticking for good: the drop to 3 afterwards leaves 10/10 on the
    // line, even after another second.
    player.userAtts.set(63, 10);
    second();
    EXPECT_FALSE(shortOf->ticking()) << "full, it stops";
    EXPECT_FALSE(shortOf->timeText()->visible());
    player.userAtts.set(63, 3);
    second();
    EXPECT_EQ(shortOf->energyText()->text(), "heroAndSkill.energy.name:10/10");
    full->dispose();
    shortOf->dispose();
}

TEST_F(HeroScreenTest, ThePlusButtonsOpenTheirItemPanelsWhileTheBarsAreShort) {
    auto& player = *game::CityData::player;
    // Energy at 4 of 10, with the fixture's 50 of 100 power and 40 of 500 experience, leaves all
    // three bars short, so each plus button has something to offer.
    player.userAtts.set(63, 4);
    player.userAtts.set(64, 10);
    open(engine::Mediator::create<game::HeroMediator>());
    frame();
    auto hero = openPanel<game::HeroMediator>();
    ASSERT_TRUE(hero);
    const auto& skin = *hero->heroView();
    const struct {
        std::shared_ptr<rt::PackButton> plus;
        uint32_t sort;
    } cases[] = {{skin.levelBar()->line()->plusButton(), 503},
                 {skin.powerBar()->energyLine()->plusButton(), 522},
                 {skin.powerBar()->powerLine()->plusButton(), 507}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        game::HintView::resetForTests();
        tap(c.plus);
        frame();
        auto items = openPanel<game::UseItemMediator>();
        ASSERT_TRUE(items);
        EXPECT_EQ(items->sort(), c.sort);
        EXPECT_TRUE(game::HintView::saveArray().empty()) << "no toast while short";
        items->panel()->btn_back->dispatchEventWith(rt::PackButton::TRIGGERED, true);
        frame();
        if (!openPanel<game::HeroMediator>()) {
            open(engine::Mediator::create<game::HeroMediator>());
            frame();
        }
    }
}

TEST_F(HeroScreenTest, WithAForgeOfLevelTwentyOneTheTallySlotWorksLikeTheOthers) {
    struct Case {
        uint32_t level, status;
        bool locked;
    };
    // A forge still being built at level 1 does not count.
    for (const Case& c : {Case{20, 0, true}, Case{21, 0, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.level);
        game::CityData::cityDataFull->buildData.clear();
        // record returns the building by reference, so the status can be set in the same line,
        // before the view is made and reads it.
        record(40, game::HeroNormalView::FORGE_TYPE, c.level, 900).status = c.status;
        auto view = engine::ViewBaseSkin::create<game::HeroNormalView>(600, 500, 640, true);
        // The lock flag, the lock picture and the slot's enabled state have to agree; level 20
        // still locks the slot and level 21 frees it.
        EXPECT_EQ(view->tallyLocked(), c.locked);
        EXPECT_EQ(bool(view->lock()), c.locked);
        EXPECT_EQ(view->slots()[game::HeroNormalView::TALLY_SLOT]->enabled(), !c.locked);
        view->dispose();
    }
}

TEST_F(HeroScreenTest, TheMonsterTreeJoinsARowTwoChildBySideBarsOfItsColumn) {
    struct Case {
        uint32_t col;
        double side;  // the side bar's x, from the parent's centre
    };
    // The parent in the middle column, the child left or right below it.
    skill(4001, 2, 1, 2, "");
    // A child left of the parent's column is reached by the left side; one in the parent's own
    // column goes by the right side.
    for (const Case& c : {Case{1, -1}, Case{2, 1}}) {
        SCOPED_TRACE(c.col);
        // Adding 4002 again replaces its earlier row, as the two nodes counted below confirm, so
        // each pass has the child in one column only.
        skill(4002, 2, 2, c.col, "1_2", 4001);
        auto page = std::make_shared<game::SkillTreePage>(600, 800, game::SkillTreePage::MONSTER_TREE);
        ASSERT_EQ(page->nodes().size(), 2u);
        const auto& parent = *page->nodes()[0];
        const auto& child = *page->nodes()[1];
        const double px = std::trunc(parent.lineX()), py = std::trunc(parent.lineY());
        // The side bar's x is cut to a whole unit after the sum, not built from the already cut
        // px. With a centre at 300.5, a width of 80 and a gap of 10, say, the left side is 230.5,
        // cut to 230.
        const double side =
            std::trunc(parent.lineX() + c.side * (parent.getWidth() - game::SkillTreePage::GAP));
        const double ty = std::trunc(child.lineY());
        // One bar across and one down, where the hero tree's row-two child has three, and a single
        // joint at their corner. The smaller coordinate is the start in both, so a bar to the left
        // has a positive length too.
        const std::vector<Bar> bars = {{std::min(px, side), py, std::abs(side - px), false, false},
                                       {side, std::min(py, ty), std::abs(ty - py), true, false}};
        EXPECT_EQ(page->bars(), bars);
        EXPECT_EQ(page->joints(), (std::vector<Joint>{{side, py, false}}));
        page->dispose();
    }
}

TEST_F(HeroScreenTest, TheLevelUpPopUpsConfirmClosesItAndItsSkillButtonOpensTheTrees) {
    game::Suspend::initilize(std::make_shared<rt::Sprite>(), 1136, 640);
    // Confirm first, the skill button second: both close the pop-up, but only the second may leave
    // the skill panel open.
    for (bool skills : {false, true}) {
        SCOPED_TRACE(skills);
        game::Suspend::showRender<game::HeroUPLevelAlertRender>(
            engine::RenderParams{{"width", 1036.0},
                                 {"height", 700.0},
                                 {"layout", std::string("center")},
                                 {"nParam", std::vector<uint32_t>{5, 0, 900, 2, 0}}});
        frame();
        auto shown = game::Suspend::getSuspendById(game::HeroUPLevelAlertRender::SUSPEND_ID);
        ASSERT_TRUE(shown);
        auto popUp = std::dynamic_pointer_cast<game::HeroUPLevelAlertRender>(shown->itemRender());
        ASSERT_TRUE(popUp);
        tap(skills ? popUp->skillButton() : popUp->confirmButton());
        frame();
        EXPECT_FALSE(game::Suspend::getSuspendById(game::HeroUPLevelAlertRender::SUSPEND_ID));
        EXPECT_EQ(bool(openPanel<game::SkillMediator>()), skills);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}
