// The alliance emblem page and the chooser: the price and the confirm
// button by the emblem chosen and the player's gold, the reset, the change
// sent as action 2, the settings asked for while the player record holds no
// emblem, the chooser's two modes and its preselection, and an emblem row
// whose picture would leave the asset folders drawing none.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllianceFoundFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/hero/view/HeroIconPage.h"
#include "game/module/hero/view/IconSuspend.h"
#include "runtime/app/Log.h"

namespace alliancepanel {
namespace {

using game::AllianceSubManagerIcon;

// Both requests of the page carry this number; the first byte of the body tells them apart, 2 for
// the change of emblem and 8 for the question about the settings.
constexpr uint32_t ALLIANCE_CREATE = 5100;

class AllianceIconPageTest : public AllianceFoundFixture {
protected:
    // The player record is filled before the page is created, since a page opened with emblem 0 on
    // record sends a request at once. The page joins the windows layer, so a test that calls this
    // has to remove it at its end.
    std::shared_ptr<AllianceSubManagerIcon> iconPage(uint32_t current, uint32_t gold) {
        member(41, 5);
        game::CityData::player->allianceIcon = current;
        game::CityData::player->cash = gold;
        // Within the 640-high stage, so that its confirm button stands where a finger reaches it.
        auto page = engine::ViewBaseSkin::create<AllianceSubManagerIcon>(600, 560);
        windows->addChild(page);
        return page;
    }
    // Looks only at the alert opened last. The result is null both when no alert is open and when
    // that alert holds something other than a chooser, so a test checks it before use.
    static std::shared_ptr<game::IconSuspend> chooser() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? nullptr
                            : std::dynamic_pointer_cast<game::IconSuspend>(open.back()->itemRender());
    }
};

TEST_F(AllianceIconPageTest, PriceAndConfirmFollowTheChoiceAndTheGold) {
    auto page = iconPage(2, 400);
    EXPECT_TRUE(sent(0).empty()) << "the emblem is known";
    EXPECT_EQ(page->shownIcon(), 2u);
    // Emblem 2 has a price of 200, yet the page shows 0 until something is chosen.
    EXPECT_EQ(page->priceText()->text(), "0");
    EXPECT_FALSE(page->confirmButton()->enabled());
    struct Case {
        const char* what;
        uint32_t chosen;
        uint32_t shown;
        const char* price;
        bool open;
    };
    // The cases run in order on one page, and the last depends on the one before: 77 has no row,
    // so emblem 1, its price 0 and the open button all stay. With 400 gold a price of 400 still
    // opens the button, while 600 closes it.
    for (const Case& c : {Case{"the current one", 2, 2, "200", false}, Case{"affordable", 3, 3, "400", true},
                          Case{"too dear", 4, 4, "600", false}, Case{"affordable again", 1, 1, "0", true},
                          Case{"no such row", 77, 1, "0", true}}) {
        SCOPED_TRACE(c.what);
        page->onChosen(c.chosen);
        EXPECT_EQ(page->shownIcon(), c.shown);
        EXPECT_EQ(page->priceText()->text(), c.price);
        EXPECT_EQ(page->confirmButton()->enabled(), c.open);
    }
    page->onChosen(3);
    page->onReset();
    EXPECT_EQ(page->shownIcon(), 2u);
    EXPECT_EQ(page->priceText()->text(), "400") << "the reset leaves the last price";
    EXPECT_FALSE(page->confirmButton()->enabled());
    // The reset closed the button, so emblem 3 has to be chosen again before the tap can send
    // anything.
    page->onChosen(3);
    tap(page->confirmButton());
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
    EXPECT_EQ(asked[0].second[0], 2u);
    EXPECT_EQ(asked[0].second[12], 3u) << "the emblem's id";
    page->removeFromParent(true);
}

TEST_F(AllianceIconPageTest, WithoutAnEmblemOnRecordThePageAsksAndTheAnswerShowsIt) {
    auto page = iconPage(0, 1000);
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
    EXPECT_EQ(asked[0].second[0], 8u);
    EXPECT_EQ(page->shownIcon(), 0u) << "the box shows only its frame";
    EXPECT_FALSE(page->emblem()->visible());
    // An update without a reply must be survived, and the real reply after it must still take
    // effect.
    game::InterFaceManager::getInstance().update(&game::IAllianceCreate::update,
                                                 static_cast<const game::AllianceCreateReceiveVo*>(nullptr));
    game::AllianceCreateReceiveVo reply;
    reply.sAction = 8;
    reply.sIcon = 3;
    game::InterFaceManager::getInstance().update(&game::IAllianceCreate::update, &reply);
    EXPECT_EQ(page->shownIcon(), 3u);
    // The answer also fills the player record, so the emblem shown is now the current one and
    // there is nothing to confirm.
    EXPECT_EQ(game::CityData::player->allianceIcon, 3u);
    EXPECT_FALSE(page->confirmButton()->enabled());
    page->removeFromParent(true);
}

TEST_F(AllianceIconPageTest, TheChooserInBothModes) {
    auto page = iconPage(3, 1000);
    page->onBrowse();
    frame();
    auto emblems = chooser();
    ASSERT_TRUE(emblems);
    EXPECT_EQ(emblems->page()->ids(), (std::vector<uint32_t>{1, 2, 3, 4})) << "type 2 rows only";
    EXPECT_EQ(emblems->chosen(), 3u) << "the current emblem preselected";
    // Chosen without a tap: the preselected one is reported.
    emblems->onChoose();
    frame();
    EXPECT_EQ(page->shownIcon(), 3u);
    // Reporting the emblem already in use counts as no change, so confirming stays closed.
    EXPECT_FALSE(page->confirmButton()->enabled());
    EXPECT_FALSE(chooser());

    // In mode 1 the preselection comes from the hero's lookface instead of the alliance's emblem.
    game::CityData::player->hero.lookface = 2;
    std::vector<uint32_t> reported;
    // The callback keeps a reference to the local list, so the list must outlive the chooser.
    game::IconSuspend::show(1, [&reported](uint32_t id) { reported.push_back(id); });
    frame();
    auto portraits = chooser();
    ASSERT_TRUE(portraits);
    EXPECT_EQ(portraits->page()->ids(), (std::vector<uint32_t>{1, 2, 3})) << "every portrait";
    EXPECT_EQ(portraits->chosen(), 2u);
    // The argument is a position, not an id: position 0 holds portrait 1. Comparing the whole list
    // below also proves that the callback ran exactly once.
    portraits->page()->choose(0);
    portraits->onChoose();
    EXPECT_EQ(reported, std::vector<uint32_t>{1});
    page->removeFromParent(true);
}

TEST_F(AllianceIconPageTest, AnEmblemAddressLeavingTheAssetFoldersDrawsNothingAndIsLogged) {
    game::IconChooseCfgVo outside;
    outside.id = 5;
    outside.type = 2;
    outside.catalog = "../secret";
    outside.icon = 5;
    // The sample emblems 1 to 4 come first, so this row becomes the fifth cell, at index 4.
    store->iconChoose.add(5, outside);
    member(41, 5);
    // The capture starts before the grid is built, so that an error logged while the cells are
    // made is caught.
    rt::LogCapture log;
    auto grid = std::make_shared<game::HeroIconPage>(400, 300, 2);
    // The bad row keeps its cell and loses only its picture. The assertion also guards the access
    // to index 4 below.
    ASSERT_EQ(grid->cells().size(), 5u);
    EXPECT_TRUE(grid->cells()[4]->url().empty());
    EXPECT_FALSE(grid->cells()[0]->url().empty());
    EXPECT_TRUE(log.contains("[ERROR] "));
    // This grid was built without a window or parent, so it is disposed of directly.
    grid->dispose();
}

}  // namespace
}  // namespace alliancepanel
