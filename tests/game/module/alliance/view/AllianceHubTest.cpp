// The alliance hub: the menu under the main page (rows by rank, badges,
// management and leaving), and the page host, whose queries per page type
// are a table checked against what the client wrote, with the stores it
// empties first and the alliance its pages show; a host refused because
// another is open has sent its queries all the same; the "help all" button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/others/JTips.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailSubPage.h"

namespace alliancepanel {
namespace {

using game::AllianceDetailPageContentMediator;
using game::AllianceStaticType;

// Checks the hub's menu and the page host that its rows open, mostly by the protocol numbers the
// client sends. buildMenu puts the menu on screen without a panel, and row reaches its entries by
// index; host creates a page host and offers it to the panel manager by event. A host sends its
// queries when it is made, before it is known whether the panel opens, and it writes the alliance
// it shows into AllianceLogic. The help store, member list and cool-downs are shared, so they are
// reset around the tests.
constexpr uint32_t MEMBER_LIST = 5110, STATISTICS = 5083, SHOP_LIST = 5029, MARKET_LIST = 5106,
                   RALLY_LIST = 5214, COMMENTS = 5104, HELP = 5102, CREATE = 5100, MEMBERSHIP = 5101;
constexpr uint32_t OWN_CITY = 900;

// Spells out the full paths of the menu labels: "member" becomes
// alliance.hasJoinAlliance.alliancePageList.member. The texts are their own keys, which is why the
// tests compare labels and titles with paths.
std::vector<std::string> hubKeys() {
    std::vector<std::string> keys = kAllianceKeys;
    for (const char* label :
         {"member", "shop", "reinforce", "war", "comment", "help", "detail", "resourceHelp", "manageAlliance",
          "quitAlliance", "gift", "quitAllianceAlert", "quitAllianceDes"})
        keys.push_back(std::string("alliance.hasJoinAlliance.alliancePageList.") + label);
    keys.push_back("alliance.hasJoinAlliance.allianceHelp.allianceHelpAll");
    return keys;
}

class AllianceHubTest : public AlliancePanelFixture {
protected:
    // allianceId starts at 0, so a value found there later was written by the test's own host.
    // Alliance 41 is the player's, which the tests with 77 and 55 differ from.
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        if (IsSkipped()) return;
        member(41, 3);
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::AllianceHelpData::getInstance().dataDispose();
        game::AllianceMemberListData::getInstance().clear();
        game::AllianceLogic::allianceId = 0;
    }
    // Many tests build no menu, hence the check. The menu is disposed before the base takes down
    // what it was added to, and releaseAll ends a HELP lock that a test left running.
    void TearDown() override {
        if (menu) menu->dispose();
        menu.reset();
        engine::ButtonCoolDownManager::getInstatnce().releaseAll();
        game::AllianceHelpData::getInstance().dataDispose();
        AlliancePanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        return xml.insert(xml.rfind("</language>"), keyTree(hubKeys()));
    }
    void buildMenu(bool leader) {
        // The leader flag goes first because update chooses the entries by it: 9 for a leader, 10
        // for anyone else.
        game::AllianceViewState::getInstance().leader = leader;
        // Lower than the rows of either menu, so that the list scrolls and reuses its rows.
        menu = engine::ViewBaseSkin::create<game::AllianceDetailSubPage>(600, 400);
        windows->addChild(menu);
        menu->update();
        frame();
    }
    // Null for an entry without a row view at the moment, such as one scrolled out of sight;
    // scroll and call updateShowItems before asking for the last entries.
    std::shared_ptr<game::AllianceDetaiSubPageItem> row(int index) const {
        return std::dynamic_pointer_cast<game::AllianceDetaiSubPageItem>(menu->list()->getItemByIndex(index));
    }
    // Pushes the request and announces it at once, so the open page and its button react within
    // this call.
    static void request(uint64_t id, uint32_t user) {
        game::AllianceHelpInfo info;
        info.i64HelpID = game::UInt64::fromValue(id);
        info.idUser = user;
        info.nType = 3;
        info.nTotalNeedCount = 5;
        info.szUserName = "Brann";
        game::AllianceHelpData::getInstance().pushOne(info);
        game::InterFaceManager::getInstance().update(&game::IAllianceHelp::update, 0);
    }
    // The host is returned whether or not the panel manager took it. A test that needs it on
    // screen has to ask openPanel.
    std::shared_ptr<AllianceDetailPageContentMediator> host(uint32_t type, int64_t alliance = -1) {
        auto made = engine::Mediator::create<AllianceDetailPageContentMediator>(type, alliance);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(made));
        frame();
        return made;
    }

    // Held by the fixture so that TearDown can dispose of it even when an assertion ends a test
    // early.
    std::shared_ptr<game::AllianceDetailSubPage> menu;
};

// The menu is built twice in one test, so the first is disposed before the second takes its place.
TEST_F(AllianceHubTest, TheLeaderHasNineRowsWithoutLeavingAndAnyoneElseTen) {
    for (const bool leader : {true, false}) {
        SCOPED_TRACE(leader ? "leader" : "member");
        buildMenu(leader);
        ASSERT_EQ(menu->list()->datas().size(), leader ? 9u : 10u);
        EXPECT_EQ(row(0)->label()->text(), "alliance.hasJoinAlliance.alliancePageList.member");
        EXPECT_EQ(row(0)->name(), "alliance:hub0");
        // The last entry gets a row view only after scrolling down. Entries count from 0, so it is
        // 8 for the leader and 9 for a member.
        menu->list()->goBottom();
        menu->list()->updateShowItems();
        const int last = leader ? 8 : 9;
        ASSERT_TRUE(row(last));
        EXPECT_EQ(row(last)->label()->text(), leader
                                                  ? "alliance.hasJoinAlliance.alliancePageList.manageAlliance"
                                                  : "alliance.hasJoinAlliance.alliancePageList.quitAlliance");
        // Rows are reused while scrolling: fewer row views than entries.
        size_t rows = menu->list()->numSpareRows();
        // Adds 1 for each slot that holds a view to the spare ones, which gives the number of row
        // views in existence.
        for (const auto& item : menu->list()->items()) rows += item != nullptr;
        EXPECT_LT(rows, menu->list()->datas().size());
        EXPECT_EQ(menu->list()->maxItemInstance(), game::AllianceDetailSubPage::MAX_ROWS);
        menu->dispose();
        menu.reset();
    }
}

TEST_F(AllianceHubTest, OnlyTheWarCommentAndHelpRowsShowTheirBadges) {
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_WAR_RALLY_COUNT, 2);
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_UNREAD_COMMENT_COUNT, 3);
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_HELP_COUNT, 4);
    // The gift count is set as well, to show that it reaches none of the entries.
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_GIFT_COUNT, 7);
    for (int entry = 0; entry <= 9; ++entry) {
        // Entry 3 takes the rally count 2, entry 4 the unread comments 3, entry 5 the helps 4; the
        // rest must give 0.
        const uint32_t expected = entry == 3 ? 2 : entry == 4 ? 3 : entry == 5 ? 4 : 0;
        EXPECT_EQ(game::AllianceDetaiSubPageItem::badgeOf(entry), expected) << entry;
    }
    buildMenu(false);
    EXPECT_TRUE(row(3)->badge()->visible());
    EXPECT_FALSE(row(1)->badge()->visible());
}

// The page type serves as the row index here and in the next tests: the entries stand in the order
// of the type numbers, so a new entry in between would shift them. The click sends action 8 of the
// protocol that also founds an alliance, and no page may open from the click itself.
TEST_F(AllianceHubTest, ManagementAsksForTheSettingsAndOpensNothing) {
    buildMenu(false);
    menu->list()->goBottom();
    menu->list()->updateShowItems();
    ASSERT_TRUE(row(AllianceStaticType::ALLIANCE_MANAGE));
    row(AllianceStaticType::ALLIANCE_MANAGE)->onClick();
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, CREATE);
    EXPECT_EQ(requests[0].second[0], 8u);
    EXPECT_FALSE(openPanel<AllianceDetailPageContentMediator>());
}

// The first round cancels and must leave the wire silent. The second click has to bring the dialog
// up again, and OK then sends action 2 of the membership protocol.
TEST_F(AllianceHubTest, LeavingAsksFirstAndOnlyOkSends) {
    buildMenu(false);
    menu->list()->goBottom();
    menu->list()->updateShowItems();
    ASSERT_TRUE(row(AllianceStaticType::ALLIANCE_QUIT));
    row(AllianceStaticType::ALLIANCE_QUIT)->onClick();
    EXPECT_EQ(dialogTitle(), "alliance.hasJoinAlliance.alliancePageList.quitAllianceAlert");
    press(engine::JAlert::CANNEL);
    frame();
    EXPECT_TRUE(sent(0).empty()) << "cancel sent the leave";
    row(AllianceStaticType::ALLIANCE_QUIT)->onClick();
    press(engine::JAlert::OK);
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MEMBERSHIP);
    EXPECT_EQ(requests[0].second[0], 2u);
    EXPECT_FALSE(openPanel<AllianceDetailPageContentMediator>());
}

// The menu passes no alliance that the test could see, so the 41 from SetUp has to turn up in the
// host.
TEST_F(AllianceHubTest, AnyOtherRowOpensItsPageForTheOwnAlliance) {
    buildMenu(false);
    row(AllianceStaticType::ALLIANCE_HELP)->onClick();
    frame();
    auto opened = openPanel<AllianceDetailPageContentMediator>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->pageType(), AllianceStaticType::ALLIANCE_HELP);
    EXPECT_EQ(opened->allianceId(), 41u);
    EXPECT_EQ(opened->panel()->titleText()->text(), "alliance.hasJoinAlliance.alliancePageList.help");
}

TEST_F(AllianceHubTest, EachPageTypeSendsItsQueriesForItsAllianceAndEmptiesItsStore) {
    struct Case {
        // The protocols are listed in the order they must be sent; the two flags say which store
        // the page type empties on opening.
        uint32_t type;
        std::vector<uint32_t> protocols;
        bool emptiesMembers, emptiesComments;
    };
    const Case cases[] = {
        {AllianceStaticType::ALLIANCE_MEMBER, {MEMBER_LIST}, true, false},
        {AllianceStaticType::ALLIANCE_SHOP, {SHOP_LIST}, false, false},
        {AllianceStaticType::ALLIANCE_REIN, {MARKET_LIST}, false, false},
        // The war page's rally view asks for its shown tab as well, as it does in the war room.
        {AllianceStaticType::ALLIANCE_WAR, {RALLY_LIST, RALLY_LIST}, false, false},
        {AllianceStaticType::ALLIANCE_COMMENT, {COMMENTS}, false, true},
        {AllianceStaticType::ALLIANCE_HELP, {HELP}, false, false},
        // Emptied too: another alliance's members must not mix into these statistics.
        {AllianceStaticType::ALLIANCE_DEATAIL, {MEMBER_LIST, STATISTICS}, true, false},
        {AllianceStaticType::ALLIANCE_RESOURCE_HELP, {MARKET_LIST}, false, false},
        {AllianceStaticType::ALLIANCE_MANAGE, {}, false, false},
        {AllianceStaticType::ALLIANCE_GIFT, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Member 7 and one comment are put in before every host. What is gone afterwards was
        // emptied by the host, and what is still there was left alone.
        auto held = std::make_shared<game::AllianceMemberListVo>();
        held->idUser = 7;
        held->nRank = 2;
        game::AllianceMemberListData::getInstance().update(held);
        auto comment = std::make_shared<game::AllianceQueryCommentReceiveVo>();
        game::AllianceQueryCommentInfoData::getInstance().upDate(comment);
        // 77 is not the player's alliance, so finding it in the queries shows that the host's
        // argument was used and not the player's own.
        auto opened = host(c.type, 77);
        EXPECT_EQ(game::AllianceLogic::allianceId, 77u);
        const auto requests = sent(c.protocols.size());
        std::vector<uint32_t> protocols;
        for (const auto& r : requests) protocols.push_back(r.first);
        EXPECT_EQ(protocols, c.protocols);
        for (const auto& r : requests)
            if (r.first == MEMBER_LIST || r.first == STATISTICS) {
                // The alliance id follows the action and result words.
                ASSERT_GE(r.second.size(), 8u);
                // Two 16-bit words come first, so the id begins at byte 4. 77 fits into the lowest
                // byte, which is enough to compare.
                EXPECT_EQ(r.second[4], 77u) << r.first;
            }
        // Compares two truths: member 7 is missing exactly when the case says that the members are
        // emptied. The comments are checked the same way.
        EXPECT_EQ(game::AllianceMemberListData::getInstance().getOne(7) == nullptr, c.emptiesMembers);
        EXPECT_EQ(game::AllianceQueryCommentInfoData::getInstance().list()->empty(), c.emptiesComments);
        ASSERT_TRUE(opened->content()->page()) << "every type has a page";
        if (c.type == AllianceStaticType::ALLIANCE_GIFT) {
            EXPECT_EQ(opened->panel()->titleText()->text(), "alliance.hasJoinAlliance.alliancePageList.gift");
        }
        EXPECT_EQ(opened->content()->helpAllButton() != nullptr, c.type == AllianceStaticType::ALLIANCE_HELP);
        // The host has to leave before the next case, or the next one would be refused and have no
        // place on screen.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(opened));
        frame();
        ASSERT_FALSE(openPanel<AllianceDetailPageContentMediator>());
        // Pages other than the comments keep the seeded comment, so it is removed here and the
        // next case starts with one again.
        game::AllianceQueryCommentInfoData::getInstance().clear();
    }
}

// Sending happens while the host is made, so the refusal comes too late to stop it. allianceId
// moves to 55 as well, although the panel on screen is still the first one.
TEST_F(AllianceHubTest, ASecondHostIsRefusedButHasSentItsQueries) {
    auto first = host(AllianceStaticType::ALLIANCE_HELP);
    sent(1);
    auto second = host(AllianceStaticType::ALLIANCE_DEATAIL, 55);
    const auto requests = sent(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].first, MEMBER_LIST);
    EXPECT_EQ(requests[1].first, STATISTICS);
    EXPECT_EQ(game::AllianceLogic::allianceId, 55u);
    EXPECT_EQ(openPanel<AllianceDetailPageContentMediator>(), first);
}

TEST_F(AllianceHubTest, HelpAllIsForOthersRequestsAndWaitsForItsReply) {
    auto opened = host(AllianceStaticType::ALLIANCE_HELP);
    sent(1);
    const auto& button = opened->content()->helpAllButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name(), game::AllianceDetailPageContentSkin::HELP_ALL_BUTTON);
    EXPECT_FALSE(button->enabled()) << "disabled until the first refresh";
    // Announcing the request refreshes the button, but the player cannot help an own request, so
    // it stays shut.
    request(1, OWN_CITY);
    EXPECT_FALSE(button->enabled()) << "the player's own request";
    request(2, 31);
    EXPECT_TRUE(button->enabled());
    tap(button);
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, HELP);
    // Action 5 helps everyone at once, where a single row sends 3.
    EXPECT_EQ(requests[0].second[0], 5u);
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown(game::CdFlag::HELP));
    EXPECT_FALSE(button->enabled());
    // A new request refreshes the button, and by the store alone it would open; the running lock
    // has to win.
    request(3, 32);
    EXPECT_FALSE(button->enabled()) << "a request arriving during the lock";
    // Stands in for the reply. Requests 2 and 3 are still in the store, so the button opens again
    // at once, without another refresh.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::HELP);
    EXPECT_TRUE(button->enabled());
}

}  // namespace
}  // namespace alliancepanel
