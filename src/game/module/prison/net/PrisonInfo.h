#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/prison/PrisonerDataVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5120, the prison.
class PrisonInfoVoType {
public:
    // The own prison's prisoners.
    static constexpr uint32_t MSG_USER_PRISON_ACTION_QUERY = 1;
    // Changed prisoners (also server pushes).
    static constexpr uint32_t MSG_USER_PRISON_ACTION_UPDATE = 2;
    // Releases and executes the prisoner `i64Data`.
    static constexpr uint32_t MSG_USER_PRISON_ACTION_RELEASE = 3;
    static constexpr uint32_t MSG_USER_PRISON_ACTION_EXECUTE = 4;
    // The prisoners of the player `i64Data` (low word).
    static constexpr uint32_t MSG_USER_PRISON_ACTION_QUERY_LIST = 5;
};

// Request record of 5120 (`PRISON_INFO`): the action, 0, its id and a count
// of 0 (16 bytes).
class PrisonInfoVo : public SendVo {
public:
    PrisonInfoVo();

    uint32_t action = 0;
    uint32_t sResult = 0;
    UInt64 i64Data;
    uint32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using PrisonInfoSend = FieldsSendOf<PrisonInfoVo>;

// Reply record of 5120 (`PRISON_INFO`): the prisoners of one frame.
class PrisonInfoReceiveVo : public ReceiveVo {
public:
    PrisonInfoReceiveVo() : ReceiveVo(Protocol::PRISON_INFO) {}

    uint32_t action = 0;
    uint32_t sResult = 0;
    UInt64 i64Data;  // the prisoner released or executed
    std::vector<PrisonerDataVo> list;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64Data", vo.i64Data).list32("list", vo.list);
    }
};

// Reply reader of 5120 (`PRISON_INFO`). Results 0, 2 (more frames follow)
// and 3 (the last frame) are accepted, any other is shown as an error. A
// release or an execution removes the prisoner from the own prison and fires
// its event, "ownerposeprison" and `IPrison` (a release ends there). A list,
// own or queried, is emptied on its first frame only, and its entries refill
// the held records; the own list also closes the prisoner panel on every
// frame. When the list is complete (result 0 or 3) "ownerposeprison" (not
// for a queried list) and `IPrison` follow.
class PrisonInfoReceive : public HeaderReceive {
public:
    static PrisonInfoReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
