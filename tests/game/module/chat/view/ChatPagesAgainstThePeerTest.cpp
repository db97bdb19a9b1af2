// The chat's pages against the local test peer's chat with the sample's
// extra rooms and invitations: a room created and another joined through
// the room form, the player's own room managed (a role given, a member
// kicked, the welcome set) and dismissed from the management page, and a
// friend asked from the search page and one accepted on the requests page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/IAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/loading/Resource.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/ChatReplyFixture.h"
#include "game/module/chat/view/friend/FriendSearchItem.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/manage/MemberSuspendRender.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/net/session/PeerSteps.h"
#include "peer/PeerChat.h"
#include "peer/PeerChatRooms.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "support/UiPackSupport.h"

namespace {

using game::ChatData;
using testpeer::PeerChat;
using testpeer::PeerChatRooms;

// Drives the chat's pages by events and lets the requests go to a PeerChat world, so a check can
// look at the page, the ChatData store and the peer's own records. Each test logs in first and
// then hands run() its steps: a name, an action, the notifications expected and the checks. The
// steps share the world, the store and the pages, so they depend on their order; a room must have
// its members listed before one of them is managed. type() sends the change event itself, because
// it sets the text from code and no key is pressed.
void type(rt::TextInput& input, const std::string& text) {
    input.setText(text);
    input.dispatchEventWith(rt::ControlEvents::CHANGE);
}

// Joins the peer's step runner with the chat's notification recorder, and holds the one layer on
// which both alerts and pop-ups are opened.
class ChatPagesAgainstThePeerTest : public sessiontest::PeerSteps<chattest::ChatNotifications> {
protected:
    void SetUp() override {
        // The stores outlive a test, so they are emptied before anything is built as well as at
        // the end.
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // GTEST_SKIP returns from SetUp here, so nothing below is made in that case; TearDown has
        // to cope with that.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(chattest::kChatLanguage));
        // The portraits of the friend rows load by address.
        engine::Pools::resource = std::make_shared<engine::Resource>();
        layer = std::make_shared<rt::Sprite>();
        game::AlertLogic::initilize(layer);
        game::Suspend::initilize(layer, 1136, 640);
        world = std::make_unique<PeerChat>(*peer);
        const auto& city = peer->options().account.cities.front();
        // The extra rooms are given in the name of the account's first city, the one the test logs
        // in with. That is why the room KEEP can be managed as the player's own.
        PeerChatRooms::give(*world, city.cityId, city.cityName);
        // Cid starts with an open invitation, relation 4; accepting it turns the relation to 1.
        // Bob is known to the peer as a player but is no friend yet.
        world->friends[70003] = {4, 0, "Cid"};
        world->players[70002] = "Bob";
        notes = std::make_unique<chattest::ChatNotifications>();
    }
    // Also runs after a skip, when notes and world were never made; resetting an empty pointer
    // does nothing. The world was built on *peer, so it goes before the base takes its part down.
    void TearDown() override {
        notes.reset();
        world.reset();
        engine::JAlert::closeAll();
        engine::JAlert::resetForTests();
        game::Suspend::resetForTests();
        engine::Pools::swfAssetsManager.reset();
        engine::Pools::resource.reset();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    // Gives null both when no pop-up is open and when the newest one is of another kind, so
    // callers assert on it before they press a button.
    static std::shared_ptr<game::MemberSuspendRender> popUp() {
        if (!game::Suspend::hasOne()) return nullptr;
        return std::dynamic_pointer_cast<game::MemberSuspendRender>(
            game::Suspend::openSuspends().back()->itemRender());
    }
    // Sends the event a finished tap would cause, so a button can be pressed without a stage or a
    // finger's position.
    static void press(const std::shared_ptr<game::GreenButton>& button) {
        button->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    }

    std::shared_ptr<rt::Sprite> layer;
    std::unique_ptr<PeerChat> world;
};

// Follows two rooms through one chain of steps: Lantern is joined, while KEEP is listed, managed
// and at last dismissed. The managing steps count on the state left by the ones before them.
TEST_F(ChatPagesAgainstThePeerTest, ARoomIsCreatedJoinedManagedAndDismissedFromItsPages) {
    loginAndSettle();
    const uint32_t self = peer->options().account.cities.front().cityId;
    auto create = engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 640, 900);
    create->setType(game::ChatCreateRoomPage::CREATE);
    auto join = engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 640, 900);
    join->setType(game::ChatCreateRoomPage::JOIN);
    auto manage = engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640, 900);
    const uint32_t keep = PeerChatRooms::KEEP;
    const std::string keepId = std::to_string(keep), lantern = std::to_string(PeerChatRooms::LANTERN);
    // Clears any hint left from the login, so the first takeToasts() holds the toast of the room's
    // creation alone.
    game::HintView::resetForTests();
    run({
        {"a room created from the form",
         [&] {
             type(*create->nameInput(), "Den");
             type(*create->welcomeInput(), "Welcome_all");
             press(create->confirmButton());
         },
         {"IChat(3,300)", "hide_create_room", "IRoomList(300)"},
         [&] {
             // The peer's record is read, not the page, which shows that the welcome typed in the
             // form was really sent.
             EXPECT_EQ(world->rooms[PeerChat::FIRST_ROOM].welcome, "Welcome_all");
             EXPECT_EQ(takeToasts(), chattest::Calls{"Room created"});
         }},
        {"a room joined by its name",
         [&] {
             type(*join->nameInput(), "Lantern");
             press(join->confirmButton());
         },
         {"IChat(3," + lantern + ")", "hide_create_room", "IRoomList(" + lantern + ")",
          "IRoomList(" + lantern + ")", "IRoomList(" + lantern + ")"},
         [&] { EXPECT_EQ(ChatData::getInstance().getMyIdfyInRoom(PeerChatRooms::LANTERN, self), 4u); }},
        {"the own room's members",
         [&] { game::ChatNetLogic::qurtyListMember(keep); },
         {"IRoomList(" + keepId + ")", "IRoomList(" + keepId + ")", "IRoomList(" + keepId + ")"},
         [&] {
             // The page is given its room after the member list has arrived, so it has the members
             // to work with from the start.
             manage->setType(game::ChatManagePage::ROOM);
             manage->setRoomId(keep);
             EXPECT_EQ(ChatData::getInstance().getRoomPlayerList(keep).size(), 5u);
         }},
        {"a manager made a member from the pop-up",
         [&] {
             // Opens the pop-up for Bob, who is passed as identity 2. The third button makes him a
             // member, and the store must then give identity 4 for him.
             manage->onMember(70002, 2);
             ASSERT_TRUE(popUp());
             press(popUp()->buttons()[2]);
         },
         {"IRoomList(" + keepId + ")"},
         [&] {
             EXPECT_EQ(ChatData::getInstance().getMyIdfyInRoom(keep, 70002), 4u);
             EXPECT_FALSE(game::Suspend::hasOne());
         }},
        {"a muted member kicked",
         [&] {
             manage->onMember(70005, 5);
             ASSERT_TRUE(popUp());
             // A member who is already muted, identity 5, must find the first button disabled. The
             // fifth button kicks him, which takes the room from five members to four.
             EXPECT_FALSE(popUp()->buttons()[0]->enabled());
             press(popUp()->buttons()[4]);
         },
         {"IRoomList(" + keepId + ")"},
         [&] { EXPECT_EQ(world->rooms[keep].members.size(), 4u); }},
        {"the welcome asked",
         [&] { manage->showWelcome(); },
         {"IChangeWelcome(Hold_the_gate,query)"},
         [&] { EXPECT_EQ(manage->welcomeInput()->text(), "Hold_the_gate"); }},
        {"the welcome set on leaving the input",
         [&] {
             // Typing and leaving the input are two events but one notification is expected; the
             // new welcome goes out when the focus leaves.
             type(*manage->welcomeInput(), "Keep_watch");
             manage->welcomeInput()->dispatchEventWith(rt::ControlEvents::FOCUS_OUT);
         },
         {"IChangeWelcome(Keep_watch,set)"},
         [&] { EXPECT_EQ(world->rooms[keep].welcome, "Keep_watch"); }},
        {"the room dismissed",
         [&] {
             // The welcome was opened in an earlier step, so the page is taken back before the
             // dismissal is asked.
             manage->onBack();
             manage->askDismiss();
             ASSERT_TRUE(engine::JAlert::hasOne());
             // askDismiss() merely opens an alert. The room goes once the alert's content reports
             // a close with OK, which is sent here in place of a press.
             std::dynamic_pointer_cast<rt::EventDispatcher>(engine::JAlert::openAlerts().back()->itemRender())
                 ->dispatchEventWith(engine::IAlertRender::CLOSE, false, engine::JAlert::OK);
         },
         {"IRoom", "IChat(1,0)"},
         [&] {
             // Uses count() because rooms[keep] would add an empty room for a missing id and so
             // hide the dismissal.
             EXPECT_EQ(world->rooms.count(keep), 0u);
             EXPECT_EQ(ChatData::getInstance().getRoom(keep), nullptr);
         }},
    });
    create->dispose();
    join->dispose();
    manage->dispose();
}

// Uses two pages of the same class, one set to search and one to requests. The requests page is
// never updated by hand, so its lists show that the replies reach it.
TEST_F(ChatPagesAgainstThePeerTest, AFriendIsAskedFromTheSearchAndAnotherAcceptedOnTheRequests) {
    loginAndSettle();
    auto search = engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, 640, 900);
    search->setType(game::FriendSearchPage::SEARCH);
    auto requests = engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, 640, 900);
    requests->setType(game::FriendSearchPage::REQUESTS);
    run({
        {"the friends",
         [] { game::ChatNetLogic::queryFriends(); },
         {"IRoom", "IFreind"},
         [&] { EXPECT_EQ(requests->receivedList()->datas().size(), 1u) << "Cid asks"; }},
        {"Bob asked from a search row",
         [&] {
             // The search result is made by hand and put straight into the page; what this step
             // tests is the row's button, not the search itself.
             auto bob = std::make_shared<game::UserNameInfo>();
             bob->idUser = 70002;
             bob->szName = "Bob";
             search->update({bob});
             auto* row = dynamic_cast<game::FriendSearchItem*>(search->results()->getItemByIndex(0).get());
             ASSERT_TRUE(row);
             press(row->greenButton());
         },
         {"IRoom", "IFreind", "IRoom", "IFreind"},
         [&] {
             // Takes the toast out of the record as well, so the last step can expect "Accepted"
             // alone.
             EXPECT_EQ(takeToasts(), chattest::Calls{"Requested"});
             EXPECT_EQ(requests->sentList()->datas().size(), 2u) << "Anders and Bob";
         }},
        {"Cid accepted",
         [&] {
             // Cid is the one entry in the received list, so the front row is his. The cast gives
             // null for any other kind of row, and the assert stops the test before the press.
             auto* row =
                 dynamic_cast<game::FriendSearchItem*>(requests->receivedList()->items().front().get());
             ASSERT_TRUE(row);
             press(row->greenButton());
         },
         {"IRoom", "IFreind"},
         [&] {
             EXPECT_EQ(world->friends[70003].relation, 1u);
             // An accepted invitation must leave the received list, besides changing the relation
             // on the peer's side.
             EXPECT_TRUE(requests->receivedList()->datas().empty());
             EXPECT_EQ(takeToasts(), chattest::Calls{"Accepted"});
         }},
    });
    search->dispose();
    requests->dispose();
}

}  // namespace
