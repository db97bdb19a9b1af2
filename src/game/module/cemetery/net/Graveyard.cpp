/*
 * Writes graveyard requests and applies the replies to the shared graveyard store. A reply goes
 * through body, which decodes it only when the result is accepted, merges its entries into the
 * store, takes out a revived general and finally tells the open views. The order matters, because
 * each of these steps works on the store as the one before it left it.
 */
#include "game/module/cemetery/net/Graveyard.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/interfaces/ICemeterItem.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = GraveyardActionType;

bool accepted(uint16_t result) {
    return result == 0 || result == 2 || result == 3;
}

}  // namespace

GraveyardSendVo::GraveyardSendVo() : ActionSendVo(Protocol::GRAVEYARD_INFO) {}

void GraveyardSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.i64("idTarget", idTarget).n("nData1", nData1).s("sData1", sData1).s("sCount", sCount);
}

GraveyardReceiveVo GraveyardReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<GraveyardReceiveVo>(in);
    // Action and result were read with the header and are not part of the body fields, so they are
    // copied in by hand.
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

void GraveyardReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the revival.
    if (action == A::MSG_USER_CEMETERY_ACTION_REVIVE)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::REVIVE);
    std::optional<GraveyardReceiveVo> vo;
    if (accepted(result)) vo = decode(action, result, in);
    if (!vo) {
        showResultError(Protocol::GRAVEYARD_INFO, result, true);
        return;
    }
    CemeteryData& graveyard = CemeteryData::getInstance();
    // Must run before the loop. For results 2, 2, 3 the first frame empties the store, the next
    // two add to it and the last one closes the list.
    if (action == A::MSG_USER_CEMETERY_ACTION_QUERY) graveyard.beginListFrame(result);
    for (const GraveyardDataVo& entry : vo->list) {
        std::shared_ptr<GraveyardDataVo> held = graveyard.getOneVo(entry.i64WarriorID.toString());
        if (!held) held = std::make_shared<GraveyardDataVo>();
        *held = entry;  // a held record is changed in place
        // Only a list files its records. Entries in a revival reply can refresh a record already
        // held, but a newly made one is dropped.
        if (action == A::MSG_USER_CEMETERY_ACTION_QUERY) graveyard.updateData(held);
    }
    if (action == A::MSG_USER_CEMETERY_ACTION_REVIVE) {
        const std::string id = vo->idTarget.toString();
        // Fetched before the removal, because the general's type is still needed for the toast.
        // The shared pointer keeps the record alive.
        const std::shared_ptr<GraveyardDataVo> revived = graveyard.getOneVo(id);
        graveyard.removeOne(id);
        auto row = revived ? GeneralCfgLogic::getGeneralInfoByType(revived->idWarriorType) : nullptr;
        if (row)
            ReplyView::show("revival toast", [&] {
                HintView::hint(TypeTexts::dbName(row->name) + languageText("Cemetery.reviveSuccess"));
            });
    }
    // Comes after the removal, so a view that reads the store during this call no longer finds the
    // revived general.
    if (result == 0 || result == 3) InterFaceManager::getInstance().update(&ICemeterItem::updateCemeterItem);
}

}  // namespace game
