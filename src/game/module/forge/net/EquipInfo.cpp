/*
 * Builds the equipment request and takes in the equipment reply. On the way out, EquipSendVo names
 * its head fields and turns its piece ids into decimal strings, and EquipInfoSend writes that
 * record as bytes. On the way in, body has the frame decoded, filePieces brings EquipInfoData up
 * to date, and afterPieces tells the views. The order matters: pieceDeleted asks the store whether
 * a slot is empty, so the pieces must have been filed by then.
 */
#include "game/module/forge/net/EquipInfo.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IForge.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/interfaces/IHeroEquipDel.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "game/module/forge/interfaces/IOtherHeroEquip.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/core/WireWriter.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = EquipActionType;

// The lambda captures the bare pointer, not a copy of the text, so pass a string literal or
// something else that outlives the call.
void toast(const char* key) {
    ReplyView::show("equipment toast", [key] { HintView::hint(languageText(key)); });
}

// Without an event dispatcher the event is dropped silently.
void dispatch(const char* type, std::any data) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

std::string EquipActionType::getName(uint32_t equipType) {
    return ItemCfgLogic::getEquipName(equipType);
}

EquipSendVo::EquipSendVo() : ActionSendVo(Protocol::EQUIP_INFO) {}

// sCount is taken from the piece list here and is not a member of its own, so the two agree in a
// record built by code(). EquipInfoSend relies on that match.
void EquipSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", 0).n("nUserID", nUserID).n("nItemType", nItemType);
    out.n("nParam", nParam).s("sEndFlag", sEndFlag).s("sCount", static_cast<int64_t>(pieces.size()));
}

// Extends the base record with the ids as decimal strings, the form in which EquipInfoSend picks
// them up again for its U64Pair fields.
rt::Value EquipSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    rt::Value list = rt::Value::array();
    for (const UInt64& id : pieces) list.push(rt::Value(id.toString()));
    obj.set("pieces", std::move(list));
    return obj;
}

EquipInfoSend::EquipInfoSend() : FieldsSend(EquipSendVo().layout()) {}

void EquipInfoSend::processor(const rt::Value& obj) {
    const rt::Value& pieces = obj["pieces"];
    const auto count = static_cast<size_t>(obj["sCount"].asInt());
    // Checked before this method writes anything: a head that announced another number of pieces
    // than follow it would make the reader lose its place in the message.
    if (count != pieces.size())
        throw std::invalid_argument("EquipInfoSend: sCount " + std::to_string(count) + " but " +
                                    std::to_string(pieces.size()) + " pieces");
    SendAction::processor(obj);
    writeFields(sendBytes, obj, layout());
    // A piece takes 44 bytes: 8 for the id and 9 times 4 for the zero words. With the 20-byte
    // head, a request about one piece is 64 bytes long and one without pieces is 20.
    for (size_t i = 0; i < count; ++i) {
        rt::Value piece = rt::Value::object();
        piece.set("i64ID", pieces[i]);
        writeFields(sendBytes, piece, {{"i64ID", WireKind::U64Pair}});
        // The places of type, amount, end time, star, state and the four gems.
        for (int word = 0; word < 9; ++word) sendBytes.writeUnsignedInt(0);
    }
    sendByteArray();
}

// Reads the head for each action but goes on to the pieces just for those whose pieces are used.
// For the four early returns vo.pieces stays empty even if sCount is above 0, so don't take sCount
// for the size of the list.
EquipInfoReceiveVo EquipInfoReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    EquipInfoReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    FieldsRead fields(in);
    EquipInfoReceiveVo::head(fields, vo);
    switch (action) {
        case A::MSG_EQUIP_ACTION_EQUIP:
        case A::MSG_EQUIP_ACTION_UNEQUIP:
        case A::MSG_EQUIP_ACTION_TAKE_OUT_GEM:
        case A::MSG_EQUIP_ACTION_EMBED_GEM:
            return vo;  // their pieces are not read
        default:
            break;
    }
    EquipInfoReceiveVo::pieceList(fields, vo);
    return vo;
}

// Takes one reply from cooldown to views. The cooldown is stopped ahead of the result check
// because a refused order returns there, and the buttons would otherwise stay blocked by it.
void EquipInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A forge order's answer, refused or not, frees the forge buttons.
    if (action == A::MSG_EQUIP_ACTION_MAKE)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::FORGE);
    // A refusal returns before decode, so neither the rest of the message nor the store is
    // touched.
    if (result != 0) {
        showResultError(Protocol::EQUIP_INFO, result, true);
        return;
    }
    const EquipInfoReceiveVo vo = decode(action, result, in);
    switch (action) {
        case A::MSG_EQUIP_ACTION_EQUIP:
        case A::MSG_EQUIP_ACTION_UNEQUIP:
        case A::MSG_EQUIP_ACTION_TAKE_OUT_GEM:
        case A::MSG_EQUIP_ACTION_EMBED_GEM:
            return;
        default:
            break;
    }
    // While the own city data is not loaded, a frame counts as another player's, so it does not
    // reach the own records.
    const bool own = CityData::cityDataFull && vo.nUserID == CityData::cityDataFull->cityId;
    filePieces(vo, own);
    afterPieces(vo, own);
}

// Sorts the pieces of one frame into the own or the other player's records. Removals are carried
// out for own pieces and skipped for others. List, add and update frames store their pieces, while
// pieces that come with any other action are read but not kept.
void EquipInfoReceive::filePieces(const EquipInfoReceiveVo& vo, bool own) {
    EquipInfoData& store = EquipInfoData::getInstance();
    // The store must hear of another player's frame before its pieces are added. The first flag
    // marks a list, the second the end of the frames. A list frame with sEndFlag 0 gives true and
    // false, its last frame true and true, and an update false and true, since it is complete in
    // itself.
    if (!own)
        store.beginOtherFrame(vo.sAction == A::MSG_EQUIP_ACTION_LIST_EQUIP,
                              vo.sEndFlag == 1 || vo.sAction != A::MSG_EQUIP_ACTION_LIST_EQUIP);
    for (const EquipInfoVo& piece : vo.pieces) {
        const std::string id = piece.i64ID.toString();
        if (vo.sAction == A::MSG_EQUIP_ACTION_DEL) {
            if (own) store.findAndRemoveEquipInfoVo(id);
            continue;
        }
        const bool filed = vo.sAction == A::MSG_EQUIP_ACTION_LIST_EQUIP ||
                           vo.sAction == A::MSG_EQUIP_ACTION_ADD || vo.sAction == A::MSG_EQUIP_ACTION_UPDATE;
        if (!filed || piece.idEquipType == 0) continue;  // a piece of type 0 is dropped
        // An own piece that is already known keeps its record, so whoever holds the shared pointer
        // sees the new values. Another player's piece gets a new record each time.
        EquipInfoData::Piece held = own ? store.getEquipInfoVo(id) : nullptr;
        if (!held) held = std::make_shared<EquipInfoVo>();
        *held = piece;  // a held piece is changed in place
        own ? store.upDateEquipInfo(held) : store.updateOtherEquipInfo(held);
    }
}

// Runs after filePieces, so the observers are called once the store holds the new pieces.
void EquipInfoReceive::afterPieces(const EquipInfoReceiveVo& vo, bool own) {
    auto& observers = InterFaceManager::getInstance();
    EquipInfoData& store = EquipInfoData::getInstance();
    switch (vo.sAction) {
        case A::MSG_EQUIP_ACTION_LIST_EQUIP:
            // Set from the first own frame on, before the list is complete. The bag size and the
            // view updates below wait for the frame with sEndFlag 1, which spares the views a
            // refresh on each partial list.
            if (own) store.isGetListBo = true;
            if (vo.sEndFlag != 1) break;
            if (!own) {
                observers.update(&IOtherHeroEquip::updateOtherHeroEquip);
                break;
            }
            if (CityData::player) CityData::player->equipBagNum = static_cast<int32_t>(vo.nParam);
            observers.update(&IForgeEquip::update);
            observers.update(&IHeroEquip::update);
            break;
        case A::MSG_EQUIP_ACTION_ADD:
            toast("tempWord250");
            break;
        case A::MSG_EQUIP_ACTION_UPDATE:
            observers.update(&IHeroEquipGem::updateHeroEquipGem);
            observers.update(&IHeroEquip::update);
            break;
        case A::MSG_EQUIP_ACTION_DEL:
            pieceDeleted(vo);
            break;
        case A::MSG_EQUIP_ACTION_MAKE:
            observers.update(&IForge::updateForge);
            dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<PanelClass>{PanelClass::of<ForgeMediator>()});
            break;
        case A::MSG_EQUIP_ACTION_RESOLVE:
            observers.update(&IForgeEquip::update);
            observers.update(&IHeroEquip::update);
            observers.update(&IHeroEquipGem::updateHeroEquipGem);
            break;
        case A::MSG_EQUIP_ACTION_ADD_PACKAGE:
            if (CityData::player) CityData::player->equipBagNum = static_cast<int32_t>(vo.nParam);
            observers.update(&IForgeEquip::update);
            break;
        default:
            break;  // gem compose and add star carry nothing more
    }
}

// Handles what follows a removal. The slot is ranked again first, then tested for being empty, and
// the views are told last.
void EquipInfoReceive::pieceDeleted(const EquipInfoReceiveVo& vo) {
    toast("tempWord249");
    // The kind of the last piece is put worn-first, and its panels close once
    // it holds no piece; a removal without pieces names no kind and does neither.
    const uint32_t slot = vo.pieces.empty() ? 0 : vo.pieces.back().slot();
    auto& store = EquipInfoData::getInstance();
    store.rankSlotWornFirst(slot);
    // The range is tested first so that slotKeys is not asked about a slot outside it, such as the
    // 0 used when the frame had no pieces.
    if (slot >= EquipInfoData::FIRST_SLOT && slot <= EquipInfoData::LAST_SLOT &&
        store.slotKeys(slot).empty()) {
        dispatch(ViewManager::REMOVE_PANEL, PanelClass::named(GEM_INLAY_PANEL));
        dispatch(ViewManager::REMOVE_PANEL, PanelClass::named(HERO_EQUIP_PANEL));
    }
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IForgeEquip::update);
    observers.update(&IHeroEquip::update);
    observers.update(&IHeroEquipDel::updateDel);
}

}  // namespace game
