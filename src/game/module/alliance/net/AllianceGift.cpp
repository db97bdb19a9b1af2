/*
 * Sends the alliance gift request and applies the gift replies to the shared gift store. A reply
 * first releases the waiting buttons, then is checked for its result, and only then read and
 * handled by its action. Records from a query or an opening are filed in the store, a pushed gift
 * is announced, and a delete or a clear leaves before the gift list is read. Views learn of
 * changes through the observer manager after the store was written, so they can draw from the
 * store.
 */
#include "game/module/alliance/net/AllianceGift.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/interfaces/IAllianceGift.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/pusher/PusherFecade.h"

namespace game {

namespace {

using A = AllianceGiftActionType;

constexpr const char* GIFT_COOL_DOWN = "gift";
// The `systemComm` row naming the text of the new-gift notice, "title_message".
constexpr int64_t NEW_GIFT_NOTICE = 207;

// The device notice (only while the app is in the background) and the toast of a new gift.
void announce(const AllianceGiftInfoVo& gift) {
    // An empty text skips the device notice alone; the toast below is still tried.
    const std::string notice = TypeTexts::dbName(CommUtil::getParam(NEW_GIFT_NOTICE));
    if (!notice.empty()) {
        // The text is cut at underscores: "Gift_Open it_x" gives the title "Gift" and the message
        // "Open it". Without an underscore `cut` is npos, so the whole text becomes the title and
        // the message stays empty.
        const size_t cut = notice.find('_');
        const std::string title = notice.substr(0, cut);
        std::string message = cut == std::string::npos ? "" : notice.substr(cut + 1);
        message = message.substr(0, message.find('_'));
        PusherFecade::getInstance().notification(title, message);
    }
    const auto config = MyStaticData::current();
    const auto row = config ? config->gift.get(gift.nGiftData1) : nullptr;
    // Without loaded tables or a matching gift row there is neither name nor icon, so no toast;
    // the device notice has already been handed over by then.
    if (!row) return;
    const std::string words =
        languageText("alliance.hasJoinAlliance.alliancePageList.giftDes") + TypeTexts::dbName(row->name);
    const std::string icon = row->catalog + "/" + std::to_string(row->icon) + ".img";
    ReplyView::show("new gift toast", [words, icon] { HintView::hint(words, {{icon, 1, std::nullopt}}); });
}

}  // namespace

AllianceGiftSendVo::AllianceGiftSendVo() : ActionSendVo(Protocol::ALLIANCE_GIFT) {}

void AllianceGiftSendVo::fields(SendFields& out) const {
    // The base fields have to be declared first, because the header with the action precedes the
    // numbers in the message.
    ActionSendVo::fields(out);
    out.n("nData1", nData1).n("nData2", nData2).n("nData3", nData3).n("idData", idData).n("nCount", 0);
}

void AllianceGiftReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Must stay ahead of the result check, whose early return would otherwise leave the buttons
    // cooling down.
    if (action == A::MSG_ALLIANCE_GIFT_ACTION_OPEN || action == A::MSG_ALLIANCE_GIFT_ACTION_DEL ||
        action == A::MSG_ALLIANCE_GIFT_ACTION_CLEAR)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(GIFT_COOL_DOWN);
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_GIFT, result, true);
        return;
    }
    AllianceGiftReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    FieldsRead fields(in);
    AllianceGiftReceiveVo::numbers(fields, vo);
    AllianceGiftInfoData& store = AllianceGiftInfoData::getInstance();
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MSG_ALLIANCE_GIFT_ACTION_DEL) {
        // Steps over the list count that `gifts` would have read; its value plays no part in a
        // delete.
        in.i32();
        store.delInfo(vo.idData);
        observers.update(&IAllianceGift::update, &vo);
        return;
    }
    if (action == A::MSG_ALLIANCE_GIFT_ACTION_CLEAR) {
        in.i32();
        store.clearAll();
        // No observer is told here: the answer to this query refills the store and tells the
        // views.
        AllianceGiftNetLogic::queryAllianceGift();
        return;
    }
    // Read whole before a gift held changes, so that a short frame changes nothing.
    AllianceGiftReceiveVo::gifts(fields, vo);
    for (const AllianceGiftInfoVo& read : vo.stInfo) {
        // A gift already held is overwritten in place, so holders of the same pointer see the new
        // values. Otherwise a fresh object is made, which for a pushed gift serves the
        // announcement only.
        auto gift = store.getGiftVo(read.idGift);
        if (!gift) gift = std::make_shared<AllianceGiftInfoVo>();
        *gift = read;
        if (action == A::MSG_ALLIANCE_GIFT_ACTION_QUERY || action == A::MSG_ALLIANCE_GIFT_ACTION_OPEN)
            store.updateInfo(gift);
        if (action == A::MSG_ALLIANCE_GIFT_ACTION_GET) announce(*gift);
    }
    // With results 2, 2, 3 the first two frames are filed silently and the third tells the views.
    // `vo` then holds just the third frame's gifts; the full list is in the store. It is a local,
    // so observers must not keep the pointer.
    if (AllianceListFrames::complete(result)) observers.update(&IAllianceGift::update, &vo);
}

}  // namespace game
