// The VIP level-up check and its pop-up: when it shows (and with how many
// levels gained), the level's privilege lines split into groups by the
// separator table, the title and info text, and closing by its button.

#include <gtest/gtest.h>

#include "VipPanelFixture.h"
#include "engine/display/JTextField.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/module/vip/view/VIPHintSuspender.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Sprite.h"

namespace {

using game::VIPHintSuspender;

class VipLevelUpTest : public viptest::VipPanelFixture {
protected:
    static std::shared_ptr<VIPHintSuspender> popUp(size_t at = 0) {
        const auto& open = game::Suspend::openSuspends();
        return at < open.size() ? std::dynamic_pointer_cast<VIPHintSuspender>(open[at]->itemRender())
                                : nullptr;
    }
    // Where the separators stand in the grouped lines of a level.
    static std::vector<size_t> separatorsAt(uint32_t level) {
        std::vector<size_t> at;
        const auto lines = VIPHintSuspender::groupedLines(level);
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i]) at.push_back(i);
        return at;
    }
};

TEST_F(VipLevelUpTest, OnlyARiseToAHigherLevelShowsThePopUpWithTheLevelsGained) {
    struct Case {
        uint32_t before, after;
        bool shows;
        uint32_t level, gained;
    };
    const Case cases[] = {
        {99, 300, true, 3, 2},    // over two thresholds: one pop-up for the new level
        {99, 100, true, 2, 1},    // onto a threshold
        {100, 299, false, 0, 0},  // a gain within one level
        {300, 300, false, 0, 0},  // equal points
        {600, 100, false, 0, 0},  // fewer points
        {300, 600, true, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        game::Suspend::closeAll();
        game::VIPLogic::getInstance().getVipUpLev(c.before, c.after);
        ASSERT_EQ(game::Suspend::openSuspends().size(), c.shows ? 1u : 0u);
        if (!c.shows) continue;
        auto shown = popUp();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title()->text(), "VIP" + std::to_string(c.level));
        EXPECT_EQ(shown->level(), c.level);
        EXPECT_EQ(shown->gained(), c.gained);
        EXPECT_EQ(shown->info()->text(),
                  game::fillTemplate(game::TypeTexts::word("vip.vipLevUpInfo"), {std::to_string(c.gained)}));
        EXPECT_NE(shown->info()->text().find(std::to_string(c.gained)), std::string::npos);
    }
}

TEST_F(VipLevelUpTest, WithoutTheViewsHookARiseShowsNothing) {
    game::VIPLogic::getInstance().setLevelUpView({});
    game::VIPLogic::getInstance().getVipUpLev(0, 1000);
    EXPECT_TRUE(game::Suspend::openSuspends().empty());
}

TEST_F(VipLevelUpTest, SeparatorsFallAfterTheTablesLineCountsOrAtTheEnd) {
    // Twenty privileges at every level; level 2 with only four (the build
    // speed-up and the three production rates it is given).
    vipRow(2, 0);
    auto row = *store->vip.get(2);
    row.addspeedbuild = row.addspeedfood = row.addspeedwood = row.addspeedstone = 2;
    store->vip.add(2, row);
    struct Case {
        uint32_t level;
        std::vector<size_t> at;  // positions in the grown list: after + separators before
    };
    const Case cases[] = {
        {1, {1, 7, 9}},
        {3, {1, 7, 11}},
        {5, {1, 7, 11, 13}},
        {6, {1, 7, 11, 14}},
        {9, {1, 7, 11, 15}},
        {10, {1, 7, 11, 17}},
        {2, {1, 5, 6}},  // fewer lines than the table's 6 and 8: those two stand at the end
        {11, {}},        // no row: no lines, no separators
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(separatorsAt(c.level), c.at);
    }
    const auto five = VIPHintSuspender::groupedLines(5);
    EXPECT_EQ(five.size(), game::VIPLogic::getInstance().createCatchMeet(5).size() + 4);
}

TEST_F(VipLevelUpTest, ThePopUpDrawsItsGroupsAndClosesByItsButton) {
    game::VIPLogic::getInstance().getVipUpLev(99, 300);
    auto shown = popUp();
    ASSERT_TRUE(shown);
    size_t rules = 0;
    for (int i = 0; i < shown->lines()->numChildren(); ++i)
        if (std::dynamic_pointer_cast<game::Jline>(shown->lines()->getChildAt(i))) ++rules;
    EXPECT_EQ(rules, 3u) << "level 3: after lines 1, 6 and 9";
    EXPECT_FALSE(shown->alertBg()->visible()) << "its own frame, not the dialog's";
    EXPECT_LE(shown->renderHeight(), engine::StageConstants::stageHeight);
    shown->closeButton()->dispatchEventWith(rt::ControlEvents::TRIGGERED, true);
    frame();
    EXPECT_TRUE(game::Suspend::openSuspends().empty());
}

TEST_F(VipLevelUpTest, TwoRisesStackTwoPopUps) {
    game::VIPLogic::getInstance().getVipUpLev(0, 100);
    game::VIPLogic::getInstance().getVipUpLev(100, 300);
    ASSERT_EQ(game::Suspend::openSuspends().size(), 2u);
    EXPECT_EQ(popUp(0)->title()->text(), "VIP2");
    EXPECT_EQ(popUp(1)->title()->text(), "VIP3");
}

}  // namespace
