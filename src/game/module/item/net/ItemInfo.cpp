/*
 * Turns bag requests into the bytes of message 5031 and applies its replies to the bag store. On
 * the way out, code() flattens the request into a generic value with the head fields and a list of
 * items, and processor() writes first the head and then the items from that value. On the way in,
 * body() releases the request locks, decodes an accepted frame, hands it to the toasts, lets
 * bagStep() change ItemInfoData and notify the views, and then runs the feature hooks. The bag is
 * a shared singleton, so a changed record must be filed before its observers are called.
 */
#include "game/module/item/net/ItemInfo.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/item/interfaces/IForgeGem.h"
#include "game/module/item/interfaces/IForgeGemAdd.h"
#include "game/module/item/interfaces/IForgeGemRem.h"
#include "game/module/item/interfaces/IItemUpdate.h"
#include "game/module/item/logic/ItemReplyHints.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = ItemInfoActionType;

// The keys have to match the names in recordLayout(), because the values are paired with their
// wire widths by name. The id goes in as text, so its 64 bits do not pass through a number value.
rt::Value recordValue(const ItemVo& vo) {
    rt::Value record = rt::Value::object();
    record.set("id", rt::Value(vo.id.toString()));
    record.set("itemType", rt::Value(vo.itemType));
    record.set("amount", rt::Value(vo.amount));
    record.set("liftTime", rt::Value(vo.liftTime));
    record.set("nData1", rt::Value(vo.nData1));
    record.set("nData2", rt::Value(vo.nData2));
    return record;
}

// The fields of one record in the request's item list.
const WireLayout& recordLayout() {
    // The order and widths are the wire format: 8 bytes of id and five words of 4 bytes make 28,
    // so two records add 56 bytes behind the head.
    static const WireLayout layout = {{"id", WireKind::U64Pair}, {"itemType", WireKind::U32},
                                      {"amount", WireKind::U32}, {"liftTime", WireKind::U32},
                                      {"nData1", WireKind::U32}, {"nData2", WireKind::U32}};
    return layout;
}

}  // namespace

ItemInfoSendVo::ItemInfoSendVo() : ActionSendVo(Protocol::ITEM_INFO) {}

// The base class adds its fields first, and the order of the calls is the order of the bytes.
// sCount is taken from the list rather than stored, so three records give 3.
void ItemInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nUserID", nUserID).i64("i64ItemID", i64ItemID).n("nItemType", nItemType).n("nCount", nCount);
    out.n("nParam1", nParam1).n("nParam2", nParam2).n("nConfigCount", nConfigCount);
    out.s("sEndFlag", sEndFlag).s("sCount", static_cast<int64_t>(vos.size()));
}

rt::Value ItemInfoSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    rt::Value list = rt::Value::array();
    for (const ItemVo& vo : vos) list.push(recordValue(vo));
    obj.set("vos", std::move(list));
    return obj;
}

// A default record is enough here, since only the names and widths of its fields are wanted, not
// their values.
ItemInfoSend::ItemInfoSend() : FieldsSend(ItemInfoSendVo().layout()) {}

void ItemInfoSend::processor(const rt::Value& obj) {
    const rt::Value& records = obj["vos"];
    const auto count = static_cast<size_t>(obj["sCount"].asInt());
    // Checked before anything is written, so a mismatch throws without leaving a half-built
    // message. With a count of 2 and one record, the loop below would read past the end of the
    // list.
    if (count != records.size())
        throw std::invalid_argument("ItemInfoSend: sCount " + std::to_string(count) + " but " +
                                    std::to_string(records.size()) + " item records");
    SendAction::processor(obj);
    writeFields(sendBytes, obj, layout());
    for (size_t i = 0; i < count; ++i) writeFields(sendBytes, records[i], recordLayout());
    sendByteArray();
}

// The action and result come in as arguments because the header has already been consumed from the
// reader. sCount is set from the records actually decoded.
ItemInfoReceiveVo ItemInfoReceive::decodeItems(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<ItemInfoReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = static_cast<uint32_t>(vo.vos.size());
    return vo;
}

void ItemInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request.
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    for (const std::string& flag : {CdFlag::BUY, CdFlag::USE, CdFlag::USE_QUICK}) locks.stopCoolDown(flag);
    // A refused reply is not read further: its head may be cut short.
    std::optional<ItemInfoReceiveVo> vo;
    if (result == 0) vo = decodeItems(action, result, in);
    if (!vo) {
        showResultError(Protocol::ITEM_INFO, result, true);
        return;
    }
    // The toasts are called while the bag still holds its state from before this frame; bagStep()
    // changes it next.
    ItemReplyHints::getInstance().show(*vo);
    bagStep(*vo);
    actionHooks.run(action, *vo);
    InterFaceManager::getInstance().update(&ITimeQueue::updateTimeQueue);
}

void ItemInfoReceive::bagStep(const ItemInfoReceiveVo& vo) {
    ItemInfoData& bag = ItemInfoData::getInstance();
    auto& observers = InterFaceManager::getInstance();
    switch (vo.sAction) {
        case A::ITEM_ACTION_LIST_BEGIN:
            bag.clear();
            break;
        case A::ITEM_ACTION_LIST_DATA:
            // Data frames file their records without notifying the views; the end frame does that
            // once for the whole list.
            bag.addItemVos(vo.vos);
            break;
        case A::ITEM_ACTION_LIST_END:
            observers.update(&IItemUpdate::updateBagItem, vo);
            break;
        case A::ITEM_ACTION_ADD:
        case A::MSG_ITEM_ACTION_ADD_SILLIENCE:
        case A::MSG_ITEM_ACTION_ADD_ATK_MONSTER:
            bag.addItemVos(vo.vos);
            observers.update(&IItemUpdate::updateBagItem, vo);
            observers.update(&IForgeGemAdd::updateAdd, vo);
            break;
        case A::ITEM_ACTION_UPDATE:
        case A::MSG_ITEM_ACTION_UPDATE_SILLIENCE:
        case A::MSG_ITEM_ACTION_UPDATE_ATK_MONSTER:
            bag.addItemVos(vo.vos);
            observers.update(&IItemUpdate::updateBagItem, vo);
            observers.update(&IForgeGem::update);
            break;
        case A::ITEM_ACTION_DEL: {
            // The removal takes a record, not an id, so the record is looked up first. The views
            // are told after it has left the store.
            const auto held = bag.getItemVoById(vo.i64ItemID.toString());
            bag.removeItemVo(held.get());
            observers.update(&IItemUpdate::updateBagItem, vo);
            observers.update(&IForgeGemRem::updateRem, vo);
            break;
        }
        case A::ITEM_ACTION_USE:
            observers.update(&IItemUpdate::updateBagItem, vo);
            break;
        case A::MSG_ITEM_ACTION_BUY_SEN:
            ReplyView::show("gift toast", [] { HintView::hint(languageText("item.hint11")); });
            break;
        // Actions 8 to 12 (sale, dec, compound, overflow, buy and use) leave the bag alone here;
        // their hooks and the job views are still called.
        default:
            break;
    }
}

}  // namespace game
