#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of the system message 5001.
class SystemInitCompleteActionType {
public:
    // The server time; also the keep-alive.
    static constexpr uint32_t REQ_HEART = 1;
    // The client has received its city.
    static constexpr uint32_t INIT_COMPLETE = 2;
    static constexpr uint32_t GET_MARK_DATA = 102;
    static constexpr uint32_t REQ_ITEMLIST = 103;
    static constexpr uint32_t GET_ALL_QUEUE = 1000;
    // Makes the server send the item-effect list.
    static constexpr uint32_t GET_ITEM_ADD_EFFECT = 1001;
};

// Request 5001: one of the system actions of SystemInitCompleteActionType.
class SystemInitCompleteSendVo : public SendVo {
public:
    SystemInitCompleteSendVo() : SendVo(Protocol::SYS_INIT_COMPLETE) {}
    explicit SystemInitCompleteSendVo(uint32_t action) : SystemInitCompleteSendVo() { this->action = action; }

    uint32_t action = 0;

protected:
    void fields(SendFields& out) const override {
        out.s("action", action).s("result", 0).n("reserved1", 0).n("reserved2", 0);
    }
};

// Request 5001 action 1, the server time and keep-alive; only while the game
// connection is connected.
void sendHeartBeat();

// Writes request 5001: u16 action, u16 0, two u32 0.
class CityInitCompleteSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
