#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5114, what is asked about another player.
class UserProfileActionType {
public:
    static constexpr uint32_t MSG_GAME_USER_PROFILE_ACTION_QUERY_MAIL_INFO = 1;
    static constexpr uint32_t MSG_GAME_USER_PROFILE_ACTION_QUERY_GRAVEYARD = 2;
    static constexpr uint32_t MSG_GAME_USER_PROFILE_ACTION_QUERY_HERO = 3;
    static constexpr uint32_t MSG_GAME_USER_PROFILE_ACTION_QUERY_COMMENTS = 4;
};

// Request record of 5114 (`USER_PROFILE`): a question about a player.
class UserProfileSendVo : public ActionSendVo {
public:
    UserProfileSendVo();

    UInt64 idTarget;  // the player asked about

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5114: u16 action, u16 0, u64 target (low half first).
using UserProfileSend = FieldsSendOf<UserProfileSendVo>;

// Reply record of 5114: the acknowledgement of a question.
class UserProfileReceiveVo : public ReceiveVo {
public:
    UserProfileReceiveVo() : ReceiveVo(Protocol::USER_PROFILE) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 idTarget;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idTarget", vo.idTarget);
    }
};

// Reply reader of 5114 (`USER_PROFILE`). A result other than 0 is shown in
// the error dialog; otherwise the target is read. Nothing is stored and
// nobody is told: what was asked for arrives in other messages.
class UserProfileReceive : public HeaderReceive {
public:
    static UserProfileReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
