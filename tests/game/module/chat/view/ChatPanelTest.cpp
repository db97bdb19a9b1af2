// The chat panel: the tab it opens on and the one it remembers, each
// channel's view, the send box, refreshes (a line of another room or friend
// switches nothing and waits as unread; a new room opens), the overlays
// and the side page's slide.
#include <gtest/gtest.h>

#include "ChatViewFixture.h"
#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TextSendBox.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/chat/view/ChatItem.h"
#include "game/module/chat/view/ChatList.h"
#include "runtime/controls/TextInput.h"

namespace {

using namespace chatviewtest;
using game::ChatData;
using game::ChatSkin;
using Overlay = ChatSkin::Overlay;

// Each test opens a real ChatSkin through the fixture, changes the ChatData singleton or calls the
// panel, and reads back what the panel shows. The helpers room() and fellow() write to the store
// alone, so a test must still open the channel, let a line arrive or call the panel before the
// change can be seen. The tab to open on lives in the static TEMP_INDEX and the channel on screen
// in ChatData's currentType, so both outlast a closed panel and link one opening to the next.
class ChatPanelTest : public ChatViewFixture {
protected:
    static void room(uint32_t id, const std::string& name) {
        auto vo = std::make_shared<game::ChatRoomListVo>();
        vo->idRoom = id;
        vo->szRoomName = name;
        ChatData::getInstance().updateRoom(vo);
    }
    // Relation 1 makes the entry a friend; the side page's tests use 2 and 4 for requests still
    // open.
    static void fellow(uint32_t id, const std::string& name) {
        auto vo = std::make_shared<game::ChatFriendVo>();
        vo->idFriend = id;
        vo->szName = name;
        vo->nRelation = 1;
        ChatData::getInstance().updateFriends(vo);
    }
    // Empties the input first, because insertText adds to what is there: without that step the
    // blanks typed after the 230 characters would join the long text instead of replacing it.
    static void type(ChatSkin& chat, const std::string& text) {
        chat.sendBox()->input()->setText("");
        chat.sendBox()->input()->insertText(text);
    }
    static std::string counter(const ChatSkin& chat) {
        return chat.sendBox()->counter()->valueText()->text();
    }
    // The lines the list shows (rows exist only for those in view).
    static size_t rows(const ChatSkin& chat) { return chat.list()->shownCount(); }
};

TEST_F(ChatPanelTest, TheAllianceTabNeedsAnAllianceAndClosingStoresTheTabOnScreen) {
    // Set before openChat(), since the panel reads its starting tab while it opens.
    ChatSkin::TEMP_INDEX = ChatSkin::ALLIANCE;
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->selectedTab(), 0) << "no alliance: world chat";
    EXPECT_EQ(chat->list()->type(), 1u);
    EXPECT_EQ(ChatData::getInstance().currentType, 1u);
    EXPECT_EQ(chat->channelTitle()->text(), "Kingdom3");
    EXPECT_FALSE(chat->manageButton()->visible());
    EXPECT_EQ(counter(*chat), "0/200");
    EXPECT_FALSE(chat->sendBox()->sendButton()->enabled());
    closeChat();
    // The test asked for ALLIANCE, yet WORLD is stored: closing writes the tab that was on screen,
    // not the one requested.
    EXPECT_EQ(ChatSkin::TEMP_INDEX, ChatSkin::WORLD);
    EXPECT_EQ(ChatData::getInstance().currentType, 0u) << "while closed every line counts as unread";

    // The alliance tab without an alliance: a dialog, and world chat again.
    chat = openChat();
    chat->tabs()->setSelectedIndex(1);
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
    EXPECT_EQ(chat->selectedTab(), 0);
    EXPECT_EQ(chat->list()->type(), 1u);
    closeChat();

    // In an alliance: its channel, named, its unread count read, the manage button for rank 5.
    inAlliance(5);
    // The count of 4 is set before the panel opens, so the 0 expected further down can only come
    // from the alliance channel being shown.
    ChatData::getInstance().setUnreadNum(2, 4);
    ChatSkin::TEMP_INDEX = ChatSkin::ALLIANCE;
    chat = openChat();
    EXPECT_EQ(chat->selectedTab(), 1);
    EXPECT_EQ(chat->list()->type(), 2u);
    EXPECT_EQ(chat->channelTitle()->text(), "Wolves");
    EXPECT_TRUE(chat->manageButton()->visible());
    // Its icon does not grow it out of the header, over the first line.
    EXPECT_LE(chat->manageButton()->height(), ChatSkin::HEADER_HEIGHT);
    EXPECT_EQ(ChatData::getInstance().getUnreadNum(2), 0u);
    closeChat();
    EXPECT_EQ(ChatSkin::TEMP_INDEX, ChatSkin::ALLIANCE);

    // A room on screen stores no tab: the next opening shows world chat.
    room(17, "Harbour");
    chat = openChat();
    // The closing before this one left ALLIANCE in TEMP_INDEX. WORLD after the next closing
    // therefore shows that a room on screen resets the stored tab rather than leaving the old
    // value in place.
    chat->openRoom(17);
    EXPECT_EQ(chat->selectedTab(), -1);
    EXPECT_EQ(chat->channelTitle()->text(), "Harbour");
    closeChat();
    EXPECT_EQ(ChatSkin::TEMP_INDEX, ChatSkin::WORLD);
}

TEST_F(ChatPanelTest, TheSendBoxCountsStopsAtTwoHundredAndKeepsARefusedText) {
    nettest::LoopbackGameConnection server;
    auto chat = openChat();
    ASSERT_TRUE(chat);
    // 230 characters go in and the counter reads 200/200, so the input cuts the surplus itself and
    // the send button stays usable.
    type(*chat, std::string(230, 'x'));
    EXPECT_EQ(counter(*chat), "200/200");
    EXPECT_TRUE(chat->sendBox()->sendButton()->enabled());
    type(*chat, "   ");
    tap(chat->sendBox()->sendButton());
    EXPECT_EQ(chat->sendBox()->input()->text(), "   ") << "blanks: neither sent nor cleared";
    type(*chat, "Hello");
    tap(chat->sendBox()->sendButton());
    EXPECT_EQ(chat->sendBox()->input()->text(), "");
    EXPECT_EQ(counter(*chat), "0/200");
    // This send follows the accepted "Hello" at once, within the world channel's cool-down. A
    // refused text stays in the box so that the player need not type it again.
    type(*chat, "Again");
    tap(chat->sendBox()->sendButton());
    EXPECT_EQ(chat->sendBox()->input()->text(), "Again") << "the world's cool-down runs";
    // The list holds exactly one toast, which also proves that the press on blanks raised none.
    EXPECT_EQ(toasts(), std::vector<std::string>{"chat.error1"});
    // Only the server's echo shows the line.
    EXPECT_EQ(rows(*chat), 0u);
    // The accepted "Hello" added no row by itself. Its echo is an ordinary world line whose sender
    // is the player, and it reaches the list by the same way as a line of anybody else.
    auto echo = line(OWN, "Me", "Hello");
    arrive(echo);
    EXPECT_EQ(rows(*chat), 1u);
}

// A burst of lines is drawn once, in the frame after it: not once a line.
TEST_F(ChatPanelTest, ABurstOfLinesIsDrawnOnceInTheFrameAfterIt) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    arrive(line(OTHER, "Vesna", "first"));
    ASSERT_EQ(rows(*chat), 1u);
    // arrive() leaves its line on screen, so the loop takes the two steps by hand, store first and
    // notice second, and runs no frame between them. The row count can then show whether a notice
    // draws at once or only marks the list for the next frame.
    for (int i = 0; i < 1000; ++i) {
        auto vo = line(OTHER, "Vesna", "line " + std::to_string(i));
        ChatData::getInstance().update(vo, true);
        game::InterFaceManager::getInstance().update(&game::IChat::update, vo->type, vo->roomId);
    }
    EXPECT_EQ(rows(*chat), 1u) << "nothing is drawn while the lines arrive";
    frame(1.0 / 60);
    // 1001 lines went in, but the list ends at ChatData::MAX: the single frame draws the channel
    // as the store kept it, not one row for every notice.
    EXPECT_EQ(rows(*chat), size_t(ChatData::MAX));
}

TEST_F(ChatPanelTest, ALineOfAnotherRoomOrFriendSwitchesNothingAndWaitsAsUnread) {
    room(17, "Harbour");
    room(18, "Tavern");
    fellow(9, "Ann");
    fellow(10, "Bob");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openRoom(17);
    // The last two arguments are the channel type and the room, so this line belongs to room 18
    // while room 17 is on screen.
    arrive(line(OTHER, "Vesna", "in the tavern", 3, 18));
    EXPECT_EQ(chat->list()->roomId(), 17) << "the room on screen stays";
    EXPECT_EQ(ChatData::getInstance().getUnreadNum(3, 18), 1u);
    // The unread count is held twice, in ChatData by type and room and on the room's own record,
    // which the side page's row reads. Both have to rise together.
    EXPECT_EQ(ChatData::getInstance().getRoom(18)->nUnReadCount, 1u);
    arrive(line(OTHER, "Vesna", "here", 3, 17));
    // One row, not two: the tavern line was stored under its own room and does not leak into this
    // list.
    EXPECT_EQ(rows(*chat), 1u) << "the room on screen refreshes";

    auto ann = ChatData::getInstance().getFriends(9);
    chat->openFriend(*ann);
    EXPECT_EQ(chat->list()->type(), 4u);
    EXPECT_EQ(chat->channelTitle()->text(), "Ann");
    EXPECT_TRUE(chat->manageButton()->visible());
    // For type 4 the room argument carries the friend's id, so Bob's line is counted under 10
    // while Ann's chat, fId 9, stays on screen.
    arrive(line(10, "Bob", "psst", 4, 10));
    EXPECT_EQ(chat->list()->fId(), 9u);
    EXPECT_EQ(ChatData::getInstance().getUnreadNum(4, 10), 1u);

    // A room just created opens, whatever is on screen.
    chat->tabs()->setSelectedIndex(0);
    room(19, "New");
    // currentType already names the room channel while the list still shows world chat. In that
    // state the notice for room 19 opens the room instead of counting as unread.
    ChatData::getInstance().currentType = 3;
    game::InterFaceManager::getInstance().update(&game::IChat::update, 3u, 19u);
    // The notice takes effect in the next frame, as with the burst of lines, so the checks have to
    // follow it.
    frame(1.0 / 60);
    EXPECT_EQ(chat->list()->roomId(), 19);
    EXPECT_EQ(chat->channelTitle()->text(), "New");
}

TEST_F(ChatPanelTest, AnOverlayHidesTheListAndARefreshOfItsChannelClosesIt) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openCreateOrJoin(1);
    EXPECT_EQ(chat->overlay(), Overlay::CreateOrJoin);
    EXPECT_FALSE(chat->list()->visible());
    EXPECT_FALSE(chat->sendBox()->visible());
    // An overlay belongs to no channel, so no tab is marked while it is up. The panel has to
    // remember the earlier tab to mark it again on the way back.
    EXPECT_EQ(chat->selectedTab(), -1);
    // Back: the tab that was on screen is marked again.
    chat->closeCreateOrJoin();
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_TRUE(chat->list()->visible());
    EXPECT_EQ(chat->selectedTab(), 0);

    // A new world line while the page is up closes it and shows world chat.
    chat->openCreateOrJoin(2);
    // The line is of the world channel, the one on screen before the page opened, so its refresh
    // counts as showing that channel and takes the page down.
    arrive(line(OTHER, "Vesna", "hi"));
    EXPECT_EQ(chat->overlay(), Overlay::None);
    EXPECT_TRUE(chat->list()->visible());
    EXPECT_EQ(rows(*chat), 1u);

    // The search page goes when a channel shows.
    chat->openSearch(1);
    EXPECT_EQ(chat->overlay(), Overlay::Search);
    chat->showWorld();
    EXPECT_EQ(chat->overlay(), Overlay::None);
}

TEST_F(ChatPanelTest, ManagingAPrivateChatRemovesTheFriendAndARoomsPageReturnsToTheRoom) {
    nettest::LoopbackGameConnection server;
    fellow(9, "Ann");
    room(17, "Harbour");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openFriend(*ChatData::getInstance().getFriends(9));
    // Opening the panel and the private chat has already sent requests. Counting them first lets
    // the later call wait for one more, so that back() is the request caused by YES and not an
    // older one.
    const size_t before = requests(server, 1).size();
    chat->onManage();
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
    press(engine::JAlert::YES);
    const auto asked = requests(server, before + 1);
    // 5134 is the friend message and 5 its action for removing the friend. It goes out only after
    // the dialog's YES; onManage() itself just asks.
    EXPECT_EQ(asked.back(), (std::pair<uint32_t, uint32_t>{5134, 5}));
    EXPECT_EQ(chat->list()->type(), 1u);
    EXPECT_EQ(chat->selectedTab(), 0);

    chat->openRoom(17);
    chat->openManagePage();
    EXPECT_EQ(chat->overlay(), Overlay::Manage);
    // Without an argument the page closes back to the room it was opened from. With true, as
    // below, the room no longer exists, so the panel falls back to world chat.
    chat->closeManagePage();
    EXPECT_EQ(chat->list()->roomId(), 17);
    chat->openManagePage();
    chat->closeManagePage(true);
    EXPECT_EQ(chat->list()->type(), 1u) << "a dissolved room: world chat";
}

TEST_F(ChatPanelTest, TheOwnRoleInTheRoomOnScreenGovernsItsManageButton) {
    room(17, "Harbour");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->openRoom(17);
    auto owner = std::make_shared<game::ChatRoomOperateVo>();
    owner->idMember = OWN;
    // Identity 1 is the room's owner. The record goes into the store only; the button changes when
    // updateRoomList() is called for the room on screen.
    owner->sIdentify = 1;
    ChatData::getInstance().updateRoomPlayer(owner, 17);
    // The new role is already stored at this point, so a button still hidden shows that the panel
    // compares the room id before it reads anything again.
    chat->updateRoomList(18);
    EXPECT_FALSE(chat->manageButton()->visible()) << "another room says nothing";
    chat->updateRoomList(17);
    EXPECT_TRUE(chat->manageButton()->visible());
    // Removing the own record is how the player's leaving reaches the panel: the next update of
    // room 17 finds no such member and leaves the room.
    ChatData::getInstance().kickRoomPlayer(17, OWN);
    chat->updateRoomList(17);
    EXPECT_EQ(chat->list()->type(), 1u) << "no longer a member: world chat";
}

TEST_F(ChatPanelTest, TheBadgeFollowsTheAllianceUnreadCount) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    // World chat is on screen, so a line of type 2 is unread and raises the badge to 1.
    arrive(line(OTHER, "Vesna", "alliance line", 2));
    EXPECT_TRUE(chat->allianceBadge()->visible());
    EXPECT_EQ(chat->allianceBadge()->txt()->text(), "1");
}

TEST_F(ChatPanelTest, TheSidePageSlidesInWithThePanelAndIsDroppedWhenItGoes) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    chat->toggleSidePage();
    EXPECT_TRUE(chat->sidePageMoving());
    // The side button is off while the slide runs, so a second press cannot start a slide against
    // the one in progress; it works again once the page is open.
    EXPECT_FALSE(chat->sideButton()->enabled());
    ASSERT_TRUE(chat->sidePage());
    frame(0.2);
    EXPECT_TRUE(chat->sidePageOpen());
    EXPECT_TRUE(chat->sideButton()->enabled());
    // The panel moves left by the stage width less SIDE_PAGE_MARGIN, not by the full width.
    EXPECT_DOUBLE_EQ(chat->show()->x(), -(engine::StageConstants::stageWidth - ChatSkin::SIDE_PAGE_MARGIN));
    // Opening a room slides it back.
    room(17, "Harbour");
    // openRoom() starts the slide back, and the page is dropped when the slide has ended. That is
    // why the checks come after a frame.
    chat->openRoom(17);
    frame(0.2);
    EXPECT_FALSE(chat->sidePageOpen());
    EXPECT_FALSE(chat->sidePage());
    EXPECT_DOUBLE_EQ(chat->show()->x(), 0);
}

}  // namespace
