#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5032, the hero's equipment.
class EquipActionType {
public:
    // The own pieces (a list in frames; the last one carries the bag size).
    static constexpr uint32_t MSG_EQUIP_ACTION_LIST_EQUIP = 1;
    // Pieces added, changed and removed (server pushes).
    static constexpr uint32_t MSG_EQUIP_ACTION_ADD = 2;
    static constexpr uint32_t MSG_EQUIP_ACTION_UPDATE = 3;
    static constexpr uint32_t MSG_EQUIP_ACTION_DEL = 4;
    // Wear and take off a piece.
    static constexpr uint32_t MSG_EQUIP_ACTION_EQUIP = 5;
    static constexpr uint32_t MSG_EQUIP_ACTION_UNEQUIP = 6;
    // A forge order: `nItemType` the type, `nParam` 1 to pay gold for it at once.
    static constexpr uint32_t MSG_EQUIP_ACTION_MAKE = 7;
    // Breaks a piece down.
    static constexpr uint32_t MSG_EQUIP_ACTION_RESOLVE = 8;
    // Composes `nParam` gems of the type `nItemType`.
    static constexpr uint32_t MSG_EQUIP_ACTION_GEM_COMBINE = 9;
    // Takes out or sets the gem of a piece's slot `nParam` (1 to 4).
    static constexpr uint32_t MSG_EQUIP_ACTION_TAKE_OUT_GEM = 10;
    static constexpr uint32_t MSG_EQUIP_ACTION_EMBED_GEM = 11;
    static constexpr uint32_t MSG_EQUIP_ACTION_ADD_STAR = 12;
    // The bag was extended; the reply carries the new size.
    static constexpr uint32_t MSG_EQUIP_ACTION_ADD_PACKAGE = 13;

    // The name of an equipment type: the names-table text of its row's `tpeyName`.
    static std::string getName(uint32_t equipType);
};

// Request record of 5032 (`EQUIP_INFO`): the action, 0, the player (0), the
// type and parameter of the action, an end flag (0) and the pieces it is about.
class EquipSendVo : public ActionSendVo {
public:
    EquipSendVo();

    uint32_t nUserID = 0;
    uint32_t nItemType = 0;
    uint32_t nParam = 0;
    uint32_t sEndFlag = 0;
    std::vector<UInt64> pieces;

    // The fields, `sResult` always 0, `sCount` the number of pieces, and
    // `pieces` as a list of their decimal ids.
    rt::Value code(const std::any& = {}) override;

protected:
    // The 20-byte head; the pieces follow it.
    void fields(SendFields& out) const override;
};

// Writes request 5032: the 20-byte head (u16 action and 0, three u32, u16 end
// flag and piece count), then per piece its U64Pair id and nine zero u32 (44
// bytes). A count that differs from the pieces given is a misuse
// (std::invalid_argument).
class EquipInfoSend : public FieldsSend {
public:
    EquipInfoSend();
    void processor(const rt::Value& obj) override;
};

// Reply record of 5032 (`EQUIP_INFO`): the head and the pieces of one frame.
class EquipInfoReceiveVo : public ReceiveVo {
public:
    EquipInfoReceiveVo() : ReceiveVo(Protocol::EQUIP_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nUserID = 0;    // whose pieces (a city id)
    uint32_t nItemType = 0;  // not used by the client
    uint32_t nParam = 0;     // the bag size (the last list frame, and action 13)
    uint32_t sEndFlag = 0;   // 1 on the last frame of a list
    uint32_t sCount = 0;
    std::vector<EquipInfoVo> pieces;  // `sCount` of them

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        head(f, vo);
        pieceList(f, vo);
    }
    // The body behind the action and result header up to the pieces.
    template <class Fields, class Vo>
    static void head(Fields& f, Vo& vo) {
        f.n("nUserID", vo.nUserID).n("nItemType", vo.nItemType).n("nParam", vo.nParam);
        f.s("sEndFlag", vo.sEndFlag).s("sCount", vo.sCount);
    }
    template <class Fields, class Vo>
    static void pieceList(Fields& f, Vo& vo) {
        f.counted("pieces", vo.pieces, vo.sCount);
    }
};

// Reply reader of 5032 (`EQUIP_INFO`). A result other than 0 is shown as an
// error and changes nothing. The answers to wear, take off and the two gem
// slot actions carry nothing the client reads. Otherwise the pieces are
// filed: the own player's into the held records (lists, additions and
// changes; a removal drops the piece), another player's anew (a list in
// several frames is emptied on its first frame only). Then by action: the
// last frame of a list sets the bag size and tells the equipment views, an
// addition and a removal toast, a removal that leaves its slot empty closes
// the gem inlay and slot panels, a forge order closes every panel but the
// forge, and the views of each action hear of it.
class EquipInfoReceive : public HeaderReceive {
public:
    // The rest of the head and the pieces, behind the action and result words.
    static EquipInfoReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void filePieces(const EquipInfoReceiveVo& vo, bool own);
    static void afterPieces(const EquipInfoReceiveVo& vo, bool own);
    static void pieceDeleted(const EquipInfoReceiveVo& vo);
};

}  // namespace game
