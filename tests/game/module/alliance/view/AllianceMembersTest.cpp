// The member list and its pop-ups: the order (leader first, powers by value,
// ties in store order), mail rows for another alliance or through a profile,
// the pop-up's rights by both ranks as a table, the gift by the charge
// switch, the picker's ranks, and what its change button sends.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/mediator/GiftPanelOpener.h"
#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceMemberPageLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberManageSummonPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberUplevelSummonPage.h"
#include "game/module/buy/view/gift/GiveGiftMediator.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/net/session/PusherConfig.h"

namespace alliancepanel {
namespace {

using game::AllianceMemberManageSummonPage;
using game::AllianceMemberUplevelSummonPage;

// Exercises the alliance member list, the pop-up opened from a row and the rank picker opened from
// that pop-up. Tests file records in the shared AllianceMemberListData store, and
// AllianceMemberPageLogic sorts them for the page, which refreshes when
// IAllianceMemberList::updateMember is announced. The pop-up takes the player's rank from CityData
// and the member's rank and id from its render parameters, and its buttons lead to a request, a
// panel or the picker. The store, the AllianceLogic fields and the charge switch are global, so
// SetUp and TearDown put them back around each test.
constexpr uint32_t MEMBERSHIP = 5101, OWN_CITY = 900;

class AllianceMembersTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // A skip raised in the base SetUp only ends that function, so it has to be tested for here
        // before the game data is touched.
        if (IsSkipped()) return;
        member(41, 5);
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::AllianceLogic::allianceId = 41;
        game::AllianceLogic::allianceSend = false;
        game::AllianceMemberListData::getInstance().clear();
        game::GiveGiftMediator::registerOpener();
    }
    // GoogleTest runs this after a skipped or failed test as well, hence the check for a null page
    // and the charge switch being turned back on here, not only in the test that turns it off. The
    // page goes before the store is cleared and the base fixture is torn down.
    void TearDown() override {
        game::GiftPanelOpener::resetForTests();
        if (page) page->dispose();
        page.reset();
        game::PusherConfig::CLIENT_CHARGE = true;
        game::AllianceMemberListData::getInstance().clear();
        AlliancePanelFixture::TearDown();
    }
    // Records are keyed by user id: calling this again with an id already filed stands for the
    // server sending that member again, which several tests use to change a rank, name or power.
    static void add(uint32_t id, uint32_t rank, uint64_t power, const std::string& name) {
        auto vo = std::make_shared<game::AllianceMemberListVo>();
        vo->idUser = id;
        vo->nRank = rank;
        vo->i64FC = game::UInt64::fromValue(power);
        vo->szName = name;
        game::AllianceMemberListData::getInstance().update(vo);
    }
    // Announces the update itself, as no server answer arrives to do it. The list holds its
    // entries when this returns, and tests read rows without running a frame first.
    void build() {
        page = engine::ViewBaseSkin::create<game::AllianceMemberContentPage>(638, 900);
        windows->addChild(page);
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
    }
    // Gives null when the list has no such row, so tests whose index might be out of view assert
    // on it first.
    std::shared_ptr<game::AllianceMemberListItem> row(int index) const {
        return std::dynamic_pointer_cast<game::AllianceMemberListItem>(page->list()->getItemByIndex(index));
    }
    // The player's own rank has to be set before the pop-up is shown, since its buttons are
    // enabled by comparing both ranks. The member is always id 8002, which the request checks look
    // for. The result is null if no pop-up came up.
    static std::shared_ptr<AllianceMemberManageSummonPage> popUp(uint32_t ownRank, uint32_t memberRank) {
        game::CityData::player->sRank = int32_t(ownRank);
        engine::JAlert::showRender<AllianceMemberManageSummonPage>(
            engine::RenderParams{{"width", 598.0},
                                 {"height", 400.0},
                                 {"rank", memberRank},
                                 {"txt", std::string("Brenna")},
                                 {"id", 8002u}});
        auto alert = engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<AllianceMemberManageSummonPage>(alert->itemRender())
                     : nullptr;
    }
    // Null once the picker has closed, so the tests use it both to reach the picker and to check
    // that it is gone.
    static std::shared_ptr<AllianceMemberUplevelSummonPage> picker() {
        auto alert = engine::JAlert::getAlertById(AllianceMemberUplevelSummonPage::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<AllianceMemberUplevelSummonPage>(alert->itemRender())
                     : nullptr;
    }

    // Set by build() and left null in the tests that open only the pop-up.
    std::shared_ptr<game::AllianceMemberContentPage> page;
};

// Member frames decoded within one app frame refresh the list once, in the next frame.
TEST_F(AllianceMembersTest, AMemberBurstRefreshesTheListOnceInTheNextFrame) {
    add(8001, 5, 52000, "Aldric");
    build();
    ASSERT_EQ(page->list()->datas().size(), 1u);
    // Ten members, 8002 to 8011, are filed with one announcement each. With the leader that makes
    // 11 entries, yet the list must still show 1 until the next frame.
    for (uint32_t id = 8002; id < 8012; ++id) {
        add(id, 1, 1000 + id, "Member");
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
    }
    EXPECT_EQ(page->list()->datas().size(), 1u) << "the list was refreshed within the burst's frame";
    frame();
    EXPECT_EQ(page->list()->datas().size(), 11u);
}

TEST_F(AllianceMembersTest, TheLeaderFirstThenEachRankByPowerAsWholeNumbers) {
    add(8005, 1, 4000, "Edric");
    add(8002, 4, 99999, "Brenna");
    add(8001, 5, 52000, "Aldric");
    add(8006, 1, 999, "Fenwick");
    add(8007, 1, 1000, "Gisla");
    add(8008, 1, 4000, "Hale");  // the same power as Edric, filed after him
    // The leader's 52000 stands before the 99999 of rank 4, so rank counts before power. Within
    // rank 1 the two powers of 4000 keep their filing order, 8005 then 8008, followed by 1000 and
    // 999. Compared as text, "999" would have come first.
    EXPECT_EQ(game::AllianceMemberPageLogic::getInstance().getRankFCJJSortData(5),
              (std::vector<uint32_t>{8001, 8002, 8005, 8008, 8007, 8006}));
    // Reads the store without asking for a sort; the order comes from the sort made by the call
    // just before.
    EXPECT_EQ(game::AllianceMemberPageLogic::getInstance().getRankData(1),
              (std::vector<uint32_t>{8005, 8008, 8007, 8006}))
        << "the store keeps the sorted order";
    build();
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->nameText()->text(), "Aldric");
    EXPECT_EQ(row(1)->powerText()->text(), "99999");
}

// After a sort, the members filed since are each put in their place, a few
// one by one and many by sorting the rank whole: the order is the same as a
// sort of the whole store, ties after the members already there.
TEST_F(AllianceMembersTest, MembersFiledAfterASortStandWhereAWholeSortPutsThem) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<uint32_t> order;
    };
    auto& store = game::AllianceMemberListData::getInstance();
    std::vector<uint32_t> many;
    for (uint32_t id = 9001; id <= 9017; ++id) many.push_back(id);
    // The seventeen new members have power 1500, so they belong as one block after the two at 4000
    // and before 8007 at 1000, in the order they were filed.
    std::vector<uint32_t> manyOrder{8001, 8002, 8005, 8008};
    manyOrder.insert(manyOrder.end(), many.begin(), many.end());
    manyOrder.insert(manyOrder.end(), {8007, 8006});
    // Each expected order follows from one change. Hale's 5000 passes Edric's 4000, while Fenwick,
    // raised to 4000, stands behind both members who already had it. Ivo's 1000 goes behind
    // Gisla's equal 1000. Gisla, promoted to rank 4, stands after Brenna's 99999 but before all of
    // rank 1, despite her power of 1000.
    const Case cases[] = {
        {"a member sent again with more power",
         [] { add(8008, 1, 5000, "Hale"); },
         {8001, 8002, 8008, 8005, 8007, 8006}},
        {"a member sent again with a tied power",
         [] { add(8006, 1, 4000, "Fenwick"); },
         {8001, 8002, 8005, 8008, 8006, 8007}},
        {"a new member", [] { add(8009, 1, 1000, "Ivo"); }, {8001, 8002, 8005, 8008, 8007, 8009, 8006}},
        {"a member promoted", [&] { store.changeRank(8007, 4); }, {8001, 8002, 8007, 8005, 8008, 8006}},
        {"a member expelled, then a new one",
         [&] {
             // Edric's removal must leave the rest in order, so that Ivo still finds his place
             // behind Gisla.
             store.remove(store.getOne(8005));
             add(8009, 1, 1000, "Ivo");
         },
         {8001, 8002, 8008, 8007, 8009, 8006}},
        {"many new members of one power",
         [&] {
             for (uint32_t id : many) add(id, 1, 1500, "New");
         },
         manyOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every case starts from an emptied store that is filled and sorted again, because the
        // change has to meet an already sorted store and must not build on the case before it.
        store.clear();
        add(8005, 1, 4000, "Edric");
        add(8002, 4, 99999, "Brenna");
        add(8001, 5, 52000, "Aldric");
        add(8006, 1, 999, "Fenwick");
        add(8007, 1, 1000, "Gisla");
        add(8008, 1, 4000, "Hale");
        ASSERT_EQ(game::AllianceMemberPageLogic::getInstance().getRankFCJJSortData(5),
                  (std::vector<uint32_t>{8001, 8002, 8005, 8008, 8007, 8006}));
        c.apply();
        EXPECT_EQ(game::AllianceMemberPageLogic::getInstance().getRankFCJJSortData(5), c.order);
        // The argument is the highest rank included: 5 returns the whole store here, where 1 gave
        // only the members of rank 1 in the test above.
        EXPECT_EQ(game::AllianceMemberPageLogic::getInstance().getRankData(5), c.order)
            << "the store keeps the sorted order";
    }
}

// Rows are reused from refresh to refresh: whatever changed for the member
// of a row that keeps its place (its rank, its record, the rows' mode) is
// shown, while the rows of members unchanged are not filled again.
TEST_F(AllianceMembersTest, AReusedRowShowsWhatChangedForItsMember) {
    add(8001, 5, 52000, "Aldric");
    add(8002, 4, 9000, "Brenna");
    add(8003, 1, 700, "Cuthbert");
    build();
    frame();
    ASSERT_TRUE(row(2));
    auto& store = game::AllianceMemberListData::getInstance();
    // The frame is part of the helper because an announcement only schedules the refresh; rows
    // read before it would still show the old state.
    const auto notify = [this] {
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
        frame();
    };
    // A text the page never writes tells a row that was not filled again.
    row(0)->nameText()->setText("untouched");
    // From rank 4 to 3, Brenna still stands between the leader and rank 1. Her row keeps its
    // index, so a change of position can't be what causes it to be filled again.
    store.changeRank(8002, 3);
    notify();
    EXPECT_EQ(row(1)->rankIcon()->url(), "alliance/rank3.img") << "demoted in its place";
    EXPECT_EQ(row(0)->nameText()->text(), "untouched") << "an unchanged member's row was filled again";

    // The same id comes with a new name and power but stays last. The row has to notice that its
    // record changed, although the member id did not.
    add(8003, 1, 800, "Cynric");
    notify();
    EXPECT_EQ(row(2)->nameText()->text(), "Cynric");
    EXPECT_EQ(row(2)->powerText()->text(), "800");
    EXPECT_EQ(row(0)->nameText()->text(), "untouched");

    // The mail mode concerns every row, so even the leader's unchanged row must be filled again;
    // its "untouched" text gives way to "Aldric".
    game::AllianceLogic::allianceSend = true;
    notify();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(row(i)->mailShown()) << "row " << i;
    EXPECT_EQ(row(0)->nameText()->text(), "Aldric");
}

// The hub clears the store before it asks for the list again: rows that
// come into view while the answer is partly filed show what is there then;
// the finished answer (here the same members as before) is shown in full.
TEST_F(AllianceMembersTest, RowsThatCameIntoViewDuringAnAnswerShowTheFinishedAnswer) {
    // Powers fall by 10 from one member to the next, so member i sorts to index i and has the id
    // 8001 + i. The checks at the end rely on this.
    const auto answer = [](uint32_t count) {
        for (uint32_t i = 0; i < count; ++i)
            add(8001 + i, i == 0 ? 5 : 1, 90000 - i * 10, "Member " + std::to_string(i));
    };
    answer(40);
    build();
    frame();
    auto& list = *page->list();
    auto& store = game::AllianceMemberListData::getInstance();
    // No update is announced for the partial answer: the list keeps its forty entries while the
    // store holds only five records.
    store.clear();
    answer(5);
    // Scrolls by twenty steps of row height plus gap. Row 20 belongs to member 8021, who has no
    // record in the store at this moment.
    list.setVerticalScrollPosition(20 * (double(list.rowHeight()) + list.gap()));
    frame();
    store.clear();
    answer(40);
    game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
    frame();
    const auto range = list.range();
    // The range excludes its end. Were it empty, the loop below would check nothing and the test
    // would pass without proving anything.
    ASSERT_LT(range.first, range.end);
    for (int i = range.first; i < range.end; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(row(i));
        EXPECT_EQ(row(i)->memberId(), 8001u + uint32_t(i));
        EXPECT_EQ(row(i)->nameText()->text(), "Member " + std::to_string(i));
    }
}

TEST_F(AllianceMembersTest, OwnAllianceRowsOfferTheActionsAndNoneOnThePlayersOwnRow) {
    add(8001, 4, 52000, "Aldric");
    // The player leads the alliance here, so the own row sorts to index 0 although its record is
    // filed second. It is recognised by its id being equal to the player's city id.
    add(OWN_CITY, 5, 60000, "Me");
    build();
    EXPECT_FALSE(row(0)->button()->visible()) << "the player's own row";
    EXPECT_TRUE(row(1)->button()->visible());
    EXPECT_FALSE(row(1)->mailShown());
    tap(row(1)->button());
    frame();
    EXPECT_TRUE(engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID));
}

TEST_F(AllianceMembersTest, AnotherAllianceOrAProfileGivesMailRowsUntilThePageCloses) {
    add(8001, 5, 52000, "Aldric");
    for (const bool throughProfile : {false, true}) {
        SCOPED_TRACE(throughProfile ? "own alliance through its profile" : "another alliance");
        // The two ways into mail mode are kept apart: 77 differs from the player's alliance 41
        // with the flag off, and then 41 is the player's own with the flag on.
        game::AllianceLogic::allianceId = throughProfile ? 41 : 77;
        game::AllianceLogic::allianceSend = throughProfile;
        build();
        EXPECT_TRUE(row(0)->mailShown());
        tap(row(0)->button());
        frame();
        EXPECT_TRUE(openPanel<game::WriteMailMediator>());
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          game::PanelClass::of<game::WriteMailMediator>());
        frame();
        page->dispose();
        page.reset();
    }
    EXPECT_FALSE(game::AllianceLogic::allianceSend) << "closing the page ends the profile's mail mode";
    // Back in the player's own alliance with the flag cleared by the dispose above, a newly built
    // page must offer the normal actions again.
    game::AllianceLogic::allianceId = 41;
    build();
    EXPECT_FALSE(row(0)->mailShown());
}

TEST_F(AllianceMembersTest, ThePopUpsRightsFollowBothRanks) {
    struct Case {
        uint32_t own, member;
        bool rankChange, expel;
        uint32_t highestOffered;
    };
    // In these cases a rank change needs an own rank of at least 3 and expelling one of at least
    // 4, both over a member of lower rank. The highest rank offered is one below the player's own,
    // so rank 4 offers 1 to 3. That column is read only where a rank change is allowed.
    const Case cases[] = {
        {1, 1, false, false, 4}, {2, 1, false, false, 4}, {3, 1, true, false, 2}, {3, 2, true, false, 2},
        {3, 3, false, false, 2}, {3, 4, false, false, 2}, {4, 3, true, true, 3},  {4, 4, false, false, 3},
        {5, 4, true, true, 4},   {5, 1, true, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " on " + std::to_string(c.member));
        auto shown = popUp(c.own, c.member);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->rankButton()->enabled(), c.rankChange);
        EXPECT_EQ(shown->expelButton()->enabled(), c.expel);
        EXPECT_TRUE(shown->mailButton()->enabled());
        ASSERT_TRUE(shown->giftButton());
        if (c.rankChange) {
            tap(shown->rankButton());
            frame();
            auto ranks = picker();
            ASSERT_TRUE(ranks);
            EXPECT_EQ(ranks->options()->buttons().size(), c.highestOffered);
            // The picker opens with the member's current rank chosen if it is among the options,
            // and with 0, meaning none, otherwise.
            EXPECT_EQ(ranks->chosenRank(), c.member <= c.highestOffered ? c.member : 0u);
        }
        // Closes the pop-up and any picker over it, so the next popUp() can't find the alert of
        // the case before.
        engine::JAlert::closeAll();
        frame();
    }
}

TEST_F(AllianceMembersTest, WithTheChargeSwitchOffThereIsNoGift) {
    game::PusherConfig::CLIENT_CHARGE = false;
    auto shown = popUp(5, 3);
    ASSERT_TRUE(shown);
    // With the switch off the button is missing altogether, not just disabled, so anything using
    // giftButton() has to expect null.
    EXPECT_FALSE(shown->giftButton());
    EXPECT_TRUE(shown->mailButton());
    game::PusherConfig::CLIENT_CHARGE = true;
    engine::JAlert::closeAll();
    // The pop-up is opened afresh after the switch is turned on, and only then is the gift button
    // expected.
    shown = popUp(5, 3);
    ASSERT_TRUE(shown->giftButton());
    tap(shown->giftButton());
    frame();
    auto gift = openPanel<game::GiveGiftMediator>();
    ASSERT_TRUE(gift);
    // Opening the gift panel has to close the pop-up it came from.
    EXPECT_FALSE(engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID));
}

TEST_F(AllianceMembersTest, TheChangeButtonPromotesOrDemotesAndTheSameRankSendsNothing) {
    struct Case {
        uint32_t chosen;
        std::vector<uint8_t> sentAction;  // empty: nothing sent
    };
    // The member holds rank 3. Choosing 4 is a promotion and sends action 8, choosing 1 is a
    // demotion and sends 9, and choosing 3 changes nothing and sends no request.
    for (const Case& c : {Case{4, {8}}, Case{1, {9}}, Case{3, {}}}) {
        SCOPED_TRACE(c.chosen);
        auto shown = popUp(5, 3);
        tap(shown->rankButton());
        frame();
        auto ranks = picker();
        ASSERT_TRUE(ranks);
        // Options start at rank 1 and indices at 0, so rank 4 is index 3.
        ranks->options()->setSelectedIndex(int(c.chosen) - 1);
        EXPECT_EQ(ranks->chosenRank(), c.chosen);
        tap(ranks->changeButton());
        frame();
        const auto requests = sent(c.sentAction.size());
        ASSERT_EQ(requests.size(), c.sentAction.size());
        if (!requests.empty()) {
            EXPECT_EQ(requests[0].first, MEMBERSHIP);
            // The fields are read by byte offset, low byte first. Member 8002 is 66 at offset 4
            // and 31 at offset 5, since 66 + 31 * 256 = 8002.
            EXPECT_EQ(requests[0].second[0], c.sentAction[0]);
            // The member, the new rank and the mark 1 follow the action and result.
            EXPECT_EQ(requests[0].second[4] | requests[0].second[5] << 8, 8002);
            EXPECT_EQ(requests[0].second[8], c.chosen);
            EXPECT_EQ(requests[0].second[12], 1u);
        }
        EXPECT_FALSE(picker());
        EXPECT_FALSE(engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID)) << "both close";
    }
}

TEST_F(AllianceMembersTest, ThePickersChoiceCannotBeClearedAndChangeSendsIt) {
    auto shown = popUp(5, 3);
    tap(shown->rankButton());
    frame();
    auto ranks = picker();
    ASSERT_TRUE(ranks);
    // Presses go through the window and alert layers by the option's name, not straight to the
    // button, so the group's own handling of a second tap is put to the test.
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press(AllianceMemberUplevelSummonPage::OPTION_PREFIX + std::string("1")));
    ASSERT_TRUE(finger.press(AllianceMemberUplevelSummonPage::OPTION_PREFIX + std::string("1")));
    EXPECT_EQ(ranks->chosenRank(), 1u) << "a second tap keeps the option";
    // Whatever clears the group's selection, the option chosen last stays selected.
    ranks->options()->setSelectedIndex(-1);
    // Index 0 is rank 1, the option tapped above. Keeping it means the change button always has a
    // rank to send.
    EXPECT_EQ(ranks->options()->selectedIndex(), 0);
    EXPECT_EQ(ranks->chosenRank(), 1u);
    // Counts the buttons that look selected, as the group's index alone wouldn't show an option
    // left lit or unlit by mistake.
    size_t selected = 0;
    for (const auto& option : ranks->options()->buttons()) selected += option->isSelected();
    EXPECT_EQ(selected, 1u);
    tap(ranks->changeButton());
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    // Rank 1 is below the member's 3, so the action is 9, and the rank itself follows at offset 8.
    EXPECT_EQ(requests[0].second[0], 9u) << "the demotion to the rank chosen";
    EXPECT_EQ(requests[0].second[8], 1u);
}

TEST_F(AllianceMembersTest, CancelInThePickerLeavesThePopUpAndExpelSendsAtOnce) {
    auto shown = popUp(5, 2);
    tap(shown->rankButton());
    frame();
    ASSERT_TRUE(picker());
    tap(picker()->cancelButton());
    frame();
    EXPECT_FALSE(picker());
    // Cancel closes only the picker. The pop-up underneath must still be there, because the expel
    // button tapped next belongs to it.
    ASSERT_TRUE(engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID));
    EXPECT_TRUE(sent(0).empty());
    tap(shown->expelButton());
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    // Action 10 goes out on the single tap, with no dialog asked first, and the pop-up closes with
    // it.
    EXPECT_EQ(requests[0].second[0], 10u);
    EXPECT_FALSE(engine::JAlert::getAlertById(AllianceMemberManageSummonPage::RENDER_ID));
}

}  // namespace
}  // namespace alliancepanel
