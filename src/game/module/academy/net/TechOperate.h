#pragma once

#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5094.
class TechOperateActionType {
public:
    // Start the research of a tech.
    static constexpr uint32_t STUDY = 1;
    // Complete it at once.
    static constexpr uint32_t STUDY_IMMEDIATELY = 2;
};

// Request record of 5094 (`TECH_OPERATE`): a research to start or finish.
class TechOperateSendVo : public SendVo {
public:
    TechOperateSendVo();

    uint32_t action = 0;
    uint32_t techId = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5094: u16 action, u16 0, u32 tech id.
using TechOperateSend = FieldsSendOf<TechOperateSendVo>;

// Reply reader of 5094 (`TECH_OPERATE`): it only reports refusals, in the
// error dialog; the changed research arrives as a 5093 push.
class TechOperateReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
