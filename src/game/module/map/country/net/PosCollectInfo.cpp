/*
 * Sends bookmark requests and applies their replies to the shared PosCollectData store. A request
 * record turns itself into a value object, which the writer lays out as a fixed head followed by
 * one block per bookmark. A reply first updates the store, entry by entry, and only then shows
 * toasts and tells the IPosCollect observers, so that they read lists that are already current.
 */
#include "game/module/map/country/net/PosCollectInfo.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IPosCollect.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/vo/SendList.h"

namespace game {

using A = PosCollectActionType;

namespace {

// PosCollectType: the three lists.
constexpr uint32_t FRIEND = 1;
constexpr uint32_t ENEMY = 2;
constexpr uint32_t OTHER = 3;

// Picks the list by the bookmark's own kind; a kind other than 1, 2 or 3 is put in no list.
void file(PosCollectData& store, const PosCollectData::Bookmark& bookmark) {
    switch (bookmark->nType) {
        case FRIEND:
            store.updateFriend(bookmark);
            break;
        case ENEMY:
            store.updateEnemy(bookmark);
            break;
        case OTHER:
            store.updateOther(bookmark);
            break;
        default:
            break;
    }
}

// Tries all three lists by key, so the caller need not know where the bookmark is filed.
void unfile(PosCollectData& store, const UInt64& key) {
    store.removeFriend(key);
    store.removeEnemy(key);
    store.removeOther(key);
}

// The lambda keeps the bare pointer, so the key must outlive the call, as the string literals
// passed here do.
void toast(const char* key) {
    ReplyView::show("bookmark toast", [key] { HintView::hint(languageText(key)); });
}

// A bookmark of a request, as its list replies carry it.
void declareBookmark(SendFields& out, const PosCollectInfoVo& bookmark) {
    PosCollectInfoVo::fields(out, bookmark);
}

}  // namespace

PosCollectSendVo::PosCollectSendVo() : SendVo(Protocol::POS_COLLECT) {}

// Head only: the bookmarks are added by code() and written by the sender's processor().
void PosCollectSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", sResult).n("nParam", nParam).n("nMaxCount", nMaxCount);
    out.s("sEndFlag", sEndFlag).s("sCount", sCount);
}

rt::Value PosCollectSendVo::code(const std::any& data) {
    rt::Value obj = SendVo::code(data);
    // The first `sCount` bookmarks, as the writer sends them.
    const auto end = stPos.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(sCount, stPos.size()));
    // The smaller of count and size bounds the range: a count of 5 with 3 bookmarks gives 3
    // entries, a count of 0 gives none.
    obj.set("stPos", listValue<PosCollectInfoVo>({stPos.begin(), end}, declareBookmark));
    return obj;
}

// A default record is built just to take its layout, which covers the head without the bookmarks.
PosCollectInfoSend::PosCollectInfoSend() : FieldsSend(PosCollectSendVo().layout()) {}

void PosCollectInfoSend::processor(const rt::Value& obj) {
    // Built once, on the first send, from the same declaration that code() uses for its entries,
    // so names and widths agree.
    static const WireLayout entryLayout = game::entryLayout<PosCollectInfoVo>(declareBookmark);
    SendAction::processor(obj);
    // The head must be written before the entries, and sendByteArray() comes last, once the buffer
    // is complete.
    writeFields(sendBytes, obj, layout());
    const rt::Value& entries = obj["stPos"];
    for (size_t i = 0; i < entries.size(); ++i) writeFields(sendBytes, entries[i], entryLayout);
    sendByteArray();
}

void PosCollectInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A deletion waits for its answer, whatever its result, also one cut short.
    if (action == A::MSG_POS_COLLECT_ACTION_DEL_POS)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::BOOKMARK);
    if (result != 0) {
        showResultError(Protocol::POS_COLLECT, result, true);
        return;
    }
    auto vo = FieldsRead::record<PosCollectReceiveVo>(in);
    // The action comes from the header and the count from the list actually read, as the body's
    // fields hold neither.
    vo.sAction = action;
    vo.sCount = static_cast<uint32_t>(vo.stPos.size());

    if (CityData::player) CityData::player->posCollectMaxCount = vo.nMaxCount;
    PosCollectData& store = PosCollectData::getInstance();
    for (const PosCollectInfoVo& entry : vo.stPos) {
        // Overwriting the stored object, not replacing it, lets every holder of that shared
        // pointer see the new values.
        PosCollectData::Bookmark bookmark = store.getOne(entry.i64Key.toString());
        if (bookmark)
            *bookmark = entry;
        else
            bookmark = std::make_shared<PosCollectInfoVo>(entry);
        if (action == A::MSG_POS_COLLECT_ACTION_DEL_POS) {
            unfile(store, entry.i64Key);
        } else if (action == A::MSG_POS_COLLECT_ACTION_UPDATE) {
            // An edit may change the kind: going from 1 to 2 without this removal, the bookmark
            // would stay in the friend list too.
            unfile(store, entry.i64Key);
            file(store, bookmark);
        } else {
            file(store, bookmark);
        }
    }
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case A::MSG_POS_COLLECT_ACTION_ADD_POS:
            toast("tempWord266");
            break;
        case A::MSG_POS_COLLECT_ACTION_DEL_POS:
            toast("tempWord267");
            observers.update(&IPosCollect::updatePos);
            break;
        case A::MSG_POS_COLLECT_ACTION_QUERY_LIST:
            // Earlier frames of a long list only fill the store; observers are told once, on the
            // last one.
            if (vo.sEndFlag == 1) {
                observers.update(&IPosCollect::updatePos);
                store.isInitQuery = true;
            }
            break;
        case A::MSG_POS_COLLECT_ACTION_UPDATE:
            observers.update(&IPosCollect::updatePos);
            toast("tempWord268");
            break;
        default:
            break;
    }
}

}  // namespace game
