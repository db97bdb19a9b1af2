#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/tips/GameTipsVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5125, the badge counters.
class GameTipsActionType {
public:
    // The query of every counter, and its answer.
    static constexpr uint32_t MSG_GAME_TIPS_TYPE_QUERY = 1;
    // Counters the server pushes as they change.
    static constexpr uint32_t MSG_GAME_TIPS_TYPE_UPDATE = 2;
};

// Request record of 5125 (`GAME_TIPS`): the action and an empty list.
class GameTipsSendVo : public ActionSendVo {
public:
    GameTipsSendVo();

    uint32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5125: u16 action, u16 0, i32 count 0.
using GameTipsSend = FieldsSendOf<GameTipsSendVo>;

// Reply record of 5125: the counters of one reply, as the store holds them.
class GameTipsReceiveVo : public ReceiveVo {
public:
    GameTipsReceiveVo() : ReceiveVo(Protocol::GAME_TIPS) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCount = 0;
    std::vector<std::shared_ptr<GameTipsVo>> stTips;

    // The body behind the action and result header; `nCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("stTips", vo.stTips);
    }
};

// Reply reader of 5125 (`GAME_TIPS`), alike for the query and the pushes. A
// result other than 0 is shown in the error dialog. Otherwise each counter
// read changes the held counter of its type in place, or files a new one;
// the free-recruit counter (12) also flags the training ground and tells the
// city. Then the badge views are told, once.
class GameTipsReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
