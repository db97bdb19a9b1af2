// The management menu of each rank and the management host: the rows by
// rank, each opening the page its label names, the dismissal asked first,
// the menu rebuilt on a leader transfer, the host's page types and titles,
// the requests its profile and transfer pages need, and a successful
// setting closing it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllianceFoundFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceManagePage.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceSubManagerApply.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace alliancepanel {
namespace {

using game::AllianceManagePage;
using game::AllianceManagePageItem;
using game::AllianceSubManageMediator;

// Drives the alliance management menu and the panel its rows open, with the player's rank set
// through member() and the outgoing requests read back through sent(). A click on a row leads to
// an AllianceSubManageMediator showing the page of that row's type, or, for the dismissal, to a
// dialog. Panels are opened and closed by events on the shared dispatcher, so frame() runs between
// such an action and the check of its result. sent() also takes the requests away, which lets the
// loops count afresh for each case.
constexpr uint32_t ALLIANCE_CREATE = 5100, MEMBER_LIST = 5110, PROFILE = 5113;
constexpr const char* MANAGE = "alliance.hasJoinAlliance.allianceManage.";

class AllianceManageTest : public AllianceFoundFixture {
protected:
    // The frame after adding the page comes before any reading of rows, because rows() sees only
    // what the list has in view. The height has to leave room for the leader's nine rows, or
    // types() would come up short.
    std::shared_ptr<AllianceManagePage> menu() {
        auto page = engine::ViewBaseSkin::create<AllianceManagePage>(600, 900);
        windows->addChild(page);
        frame();
        return page;
    }
    // Rows in view that carry no data are dropped, so a rank with an empty menu gives an empty
    // vector and not a set of blank rows.
    static std::vector<std::shared_ptr<AllianceManagePageItem>> rows(const AllianceManagePage& page) {
        std::vector<std::shared_ptr<AllianceManagePageItem>> out;
        for (const auto& row : page.list()->inViewItem())
            if (auto mine = std::dynamic_pointer_cast<AllianceManagePageItem>(row); mine && row->hasData())
                out.push_back(mine);
        return out;
    }
    static std::vector<uint32_t> types(const AllianceManagePage& page) {
        std::vector<uint32_t> out;
        for (const auto& row : rows(page)) out.push_back(row->pageType());
        return out;
    }
    // The panel is named by its class, not by the instance, so a test can close the host without
    // holding a pointer to it.
    void closeHost() {
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false,
            game::PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
        frame();
    }
};

TEST_F(AllianceManageTest, TheRowsOfEachRankOpenThePagesTheirLabelsName) {
    struct Case {
        int32_t rank;
        std::vector<uint32_t> types;
    };
    // Ranks 0 and 6 lie on either side of the valid range and must give no rows at all. Rank 4
    // keeps types 0, 1, 2 and 4 of the leader's nine; ranks 3 and 1 share the same two.
    for (const Case& c : {Case{5, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, Case{4, {0, 1, 2, 4}}, Case{3, {1, 2}},
                          Case{1, {1, 2}}, Case{0, {}}, Case{6, {}}}) {
        SCOPED_TRACE(c.rank);
        member(41, c.rank);
        auto page = menu();
        EXPECT_EQ(types(*page), c.types);
        for (const auto& row : rows(*page)) {
            // The dismissal opens a dialog instead of the host, so the checks below would fail for
            // it; it has a test of its own.
            if (row->pageType() == game::AllianceManageLogic::DISMISS) continue;
            EXPECT_EQ(row->labelText()->text(), game::AllianceManageLogic::label(row->pageType()));
            row->onClick();
            frame();
            auto host = openPanel<AllianceSubManageMediator>();
            ASSERT_TRUE(host);
            EXPECT_EQ(host->pageType(), row->pageType());
            EXPECT_EQ(host->title(), row->labelText()->text());
            EXPECT_EQ(host->allianceId(), 41u);
            closeHost();
            // Some pages ask for data as they open. Those requests are taken away here, as this
            // test looks only at the page opened.
            sent(0);
        }
        page->removeFromParent(true);
    }
}

TEST_F(AllianceManageTest, DismissalIsAskedFirstAndATransferRebuildsTheMenu) {
    member(41, 5);
    auto page = menu();
    // The leader's menu ends with the dismissal, so the last row is the one wanted; the assertion
    // below guards that order.
    auto dismiss = rows(*page).back();
    ASSERT_EQ(dismiss->pageType(), game::AllianceManageLogic::DISMISS);
    dismiss->onClick();
    frame();
    EXPECT_FALSE(openPanel<AllianceSubManageMediator>()) << "no page for the dismissal";
    EXPECT_EQ(dialogTitle(), std::string(MANAGE) + "allianceDismissAlert");
    press(engine::JAlert::CANNEL);
    frame();
    EXPECT_TRUE(sent(0).empty());
    // The same row is clicked again after the cancel, which shows that a refused dismissal neither
    // sends anything nor uses the row up.
    dismiss->onClick();
    frame();
    press(engine::JAlert::OK);
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
    // The first payload byte holds the action, which tells the dismissal from other requests sent
    // under the same ALLIANCE_CREATE command.
    EXPECT_EQ(asked[0].second[0], 7u);

    // The lead handed over: the former leader's menu shrinks to rank 4's.
    member(41, 4);
    // The page is told through the interface it implements and is not created again, so the rows
    // checked next belong to the same object.
    game::InterFaceManager::getInstance().update(&game::IAllianceManagePage::update);
    frame();
    EXPECT_EQ(types(*page), (std::vector<uint32_t>{0, 1, 2, 4}));
    // Index 3 held type 3 in the leader's menu and now holds type 4. Checking the label shows that
    // the row's text changed along with its type.
    EXPECT_EQ(rows(*page)[3]->labelText()->text(), std::string(MANAGE) + "allianceDec");
    page->removeFromParent(true);
}

TEST_F(AllianceManageTest, TheHostsPagesTitlesAndRequests) {
    member(41, 5);
    struct Case {
        uint32_t type;
        std::string title;  // given by the opener, or empty
        uint32_t allianceId;
        std::string shownTitle;
        uint32_t asks;  // the request sent as it opens, or 0
    };
    // An empty title makes the host use the label of its type, while a given one wins, as in the
    // second case of type 2. Type 99 has no label of its own here and shows the opener's "Rename";
    // type 42 is unknown and leaves the title empty.
    for (const Case& c :
         {Case{0, "", 0, std::string(MANAGE) + "allianceInvite", 0},
          Case{2, "", 0, std::string(MANAGE) + "allianceINfo", PROFILE},
          Case{2, std::string(MANAGE) + "allianceZiliao", 55, std::string(MANAGE) + "allianceZiliao",
               PROFILE},
          // The emblem page asks for the alliance's settings while the record holds no emblem.
          Case{6, "", 0, std::string(MANAGE) + "allianceMark", ALLIANCE_CREATE},
          Case{7, "", 0, std::string(MANAGE) + "allianceLeader", MEMBER_LIST},
          Case{99, "Rename", 0, "Rename", 0}, Case{42, "", 0, "", 0}}) {
        SCOPED_TRACE(c.type);
        auto host = engine::Mediator::create<AllianceSubManageMediator>(c.type, c.title, c.allianceId);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(host));
        frame();
        ASSERT_EQ(openPanel<AllianceSubManageMediator>(), host);
        EXPECT_EQ(host->title(), c.shownTitle);
        const auto requests = sent(c.asks ? 1 : 0);
        if (c.asks) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].first, c.asks);
        }
        // An unknown type still opens the host, only without a page inside.
        const bool hasPage = c.type != 42;
        EXPECT_EQ(bool(host->page()), hasPage);
        if (c.type == 0) {
            EXPECT_TRUE(std::dynamic_pointer_cast<game::AllianceSubManagerApply>(host->page()));
        }
        if (c.type == 6) {
            EXPECT_TRUE(std::dynamic_pointer_cast<game::AllianceSubManagerIcon>(host->page()));
        }
        if (c.type == 99) {
            EXPECT_TRUE(host->changeNamePage());
        }
        closeHost();
        sent(0);
    }
}

TEST_F(AllianceManageTest, ASuccessfulIconChangeClosesTheHostOntoTheMenu) {
    member(41, 5);
    auto page = menu();
    // For the leader, row index and page type are equal, so index 6 is the emblem page.
    rows(*page)[6]->onClick();
    frame();
    ASSERT_TRUE(openPanel<AllianceSubManageMediator>());
    // A refusal leaves it open; the success closes it.
    for (uint16_t result : {uint16_t(4), uint16_t(0)}) {
        nettest::WireBytes reply;
        // The reply carries the action 2 and then the result. The refusal, 4, must come before the
        // success, since the success closes the host that the refusal has to leave open.
        reply.u16(2).u16(result);
        if (result == 0) {
            // Only the success carries a body. Its u16 of 3 is the emblem that must end up in the
            // player's record, as checked after the loop; the remaining fields are zero.
            reply.u32(0).u32(0).u16(3).u16(0);
            reply.zeros(8 + 32 + 64);
        }
        const nettest::Bytes frameBytes = nettest::serverFrame(ALLIANCE_CREATE, reply.bytes());
        rt::ByteArray bytes(frameBytes, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        frame();
        EXPECT_EQ(bool(openPanel<AllianceSubManageMediator>()), result != 0) << result;
        // Clears any dialog a reply has raised, so that it can't stay over the next round or the
        // next test.
        engine::JAlert::closeAll();
    }
    EXPECT_EQ(game::CityData::player->allianceIcon, 3u);
    EXPECT_TRUE(page->parent()) << "the menu stays";
    page->removeFromParent(true);
}

}  // namespace
}  // namespace alliancepanel
