#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/SkillVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5096 (`SKILL_INFO`): the learned skills of a player, a
// flag and a count (both 0) before the player's id (12 bytes).
class SkillInfoSendVo : public SendVo {
public:
    SkillInfoSendVo();

    uint32_t flag = 0;
    uint32_t count = 0;
    UInt64 idUser;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using SkillInfoSend = FieldsSendOf<SkillInfoSendVo>;

// Reply record of 5096 (`SKILL_INFO`).
class SkillInfoReceiveVo : public ReceiveVo {
public:
    SkillInfoReceiveVo() : ReceiveVo(Protocol::SKILL_INFO) {}

    uint32_t flag = 0;  // not used by the client
    uint32_t count = 0;
    UInt64 idUser;
    // As many as `count` says, behind the owner.
    std::vector<SkillVo> skills;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("flag", vo.flag)
            .s("count", vo.count)
            .i64("idUser", vo.idUser)
            .counted("skills", vo.skills, vo.count);
    }
};

// Reply reader of 5096 (`SKILL_INFO`); the message has no action or result.
// The skills of the own city set their levels in the skill store (a skill
// the list leaves out stays as it was); another player's are not kept.
// Nothing is notified.
class SkillInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
