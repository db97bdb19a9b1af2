/*
 * Each request passes through one local helper, which fills an EquipSendVo and hands it to
 * SendActionManager. The public methods differ just in the action and in what they pass as piece,
 * type and parameter. None of them returns an outcome; replies arrive separately and are read by
 * EquipInfoReceive.
 */
#include "game/module/forge/logic/ForgeNetLogic.h"

#include <optional>

#include "game/module/forge/net/EquipInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = EquipActionType;

void send(uint32_t action, std::optional<UInt64> piece = std::nullopt, uint32_t itemType = 0,
          uint32_t param = 0) {
    EquipSendVo vo;
    vo.sAction = action;
    vo.nItemType = itemType;
    vo.nParam = param;
    // Without a piece the list stays empty, so the record's count goes out as 0 and no piece block
    // follows the head.
    if (piece) vo.pieces.push_back(*piece);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void ForgeNetLogic::equipList() {
    send(A::MSG_EQUIP_ACTION_LIST_EQUIP);
}

void ForgeNetLogic::equip(const UInt64& pieceId) {
    send(A::MSG_EQUIP_ACTION_EQUIP, pieceId);
}

void ForgeNetLogic::unEquip(const UInt64& pieceId) {
    send(A::MSG_EQUIP_ACTION_UNEQUIP, pieceId);
}

void ForgeNetLogic::resolveEquip(const UInt64& pieceId) {
    send(A::MSG_EQUIP_ACTION_RESOLVE, pieceId);
}

void ForgeNetLogic::makeEquip(uint32_t equipType, uint32_t pay) {
    send(A::MSG_EQUIP_ACTION_MAKE, std::nullopt, equipType, pay);
}

void ForgeNetLogic::gemCombine(uint32_t gemType, uint32_t count) {
    send(A::MSG_EQUIP_ACTION_GEM_COMBINE, std::nullopt, gemType, count);
}

void ForgeNetLogic::takeOutGem(const UInt64& pieceId, uint32_t gemType, uint32_t gemSlot) {
    send(A::MSG_EQUIP_ACTION_TAKE_OUT_GEM, pieceId, gemType, gemSlot);
}

void ForgeNetLogic::embedGem(const UInt64& pieceId, uint32_t gemType, uint32_t gemSlot) {
    send(A::MSG_EQUIP_ACTION_EMBED_GEM, pieceId, gemType, gemSlot);
}

}  // namespace game
