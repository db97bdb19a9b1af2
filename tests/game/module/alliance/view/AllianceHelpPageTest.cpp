// The help page of the alliance hub: the header's honor, loyalty and
// contribution; rows read from the store (own requests without a button),
// the gauge of a request that takes no helps or more than it needs; a help
// locks every "help" button until the reply; the refresh arguments.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpItemPage.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpPage.h"

namespace alliancepanel {
namespace {

using game::AllianceHelpListItem;

// Opens the help page inside its host panel and compares header, rows, gauges and buttons with the
// help store behind them. Tests put requests into the store with request, and the page takes them
// up when refresh sends the update through InterFaceManager. The store, the player's data and the
// cool-down manager are shared between tests, so SetUp and TearDown empty or set what a test may
// have left. Pressing a help button starts the HELP cool-down, which works as the lock for the
// rows and for the host's "help all" button alike.
constexpr uint32_t HELP = 5102, OWN_CITY = 900;

class AllianceHelpPageTest : public AlliancePanelFixture {
protected:
    // The player belongs to alliance 41, and a request counts as the player's own when its idUser
    // equals OWN_CITY. The honor and loyalty set here are the values the header test expects.
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        if (IsSkipped()) return;
        member(41, 2);
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::CityData::player->allianceTotalHonor = 1200;
        game::CityData::player->allianceLoyalty = 35;
        game::AllianceHelpData::getInstance().dataDispose();
    }
    // releaseAll matters for tests that end while the HELP lock still runs; without it the next
    // test's buttons could start disabled.
    void TearDown() override {
        engine::ButtonCoolDownManager::getInstatnce().releaseAll();
        game::AllianceHelpData::getInstance().dataDispose();
        AlliancePanelFixture::TearDown();
    }
    // Writes to the store alone; the page does not change until refresh is called, which lets a
    // test queue several requests first. The id goes into the name of other players' requests, so
    // id 1 reads "Brann1" and a row can be told by its text.
    static void request(uint64_t id, uint32_t user, uint16_t need = 5, uint16_t did = 2) {
        game::AllianceHelpInfo info;
        info.i64HelpID = game::UInt64::fromValue(id);
        info.idUser = user;
        info.nType = 3;
        info.nTotalNeedCount = need;
        info.nTotalDidCount = did;
        info.szUserName = user == OWN_CITY ? "Me" : "Brann" + std::to_string(id);
        game::AllianceHelpData::getInstance().pushOne(info);
    }
    // 0 refreshes the page in full, 1 the honor alone.
    static void refresh(int32_t argument = 0) {
        game::InterFaceManager::getInstance().update(&game::IAllianceHelp::update, argument);
    }
    // Goes the way of the game: the host is created, then handed to the panel manager by event.
    // sent(1) takes out the help query that the host sends by itself, so later calls see what the
    // test caused. The result is null when the host shows another page.
    std::shared_ptr<game::AllianceHelpPage> open() {
        auto host = engine::Mediator::create<game::AllianceDetailPageContentMediator>(
            game::AllianceStaticType::ALLIANCE_HELP);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(host));
        frame();
        sent(1);
        opened = host;
        return std::dynamic_pointer_cast<game::AllianceHelpPage>(host->content()->page());
    }
    // The cast passes a missing row on as null, so callers assert a row, after scrolling to it
    // where needed.
    std::shared_ptr<AllianceHelpListItem> row(const game::AllianceHelpPage& page, int index) {
        return std::dynamic_pointer_cast<AllianceHelpListItem>(page.content()->list()->getItemByIndex(index));
    }

    // Kept so that tests reach the "help all" button, which belongs to the host's content and not
    // to the page.
    std::shared_ptr<game::AllianceDetailPageContentMediator> opened;
};

TEST_F(AllianceHelpPageTest, TheHeaderShowsHonorLoyaltyAndTheContributionOfItsLimit) {
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->header()->honorText()->text(), "1200");
    EXPECT_EQ(page->header()->loyaltyText()->text(), "35");
    game::AllianceHelpData::getInstance().nContribution = 4;
    game::AllianceHelpData::getInstance().nContributionUpperLimit = 30;
    refresh();
    // Read anew at each call, as a refresh replaces the text. The number stands between markup, so
    // looking for ">4<" does not accept 14 or 40.
    const auto contribution = [&] { return page->header()->contributionText()->htmlText(); };
    EXPECT_NE(contribution().find(">4<"), std::string::npos) << contribution();
    EXPECT_NE(contribution().find("/30"), std::string::npos) << contribution();
    EXPECT_GT(page->content()->y(), page->header()->numY()) << "the list starts under the header";
    // Argument 1 changes the honor alone.
    game::CityData::player->allianceTotalHonor = 1300;
    // The store now says 5 while the page was last filled with 4. Finding 4 after refresh(1) shows
    // that the contribution was not read again.
    game::AllianceHelpData::getInstance().nContribution = 5;
    refresh(1);
    EXPECT_EQ(page->header()->honorText()->text(), "1300");
    EXPECT_NE(contribution().find(">4<"), std::string::npos) << "argument 1 leaves the contribution";
}

// With no request the list says so under the header, inside the stage, at every size; a request takes its
// place.
TEST_F(AllianceHelpPageTest, AtEverySizeAnEmptyListSaysSoUnderTheHeaderUntilARequestComes) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        // The size before left its request in the store, and with it the list would not be empty.
        game::AllianceHelpData::getInstance().dataDispose();
        auto page = open();
        ASSERT_TRUE(page);
        const auto& empty = page->content()->emptyText();
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->visible());
        EXPECT_EQ(empty->text(), "alliance.hasJoinAlliance.allianceHelp.empty");
        // Both boxes are taken against the same target, so their edges can be compared; the half
        // unit allows for rounding.
        const rt::Rectangle words = empty->getBounds(nullptr);
        const rt::Rectangle header = page->header()->getBounds(nullptr);
        EXPECT_GE(words.top() + 0.5, header.bottom()) << "over the header";
        EXPECT_GE(words.left() + 0.5, 0);
        EXPECT_LE(words.right(), aspect.width + 0.5);
        EXPECT_LE(words.bottom(), aspect.height + 0.5);
        request(1, 31);
        refresh();
        EXPECT_FALSE(empty->visible()) << "beside a request";
        // The panel has to go before the next size, since a second host is refused while one is
        // open.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// The honor and loyalty badges keep to their squares left of their values, whatever their pictures' size.
TEST_F(AllianceHelpPageTest, AtEverySizeTheBadgesStandLeftOfTheirValues) {
    useSampleItemPictures();
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto page = open();
        ASSERT_TRUE(page);
        // The pictures must have arrived before measuring, or the badges would have no width and
        // the test would prove nothing.
        settleLoads();
        const auto& header = *page->header();
        std::vector<rt::Rectangle> badges;
        // Collects the pictures among the header's direct children. Their order is relied on
        // below: the first is paired with the honor, the second with the loyalty, so a third
        // picture or a swap in the header breaks the pairing.
        for (int i = 0; i < header.numChildren(); ++i)
            if (auto badge = std::dynamic_pointer_cast<engine::JImage>(header.getChildAt(i)))
                badges.push_back(badge->getBounds(&header));
        ASSERT_EQ(badges.size(), 2u);
        const std::shared_ptr<engine::JTextField> values[] = {header.honorText(), header.loyaltyText()};
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_GT(badges[i].width, 0) << "no picture";
            EXPECT_LE(badges[i].right(), values[i]->x() + 0.5) << values[i]->text() << " under its badge";
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// Pushed as 1, 2, 3 with 2 and 3 the player's own, the rows have to read 3, 2, 1.
TEST_F(AllianceHelpPageTest, OwnRequestsComeFirstNewestOnTopAndWithoutAButton) {
    auto page = open();
    request(1, 31);
    request(2, OWN_CITY);
    request(3, OWN_CITY);
    refresh();
    const std::vector<std::string> names = {"Me", "Me", "Brann1"};
    // The third row may lie below the visible part and have no view yet, so the list is scrolled
    // to it, and back again for the first two.
    page->content()->list()->goBottom();
    page->content()->list()->updateShowItems();
    ASSERT_TRUE(row(*page, 2));
    EXPECT_EQ(row(*page, 2)->nameText()->text(), "Brann1");
    EXPECT_TRUE(row(*page, 2)->helpButton()->visible());
    page->content()->list()->goTop();
    page->content()->list()->updateShowItems();
    for (int i = 0; i < 2; ++i) {
        auto shown = row(*page, i);
        ASSERT_TRUE(shown) << i;
        EXPECT_EQ(shown->nameText()->text(), names[size_t(i)]);
        EXPECT_FALSE(shown->helpButton()->visible()) << i;
    }
    // Both own rows read "Me", so the id is what shows their order.
    EXPECT_EQ(row(*page, 0)->helpId().toString(), "3") << "the newest own request on top";
}

TEST_F(AllianceHelpPageTest, TheGaugeFillsByHelpsReceivedAndStaysEmptyForARequestTakingNone) {
    struct Case {
        uint16_t need, did;
        double fill;
    };
    // 2 of 5 gives 0.4, and 6 of 4 would give 1.5 but stops at 1. A need of 0 gives 0 whatever was
    // received, as there is nothing to divide by.
    for (const Case& c : {Case{5, 2, 0.4}, Case{4, 6, 1.0}, Case{0, 0, 0.0}, Case{0, 3, 0.0}}) {
        game::AllianceHelpInfo info;
        info.nTotalNeedCount = c.need;
        info.nTotalDidCount = c.did;
        EXPECT_DOUBLE_EQ(AllianceHelpListItem::fillOf(info), c.fill) << c.need << " " << c.did;
    }
    auto page = open();
    // The gauge stops at full, but the label keeps the real numbers, 6 of 4.
    request(1, 31, 4, 6);
    refresh();
    ASSERT_TRUE(row(*page, 0));
    const std::string label = row(*page, 0)->gauge()->label()->htmlText();
    EXPECT_NE(label.find(">6<"), std::string::npos) << label;
    EXPECT_NE(label.find("/4"), std::string::npos) << "the true counts: " << label;
}

TEST_F(AllianceHelpPageTest, AHelpLocksEveryHelpButtonUntilTheReplyStopsTheLock) {
    auto page = open();
    request(1, 31);
    request(2, 32);
    refresh();
    const auto& helpAll = opened->content()->helpAllButton();
    // Checked before the press, so that the disabled state further down can be put down to the
    // lock.
    ASSERT_TRUE(helpAll->enabled());
    auto first = row(*page, 0), second = row(*page, 1);
    ASSERT_TRUE(first && second);
    tap(first->helpButton());
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, HELP);
    // Byte 0 is the action, 3 for helping one request; the id begins at byte 12, and row 0 holds
    // request 1.
    EXPECT_EQ(requests[0].second[0], 3u);
    EXPECT_EQ(requests[0].second[12], 1u) << "the helped request's id";
    for (const auto& button : {first->helpButton(), second->helpButton()}) EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(helpAll->enabled());
    EXPECT_THAT(featuretest::whyAPlayerCannotPress(*second->helpButton()),
                ::testing::HasSubstr("request lock"));
    // One more frame shows that the locked page sends nothing further.
    frame();
    EXPECT_TRUE(sent(0).empty());
    // The reply (or an error reply) ends the lock.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::HELP);
    EXPECT_TRUE(first->helpButton()->enabled());
    EXPECT_TRUE(helpAll->enabled());
}

TEST_F(AllianceHelpPageTest, ARowBuiltDuringTheLockStartsLocked) {
    auto page = open();
    request(1, 31);
    refresh();
    // The lock is started directly, without a press. The second row is made after that and cannot
    // have noticed the start, so it has to ask for the lock's state when it is built.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::HELP);
    request(2, 32);
    refresh();
    ASSERT_TRUE(row(*page, 1));
    EXPECT_FALSE(row(*page, 1)->helpButton()->enabled());
}

}  // namespace
}  // namespace alliancepanel
