/*
 * Lets chat tests feed server frames to the client and compare the resulting notifications as
 * plain strings. SetUp fills the global stores first and creates the recorder last, so nothing the
 * setup triggers lands in a test's list. A test then calls reply, inspects the store through
 * chat(), and empties the recorder with take(). Interface calls and bus events share one list,
 * which makes their relative order testable too.
 */
#pragma once

// The fixture of the chat message tests: fresh stores, the own city 100 of
// home kingdom 3 in an alliance, the world channel on screen, the server
// clock at 50 000 s, and a recorder of every chat notification and bus event.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChangeWelcome.h"
#include "game/interfaces/IChat.h"
#include "game/module/chat/interfaces/IFreind.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "game/module/chat/interfaces/IRoomList.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/ReplyFrames.h"

namespace chattest {

using nettest::Bytes;
using nettest::WireBytes;
using Calls = std::vector<std::string>;

using nettest::replyOf;

constexpr uint32_t OWN_CITY = 100;
constexpr uint32_t OWN_KINGDOM = 3;
constexpr int64_t SERVER_SECONDS = 50000;

// The texts all differ, so an expected toast such as "Requested" points to exactly one key.
inline const char* const kChatLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <tempWord6>Error (</tempWord6>
  <tempWord46>No message</tempWord46>
  <tempWord238>Accepted</tempWord238><tempWord239>Deleted</tempWord239><tempWord241>Refused</tempWord241>
  <tempWord242>Requested</tempWord242><tempWord243>Nobody</tempWord243><tempWord244>System</tempWord244>
  <tempWord245>Room created</tempWord245><tempWord246>Room joined</tempWord246>
</language>)";

// Records each chat notification as "IName(arguments)" and each chat bus
// event by its name, in order.
class ChatNotifications : public virtual game::IBaseInterFace,
                          public game::IChat,
                          public game::IRoom,
                          public game::IRoomList,
                          public game::IFreind,
                          public game::IChangeWelcome {
public:
    // Each callback copies type, because the loop variable is gone when an event fires. It also
    // keeps this, so the recorder must stay at one address, hence the deleted copy operations.
    ChatNotifications() {
        game::InterFaceManager::getInstance().add(this);
        auto& bus = engine::Pools::eventDispatcher;
        for (const std::string& type : {game::EventType::UPDATE_CHAT, game::EventType::HIDE_CREATE_ROOM})
            _events.push_back(
                bus->addEventListener(type, [this, type](rt::Event&) { calls.push_back(type); }));
    }
    ~ChatNotifications() override { game::InterFaceManager::getInstance().remove(this); }
    ChatNotifications(const ChatNotifications&) = delete;
    ChatNotifications& operator=(const ChatNotifications&) = delete;

    // Hands over the recorded calls and leaves the list empty, so the next check sees only what
    // came after this one.
    Calls take() { return std::exchange(calls, {}); }

    // clang-format off
    void update(uint32_t type, uint32_t id) override { note("IChat(" + std::to_string(type) + "," + std::to_string(id) + ")"); }
    void update() override { note("IRoom"); }
    void updateRoomList(uint32_t roomId) override { note("IRoomList(" + std::to_string(roomId) + ")"); }
    void updateFriend() override { note("IFreind"); }
    // The flag becomes a word in the record: "Be kind" with afterSet true reads "IChangeWelcome(Be
    // kind,set)".
    void update(const std::string& text, bool afterSet) override { note("IChangeWelcome(" + text + (afterSet ? ",set)" : ",query)")); }
    // clang-format on

    Calls calls;

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
    // Declared after calls and therefore destroyed before it, so the list outlives the listener
    // handles whose callbacks write to it.
    std::vector<rt::ScopedListener> _events;
};

class ChatReplyTest : public nettest::ReplyFrames {
protected:
    void SetUp() override {
        SetUpReplies(kChatLanguage);
        game::HeartBeat::resetForTests();
        // The clock is set in thousandths of a second: 50 000 s go in as 50 000 000.
        game::HeartBeat::getInstance().setSeverTime(SERVER_SECONDS * 1000);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->allianceId = 7;
        game::CityData::player->oldServerGroup = OWN_KINGDOM;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = OWN_CITY;
        chat().currentType = 1;
        notes = std::make_unique<ChatNotifications>();
    }
    void TearDown() override {
        // The recorder leaves the interface manager before the clock and the base fixture are torn
        // down.
        notes.reset();
        game::HeartBeat::resetForTests();
        ReplyFrames::TearDown();
    }
    static game::ChatData& chat() { return game::ChatData::getInstance(); }

    std::unique_ptr<ChatNotifications> notes;
};

}  // namespace chattest
