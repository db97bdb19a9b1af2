// The chat panel with its real pages: the side page hands its rooms, friends
// and entries to the panel, the room form and the friend pages lie over the
// list, the manage page opens from a room's or the alliance's button, and
// each page's back or close returns to the panel as the channel asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "ChatViewFixture.h"
#include "engine/display/IAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/TextSendBox.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/chat/view/ChatList.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/chat/view/side/FriendsItem.h"
#include "game/module/chat/view/side/FriendsPage.h"
#include "support/TouchDriver.h"

namespace {

using namespace chatviewtest;
using game::ChatData;
using game::ChatSkin;
using Overlay = ChatSkin::Overlay;
using Requests = std::vector<std::pair<uint32_t, uint32_t>>;

// Opens the whole chat panel and moves between its channels, its side page and the pages laid over
// its list. SetUp puts two rooms and one friend in the ChatData singleton; slideIn() brings out
// the side page, overlay() gives the page on top as its real type, and tapBack() leaves it by a
// finger's tap. The list's type tells the channel: 1 world, 2 alliance, 3 a room, 4 a friend. A
// selected tab of -1 means none is marked, as with a room on view. Rooms, roles and the alliance
// are set before the panel opens.
constexpr uint32_t HARBOUR = 17, TAVERN = 18, ANN = 9;

// The helpers write to the store directly, with no server reply, so a test can set up rooms,
// friends and roles before or after the panel is open.
class ChatPanelPagesTest : public ChatViewFixture {
protected:
    void SetUp() override {
        ChatViewFixture::SetUp();
        if (IsSkipped()) return;
        // The store is shared by all tests, so it is emptied before the rooms go in. Harbour alone
        // gets unread lines, 3 of them, for the badge checks.
        ChatData::getInstance().dataDispose();
        room(HARBOUR, "Harbour", 3);
        room(TAVERN, "Tavern");
        fellow(ANN, "Ann", 1);
    }
    void TearDown() override {
        ChatData::getInstance().dataDispose();
        ChatViewFixture::TearDown();
    }
    static void room(uint32_t id, const std::string& name, uint32_t unread = 0) {
        auto vo = std::make_shared<game::ChatRoomListVo>();
        vo->idRoom = id;
        vo->szRoomName = name;
        vo->nUnReadCount = unread;
        ChatData::getInstance().updateRoom(vo);
    }
    static void fellow(uint32_t id, const std::string& name, uint32_t relation) {
        auto vo = std::make_shared<game::ChatFriendVo>();
        vo->idFriend = id;
        vo->szName = name;
        vo->nRelation = relation;
        ChatData::getInstance().updateFriends(vo);
    }
    // Enters the player in the room with identity 1, the owner's, which is what lets the room's
    // manage button show.
    static void owner(uint32_t roomId) {
        auto vo = std::make_shared<game::ChatRoomOperateVo>();
        vo->idMember = OWN;
        vo->sIdentify = 1;
        ChatData::getInstance().updateRoomPlayer(vo, roomId);
    }
    // Slides the side page in, as the side button does, and fills its rows as the room-list reply would.
    std::shared_ptr<game::FriendsPage> slideIn(ChatSkin& chat) {
        chat.toggleSidePage();
        frame(0.2);
        // Null when no side page is out or it is of another class; the tests assert on the result
        // before using it.
        auto page = std::dynamic_pointer_cast<game::FriendsPage>(chat.sidePage());
        if (page) page->update();
        return page;
    }
    template <typename Page>
    static std::shared_ptr<Page> overlay(const ChatSkin& chat) {
        // Null when no page lies over the chat or when it is not a Page, so a wrong page fails the
        // caller's assert.
        return std::dynamic_pointer_cast<Page>(chat.overlayPage());
    }
    // A finger's tap on the page's back button, the panel's window drawn on a stage.
    void tapBack(const rt::DisplayObjectPtr& back) {
        ASSERT_TRUE(back);
        // The driver has a stage of its own, so the windows layer is moved there for the tap and
        // the button is measured against that stage. A button at 20, 10 that is 60 by 40 is tapped
        // at 50, 30.
        testsupport::TouchDriver driver(1136, 640);
        driver.stage()->addChild(windows);
        const auto bounds = back->getBounds(driver.stage().get());
        driver.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        // Takes the layer off before the driver and its stage go out of scope, so the test can go
        // on using the windows.
        windows->removeFromParent();
    }
    // Looks for the request anywhere in the record, for checks where the order of two requests
    // does not matter.
    static bool asked(const Requests& requests, std::pair<uint32_t, uint32_t> request) {
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }
};

TEST_F(ChatPanelPagesTest, ARoomRowOfTheSidePageShowsTheRoomAndAsksItsLinesAndMembers) {
    // Made before the panel, so the requests sent while the pages are being built are on record
    // too.
    nettest::LoopbackGameConnection server;
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto side = slideIn(*chat);
    ASSERT_TRUE(side) << "the side page is the friends and rooms page";
    const auto opening = requests(server, 2);
    EXPECT_EQ(opening, (Requests{{5132, 0}, {5134, 1}})) << "building it asks the rooms, then the friends";
    // Rows 0 and 1 of the lower list are the entries to create and to join a room, so the first
    // room is at row 2.
    ASSERT_TRUE(side->lowerRow(2));
    EXPECT_EQ(side->lowerRow(2)->titleName()->text(), "Harbour");
    EXPECT_EQ(side->lowerRow(2)->unReadCount(), 3u);

    side->lowerRow(2)->onClick();
    EXPECT_EQ(chat->list()->type(), 3u);
    EXPECT_EQ(chat->list()->roomId(), int32_t(HARBOUR));
    EXPECT_EQ(chat->channelTitle()->text(), "Harbour");
    EXPECT_EQ(chat->selectedTab(), -1);
    EXPECT_EQ(side->lowerRow(2)->unReadCount(), 0u) << "the side page redraws its rows";
    // Four requests in all: the two from the opening and two from this click, whose order is left
    // open.
    const auto after = requests(server, 4);
    EXPECT_TRUE(asked(after, {5130, 7})) << "the room's first page, as it holds none";
    EXPECT_TRUE(asked(after, {5133, 1})) << "the room's members";
    // The side page is let go after the slide, not at the click, so time has to pass before it is
    // gone.
    frame(0.2);
    EXPECT_FALSE(chat->sidePageOpen());
    EXPECT_FALSE(chat->sidePage()) << "slid back and dropped";
}

// Checks both ways between panel and side page: a badge refresh sent to the panel reaches the
// page, and a friend picked on the page changes the panel's channel.
TEST_F(ChatPanelPagesTest, AFriendRowOpensThePrivateChatAndTheBadgesFollowTheUnreadCounts) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto side = slideIn(*chat);
    ASSERT_TRUE(side);
    // An invitation arrives while the page is out: the panel's badge refresh reaches the page.
    fellow(70003, "Cid", 4);
    // Cid's invitation, relation 4, is so far in the store alone. This notification is what brings
    // the page's badge up to date.
    game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
    EXPECT_EQ(side->upperRow(2)->unReadCount(), 1u);

    side->upperRow(0)->open();
    const auto& friends = side->upperRow(0)->friendList();
    ASSERT_TRUE(friends);
    // Cid is in the store by now as well, but an invitation is not a friend, so the opened list
    // holds Ann alone.
    ASSERT_EQ(friends->items().size(), 1u);
    friends->items().front()->onClick();
    EXPECT_EQ(chat->list()->type(), 4u);
    EXPECT_EQ(chat->list()->fId(), ANN);
    EXPECT_EQ(chat->channelTitle()->text(), "Ann");
    EXPECT_TRUE(chat->manageButton()->visible());
    frame(0.2);
    EXPECT_FALSE(chat->sidePage());
}

// Goes through the four entries of the side page. Each must cover the list and the send box with
// the right page, set to the right kind.
TEST_F(ChatPanelPagesTest, TheEntriesOpenTheRoomFormAndTheFriendPagesOverTheList) {
    struct Case {
        const char* name;
        bool lower;
        int row;
        Overlay overlay;
        // The type the page must report: 1 or 2, for create or join on the room form and for
        // search or requests on the friend page.
        uint32_t kind;
    };
    for (const Case& c :
         {Case{"create", true, 0, Overlay::CreateOrJoin, 1}, Case{"join", true, 1, Overlay::CreateOrJoin, 2},
          Case{"friend search", false, 1, Overlay::Search, 1},
          Case{"friend requests", false, 2, Overlay::Search, 2}}) {
        SCOPED_TRACE(c.name);
        auto chat = openChat();
        ASSERT_TRUE(chat);
        auto side = slideIn(*chat);
        ASSERT_TRUE(side);
        if (c.lower)
            side->lowerRow(c.row)->onClick();
        else
            side->upperRow(c.row)->open();
        EXPECT_EQ(chat->overlay(), c.overlay);
        EXPECT_FALSE(chat->list()->visible());
        EXPECT_FALSE(chat->sendBox()->visible());
        if (c.overlay == Overlay::CreateOrJoin) {
            auto form = overlay<game::ChatCreateRoomPage>(*chat);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->type(), c.kind);
        } else {
            auto search = overlay<game::FriendSearchPage>(*chat);
            ASSERT_TRUE(search);
            EXPECT_EQ(search->type(), c.kind);
        }
        // The side page slides away while the page it opened must stay, so both are checked after
        // the slide.
        frame(0.2);
        EXPECT_FALSE(chat->sidePage()) << "the side page slid back";
        EXPECT_TRUE(chat->overlayPage()) << "the page stays";
        // Each case opens its own chat; closing this one keeps its overlay and channel out of the
        // next.
        closeChat();
    }
}

// The form covers whatever channel was on view, and its back must restore that: first world chat
// with its tab, then a room, which has no tab.
TEST_F(ChatPanelPagesTest, TheRoomFormsBackButtonReturnsToTheChannelAndItsTab) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openCreateOrJoin(1);
    auto form = overlay<game::ChatCreateRoomPage>(*chat);
    ASSERT_TRUE(form);
    tapBack(form->ribbon().back);
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_TRUE(chat->list()->visible());
    EXPECT_EQ(chat->selectedTab(), 0) << "the world tab, marked again";

    // Created or joined: the reply shows the room, which takes the form away; the next form
    // opened from that room remembers no tab, and its back leaves none marked.
    chat->openCreateOrJoin(1);
    // The type in the store and the update call below do the part of the server's reply, which
    // puts the room on view. The hide event then takes away the form that still lies over it.
    ChatData::getInstance().currentType = 3;
    game::InterFaceManager::getInstance().update(&game::IChat::update, 3u, TAVERN);
    frame(1.0 / 60);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::HIDE_CREATE_ROOM);
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_EQ(chat->list()->roomId(), int32_t(TAVERN));
    chat->openCreateOrJoin(2);
    tapBack(overlay<game::ChatCreateRoomPage>(*chat)->ribbon().back);
    EXPECT_EQ(chat->list()->roomId(), int32_t(TAVERN));
    // World chat's tab was remembered by the first form; marking it here would show a tab that
    // does not match the room on screen.
    EXPECT_EQ(chat->selectedTab(), -1) << "the room is on screen, no tab";
}

// Leaves the page in two ways: back, which restores the room and its button, and a confirmed
// dismissal, after which there is no room to return to and world chat shows.
TEST_F(ChatPanelPagesTest, TheManagePageOfARoomGoesBackToTheRoomOrToWorldChatWhenDismissed) {
    nettest::LoopbackGameConnection server;
    owner(HARBOUR);
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openRoom(HARBOUR);
    // Tells the panel that the room's data is there, so the button is checked after the panel has
    // had a chance to read the player's role.
    chat->updateRoomList(HARBOUR);
    ASSERT_TRUE(chat->manageButton()->visible()) << "the owner's button";
    tap(std::dynamic_pointer_cast<rt::PackButton>(chat->manageButton()));
    auto manage = overlay<game::ChatManagePage>(*chat);
    ASSERT_TRUE(manage);
    EXPECT_EQ(manage->type(), 3u);
    EXPECT_EQ(manage->roomId(), HARBOUR);
    EXPECT_EQ(manage->list()->datas().size(), 5u) << "the five groups";
    EXPECT_FALSE(chat->manageButton()->visible()) << "hidden under the page";
    tapBack(manage->ribbon().back);
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_EQ(chat->list()->roomId(), int32_t(HARBOUR));
    EXPECT_EQ(chat->selectedTab(), -1);
    EXPECT_TRUE(chat->manageButton()->visible()) << "back as it was";

    chat->openManagePage();
    overlay<game::ChatManagePage>(*chat)->askDismiss();
    ASSERT_TRUE(engine::JAlert::hasOne());
    // Counts the requests so far. One more than this must then be the dismissal, whatever the
    // panel had asked before.
    const size_t before = requests(server, 1).size();
    std::dynamic_pointer_cast<rt::EventDispatcher>(engine::JAlert::openAlerts().back()->itemRender())
        ->dispatchEventWith(engine::IAlertRender::CLOSE, false, engine::JAlert::OK);
    EXPECT_EQ(requests(server, before + 1).back(), (std::pair<uint32_t, uint32_t>{5133, 3}));
    EXPECT_EQ(chat->overlay(), Overlay::None) << "closed at once, before the reply";
    // The server has not answered yet, but the panel has already moved to world chat and marked
    // its tab.
    EXPECT_EQ(chat->list()->type(), 1u);
    EXPECT_EQ(chat->selectedTab(), 0);
}

TEST_F(ChatPanelPagesTest, TheAlliancesManagePageGoesBackToTheAllianceTab) {
    inAlliance(5);
    // TEMP_INDEX is static and read when the panel opens, so it has to be set first for the chat
    // to start on the alliance.
    ChatSkin::TEMP_INDEX = ChatSkin::ALLIANCE;
    auto chat = openChat();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(chat->manageButton()->visible());
    chat->onManage();
    auto manage = overlay<game::ChatManagePage>(*chat);
    ASSERT_TRUE(manage);
    EXPECT_EQ(manage->type(), 2u);
    // The alliance is no chat room, so the page works with room 0 and its type of 2 tells it what
    // to manage.
    EXPECT_EQ(manage->roomId(), 0u);
    // No tab is marked while the page is open. Back has to mark the alliance's again, at index 1.
    EXPECT_EQ(chat->selectedTab(), -1);
    tapBack(manage->ribbon().back);
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_EQ(chat->list()->type(), 2u);
    EXPECT_EQ(chat->selectedTab(), 1);
    EXPECT_TRUE(chat->manageButton()->visible());

    // Under the room form opened from world chat it stays hidden once world chat shows again.
    chat->tabs()->setSelectedIndex(0);
    chat->openCreateOrJoin(1);
    chat->showWorld();
    // World chat has nothing to manage, so the button that was visible for the alliance must not
    // come back with the list.
    EXPECT_FALSE(chat->manageButton()->visible());
}

}  // namespace
