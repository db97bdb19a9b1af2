#include "game/module/alliance/net/AllianceMemberInfo.h"

#include "game/customUI/hint/HintView.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReplyView.h"

namespace game {

AllianceMemberSendVo::AllianceMemberSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_INFO) {}

void AllianceMemberSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("id", id).n("nParam1", nParam1).n("nParam2", nParam2).n("nParam3", nParam3).n("nParam4", nParam4);
}

AllianceMemberInfoReceive::AllianceMemberInfoReceive() = default;

void AllianceMemberInfoReceive::body(uint16_t action, uint16_t result, WireReader& /*in*/) {
    if (result != 0) {
        showResultError(Protocol::ALLIANCE_MEMBER_INFO, result, true);
        return;
    }
    if (action == AllianceMemberActionType::APPLY)
        ReplyView::show("alliance apply toast", [] { HintView::hint(languageText("tempWord234")); });
    else if (action == AllianceMemberActionType::INVITE)
        ReplyView::show("alliance invite toast", [] { HintView::hint(languageText("tempWord235")); });
}

}  // namespace game
