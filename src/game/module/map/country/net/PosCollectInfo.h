#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/map/PosCollectInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of 5226.
class PosCollectActionType {
public:
    static constexpr uint32_t MSG_POS_COLLECT_ACTION_ADD_POS = 1;
    static constexpr uint32_t MSG_POS_COLLECT_ACTION_DEL_POS = 2;
    static constexpr uint32_t MSG_POS_COLLECT_ACTION_QUERY_LIST = 3;
    static constexpr uint32_t MSG_POS_COLLECT_ACTION_UPDATE = 4;
};

// The fields of a bookmark message, requests and replies alike.
struct PosCollectFields {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // Of an add request: the kind of the new bookmark.
    uint32_t nParam = 0;
    // Of a reply: the most bookmarks the player may keep.
    uint32_t nMaxCount = 0;
    // Of a list reply: 1 on its last frame.
    uint32_t sEndFlag = 0;
    // Sent as the record holds it: the sender sets the number of entries.
    uint32_t sCount = 0;
    std::vector<PosCollectInfoVo> stPos;
};

// Request record of 5226 (`POS_COLLECT`): the 16-byte head, then the first
// `sCount` bookmarks, 48 bytes each.
class PosCollectSendVo : public SendVo, public PosCollectFields {
public:
    PosCollectSendVo();

    // The head's fields and `stPos` as a list of bookmark records.
    rt::Value code(const std::any& = {}) override;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5226: the head in the widths of its layout, then the
// bookmarks of `stPos` (key, cell, kingdom, kind, 32-byte label).
class PosCollectInfoSend : public FieldsSend {
public:
    PosCollectInfoSend();
    void processor(const rt::Value& obj) override;
};

// Reply record of 5226.
class PosCollectReceiveVo : public ReceiveVo, public PosCollectFields {
public:
    PosCollectReceiveVo() : ReceiveVo(Protocol::POS_COLLECT) {}

    // The body behind the action and result header of a reply of result 0 (read by
    // PosCollectInfoReceive, written by the servers' stand-ins through FieldsWrite).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam", vo.nParam).n("nMaxCount", vo.nMaxCount).s("sEndFlag", vo.sEndFlag);
        f.list16("stPos", vo.stPos);
    }
};

// Reply reader of 5226 (`POS_COLLECT`). A result other than 0 is shown and
// ends the reading. The most bookmarks allowed goes to the player record;
// each entry refreshes the stored bookmark in place or makes one. A deletion
// (2) takes it out of the three lists, an edit (4) files it again at the end
// of the list of its kind, others file it by kind. An add (1) toasts, a
// deletion and an edit toast and tell `IPosCollect`, the list's last frame (3)
// tells it and marks the list as received.
class PosCollectInfoReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
