/*
 * Writes the title request and applies title replies to TitleOperationInfoData. A reply first ends
 * the button cooldown where it answers a grant or deprive, then has its result checked, its record
 * read and its titles passed one by one to apply. The title rows read the same store, so the
 * ITitleOperation views are told at the end, once the store holds the new state.
 */
#include "game/module/titleOperation/net/TitleOperation.h"

#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/titleOperation/interfaces/ITitleOperation.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

using A = TitleOperationActionType;

// Serves both listValue and entryLayout, so the entries written and the layout declared for them
// come from one field list and cannot drift apart.
void declareTitle(SendFields& out, const TitleOperationInfoVo& title) {
    TitleOperationInfoVo::fields(out, title);
}

void toast(const std::string& words) {
    ReplyView::show("title toast", [&] { HintView::hint(words); });
}

// The name of the title's configuration row; none without a row.
std::optional<std::string> titleName(uint32_t idTitle) {
    // Missing static data and a missing row both end as nullopt, which apply takes as the sign to
    // abandon the reply.
    auto store = MyStaticData::current();
    auto row = store ? store->titleoperation.get(idTitle) : nullptr;
    if (!row) return std::nullopt;
    return TypeTexts::dbName(row->name);
}

}  // namespace

TitleOperationSendVo::TitleOperationSendVo() : ActionSendVo(Protocol::TITLE_OPERATION) {}

void TitleOperationSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The count is taken from the list, so it matches the entries that code() adds. The senders
    // leave the list empty, which gives count 0 and a body of 2 + 2 + 4 + 4 + 4 = 16 bytes.
    out.n("idData1", idData1).n("idData2", idData2).n(COUNT_FIELD, static_cast<int64_t>(stTitle.size()));
}

rt::Value TitleOperationSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<TitleOperationInfoVo>(stTitle, declareTitle));
    return obj;
}

WireLayout TitleOperationSendVo::entryLayout() {
    return game::entryLayout<TitleOperationInfoVo>(declareTitle);
}

void TitleOperationReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A title given or taken waits for its answer, whatever its result.
    if (action == A::MSG_TITLE_ACTION_TYPE_GIVE || action == A::MSG_TITLE_ACTION_TYPE_DEPRIVE)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TITLE);
    // Result 2 is applied to the store like 0 and 3, but the check at the end of the method does
    // not tell the views about it.
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::TITLE_OPERATION, result, true);
        return;
    }
    TitleOperationReceiveVo vo = FieldsRead::record<TitleOperationReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    // The record's field list does not fill nCount, so it is set from the number of titles read.
    vo.nCount = static_cast<uint32_t>(vo.stTitle.size());

    TitleOperationInfoData& store = TitleOperationInfoData::getInstance();
    // Both replies list the complete new state. The old records must go before the loop files the
    // new ones, or a title absent from the list would keep its former holder.
    if (action == A::MSG_TITLE_ACTION_TYPE_QUERY || action == A::MSG_TITLE_ACTION_TYPE_RECYCLE) store.clear();
    // idData1 is the holder here, not the title. apply files nothing for a deprive, so this call
    // is what takes the title out of the store.
    if (action == A::MSG_TITLE_ACTION_TYPE_DEPRIVE) store.removeOne(vo.idData1);
    for (std::shared_ptr<TitleOperationInfoVo>& title : vo.stTitle) {
        // A held record changes in place.
        if (auto held = store.getVo(title->idTitle)) {
            *held = *title;
            // The entry now points to the held record, so apply works on the object the store
            // already has instead of a second copy.
            title = held;
        }
        // Leaving here skips the remaining titles and the view update as well; changes made for
        // earlier titles stay.
        if (!apply(action, title)) return;
    }
    if (action == A::MSG_TITLE_ACTION_TYPE_RECYCLE && CityData::player) CityData::player->userTitle = 0;
    if (result == 0 || result == 3) InterFaceManager::getInstance().update(&ITitleOperation::update);
}

bool TitleOperationReceive::apply(uint32_t action, const std::shared_ptr<TitleOperationInfoVo>& title) {
    TitleOperationInfoData& store = TitleOperationInfoData::getInstance();
    switch (action) {
        // The name is looked up before anything else, so a title without a row is neither toasted
        // nor passed to update.
        case A::MSG_TITLE_ACTION_TYPE_GIVE: {
            auto name = titleName(title->idTitle);
            if (!name) return false;
            toast(languageText("tempWord281") + title->getFullName() + *name + languageText("tempWord282"));
            store.update(title);
            return true;
        }
        case A::MSG_TITLE_ACTION_TYPE_DEPRIVE: {
            auto name = titleName(title->idTitle);
            if (!name) return false;
            toast(languageText("tempWord283") + title->getFullName() + *name + languageText("tempWord284"));
            return true;
        }
        // The toast goes out for whichever city is crowned, while the player's own title changes
        // only when that city is the player's. Nothing is filed for a crowning.
        case A::MSG_TITLE_ACTION_TYPE_BE_KING:
            if (CityData::player && CityData::cityDataFull &&
                title->idOwner == CityData::cityDataFull->cityId)
                CityData::player->userTitle = TitleOperationInfoVo::KING;
            toast(title->szOwnerName + languageText("titleOperation.titleOperationKingNotice"));
            return true;
        // The full list, the single-title answers and the recycle list end up here and are filed
        // without a toast.
        default:
            store.update(title);
            return true;
    }
}

}  // namespace game
