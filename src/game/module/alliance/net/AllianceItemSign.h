#pragma once

#include <any>
#include <vector>

#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5112 that the client sends.
class AllianceItemSignActionType {
public:
    // The wish list of one goods of the honour shop.
    static constexpr uint32_t QUERY_SINGLE_GOOD = 4;
};

// Request record of 5112 (`ALLIANCE_ITEM_SIGN`): a query of the honour
// shop's wish list, with the goods it is about as lines.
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

// Reply reader of 5112 (`ALLIANCE_ITEM_SIGN`): the action and result header, checked; the
// body is read by its feature.
class AllianceItemSignReceive : public HeaderReceive {
public:
    AllianceItemSignReceive();
};

}  // namespace game
