#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5112, the honour shop's wish list and records.
class AllianceItemSignActionType {
public:
    static constexpr uint32_t _QUERY_ITEM_SIGN = 1;
    static constexpr uint32_t QUERY_COST_RECORD = 2;
    static constexpr uint32_t QUERY_BOUGHT_RECORD = 3;
    static constexpr uint32_t QUERY_SINGLE_ITEM_SIGN = 4;
    static constexpr uint32_t REMOVE_ITEM_SIGN = 5;
};

// Request record of 5112 (`ALLIANCE_ITEM_SIGN`): a query of the honour
// shop's wish list or records, with the goods it is about as lines.
class AllianceItemSignSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "sCount";
    static constexpr const char* LIST_FIELD = "stInfo";

    AllianceItemSignSendVo();

    std::vector<AllianceItemSignVo> stInfo;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5112: u16 action, u16 0, u32 count, then per line six u32
// (item type, data 1 and 2, pack size, count, time) and the signer's name
// as bare UTF-8, without length or fill.
using AllianceItemSignSend = ListSendOf<AllianceItemSignSendVo>;

// Reply record of 5112: one frame of an answer.
class AllianceItemSignReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;  // 0 complete, 2 more frames follow, 3 the last frame
    std::vector<AllianceItemSignVo> stInfo;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("stInfo", vo.stInfo);
    }
};

// Reply reader of 5112. A result other than 0, 2 and 3
// is only traced. Each line is filed by action: sign-ups (1, 4) in the wish
// list, where a withdrawn one removes its key; the cost record (2) by item
// type; the bought record (3) appended; others not at all. The shop pages
// are told once the answer is complete, whatever the action.
class AllianceItemSignReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
