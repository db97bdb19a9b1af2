// The chat's side page (badges, entries, rooms, friends), the room form's
// checks, the management page (groups, buttons by identity, welcome,
// dismiss) and the friend pages (search, requests), against a recording server.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/IAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/module/chat/view/ChatPagesFixture.h"
#include "game/module/chat/view/friend/FriendSearchItem.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManageItem.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/manage/MemberSuspendRender.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/chat/view/side/FriendsItem.h"
#include "game/module/chat/view/side/FriendsListItem.h"
#include "game/module/chat/view/side/FriendsPage.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "support/DisplayTestSupport.h"

namespace {

using chatpages::Requests;
using game::TypeTexts;

// The ids of the messages these pages send. The tests build a page, change the store or press
// something, call the page's update, and then compare both what it shows and what it sent. sent(n)
// gives the requests so far as pairs of id and action, counted from the start of the test, so
// {ROOM, 1} is the room message asking to create. Because the list is cumulative, an exact match
// also proves that nothing else went out in between.
constexpr uint32_t ROOM_LIST = 5132, FRIEND = 5134, ROOM = 5131, MEMBERS = 5133, SEARCH = 5084;

// Dispatches CHANGE by hand after setting the text, because the pages update their counters and
// buttons in answer to that event.
void type(rt::TextInput& input, const std::string& text) {
    input.setText(text);
    input.dispatchEventWith(rt::ControlEvents::CHANGE);
}

class ChatSidePagesTest : public chatpages::ChatPagesFixture {
protected:
    // Builds the page with two callbacks that only record, in place of the panel: the first
    // receives the form asked for (1 create, 2 join), the second the friend page (1 search, 2
    // requests).
    std::shared_ptr<game::FriendsPage> sidePage() {
        return engine::ViewBaseSkin::create<game::FriendsPage>(
            540, 900, [this](uint32_t kind) { forms.push_back(kind); },
            [this](uint32_t kind) { searches.push_back(kind); });
    }
    // The server refuses the form's create (1) or join (2): its error dialog is closed.
    static void refused(uint16_t action) {
        // The answer repeats the action and then carries a result; the 1 there is the refusal. It
        // goes through the same receiver as a real reply, so the form hears of it in the usual
        // way.
        const nettest::Bytes answer =
            nettest::serverFrame(ROOM, nettest::WireBytes().u16(action).u16(1).bytes());
        rt::ByteArray bytes(answer, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        // Without this the refusal's dialog would stay open into the next case.
        engine::JAlert::closeAll();
    }
    std::vector<uint32_t> forms, searches;
};

TEST_F(ChatSidePagesTest, TheSidePageAsksRoomsThenFriendsAndShowsNoRoomRowsUntilTheFirstUpdate) {
    auto page = sidePage();
    // Creating the page is enough to send both requests; no update is needed.
    EXPECT_EQ(sent(2), (Requests{{ROOM_LIST, 0}, {FRIEND, 1}}))
        << "rooms first: their reply empties the friends";
    ASSERT_EQ(page->upperList()->items().size(), 3u);
    // The two form entries are missing as well, not just the rooms: the lower list is filled by
    // update() and not on creation.
    EXPECT_TRUE(page->lowerList()->datas().empty());
    EXPECT_FALSE(page->upperRow(1)->badge()->visible());
    // Rooms put into the store do not appear until update() is called. The second room carries 3
    // unread lines, which its badge shows below.
    room(17, "Harbour");
    room(18, "Den", 3, 70001);
    page->update();
    // The lower list is the create and join entries followed by the rooms, so room i of the store
    // stands in row i + 2. Two rooms make four rows.
    ASSERT_EQ(page->lowerList()->datas().size(), 4u);
    EXPECT_EQ(page->lowerRow(0)->titleName()->text(), TypeTexts::word("chat.createRoom"));
    EXPECT_EQ(page->lowerRow(1)->titleName()->text(), TypeTexts::word("chat.joinRoom"));
    EXPECT_EQ(page->lowerRow(2)->titleName()->text(), "Harbour");
    EXPECT_EQ(page->lowerRow(2)->des()->text(),
              TypeTexts::word("tempWord244") + TypeTexts::word("tempWord46"))
        << "nobody has talked yet";
    EXPECT_FALSE(page->lowerRow(2)->badge()->visible());
    EXPECT_EQ(page->lowerRow(3)->badgeText()->text(), "3");
    EXPECT_FALSE(page->lowerRow(3)->des()->rendersHtml()) << "another player's line stays plain text";
    EXPECT_GT(page->lowerList()->y(), page->roomHeading()->y());
    page->dispose();
}

// Each heading's picture ends where the rows under it begin, with the friends entry closed and open.
TEST_F(ChatSidePagesTest, TheHeadingsStandClearOfTheRowsUnderThem) {
    friendOf(70001, 1, "Ann");
    friendOf(70002, 1, "Bob");
    auto page = sidePage();
    room(17, "Harbour");
    page->update();
    // The closed state comes first, since the loop only ever opens the entry. Opening it makes the
    // upper list taller, and the room heading and the rows under it have to move down by as much.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "friends shown" : "friends closed");
        if (open) page->upperList()->setCurrentIndex(0);
        // Bounds are taken in the page's coordinates, because the headings and rows have different
        // parents and their own y values cannot be compared. The half pixel allows for rounding.
        const rt::Rectangle heading = page->heading()->getBounds(page.get());
        const rt::Rectangle first = page->upperRow(0)->getBounds(page.get());
        EXPECT_LE(heading.bottom(), first.y + 0.5);
        const rt::Rectangle rooms = page->roomHeading()->getBounds(page.get());
        const rt::Rectangle create = page->lowerRow(0)->getBounds(page.get());
        EXPECT_LE(rooms.bottom(), create.y + 0.5);
        const rt::Rectangle lastFriendsRow = page->upperRow(2)->getBounds(page.get());
        EXPECT_LE(lastFriendsRow.bottom(), rooms.y + 0.5);
    }
    page->dispose();
}

TEST_F(ChatSidePagesTest, TheInvitationBadgesCountSentAndReceivedRequests) {
    auto page = sidePage();
    // Relation 4 is a request received, 2 one sent and 1 a friend. The two 4s give the last row
    // its "2", the single 2 gives the middle row its "1", and the friend counts for neither.
    friendOf(1, 4, "A");
    friendOf(2, 4, "B");
    friendOf(3, 2, "C");
    friendOf(4, 1, "D");
    page->update();
    EXPECT_EQ(page->upperRow(1)->badgeText()->text(), "1") << "chat.invole counts the requests sent";
    EXPECT_EQ(page->upperRow(2)->badgeText()->text(), "2") << "chat.involing counts those received";
    EXPECT_FALSE(page->upperRow(0)->badge()->visible());
    EXPECT_FALSE(page->lowerRow(0)->badge()->visible());
    page->dispose();
}

TEST_F(ChatSidePagesTest, TheFriendsEntryShowsNoFriendUntilAFriendArrivesWhileItIsOpen) {
    auto page = sidePage();
    // A request is in the store before the entry opens, so the "no friend" text shows that the
    // list goes by relation and not by whether the store is empty.
    friendOf(9, 4, "Asking");
    page->upperList()->setCurrentIndex(0);
    auto* friends = page->upperRow(0);
    ASSERT_TRUE(friends->isOpen());
    ASSERT_TRUE(friends->noFriend());
    EXPECT_EQ(friends->noFriend()->text(), TypeTexts::word("chat.noFriend"));
    // The entry is already open here, so update() has to replace the text with the list in place,
    // without being closed and opened again.
    friendOf(70001, 1, "<i>Ann</i>");
    page->update();
    EXPECT_FALSE(friends->noFriend());
    ASSERT_EQ(friends->friendList()->datas().size(), 1u) << "friends of relation 1 only";
    EXPECT_GT(page->roomHeading()->y(), friends->y() + game::FriendsItem::HEIGHT) << "the heading moved down";
    page->dispose();
}

TEST_F(ChatSidePagesTest, TapsGoBackToThePanelAndARoomTapClearsItsUnreadCount) {
    auto page = sidePage();
    std::vector<uint32_t> shown;
    page->onShowRoomHandler = [&shown](uint32_t id) { shown.push_back(id); };
    room(17, "Harbour", 5, 70001);
    // The same 5 unread lines are set in ChatData under type 3 and room 17, as the badge's record
    // and this count are separate. A tap on the room is expected to clear this one.
    chat().setUnreadNum(3, 5, 17);
    page->update();
    // Choosing the second and third upper entries opens no list on the page; it calls the search
    // callback with the entry's index.
    page->upperList()->setCurrentIndex(1);
    page->upperList()->setCurrentIndex(2);
    EXPECT_EQ(searches, (std::vector<uint32_t>{1, 2}));
    page->lowerRow(0)->onClick();
    page->lowerRow(1)->onClick();
    EXPECT_EQ(forms, (std::vector<uint32_t>{1, 2}));
    chat().getRoom(17)->nUnReadCount = 0;  // the panel does this when it shows the room
    page->lowerRow(2)->onClick();
    EXPECT_EQ(shown, std::vector<uint32_t>{17});
    EXPECT_EQ(chat().getUnreadNum(3, 17), 0u);
    EXPECT_FALSE(page->lowerRow(2)->badge()->visible());
    page->dispose();
}

// With the store's longest lists, the page has rows only for the friends
// and rooms it shows, each showing its own entry wherever the page is
// scrolled; a refresh fills those rows again and makes no others.
TEST_F(ChatSidePagesTest, TheSidePageHasRowsOnlyForTheFriendsAndRoomsItShows) {
    // The names and the unread counts, which run 0 to 3 in turn, differ from row to row, so a row
    // reused for another entry without being filled again would show a wrong value.
    for (uint32_t i = 0; i < 1000; ++i) friendOf(80000 + i, 1, "Friend " + std::to_string(i));
    for (uint32_t i = 0; i < 100; ++i) room(400 + i, "Room " + std::to_string(i), i % 4);
    auto page = sidePage();
    page->update();
    page->upperList()->setCurrentIndex(0);
    const auto friends = page->upperRow(0)->friendList();
    const auto rooms = page->lowerList();
    ASSERT_EQ(friends->datas().size(), 1000u);
    // shownCount() is the number of entries that have a place in the layout, while items() holds
    // the row objects that exist. The test depends on the two being different.
    ASSERT_EQ(friends->shownCount(), 1000u) << "every friend has a place on the page";
    ASSERT_EQ(rooms->datas().size(), 102u);
    const auto scroll = page->scroll();
    const double view = scroll->viewRect().height;
    // The most rows the view can need: those that fit whole, plus three for rows cut at the edges.
    // A view 10.4 rows high can touch 12 of them, and the limit would be 13.
    const size_t roomRows = size_t(view / game::FriendsItem::HEIGHT) + 3;
    const size_t friendRows = size_t(view / game::FriendsListItem::HEIGHT) + 3;
    auto scrollTo = [&](double top) {
        scroll->setVerticalScrollPosition(top);
        testsupport::renderToRecording(*page);  // the lists follow the page's view as it is drawn
    };
    // Checks the rows that exist, whichever they are: a row's index() has to lead to the friend
    // whose name it shows.
    auto expectFriendsShown = [&] {
        for (const auto& row : friends->items()) {
            auto player =
                std::any_cast<std::shared_ptr<game::ChatFriendVo>>(friends->datas()[size_t(row->index())]);
            EXPECT_EQ(static_cast<game::FriendsListItem&>(*row).nameText()->text(), player->getFullName());
        }
    };
    auto expectRoomsShown = [&] {
        for (const auto& row : rooms->items()) {
            // Rows 0 and 1 are the create and join entries and have no room record, hence the
            // offset of 2 below.
            if (row->index() < 2) continue;
            auto& item = static_cast<game::FriendsItem&>(*row);
            const auto& record = chat().roomList()[size_t(row->index() - 2)];
            EXPECT_EQ(item.titleName()->text(), record->szRoomName);
            EXPECT_EQ(item.unReadCount(), record->nUnReadCount);
        }
    };

    scrollTo(0);
    EXPECT_GT(friends->items().size(), 0u);
    EXPECT_LE(friends->items().size(), friendRows);
    EXPECT_LE(rooms->items().size(), 1u) << "the rooms stand below the page's view";
    expectFriendsShown();

    // Scrolls 60 row heights into the room list, far from both of its ends, so that row 62 must
    // have been made for the view.
    scrollTo(rooms->y() + 60 * game::FriendsItem::HEIGHT);
    // Guards the setup: unless the open friend list really pushes the rooms down, the small number
    // of friend rows checked below would prove nothing.
    ASSERT_GT(rooms->y(), 1000 * game::FriendsListItem::HEIGHT) << "every friend stands above the rooms";
    ASSERT_TRUE(page->lowerRow(62));
    EXPECT_LE(rooms->items().size(), roomRows);
    EXPECT_LE(friends->items().size(), 1u);
    expectRoomsShown();

    // Copies the row pointers, so the comparison after update() is one of identity: equal lists
    // mean that the same row objects were filled again and none was swapped for a new one.
    const auto rowsBefore = rooms->items();
    const size_t spareBefore = rooms->numSpareRows();
    // Room 61 of the store is row 63 of the list, after the two form entries.
    chat().roomList()[61]->nUnReadCount = 9;
    page->update();
    EXPECT_EQ(rooms->items(), rowsBefore) << "the same rows, for the same rooms";
    EXPECT_EQ(rooms->numSpareRows(), spareBefore);
    EXPECT_EQ(page->lowerRow(63)->unReadCount(), 9u);
    expectRoomsShown();
    page->dispose();
}

// Whichever friend of the store, up to its limit, the player scrolls to is
// shown and opens the private chat with that friend.
TEST_F(ChatSidePagesTest, EveryFriendUpToTheStoresLimitIsReachedOnTheSidePageAndOpensItsChat) {
    const size_t limit = game::ChatData::MAX_FRIENDS;
    for (uint32_t i = 0; i < limit; ++i) friendOf(80000 + i, 1, "Friend " + std::to_string(i + 1));
    std::vector<uint32_t> opened;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::CHAT_SHOW_PLAYERCHAT, [&opened](rt::Event& e) {
            // The pointer form of any_cast gives null for a payload of another type, so such an
            // event is passed over instead of throwing.
            if (auto* player = std::any_cast<std::shared_ptr<game::ChatFriendVo>>(&e.data()))
                opened.push_back((*player)->idFriend);
        });
    auto page = sidePage();
    page->update();
    page->upperList()->setCurrentIndex(0);
    const auto friends = page->upperRow(0)->friendList();
    const auto scroll = page->scroll();
    // The names count from 1 but the list from 0: friend 12 is index 11 and has the id 80011. The
    // last value tests the very end of the page, where the row can no longer be brought to the top
    // of the view.
    for (size_t n : {size_t(11), size_t(12), limit / 2, limit}) {
        SCOPED_TRACE("friend " + std::to_string(n));
        // The friend's row at the top of the page's view, as far as the page scrolls.
        const double top = friends->getBounds(scroll->viewPort().get()).y + friends->itemTop(int(n - 1));
        scroll->setVerticalScrollPosition(std::min(top, scroll->maxVerticalScrollPosition()));
        // The row for the new position is made while the page is drawn; without this step itemAt()
        // could find none.
        testsupport::renderToRecording(*page);
        auto row = friends->itemAt(int(n - 1));
        ASSERT_TRUE(row) << "the friend has a row where the page shows it";
        EXPECT_TRUE(row->isInView());
        EXPECT_EQ(static_cast<game::FriendsListItem&>(*row).nameText()->text(),
                  "Friend " + std::to_string(n));
        row->onClick();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), 80000 + n - 1);
    }
    page->dispose();
}

// The room form.

struct FormCase {
    const char* label;
    // 1 creates a room, 2 joins one. The same number is the action of the request sent.
    uint32_t mode;
    std::string name, welcome;
    // A refused text gives one toast and no request; an accepted one gives a request and no toast.
    std::vector<std::string> toasts;
    Requests requests;
};

TEST_F(ChatSidePagesTest, TheRoomFormChecksTheNameStrictlyAndTheWelcomeAsASentenceBeforeSending) {
    const std::string refusedName = game::ChatCreateRoomPage::NAME_REFUSED;
    const std::string refusedWelcome = game::ChatCreateRoomPage::WELCOME_REFUSED;
    // The name may hold no space and may not begin with a digit, though Chinese characters pass.
    // The welcome may hold spaces, commas and "!", but not spaces alone. "harbour" is sent
    // although the room "Harbour" is held, because the check for a held room minds the case of
    // letters.
    const std::vector<FormCase> cases = {
        {"spaces only", 1, "   ", "Hello", {refusedName}, {}},
        {"a space inside", 1, "my room", "Hello", {refusedName}, {}},
        {"a digit first", 1, "1room", "Hello", {refusedName}, {}},
        {"Chinese name", 1, "港口", "Hello", {}, {{ROOM, 1}}},
        {"welcome of spaces only", 1, "Den", "   ", {refusedWelcome}, {}},
        {"welcome with a space", 1, "Den", "Hi there", {}, {{ROOM, 1}}},
        {"welcome with a comma", 1, "Den", "Hi,all", {}, {{ROOM, 1}}},
        {"welcome with !", 1, "Den", "Hi!", {}, {{ROOM, 1}}},
        {"welcome of name characters", 1, "Den", "Be_kind.2-all", {}, {{ROOM, 1}}},
        {"join", 2, "Den", "", {}, {{ROOM, 2}}},
        {"join of another case", 2, "harbour", "", {}, {{ROOM, 2}}},
    };
    room(17, "Harbour");
    // Counted, not sampled: the loopback may not have the last case's frames yet.
    size_t before = 0;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto form = engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 540, 900);
        form->setType(c.mode);
        type(*form->nameInput(), c.name);
        // The join form has no welcome input, so the pointer is null in mode 2.
        if (form->welcomeInput()) type(*form->welcomeInput(), c.welcome);
        // The button asks only that the texts are not empty, so even "   " enables it; the
        // stricter rules run in onConfirm().
        ASSERT_TRUE(form->confirmButton()->enabled());
        form->onConfirm();
        EXPECT_EQ(toasts(), c.toasts);
        // Waits for the frames of the earlier cases plus this one's. A case that expects none
        // waits for no more than before, and an extra frame would show up in the comparison.
        const auto frames = sent(before + c.requests.size());
        EXPECT_EQ(Requests(frames.begin() + long(before), frames.end()), c.requests);
        before += c.requests.size();
        EXPECT_EQ(form->nameInput()->text(), c.name) << "the texts stay as typed";
        if (!c.requests.empty()) {
            EXPECT_FALSE(form->confirmButton()->enabled()) << "a second press waits for the answer";
            // Only a form that sent something is locked, so only then is a refusal delivered, with
            // the action equal to the mode.
            refused(uint16_t(c.mode));
            EXPECT_TRUE(form->confirmButton()->enabled()) << "a refusal lets the player try again";
        }
        form->dispose();
    }
}

TEST_F(ChatSidePagesTest, TheFormsButtonWaitsForItsTextsAndAHeldRoomIsNotJoinedAgain) {
    auto form = engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 540, 900);
    form->setType(1);
    form->setType(2);
    EXPECT_EQ(form->type(), 1u) << "the mode is set once";
    EXPECT_FALSE(form->confirmButton()->enabled());
    type(*form->nameInput(), "Den");
    EXPECT_FALSE(form->confirmButton()->enabled()) << "the welcome is still empty";
    type(*form->welcomeInput(), "Hi");
    EXPECT_TRUE(form->confirmButton()->enabled());
    // The name may have 64 characters and "Den" takes 3, so 61 are left.
    EXPECT_EQ(form->nameCounter()->text(),
              TypeTexts::word("chat.left") + "61" + TypeTexts::word("chat.char"));
    form->nameInput()->setFocus();
    // The input already holds "Den", so of the 70 characters only 61 find room.
    form->nameInput()->insertText(std::string(70, 'a'));
    EXPECT_EQ(form->nameInput()->length(), 64);
    form->dispose();

    room(17, "Harbour");
    auto join = engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 540, 900);
    join->setType(2);
    EXPECT_FALSE(join->welcomeInput());
    type(*join->nameInput(), "Harbour");
    // The typed name matches the held room exactly, unlike "harbour" in the table above, so the
    // form opens a dialog and sends nothing.
    join->onConfirm();
    EXPECT_TRUE(engine::JAlert::hasOne()) << "chat.error4";
    EXPECT_TRUE(server.frames(0).empty());
    engine::JAlert::closeAll();
    join->dispose();
}

// The management page.

TEST_F(ChatSidePagesTest, TheMemberPopUpOffersWhatTheMembersIdentityAllows) {
    // Per identity 1 to 5: which of the buttons setMan1..4 and kick are enabled.
    const std::vector<std::vector<bool>> table = {
        {false, false, false, false, false}, {false, true, true, true, true},
        {true, false, true, true, true},     {true, true, false, true, true},
        {false, false, true, false, true},
    };
    // Identities start at 1 and the table's rows at 0, hence identity - 1. Identities 2, 3 and 4
    // each have one button off, setMan1, setMan2 and setMan3 in that order; identity 1 allows
    // none, and 5 leaves only setMan3 and kick.
    for (uint32_t identity = 1; identity <= 5; ++identity) {
        SCOPED_TRACE(identity);
        std::vector<bool> enabled;
        for (const auto& action : game::MemberSuspendRender::actions())
            enabled.push_back(game::MemberSuspendRender::enabledFor(action, identity));
        EXPECT_EQ(enabled, table[identity - 1]);
    }
    auto page = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    page->setType(3);
    page->setRoomId(17);
    // Identity 2 is the table's second row, so the first button is off and the third, pressed
    // below, is on.
    page->onMember(70002, 2);
    ASSERT_TRUE(game::Suspend::hasOne());
    auto render = std::dynamic_pointer_cast<game::MemberSuspendRender>(
        game::Suspend::openSuspends().front()->itemRender());
    ASSERT_TRUE(render);
    ASSERT_EQ(render->buttons().size(), 5u);
    EXPECT_FALSE(render->buttons()[0]->enabled());
    render->buttons()[2]->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(sent(1), (Requests{{MEMBERS, 5}}));
    EXPECT_FALSE(game::Suspend::hasOne()) << "a button sends and closes";
    page->dispose();
}

TEST_F(ChatSidePagesTest, TheMembersStandInTheirGroupsAndTheRowsFollowTheMode) {
    member(17, OWN_CITY, 1, "Me");
    member(17, 70001, 4, "Ann");
    member(17, 70002, 4, "Bob");
    auto page = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    page->setType(3);
    page->setRoomId(17);
    ASSERT_EQ(page->list()->datas().size(), 5u);
    // Looks the row up afresh on every call, since the updates and the change of tab below fill
    // the list again and a kept pointer could be to a row no longer in it.
    auto group = [&page](size_t i) {
        return dynamic_cast<game::ChatManageItem*>(page->list()->items()[i].get());
    };
    EXPECT_EQ(group(0)->titleText()->text(), TypeTexts::word("chat.ower"));
    // The groups stand in the order of the identities, so identity 4 is group 3 and holds Ann and
    // Bob. Group 1 belongs to identity 2 and has nobody yet.
    group(3)->open();
    EXPECT_EQ(group(3)->memberList()->datas().size(), 2u);
    group(1)->open();
    ASSERT_TRUE(group(1)->noPlayer());
    EXPECT_EQ(group(1)->noPlayer()->text(), TypeTexts::word("chat.noPlayer"));
    // Changes the store alone. Bob moves on the page only after updateRoomList(), which also
    // closes the open groups, so group 1 has to be opened again before its members are counted.
    chat().identityRoomPlayer(17, 70002, 2);
    page->updateRoomList(99);  // another room's update fills the list again too
    EXPECT_FALSE(group(3)->isOpen()) << "every group closed";
    group(1)->open();
    EXPECT_EQ(group(1)->memberList()->datas().size(), 1u) << "Bob moved to the managers";
    page->tabs()->setSelectedIndex(1);
    ASSERT_EQ(page->list()->datas().size(), 2u);
    EXPECT_EQ(group(1)->titleText()->text(), TypeTexts::word("chat.delRoom"));
    page->dispose();

    auto alliance = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    // Mode 2 is the alliance's page. It has no room members to show, so it starts on the second
    // tab, with the first one disabled and only the welcome to set.
    alliance->setType(2);
    alliance->setRoomId(0);
    EXPECT_EQ(alliance->tabs()->selectedIndex(), 1);
    EXPECT_FALSE(alliance->tabs()->buttons().front()->enabled());
    ASSERT_EQ(alliance->list()->datas().size(), 1u) << "chat.setWel only";
    alliance->dispose();
}

TEST_F(ChatSidePagesTest, TheWelcomeIsAskedShownAndSavedOnLeavingTheInputUnlessRefused) {
    auto page = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    page->setType(3);
    page->setRoomId(17);
    // A reply may come before the welcome sub-page has been opened, when there is no input to fill
    // yet; the page has to drop it without failing.
    page->update("late", false);  // before the sub-page exists: let go
    page->showWelcome();
    // Action 4 of the room message asks for the welcome, and action 3 below saves it.
    EXPECT_EQ(sent(1), (Requests{{ROOM, 4}}));
    EXPECT_FALSE(page->tabs()->visible());
    EXPECT_EQ(page->welcomeCounter()->text(), TypeTexts::word("chat.leftChar"));
    // The flag tells the two replies apart: false brings the text asked for and fills the input,
    // true confirms a save and raises the toast.
    page->update("Be_kind", false);
    EXPECT_EQ(page->welcomeInput()->text(), "Be_kind");
    EXPECT_TRUE(toasts().empty());
    for (const char* refused : {"", " "}) {
        SCOPED_TRACE(refused);
        type(*page->welcomeInput(), refused);
        // There is no save button: losing the focus is what checks the text and sends it. A
        // refused text gives a toast and stays in the input to be corrected.
        page->welcomeInput()->dispatchEventWith(rt::ControlEvents::FOCUS_OUT);
        EXPECT_EQ(toasts(), std::vector<std::string>{game::ChatManagePage::WELCOME_REFUSED});
        EXPECT_EQ(page->welcomeInput()->text(), refused);
    }
    type(*page->welcomeInput(), "Welcome, all");
    // "Welcome, all" has 12 characters, and 238 left means a limit of 250.
    EXPECT_EQ(page->welcomeCounter()->text(),
              TypeTexts::word("chat.left") + "238" + TypeTexts::word("chat.char"));
    page->welcomeInput()->dispatchEventWith(rt::ControlEvents::FOCUS_OUT);
    // Two requests in the whole test so far, so neither of the refused texts was sent.
    EXPECT_EQ(sent(2), (Requests{{ROOM, 4}, {ROOM, 3}}));
    page->update("Welcome, all", true);
    EXPECT_EQ(toasts(), std::vector<std::string>{TypeTexts::word("chat.setOk")});
    page->onBack();
    EXPECT_TRUE(page->tabs()->visible()) << "the back button leaves the sub-page first";
    page->dispose();

    auto alliance = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    alliance->setType(2);
    alliance->setRoomId(0);
    alliance->showWelcome();
    type(*alliance->welcomeInput(), "Hold_the_gate");
    alliance->welcomeInput()->dispatchEventWith(rt::ControlEvents::FOCUS_OUT);
    // The alliance's welcome goes through another message, 5100, with action 12 to ask and 11 to
    // save. The first two pairs are those of the room page above, as the server keeps recording
    // through the test.
    EXPECT_EQ(sent(4), (Requests{{ROOM, 4}, {ROOM, 3}, {5100, 12}, {5100, 11}}));
    alliance->dispose();
}

TEST_F(ChatSidePagesTest, ConfirmingTheDismissSendsItAndClosesThePageAtOnce) {
    std::vector<bool> hidden;
    // The callback notes only whether the event carries a value. That is how the page tells its
    // owner that the room was dismissed (true) from a plain way back (false).
    auto page = engine::ViewBaseSkin::create<game::ChatManagePage>(
        [&hidden](const std::any& event) { hidden.push_back(event.has_value()); }, 640, 900);
    page->setType(3);
    page->setRoomId(17);
    page->askDismiss();
    ASSERT_TRUE(engine::JAlert::hasOne());
    // Closing the dialog without an answer must neither send anything nor hide the page, so
    // askDismiss() has to be called again for the second half.
    engine::JAlert::closeAll();  // cancel or close: nothing
    EXPECT_TRUE(hidden.empty());
    EXPECT_TRUE(server.frames(0).empty());
    page->askDismiss();
    // Answers the dialog as its own button would: the item inside it dispatches CLOSE with OK as
    // the data.
    std::dynamic_pointer_cast<rt::EventDispatcher>(engine::JAlert::openAlerts().back()->itemRender())
        ->dispatchEventWith(engine::IAlertRender::CLOSE, false, engine::JAlert::OK);
    // The request goes out and the page hides at once; no reply from the server has been delivered
    // at this point.
    EXPECT_EQ(sent(1), (Requests{{MEMBERS, 3}}));
    EXPECT_EQ(hidden, std::vector<bool>{true});
    page->onBack();
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}))
        << "room mode: the back button hides without an event";
    page->dispose();
}

// The friend pages.

TEST_F(ChatSidePagesTest, TheFriendSearchSendsTheTypedNameAndShowsEveryAnswer) {
    auto page = engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, 640, 900);
    page->setType(1);
    // The second call has no effect: the mode is fixed by the first, as with the room form.
    page->setType(2);
    EXPECT_EQ(page->type(), 1u);
    EXPECT_FALSE(page->searchButton()->enabled());
    type(*page->input(), "A");
    EXPECT_TRUE(page->searchButton()->enabled());
    type(*page->input(), "");
    EXPECT_FALSE(page->searchButton()->enabled());
    page->input()->setFocus();
    // 80 characters are inserted and MAX_NAME_CHARS remain, so the limit works on the input
    // itself, before anything is sent.
    page->input()->insertText(std::string(80, 'x'));
    EXPECT_EQ(page->input()->length(), game::FriendSearchPage::MAX_NAME_CHARS) << "the name fits a frame";
    type(*page->input(), " Ann ");
    page->searchButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Bytes 2 and 3 hold the message id, low byte first. Bytes 6 and 7 hold the range and the name
    // starts at byte 8, so the raw frame is read here instead of the pairs of sent(), which would
    // not show them.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, int(SEARCH));
    EXPECT_EQ(frames[0][6] | frames[0][7] << 8, 0) << "the friend search's range";
    // The name follows the result and the range, untrimmed.
    EXPECT_EQ(std::string(frames[0].begin() + 8, frames[0].begin() + 13), " Ann ");

    auto found = std::make_shared<game::UserNameInfo>();
    found->idUser = 70002;
    found->szName = "Bob";
    found->szAllianceInitials = "NRD";
    page->update({found});
    ASSERT_EQ(page->results()->datas().size(), 1u);
    auto* row = dynamic_cast<game::FriendSearchItem*>(page->results()->getItemByIndex(0).get());
    ASSERT_TRUE(row);
    // The alliance's initials stand in brackets before the name, so NRD and Bob give "[NRD]Bob".
    EXPECT_EQ(row->nameText()->text(), "[NRD]Bob");
    row->greenButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // Action 2 of the friend message asks the found player to be a friend. needHint is set along
    // with it.
    EXPECT_EQ(sent(2).back(), (std::pair<uint32_t, uint32_t>{FRIEND, 2}));
    EXPECT_TRUE(chat().needHint);
    // An empty answer also replaces the rows, so no result of an earlier search stays behind.
    page->update({});
    EXPECT_TRUE(page->results()->datas().empty());
    page->dispose();
}

TEST_F(ChatSidePagesTest, TheRequestsPageListsBothWaysAndFollowsTheFriendReplies) {
    // Relation 4 goes to the received list, 2 to the sent list, and 1, already a friend, to
    // neither.
    friendOf(1, 4, "Asker");
    friendOf(2, 2, "Asked");
    friendOf(3, 1, "Friend");
    auto page = engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, 640, 900);
    page->setType(2);
    ASSERT_EQ(page->receivedList()->datas().size(), 1u);
    ASSERT_EQ(page->sentList()->datas().size(), 1u);
    auto* sentRow = dynamic_cast<game::FriendSearchItem*>(page->sentList()->items().front().get());
    // A request the player sent can only be waited for, so its row has no buttons; the pointers
    // are null, not merely hidden.
    EXPECT_FALSE(sentRow->greenButton());
    EXPECT_FALSE(sentRow->refuseButton());
    auto* asked = dynamic_cast<game::FriendSearchItem*>(page->receivedList()->items().front().get());
    asked->greenButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    asked->refuseButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // The green button accepts with action 3 and the other refuses with action 4. The row stays
    // after the presses, as the lists follow the store and not the buttons.
    EXPECT_EQ(sent(2), (Requests{{FRIEND, 3}, {FRIEND, 4}}));
    auto found = std::make_shared<game::UserNameInfo>();
    page->update({found});  // a search answer changes nothing here
    EXPECT_FALSE(page->results());
    // Changes the shared record in the store, as a friend reply would. updateFriend() then sorts
    // the entries again, and the received list loses its only row.
    chat().getFriends(1)->nRelation = 1;
    page->updateFriend();
    EXPECT_TRUE(page->receivedList()->datas().empty());
    EXPECT_LT(page->sentHeading()->y(), 200) << "the sent list moved up under the empty received list";
    page->dispose();
}

// The names of the requests', the search's and a room's member rows start beside the portrait, as a list of
// people reads, rather than floating in the middle of the row.
TEST_F(ChatSidePagesTest, EveryPersonsRowStartsItsNameBesideThePortrait) {
    friendOf(1, 4, "Asker");
    friendOf(2, 2, "Asked");
    member(17, 70001, 4, "Ann");
    auto requests = engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, 640, 900);
    requests->setType(2);
    auto room = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    room->setType(3);
    room->setRoomId(17);
    // Index 3 is the group of identity 4, the one Ann was added with.
    auto members = dynamic_cast<game::ChatManageItem*>(room->list()->items()[3].get());
    ASSERT_TRUE(members);
    // A group has to be open before its member rows can be read.
    members->open();
    ASSERT_FALSE(members->memberList()->items().empty());
    auto member = dynamic_cast<game::ChatManageListItem*>(members->memberList()->items().front().get());
    auto sentRow = dynamic_cast<game::FriendSearchItem*>(requests->sentList()->items().front().get());
    auto askedRow = dynamic_cast<game::FriendSearchItem*>(requests->receivedList()->items().front().get());
    ASSERT_TRUE(member && sentRow && askedRow);
    // The three rows come from two pages and two row classes, so they are gathered under one type
    // and held to the same rule. The text is checked first, to be sure that each row is the person
    // meant.
    for (const auto& [row, name] : std::vector<std::pair<std::shared_ptr<engine::JTextField>, std::string>>{
             {sentRow->nameText(), "Asked"}, {askedRow->nameText(), "Asker"}, {member->nameText(), "Ann"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(row->text(), name);
        EXPECT_EQ(row->hAlign(), rt::HAlign::Left);
    }
    requests->dispose();
    room->dispose();
}

}  // namespace
