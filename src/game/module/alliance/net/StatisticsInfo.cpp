/*
 * Requests the statistics of a player or an alliance and files the reply's lines as display text.
 * Each frame is announced to StatisticsInfoData before its lines are stored, and the action picks
 * the side they go to. The detail views are told once the reply is complete.
 */
#include "game/module/alliance/net/StatisticsInfo.h"

#include <memory>
#include <string>

#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/vo/information/StatisticsVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = StatisticsActionType;

// Two values stand for words instead of numbers: 999999 gives the language text "no", while 1234
// stays "1234".
std::string valueText(UInt64 value) {
    std::string text = value.toString();
    if (text == "999999") return languageText("no");
    if (text == "888888") return languageText("tempWord273");
    return text;
}

}  // namespace

StatisticsInfoSendVo::StatisticsInfoSendVo() : ActionSendVo(Protocol::STATISTICS_DATA) {}

void StatisticsInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.i64("iData", iData).n("nCount", nCount);
}

void StatisticsInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::STATISTICS_DATA, result, true);
        return;
    }
    StatisticsInfoReceiveVo vo = FieldsRead::record<StatisticsInfoReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    // The line count does not come as a field of its own in the record; it is taken from the list
    // just read.
    vo.nCount = static_cast<uint32_t>(vo.stInfo.size());

    StatisticsInfoData& store = StatisticsInfoData::getInstance();
    // This must come before the loop: it may empty the side, which would drop lines already filed
    // from this frame.
    store.beginReplyFrame(action, result);
    for (const auto& [type, value] : vo.stInfo) {
        std::shared_ptr<StatisticsVo> line;
        if (action == A::MSG_STATISTICS_DATA_ACTION_QUERY_USER) line = store.getUserVo(type);
        if (action == A::MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE) line = store.getAllianceVo(type);
        // A type not yet held gets a new record. With an unknown action no lookup runs, so the
        // line is built but stored nowhere.
        if (!line) line = std::make_shared<StatisticsVo>();
        line->nType = type;
        line->i64Data = valueText(value);
        if (action == A::MSG_STATISTICS_DATA_ACTION_QUERY_USER) store.updataUserData(line);
        if (action == A::MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE) store.updataAllianceData(line);
    }
    const bool known = action == A::MSG_STATISTICS_DATA_ACTION_QUERY_USER ||
                       action == A::MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE;
    // Result 2 means more frames follow, so the views wait for 0 or 3.
    if (known && (result == 0 || result == 3))
        InterFaceManager::getInstance().update(&IAllianceDetail::updateDetail, 1);
}

}  // namespace game
