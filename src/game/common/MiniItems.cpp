/*
 * Writes the small-item request and acts on its replies. A reply goes from `body` to
 * `decodeMiniItems`, which reads the fields, adds the header's action and result and has the text
 * parsed into items. `body` then carries out what the action itself asks for and last hands the
 * record to the item views. The parsing runs whatever the action, so `items` means something only
 * where the text is an item list.
 */
#include "game/common/MiniItems.h"

#include <charconv>
#include <string_view>

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/interfaces/IOpenServiceKing.h"
#include "game/interfaces/ToastHooks.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = MiniItemsActionType;

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a&&b" split at
// "&" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole part as an unsigned number; 0 for anything else.
uint32_t number(std::string_view part) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part: "12x" stops before the "x" and gives 0, as do "", "-1"
    // and 4294967296, which does not fit 32 bits.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

MiniItemsSendVo::MiniItemsSendVo() : ActionSendVo(Protocol::MINI_ITEMS) {}

void MiniItemsSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).i64("i64RelatioID", i64RelatioID).n("nData2", nData2).s("sData1", sData1);
    out.amf16("szContent", szContent).secret();
}

void MiniItemsReceiveVo::stringToItems() {
    items.clear();
    for (std::string_view piece : split(szContent, '&')) {
        const std::vector<std::string_view> values = split(piece, '_');
        // Guards the index, so a short piece is filled up with zeros: "101_5__20" gives type 101,
        // data 1 of 5, data 2 of 0 and amount 20, while "101" alone gives amount 0.
        auto value = [&](size_t i) { return i < values.size() ? number(values[i]) : 0; };
        ItemVo item;
        item.itemType = value(0);
        item.nData1 = value(1);
        item.nData2 = value(2);
        item.amount = value(3);
        items.push_back(item);
    }
}

MiniItemsReceiveVo MiniItemsReceive::decodeMiniItems(uint16_t action, uint16_t result, WireReader& in) {
    MiniItemsReceiveVo vo = FieldsRead::record<MiniItemsReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.stringToItems();
    return vo;
}

void MiniItemsReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Only the answers to the player's report and signature can be refused; the pushes of items and
    // of the first king carry no answer and go on whatever their result.
    const bool answer = action == A::ACTION_REPORT_WRITE || action == A::ACTION_SIGNATURE_SET;
    // Returns before the body is decoded, so a refusal changes no data and reaches no view.
    if (answer && result != 0) {
        showResultError(Protocol::MINI_ITEMS, result, true);
        return;
    }
    const MiniItemsReceiveVo vo = decodeMiniItems(action, result, in);
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case A::ACTION_REPORT_WRITE:
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                                       PanelClass::named("game::ErrorReportMediator"));
            ReplyView::show("report thanks", [] { ToastHooks::hint(languageText("tempWord264")); });
            break;
        case A::ACTION_SIGNATURE_SET:
            if (CityData::player) CityData::player->szSignature = vo.szContent;
            break;
        case A::ACTION_FIRST_KING:
            // Stored before the views are told, so that a view reading the store during the update
            // finds the new king.
            OpenServiceKingData::getInstance().addVo(vo.nData1, vo.szContent);
            observers.update(&IOpenServiceKing::updateOpenServiceKing);
            break;
        default:
            break;
    }
    observers.update(&IMiniItems::updateMiniItems, vo);
}

}  // namespace game
