/*
 * Builds the 5001 request, in which the action code is the only value a caller chooses.
 */
#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request 5001: one of the system actions of SystemInitCompleteActionType.
class SystemInitCompleteSendVo : public SendVo {
public:
    SystemInitCompleteSendVo() : SendVo(Protocol::SYS_INIT_COMPLETE) {}
    // Delegation sets the protocol id first; `this->` is needed because the parameter hides the
    // member.
    explicit SystemInitCompleteSendVo(uint32_t action) : SystemInitCompleteSendVo() { this->action = action; }

    uint32_t action = 0;

protected:
    void fields(SendFields& out) const override {
        // The result and both reserved fields go out as zero for every action.
        out.s("action", action).s("result", 0).n("reserved1", 0).n("reserved2", 0);
    }
};

}  // namespace game
