/*
 * Carries the activity schedule both ways: requests are written as a header, a count and a list,
 * while replies are read, announced, stored and signalled to the views. Sending derives the count
 * from the list itself, so callers needn't set it. On receipt the store is updated before the
 * views are told and the kingdom war hooks run, so both can find the new schedule there.
 */
#include "game/module/activitys/net/ActivityTime.h"

#include <optional>
#include <string>

#include "game/customUI/hint/HintView.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/ActivityCfgType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

using A = ActivityTimeActionType;

// Shared by the value and the layout, which keeps the entries' fields and their order the same in
// both.
void declareEntry(SendFields& out, const ActivityTimeVo& entry) {
    ActivityTimeVo::fields(out, entry);
}

// The name of the configured activity of that type; none for a type without a row.
std::optional<std::string> activityName(uint32_t type) {
    auto store = MyStaticData::current();
    if (!store) return std::nullopt;
    for (const auto& [key, row] : store->activities)
        if (row->type == static_cast<int32_t>(type)) return TypeTexts::dbName(row->comment);
    return std::nullopt;
}

}  // namespace

ActivityTimeSendVo::ActivityTimeSendVo() : ActionSendVo(Protocol::ACTIVITY_TIME) {}

void ActivityTimeSendVo::fields(SendFields& out) const {
    // The base fields are declared first because the count follows the header on the wire.
    ActionSendVo::fields(out);
    out.n(COUNT_FIELD, static_cast<int64_t>(vos.size()));
}

rt::Value ActivityTimeSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<ActivityTimeVo>(vos, declareEntry));
    return obj;
}

WireLayout ActivityTimeSendVo::entryLayout() {
    return game::entryLayout<ActivityTimeVo>(declareEntry);
}

void ActivityTimeReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::ACTIVITY_TIME, result, true);
        return;
    }
    ActivityTimeReceiveVo vo = FieldsRead::record<ActivityTimeReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(vo.vos.size());

    const bool broadcast = action == A::BROADCAST_START || action == A::BROADCAST_OVER;
    bool kingdomWar = false;
    for (const auto& entry : vo.vos) {
        // Noted before the `continue` and whether or not the type has a configured name, as the
        // hooks don't depend on an announcement.
        kingdomWar |= entry->nType == ActivityCfgType::KINGDOM_KVK;
        if (!broadcast) continue;
        if (auto name = activityName(entry->nType)) {
            const std::string text =
                *name + languageText(action == A::BROADCAST_START ? "hint.open" : "hint.close");
            ReplyView::show("activity announcement", [&] { HintView::showAnnouncement(text); });
        }
    }
    // Other actions, such as 4, end here: their entries are read but neither stored nor signalled.
    if (!broadcast && action != A::QUERY_STARTED_ACTIVITIES) return;
    ActivityData::getInstance().addTimeVos(vo.vos);
    InterFaceManager::getInstance().update(&IactivityTime::updateActivityTime);
    // The hooks run once per message, however many of its entries name the war.
    if (broadcast && kingdomWar)
        for (const auto& hook : kingdomWarHooks) hook();
}

}  // namespace game
